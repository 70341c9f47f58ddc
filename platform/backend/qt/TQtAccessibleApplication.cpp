/*
 * Answers for the root of the accessibility tree by listing the layer's native windows that are
 * visible and not retired. The list is built anew for each question and nothing is kept, so an
 * index holds only as long as no window is shown or hidden.
 */
#include "platform/backend/qt/TQtAccessibleApplication.h"

#include "platform/backend/qt/TQtAccessibility.h"
#include "platform/backend/qt/TQtWindow.h"

#include <QGuiApplication>

namespace {

QList<QAccessibleInterface*> shownWindows() {
    QList<QAccessibleInterface*> nodes;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        auto* native = dynamic_cast<TQtWindow*>(window);
        if (!native || native->Retired() || !native->isVisible())
            continue;
        // Asking may make the node, through the factory of TQtAccessibility. A window without a
        // describable control gives nullptr and is left out, so the count and the indexes skip it.
        if (QAccessibleInterface* node = QAccessible::queryAccessibleInterface(native))
            nodes.append(node);
    }
    return nodes;
}

} // namespace

TQtAccessibleApplication::TQtAccessibleApplication() : QAccessibleObject(qApp) {}

QAccessibleInterface* TQtAccessibleApplication::child(int index) const {
    const QList<QAccessibleInterface*> nodes = shownWindows();
    // An index outside the current list gives nullptr, as a window may have closed since the count
    // was asked.
    return index >= 0 && index < nodes.size() ? nodes.at(index) : nullptr;
}

int TQtAccessibleApplication::childCount() const {
    return static_cast<int>(shownWindows().size());
}

int TQtAccessibleApplication::indexOfChild(const QAccessibleInterface* Child) const {
    return static_cast<int>(shownWindows().indexOf(const_cast<QAccessibleInterface*>(Child)));
}

QAccessibleInterface* TQtAccessibleApplication::focusChild() const {
    // The layer's focus: the window system's stays with the owner of an open popup.
    TQtAccessibility* access = TQtAccessibility::Current();
    return access ? access->FocusNode() : nullptr;
}

QString TQtAccessibleApplication::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? QGuiApplication::applicationDisplayName() : QString();
}

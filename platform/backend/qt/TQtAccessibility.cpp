/*
 * Gives Qt an accessibility node for the layer's controls. Qt asks the installed factory about an
 * object; the application gets its own root node, and a live layer window gets the node of its
 * top-level control. The other nodes are made by Node() on first demand and registered with Qt.
 * Nodes enter and leave FNodes through their constructor and destructor, while describers are made
 * once per control and kept until the control's free notification arrives, which takes nodes,
 * event memory and describer away in that order.
 */
#include "platform/backend/qt/TQtAccessibility.h"

#include "platform/backend/qt/TQtAccessibleApplication.h"
#include "platform/backend/qt/TQtAccessibleNode.h"
#include "platform/backend/qt/TQtWindow.h"
#include "platform/ui/access/AccessibleOf.h"

#include <QAccessible>
#include <QGuiApplication>

#include <vector>

namespace {

TQtAccessibility* current = nullptr;

} // namespace

TQtAccessibility::TQtAccessibility(TAccessibilitySink& Layer,
                                   std::function<QWindow*(HWND)> NativeWindow)
    : TComponent(nullptr), FLayer(Layer), FNativeWindow(std::move(NativeWindow)) {
    // Set before the factory is installed, because the static Factory has no other way to reach
    // this object and answers nullptr without it.
    current = this;
    QAccessible::installFactory(&TQtAccessibility::Factory);
}

TQtAccessibility::~TQtAccessibility() {
    QAccessible::removeFactory(&TQtAccessibility::Factory);
    current = nullptr;
    // Copied first: deleting a node runs its destructor, which calls Forget and erases the entry
    // from FNodes, so a loop over the map itself would lose its iterator.
    std::vector<TQtAccessibleNode*> nodes;
    for (const auto& [key, node] : FNodes)
        nodes.push_back(node);
    for (TQtAccessibleNode* node : nodes)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(node));
}

TQtAccessibility* TQtAccessibility::Current() {
    return current;
}

QAccessibleInterface* TQtAccessibility::Factory(const QString&, QObject* Object) {
    if (!current || !Object)
        return nullptr;
    if (Object == qApp)
        return new TQtAccessibleApplication();
    return current->WindowNode(Object);
}

QAccessibleInterface* TQtAccessibility::WindowNode(QObject* Object) {
    auto* window = dynamic_cast<TQtWindow*>(Object);
    if (!window || window->Retired())
        return nullptr;
    TControl* control = FLayer.WindowControl(window->Handle());
    if (!control || !Describer(control))
        return nullptr;
    // Qt registers it, under the window.
    return new TQtAccessibleNode(*this, control, -1, window);
}

TAccessible* TQtAccessibility::Describer(TControl* Control) {
    if (!Control)
        return nullptr;
    if (auto it = FDescribers.find(Control); it != FDescribers.end())
        return it->second.get();
    // Checked only when a describer would be made: one that exists already is still handed out
    // until the free notification erases it.
    if (Control->ComponentState().Contains(csDestroying))
        return nullptr;
    Control->FreeNotification(this);
    return FDescribers.emplace(Control, AccessibleOf(*Control)).first->second.get();
}

QWindow* TQtAccessibility::WindowOf(TControl* Control) const {
    const HWND handle = Control ? FLayer.NativeWindowOf(*Control) : 0;
    return handle ? FNativeWindow(handle) : nullptr;
}

QAccessibleInterface* TQtAccessibility::Node(TControl* Control, int Part) {
    if (!Describer(Control))
        return nullptr;
    // A top-level control's node belongs to its window, so Qt is asked for it; that leads back
    // through Factory and WindowNode if Qt holds none yet.
    if (Part == -1 && !Control->Parent()) {
        QWindow* window = WindowOf(Control);
        return window ? QAccessible::queryAccessibleInterface(window) : nullptr;
    }
    if (auto it = FNodes.find({Control, Part}); it != FNodes.end())
        return it->second;
    auto* node = new TQtAccessibleNode(*this, Control, Part, nullptr);
    QAccessible::registerAccessibleInterface(node);
    return node;
}

QAccessibleInterface* TQtAccessibility::FocusNode() {
    TControl* control = FLayer.FocusControl();
    TAccessible* describer = Describer(control);
    if (!describer)
        return nullptr;
    // A control may name a child as the real place of the focus; the child's node then goes out in
    // its place.
    if (TControl* child = describer->FocusedChild())
        return Node(child);
    return Node(control, describer->FocusedPart());
}

void TQtAccessibility::Update() {
    FEvents.Update();
}

void TQtAccessibility::Remember(TQtAccessibleNode* Node) {
    FNodes[{Node->Control(), Node->Part()}] = Node;
}

void TQtAccessibility::Forget(TQtAccessibleNode* Node) {
    auto it = FNodes.find({Node->Control(), Node->Part()});
    // Another node may have been remembered under the same key since, and its entry must stay.
    if (it != FNodes.end() && it->second == Node)
        FNodes.erase(it);
}

void TQtAccessibility::DropNodesOf(TControl* Control) {
    std::vector<TQtAccessibleNode*> nodes;
    // Keys sort by control, then part, and -1 is the lowest part used, so this run starts at the
    // control's own node and goes on through its parts.
    for (auto it = FNodes.lower_bound({Control, -1});
         it != FNodes.end() && it->first.first == Control; ++it)
        nodes.push_back(it->second);
    for (TQtAccessibleNode* node : nodes)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(node));
}

void TQtAccessibility::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    // Compared as components: the control may be past its own destructor's body already.
    for (auto it = FDescribers.begin(); it != FDescribers.end(); ++it) {
        if (static_cast<TComponent*>(it->first) != AComponent)
            continue;
        TControl* control = it->first;
        DropNodesOf(control);
        FEvents.Forget(control);
        FDescribers.erase(it);
        return;
    }
}

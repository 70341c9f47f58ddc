#include "platform/backend/qt/TQtPopupGrab.h"

#include "platform/backend/qt/TQtWindow.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/TBackendDesktop.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

namespace {

// NOTE: only X11 grabs when asked. Qt's Wayland platform grabs for a popup itself and refuses
// (with a warning) a grab of any other window; other platforms have no grab (with a warning).
bool onX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

int doubleClickInterval() {
    return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

// Tool tips count too, since a window's SetPopupGrabs(false) gives a popup that type.
bool isPopup(const QWindow* Window) {
    return Window->type() == Qt::Popup || Window->type() == Qt::ToolTip;
}

} // namespace

TQtPopupGrab::TQtPopupGrab() = default;

TQtPopupGrab::~TQtPopupGrab() = default;

bool TQtPopupGrab::Holds(const TQtWindow& Window) const {
    return FHolder == &Window;
}

bool TQtPopupGrab::Held() const {
    return FHolder != nullptr;
}

bool TQtPopupGrab::MayGrabFor(const TQtWindow&) const {
    return onX11() && FHolder == nullptr;
}

void TQtPopupGrab::Grab(TQtWindow* Window) {
    if (FHolder == Window)
        return;
    Release();
    FHolder = Window;
    if (!onX11())
        return;
    Window->setMouseGrabEnabled(true);
    // A popup takes the keyboard as well, as a menu does: a key the window manager binds
    // (Alt+F4) reaches the popup, which closes as it does on Escape, instead of the window
    // manager closing the window under it.
    // NOTE: only while the application has the window system's focus: a popup shown before its
    // owner was ever focused (the calendar of --pick) would keep the window manager's focus
    // change from reaching the owner.
    if (Window->IsPopup() && QGuiApplication::focusWindow() != nullptr)
        FKeyboardGrabbed = Window->setKeyboardGrabEnabled(true);
}

void TQtPopupGrab::Release() {
    if (FHolder == nullptr) {
        FKeyboardGrabbed = false; // a window gone lets go of its grabs
        return;
    }
    TQtWindow* holder = FHolder;
    FHolder = nullptr;
    if (FKeyboardGrabbed) {
        FKeyboardGrabbed = false;
        holder->setKeyboardGrabEnabled(false);
    }
    if (onX11() && !holder->KeepGrabForLayer())
        holder->setMouseGrabEnabled(false);
}

void TQtPopupGrab::PopupShown(TQtWindow& Popup) {
    // A popup shown again moves to the end instead of being listed twice.
    std::erase(FPopups, QPointer<TQtWindow>(&Popup));
    FPopups.push_back(&Popup);
    FSecondPressArmed = false;
    Grab(&Popup);
}

void TQtPopupGrab::WindowHidden(TQtWindow& Window) {
    const auto open = std::find(FPopups.begin(), FPopups.end(), QPointer<TQtWindow>(&Window));
    if (open == FPopups.end()) {
        // Not an open popup, but it may be the owner that holds the pointer for the double-click
        // time.
        if (FHolder == &Window)
            Release();
        return;
    }
    FPopups.erase(open);
    // Deleted or already hidden popups must go, or the grab below could be handed to one of them.
    std::erase_if(FPopups, [](const QPointer<TQtWindow>& p) { return !p || !p->isVisible(); });
    if (FHolder == &Window)
        Release();
    if (!FPopups.empty()) {
        // Does nothing when a lower popup closed and the newest one still holds the grab.
        Grab(FPopups.back());
        return;
    }
    const TPress& press = FLastPopupPress;
    const int interval = doubleClickInterval();
    if (press.Popup != &Window || !press.Since.isValid() || press.Since.elapsed() >= interval)
        return;
    // The press that closed the popup may be the first of a double click.
    FSecondPressArmed = true;
    // On X11 the owner holds the pointer for the rest of the double-click time, so that the
    // second press reaches neither the desktop nor another program under the popup.
    auto* owner = dynamic_cast<TQtWindow*>(Window.transientParent());
    if (!onX11() || owner == nullptr || !owner->isVisible())
        return;
    Grab(owner);
    // With an interval of 400 ms and a press 150 ms ago, the owner holds on for 250 ms. The time
    // is read anew here, so it can have run out since the check above.
    const int remaining = interval - static_cast<int>(press.Since.elapsed());
    QTimer::singleShot(std::max(remaining, 0), &FContext, [this] {
        // A popup opened meanwhile has taken the grab over and keeps it.
        if (FHolder != nullptr && !isPopup(FHolder))
            Release();
    });
}

void TQtPopupGrab::RaiseOpenPopups() {
    for (const QPointer<TQtWindow>& popup : FPopups) {
        if (popup && popup->isVisible())
            popup->raise();
    }
}

TQtWindow* TQtPopupGrab::WindowAt(QPoint Global, const TQtWindow* Except) {
    TQtWindow* found = nullptr;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        auto* candidate = dynamic_cast<TQtWindow*>(window);
        if (candidate == nullptr || candidate == Except || candidate->Retired() ||
            !candidate->isVisible() || (candidate->flags() & Qt::WindowTransparentForInput) ||
            !candidate->geometry().contains(Global))
            continue;
        // A popup lies above the other windows.
        if (isPopup(candidate))
            return candidate;
        // Only remembered, because a popup later in the list still wins.
        if (found == nullptr)
            found = candidate;
    }
    return found;
}

bool TQtPopupGrab::SwallowsPress(TQtWindow& Window, const QMouseEvent& Event) {
    const QPoint global = Event.globalPosition().toPoint();
    if (FSecondPressArmed) {
        // Armed for one press only, whether or not that press matches.
        FSecondPressArmed = false;
        const TPress& first = FLastPopupPress;
        // Half the width serves both axes: a metric of 4 lets the second press lie up to 2 pixels
        // off each way.
        const int half = StandardSystemMetric(SM_CXDOUBLECLK) / 2;
        if (Event.button() == first.Button &&
            Event.timestamp() - first.Time <= static_cast<ulong>(doubleClickInterval()) &&
            std::abs(global.x() - first.Global.x()) <= half &&
            std::abs(global.y() - first.Global.y()) <= half) {
            FSwallowedButton = Event.button();
            return true;
        }
    }
    // A popup with the grab also receives presses outside itself, and those are not remembered.
    if (Window.IsPopup() && Window.geometry().contains(global)) {
        FLastPopupPress.Popup = &Window;
        FLastPopupPress.Global = global;
        FLastPopupPress.Button = Event.button();
        // The event's time is compared with the second press's, while Since tells WindowHidden,
        // which has no event, how old the press is.
        FLastPopupPress.Time = Event.timestamp();
        FLastPopupPress.Since.start();
    }
    return false;
}

// Releases of other buttons pass through and leave the swallowed one pending.
bool TQtPopupGrab::SwallowsRelease(const QMouseEvent& Event) {
    if (FSwallowedButton == Qt::NoButton || Event.button() != FSwallowedButton)
        return false;
    FSwallowedButton = Qt::NoButton;
    return true;
}

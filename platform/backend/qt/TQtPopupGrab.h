#pragma once
// The pointer and the keyboard while one of the backend's popups is open, as menus have them on
// every desktop: the popup holds the pointer and the keyboard grab on X11 (on Wayland the
// compositor's popup grab does the same), so that a press anywhere comes to the application and
// no key goes to the window manager. A press over another window of the
// application is that window's; one outside every window closes the popup, which the window
// system would not do for us. The second press of a double click whose first one closed a popup
// goes nowhere, instead of reaching whatever lay under the popup.

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QObject>
#include <QPoint>
#include <QPointer>

#include <vector>

class TQtWindow;

class TQtPopupGrab {
public:
    TQtPopupGrab();
    ~TQtPopupGrab();
    TQtPopupGrab(const TQtPopupGrab&) = delete;
    TQtPopupGrab& operator=(const TQtPopupGrab&) = delete;

    // A popup was shown (it takes the grab) or hidden or retired (the grab goes back to the
    // popup below it, if one is still open).
    void PopupShown(TQtWindow& Popup);
    void WindowHidden(TQtWindow& Window);
    // Raises the open popups, the oldest first: each lies above the window it hangs from.
    void RaiseOpenPopups();
    // True while Window holds the grab: its pointer events may belong to other windows.
    bool Holds(const TQtWindow& Window) const;
    // True while one of the popups holds it.
    bool Held() const;
    // True when a grab of the layer's own (a captured control) may be asked of Qt for Window:
    // not while a popup holds the pointer already, and on Wayland only for a popup.
    bool MayGrabFor(const TQtWindow& Window) const;
    // The visible window of the application under the screen point, popups first, other than
    // Except; nullptr for none.
    static TQtWindow* WindowAt(QPoint Global, const TQtWindow* Except);

    // A press in Window: remembered when it falls in a popup (it may close it). True when it is
    // the second press of a double click whose first one closed a popup: it and its release go
    // nowhere.
    bool SwallowsPress(TQtWindow& Window, const QMouseEvent& Event);
    bool SwallowsRelease(const QMouseEvent& Event);

private:
    void Grab(TQtWindow* Window);
    void Release();

    QObject FContext; // the timers' receiver: none fires once the grab is gone
    QPointer<TQtWindow> FHolder;
    bool FKeyboardGrabbed = false;            // FHolder holds the keyboard too
    std::vector<QPointer<TQtWindow>> FPopups; // the open popups, the newest last
    // The last press in a popup, for the double click that may follow once it closed.
    struct TPress {
        QPointer<TQtWindow> Popup;
        QPoint Global;
        Qt::MouseButton Button = Qt::NoButton;
        ulong Time = 0;
        QElapsedTimer Since;
    };
    TPress FLastPopupPress;
    bool FSecondPressArmed = false;
    Qt::MouseButton FSwallowedButton = Qt::NoButton;
};

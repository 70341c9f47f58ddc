/*
 * Installs itself as an application-wide native event filter and turns an X11 focus-out event into
 * one deferred FFocusLost call, while the event itself always passes on to Qt.
 */
#include "platform/backend/qt/TQtFocusOutWatch.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>

#if WZ_HAVE_XCB && QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

TQtFocusOutWatch::TQtFocusOutWatch(std::function<void()> FocusLost)
    : FFocusLost(std::move(FocusLost)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

TQtFocusOutWatch::~TQtFocusOutWatch() {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

bool TQtFocusOutWatch::nativeEventFilter(const QByteArray& EventType, void* Message, qintptr*) {
#if WZ_HAVE_XCB && QT_CONFIG(xcb)
    // While a call is pending, further focus-outs are passed over, so a burst of them ends in a
    // single FFocusLost.
    if (FPending || EventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(Message);
    // The top bit only marks an event sent by another client, so it is masked off before the type
    // is compared.
    if ((event->response_type & 0x7f) != XCB_FOCUS_OUT)
        return false;
    // The focus is looked at once the server's events of the moment are in.
    FPending = true;
    QTimer::singleShot(0, &FContext, [this] {
        FPending = false;
        FFocusLost();
    });
#else
    Q_UNUSED(EventType);
    Q_UNUSED(Message);
#endif
    return false; // Qt handles the event as ever
}

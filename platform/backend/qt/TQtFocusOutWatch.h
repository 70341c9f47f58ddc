#pragma once
// Tells when the X server takes the keyboard focus from one of the application's windows, as it
// happens, also while a popup holds the keyboard (Qt says nothing of a focus change then). Does
// nothing on other window systems.

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <functional>

class TQtFocusOutWatch final : public QAbstractNativeEventFilter {
public:
    // FocusLost runs from the loop after the change, never inside Qt's event handling.
    explicit TQtFocusOutWatch(std::function<void()> FocusLost);
    ~TQtFocusOutWatch() override;
    TQtFocusOutWatch(const TQtFocusOutWatch&) = delete;
    TQtFocusOutWatch& operator=(const TQtFocusOutWatch&) = delete;

    bool nativeEventFilter(const QByteArray& EventType, void* Message, qintptr* Result) override;

private:
    std::function<void()> FFocusLost;
    QObject FContext; // receives the posted call: none runs once the watch is gone
    bool FPending = false;
};

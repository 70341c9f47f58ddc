#include "platform/backend/qt/TQtBackend.h"

#include "platform/backend/qt/TQtAccessibility.h"
#include "platform/backend/qt/TQtPainter.h"
#include "platform/backend/qt/TQtWindow.h"
#include "platform/rtl/TScopeGuard.h"
#include "platform/ui/window/Messages.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QInputMethod>
#include <QMimeData>
#include <QPalette>
#include <QScreen>
#include <QStyleHints>
#include <QTextLayout>
#include <QtGui/qguiapplication_platform.h>

#include <algorithm>
#include <cstdlib>

#if WZ_HAVE_XCB && QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace {

bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

TBackendScreen screenOf(const QScreen* Screen) {
    return {LayerRect(Screen->geometry()), LayerRect(Screen->availableGeometry())};
}

bool hasSystemFrame(const TNativeWindowParams& Params) {
    return (Params.Style & WS_CAPTION) == WS_CAPTION && (Params.ExStyle & WS_EX_NOACTIVATE) == 0;
}

std::pair<int, bool> frameKindOf(const TQtWindowLook& Look) {
    return {Look.Flags.toInt(), Look.Sizeable};
}

// NOTE: QtGui does not name its input method; this is how its xcb platform chooses one: the one
// asked for by QT_IM_MODULES or QT_IM_MODULE, else the compose-key table.
bool composeKeysOnly() {
    QString requested = qEnvironmentVariable("QT_IM_MODULES").section(QLatin1Char(';'), 0, 0);
    if (requested.isEmpty())
        requested = qEnvironmentVariable("QT_IM_MODULE");
    return requested.isEmpty() || requested == QLatin1String("compose");
}

} // namespace

TQtBackend::TQtBackend(TAccessibilitySink* Accessibility) {
    if (Accessibility != nullptr)
        FAccessibility = std::make_unique<TQtAccessibility>(
            *Accessibility, [this](HWND Wnd) -> QWindow* { return NativeWindow(Wnd); });
    QGuiApplication::setQuitOnLastWindowClosed(false);
    FFocusConnection = QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged,
                                        [this](QWindow* focus) { FocusWindowChanged(focus); });
    FFocusOutWatch = std::make_unique<TQtFocusOutWatch>([this] { TakeFocusBackFromPointer(); });
}

TQtBackend::~TQtBackend() {
    Shutdown();
}

void TQtBackend::Shutdown() {
    if (FShutDown)
        return;
    FShutDown = true;
    FAccessibility.reset();
    FFocusOutWatch.reset();
    QObject::disconnect(FFocusConnection);
    FSink = nullptr;
    FTimers.clear();
    FRetired.clear();
    FWindows.clear();
    FFonts.Clear();
}

void TQtBackend::Abandon() {
    if (FShutDown)
        return;
    // Kept where they stay reachable: nothing of them runs again, and the process ends.
    static auto* abandoned = new std::vector<std::unique_ptr<TQtWindow>>;
    for (auto& [handle, window] : FWindows)
        abandoned->push_back(std::move(window));
    for (auto& window : FRetired)
        abandoned->push_back(std::move(window));
    for (auto& window : *abandoned)
        window->Retire();
    Shutdown();
}

void TQtBackend::SetSink(TBackendSink* Sink) {
    FSink = Sink;
}

TQtWindow* TQtBackend::NativeWindow(HWND Wnd) const {
    const auto it = FWindows.find(Wnd);
    return it == FWindows.end() ? nullptr : it->second.get();
}

void TQtBackend::CreateNativeWindow(HWND Wnd, const TNativeWindowParams& Params) {
    if (FShutDown)
        return;
    DestroyNativeWindow(Wnd);
    TQtWindow* owner = NativeWindow(Params.Owner);
    FWindows[Wnd] = std::make_unique<TQtWindow>(*this, Wnd, Params, owner, FrameExtents(0, Params));
}

void TQtBackend::DestroyNativeWindow(HWND Wnd) {
    const auto it = FWindows.find(Wnd);
    if (it == FWindows.end())
        return;
    std::unique_ptr<TQtWindow> window = std::move(it->second);
    FWindows.erase(it);
    // Owned windows must not outlive their transient parent's native window.
    for (auto& [handle, other] : FWindows) {
        if (other->transientParent() == window.get())
            other->setTransientParent(nullptr);
    }
    if (FFocused == Wnd)
        FFocused = 0;
    window->Retire();
    PopupHidden(*window);
    FRetired.push_back(std::move(window));
}

void TQtBackend::ShowNativeWindow(HWND Wnd, bool Visible, bool Activate) {
    TQtWindow* window = NativeWindow(Wnd);
    if (window == nullptr)
        return;
    if (!Visible) {
        window->SetMouseGrab(false);
        window->hide();
        PopupHidden(*window);
        return;
    }
    const bool takesActivation = Activate && window->Look().TakesFocus;
    const bool activate = takesActivation && !window->IsPopup();
    // Read by Qt's xcb platform when the window is mapped.
    window->setProperty("_q_showWithoutActivating", !activate);
    if (window->IsPopup()) {
        window->SetPopupGrabs(PopupMayGrab());
        // The compositor has the windows, and the owner's place may have changed for Qt before
        // the layer heard of it; the popup goes where the layer put it against the owner.
        if (onWayland())
            window->KeepPlaceAgainstOwner();
    }
    window->show();
    // NOTE: a window shown again is mapped where it lay in the stacking order, which its owner's
    // raise since may have passed: with no window manager (or one that leaves a window where it
    // is mapped) the popup would open under its owner, and still take the clicks there.
    window->raise();
    if (window->IsPopup()) {
        FPopupGrab.PopupShown(*window);
        if (takesActivation)
            HoldActivationFor(Wnd);
    }
    if (activate)
        window->requestActivate();
}

void TQtBackend::SetNativeBounds(HWND Wnd, const TRect& Bounds) {
    if (TQtWindow* window = NativeWindow(Wnd))
        window->SetSurfaceBounds(Bounds);
}

void TQtBackend::SetNativeCaption(HWND Wnd, const String& Caption) {
    if (TQtWindow* window = NativeWindow(Wnd))
        window->setTitle(QString::fromStdString(Caption));
}

void TQtBackend::ActivateNativeWindow(HWND Wnd) {
    TQtWindow* window = NativeWindow(Wnd);
    if (window == nullptr || !window->isVisible() || !window->Look().TakesFocus)
        return;
    RaiseWithOwnedWindows(*window);
    if (window->IsPopup())
        HoldActivationFor(Wnd);
    else if (!HasNativeActivation(*window))
        window->requestActivate();
}

void TQtBackend::SetNativeModal(HWND Wnd, bool Modal) {
    // Qt tells the window manager (_NET_WM_STATE_MODAL on X11) and drops the input of the other
    // windows itself, as the layer does for the forms the modal one disabled; the modal window's
    // owned popups are its transient children, which Qt leaves unblocked.
    if (TQtWindow* window = NativeWindow(Wnd))
        window->setModality(Modal ? Qt::ApplicationModal : Qt::NonModal);
}

void TQtBackend::RaiseWithOwnedWindows(TQtWindow& Window) {
    Window.raise();
    // An owned window stays above its owner, as the layer has it: where no window manager keeps
    // it there, the owner's raise would pass over its open dialogs and popups.
    for (auto& [handle, other] : FWindows) {
        if (other->isVisible() && !other->IsPopup() && other->transientParent() == &Window)
            other->raise();
    }
    FPopupGrab.RaiseOpenPopups();
}

bool TQtBackend::HasNativeActivation(const TQtWindow& Window) const {
    // When the window system closed a popup because the user went elsewhere, the focus is where
    // the user put it: asking for it again would take it back (or, where a window may not take
    // it, flag the window for the user's attention).
    return QGuiApplication::focusWindow() == &Window || Window.Handle() == FDismissedOwner;
}

bool TQtBackend::NativePopupTakesInput(HWND Wnd) {
    const TQtWindow* window = NativeWindow(Wnd);
    return window == nullptr || !window->IsPopup() || window->type() == Qt::Popup;
}

bool TQtBackend::PopupMayGrab() const {
    // NOTE: a Wayland popup grabs only in answer to an input event of the user's. Asked for one
    // before any (the calendar of --pick), Qt makes a window of the compositor's placing instead.
    return FUserInputSeen || !onWayland();
}

void TQtBackend::ReportPopupDismissed(TQtWindow& Popup) {
    if (Popup.Retired())
        return;
    if (const auto* owner = dynamic_cast<const TQtWindow*>(Popup.transientParent())) {
        // What the layer does about the dismissal, it does before the loop runs again.
        FDismissedOwner = owner->Handle();
        QTimer::singleShot(0, &FContext, [this] { FDismissedOwner = 0; });
    }
    if (FSink != nullptr)
        FSink->NativePopupDismissed(Popup.Handle());
}

void TQtBackend::InvalidateNative(HWND Wnd, const TRect& R) {
    TQtWindow* window = NativeWindow(Wnd);
    if (window == nullptr)
        return;
    // The layer's rectangle of a framed window takes in the frame, which is not the window's
    // to paint: only its own area is asked for again.
    const QRect own = QtRect(R).intersected(QRect(QPoint(), window->size()));
    if (!own.isEmpty())
        window->update(own);
}

void TQtBackend::SetNativeMouseGrab(HWND Wnd, bool Grab) {
    if (TQtWindow* window = NativeWindow(Wnd))
        window->SetMouseGrab(Grab);
}

bool TQtBackend::ComposeKeysOnly() {
    if (!FComposeKeysOnly)
        FComposeKeysOnly = composeKeysOnly();
    return *FComposeKeysOnly;
}

void TQtBackend::ImeChanged(HWND Wnd) {
    if (TQtWindow* window = NativeWindow(Wnd))
        window->InputMethodChanged();
}

void TQtBackend::ImeCancel(HWND Wnd) {
    TQtWindow* window = NativeWindow(Wnd);
    if (window != nullptr && QGuiApplication::focusWindow() == window)
        QGuiApplication::inputMethod()->reset();
}

TRect TQtBackend::FrameExtents(HWND Wnd, const TNativeWindowParams& Params) {
    if (!hasSystemFrame(Params))
        return {};
    if (const TQtWindow* window = NativeWindow(Wnd))
        return window->Frame();
    const auto known = FFrameOfKind.find(frameKindOf(
        QtWindowLookFor(Params.Style, Params.ExStyle, Params.ClassStyle, Params.Owner != 0)));
    return known != FFrameOfKind.end() ? known->second : FCaptionFrame;
}

void TQtBackend::NoteFrame(TQtWindow& Window) {
    // NOTE: only a shown window has its frame; without a window manager it has none at all.
    if (Window.Retired() || !Window.HasCaptionFrame() || !Window.isExposed())
        return;
    const QMargins margins = Window.frameMargins();
    const TRect frame{margins.left(), margins.top(), margins.right(), margins.bottom()};
    const HWND handle = Window.Handle();
    if (frame == Window.Frame() ||
        std::find(FFrameReports.begin(), FFrameReports.end(), handle) != FFrameReports.end())
        return; // a window heard of once in a pass takes a newer frame at its next event
    Window.SetFrame(frame);
    FCaptionFrame = frame;
    FFrameOfKind[frameKindOf(Window.Look())] = frame;
    FFrameReports.push_back(handle);
    if (FReportingFrames)
        return;
    // The layer placed the window around the frame it was told before: its surface stays where
    // it is, but the layer's outer bounds, and so every client position it works out, were off
    // by the difference. It hears of the surface again and puts its bounds around the real
    // frame. Each window is heard of at most once per pass, so a pass ends.
    FReportingFrames = true;
    const TScopeGuard endPass([this] {
        FReportingFrames = false;
        FFrameReports.clear();
    });
    for (std::size_t i = 0; i < FFrameReports.size(); ++i) {
        const HWND reported = FFrameReports[i];
        // NOTE: the layer may destroy windows while it hears of one; each is looked up again.
        if (TQtWindow* window = NativeWindow(reported))
            window->ReportBounds(true);
        if (NativeWindow(reported) != nullptr && FSink != nullptr)
            FSink->NativeFrameChanged(reported);
    }
}

std::vector<TBackendScreen> TQtBackend::Screens() {
    std::vector<TBackendScreen> screens;
    if (FShutDown) {
        screens.push_back({Bounds(0, 0, 640, 480), Bounds(0, 0, 640, 480)});
        return screens;
    }
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary != nullptr)
        screens.push_back(screenOf(primary));
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary)
            screens.push_back(screenOf(screen));
    }
    if (screens.empty())
        screens.push_back({Bounds(0, 0, 640, 480), Bounds(0, 0, 640, 480)});
    return screens;
}

TPoint TQtBackend::CursorPos() {
    if (FShutDown)
        return {};
    const QPoint pos = QCursor::pos();
    return {pos.x(), pos.y()};
}

String TQtBackend::ClipboardText() {
    if (FShutDown)
        return {};
    return QGuiApplication::clipboard()->text().toStdString();
}

void TQtBackend::SetClipboardText(const String& Text) {
    if (FShutDown)
        return;
    QGuiApplication::clipboard()->setText(QString::fromStdString(Text));
}

void TQtBackend::SetClipboardTextAndHtml(const String& Text, const String& Html) {
    if (FShutDown)
        return;
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(Text));
    data->setHtml(QString::fromStdString(Html));
    QGuiApplication::clipboard()->setMimeData(data); // the clipboard owns it
}

String TQtBackend::SelectionText() {
    QClipboard* clipboard = FShutDown ? nullptr : QGuiApplication::clipboard();
    if (!clipboard || !clipboard->supportsSelection())
        return {};
    return clipboard->text(QClipboard::Selection).toStdString();
}

void TQtBackend::Beep() {
    if (FShutDown)
        return;
#if WZ_HAVE_XCB && QT_CONFIG(xcb)
    // QtGui has no bell of its own; on X11 the server rings it for us.
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        if (xcb_connection_t* connection = x11->connection()) {
            xcb_bell(connection, 0);
            xcb_flush(connection);
            return;
        }
    }
#endif
    // FIXME: other window systems (Wayland without XWayland, offscreen) stay silent.
}

int TQtBackend::SystemMetric(int Index) {
    switch (Index) {
    case SM_CXSCREEN:
        return Screens().front().Bounds.Width();
    case SM_CYSCREEN:
        return Screens().front().Bounds.Height();
    case SM_CYCAPTION:
        return FCaptionFrame.Top - FCaptionFrame.Bottom;
    case SM_CXDRAG:
    case SM_CYDRAG:
        return QGuiApplication::styleHints()->startDragDistance();
    default:
        return StandardSystemMetric(Index);
    }
}

std::optional<TColorRef> TQtBackend::SystemColor(int Index) {
    if (FShutDown || Index < 0 || Index >= static_cast<int>(std::tuple_size_v<TQtSystemColors>))
        return std::nullopt;
    const QPalette palette = QGuiApplication::palette();
    if (palette.cacheKey() != FSystemColorsKey) {
        FSystemColors = SystemColorsOf(palette);
        FSystemColorsKey = palette.cacheKey();
    }
    if (!FSystemColors)
        return std::nullopt;
    return (*FSystemColors)[static_cast<std::size_t>(Index)];
}

void TQtBackend::PaletteChanged() {
    for (const auto& [handle, window] : FWindows)
        window->update();
}

TSize TQtBackend::TextExtent(const TBackendFont& Font, const String& Text) {
    if (FShutDown)
        return {};
    return FFonts.TextExtent(Font, Text);
}

std::vector<int> TQtBackend::CaretPositions(const TBackendFont& Font, std::u32string_view Chars) {
    std::vector<int> positions(Chars.size() + 1, 0);
    if (FShutDown || Chars.empty())
        return positions;
    const QString text = QString::fromUcs4(Chars.data(), static_cast<qsizetype>(Chars.size()));
    // One line laid out as the painter lays out what it draws (QPainter::drawText shapes the
    // same way): kerning and fractional advances are in the positions, which sums of single
    // characters miss.
    QTextLayout layout(text, FFonts.FontOf(Font));
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    int unit = 0; // UTF-16 index of the caret position
    for (std::size_t i = 0; i < Chars.size(); ++i) {
        unit += Chars[i] >= 0x10000 && Chars[i] <= 0x10FFFF ? 2 : 1;
        // In 64ths of a pixel, as Qt places glyphs: exact.
        positions[i + 1] = qRound(line.cursorToX(std::min<int>(unit, text.size())) * 64);
    }
    return positions;
}

void TQtBackend::SetNativeTimer(HWND Wnd, std::uintptr_t Id, int Ms) {
    if (FShutDown)
        return;
    std::unique_ptr<QTimer>& timer = FTimers[{Wnd, Id}];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        QObject::connect(timer.get(), &QTimer::timeout, [this, Wnd, Id] {
            if (FSink != nullptr)
                FSink->NativeTimer(Wnd, Id);
        });
    }
    timer->start(Ms);
}

void TQtBackend::KillNativeTimer(HWND Wnd, std::uintptr_t Id) {
    const auto it = FTimers.find({Wnd, Id});
    if (it == FTimers.end())
        return;
    // NOTE: the timer may be the one whose report is running; it is stopped now and deleted
    // later, outside its own signal.
    it->second->stop();
    it->second.release()->deleteLater();
    FTimers.erase(it);
}

int TQtBackend::CaretBlinkTime() {
    if (FShutDown)
        return 530;
    // Qt gives the whole cycle, shown and hidden. 1000 is its own default when the desktop
    // says nothing, and the desktop default of 530 ms each way is taken instead.
    const int cycle = QGuiApplication::styleHints()->cursorFlashTime();
    if (cycle <= 0)
        return 0;
    return cycle == 1000 ? 530 : cycle / 2;
}

void TQtBackend::FocusWindowChanged(QWindow* Focus) {
    // Nobody took the focus from the application: the layer hears of no change.
    if (Focus == nullptr && TakeFocusBackFromPointer())
        return;
    ReportActivation(ActiveHandleFor(Focus));
}

bool TQtBackend::TakeFocusBackFromPointer() {
    if (FShutDown)
        return false;
    TQtWindow* owner = OwnerOfPopupTakingPointerFocus();
    if (owner == nullptr)
        return false;
    // The owner keeps the window system's focus while its popup is open, and its active look.
    owner->requestActivate();
    return true;
}

TQtWindow* TQtBackend::OwnerOfPopupTakingPointerFocus() const {
#if WZ_HAVE_XCB && QT_CONFIG(xcb)
    // NOTE: a window manager whose focus follows the pointer (twm) takes the focus from a window
    // the pointer leaves for one it does not manage, such as a popup opened under the pointer:
    // the focus then follows the pointer itself (PointerRoot) or goes nowhere, and Qt hears of
    // the application losing it. No one else took it, so the popup stays open.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr)
        return nullptr;
    xcb_get_input_focus_reply_t* reply =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    if (reply == nullptr)
        return nullptr;
    const xcb_window_t focus = reply->focus;
    std::free(reply);
    if (focus != XCB_NONE && focus != XCB_INPUT_FOCUS_POINTER_ROOT)
        return nullptr;
    const QPoint cursor = QCursor::pos();
    for (const auto& [handle, window] : FWindows) {
        if (window->IsPopup() && window->isVisible() && window->geometry().contains(cursor))
            return dynamic_cast<TQtWindow*>(window->transientParent());
    }
#endif
    return nullptr;
}

HWND TQtBackend::ActiveHandleFor(QWindow* Focus) const {
    const auto* focused = dynamic_cast<TQtWindow*>(Focus);
    if (focused == nullptr || focused->Retired())
        return 0;
    // A popup that never takes the activation may still get the keyboard of the window system
    // (Wayland's popup grab): for the layer its owner keeps it.
    if (const auto* owner = dynamic_cast<const TQtWindow*>(focused->transientParent());
        owner != nullptr && focused->IsPopup() && !focused->Look().TakesFocus)
        focused = owner;
    const TQtWindow* popup = NativeWindow(FPopupActive);
    if (popup != nullptr && popup->isVisible() &&
        (focused == popup || focused == popup->transientParent()))
        return FPopupActive;
    return focused->Handle();
}

void TQtBackend::HoldActivationFor(HWND Popup) {
    FPopupActive = Popup;
    ReportActivationLater();
}

void TQtBackend::PopupHidden(TQtWindow& Window) {
    FPopupGrab.WindowHidden(Window);
    if (FPopupActive != Window.Handle())
        return;
    FPopupActive = 0;
    ReportActivationLater();
}

void TQtBackend::ReportActivationLater() {
    QTimer::singleShot(0, &FContext, [this] {
        if (!FShutDown)
            ReportActivation(ActiveHandleFor(QGuiApplication::focusWindow()));
    });
}

void TQtBackend::ReportActivation(HWND Now) {
    const HWND now = Now;
    // Once the activation went elsewhere, the popup no longer holds it.
    if (now != FPopupActive)
        FPopupActive = 0;
    if (now == FFocused)
        return;
    const HWND old = FFocused;
    FFocused = now;
    // The layer hears loss before gain, and the application's state around its windows':
    // active before the first window gains, inactive after the last one lost.
    if (old != 0 && FSink != nullptr)
        FSink->NativeActivation(old, false);
    const bool appActive = now != 0;
    if (appActive != FAppActive) {
        FAppActive = appActive;
        if (FSink != nullptr)
            FSink->NativeAppActivation(appActive);
    }
    if (now != 0 && FFocused == now && FSink != nullptr)
        FSink->NativeActivation(now, true);
}

void TQtBackend::ProcessNativeEvents(bool Wait) {
    if (FShutDown)
        return;
    // Outside every window's events: the windows the layer destroyed can go now.
    FRetired.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // What the layer changed since the loop last asked, before it waits for more.
    if (FAccessibility && QAccessible::isActive())
        FAccessibility->Update();
    QCoreApplication::processEvents(Wait ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
}

void TQtBackend::Wake() {
    if (FShutDown)
        return;
    if (QAbstractEventDispatcher* dispatcher = QCoreApplication::eventDispatcher())
        dispatcher->wakeUp();
}

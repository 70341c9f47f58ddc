#include "platform/backend/qt/TQtBackend.h"

#include "platform/backend/qt/QtFontMap.h"
#include "platform/backend/qt/TQtPainter.h"
#include "platform/backend/qt/TQtWindow.h"
#include "platform/ui/Messages.h"

#include <QAbstractEventDispatcher>
#include <QClipboard>
#include <QCursor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethod>
#include <QScreen>
#include <QStyleHints>
#include <QtGui/qguiapplication_platform.h>

#include <algorithm>

#if WZ_HAVE_XCB && QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace {

TBackendScreen screenOf(const QScreen* Screen) {
    return {LayerRect(Screen->geometry()), LayerRect(Screen->availableGeometry())};
}

bool hasSystemFrame(const TNativeWindowParams& Params) {
    return (Params.Style & WS_CAPTION) == WS_CAPTION && (Params.ExStyle & WS_EX_NOACTIVATE) == 0;
}

constexpr std::size_t fontCacheSize = 64;
constexpr std::size_t textExtentCacheSize = 4096; // per font

// NOTE: QtGui does not name its input method; this is how its xcb platform chooses one: the one
// asked for by QT_IM_MODULES or QT_IM_MODULE, else the compose-key table.
bool composeKeysOnly() {
    QString requested = qEnvironmentVariable("QT_IM_MODULES").section(QLatin1Char(';'), 0, 0);
    if (requested.isEmpty())
        requested = qEnvironmentVariable("QT_IM_MODULE");
    return requested.isEmpty() || requested == QLatin1String("compose");
}

} // namespace

TQtBackend::TQtBackend() {
    QGuiApplication::setQuitOnLastWindowClosed(false);
    FFocusConnection = QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged,
                                        [this](QWindow* focus) { FocusWindowChanged(focus); });
}

TQtBackend::~TQtBackend() {
    Shutdown();
}

void TQtBackend::Shutdown() {
    if (FShutDown)
        return;
    FShutDown = true;
    QObject::disconnect(FFocusConnection);
    FSink = nullptr;
    FTimers.clear();
    FRetired.clear();
    FWindows.clear();
    FFonts.clear();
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
    FWindows[Wnd] = std::make_unique<TQtWindow>(*this, Wnd, Params, owner);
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
    FRetired.push_back(std::move(window));
}

void TQtBackend::ShowNativeWindow(HWND Wnd, bool Visible, bool Activate) {
    TQtWindow* window = NativeWindow(Wnd);
    if (window == nullptr)
        return;
    if (!Visible) {
        window->SetMouseGrab(false);
        window->hide();
        return;
    }
    const bool activate = Activate && window->Look().TakesFocus;
    // Read by Qt's xcb platform when the window is mapped.
    window->setProperty("_q_showWithoutActivating", !activate);
    window->show();
    if (activate) {
        window->raise();
        window->requestActivate();
    }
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
    window->raise();
    window->requestActivate();
}

void TQtBackend::InvalidateNative(HWND Wnd, const TRect& R) {
    TQtWindow* window = NativeWindow(Wnd);
    if (window == nullptr || IsRectEmpty(R))
        return;
    window->update(QtRect(R));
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

TRect TQtBackend::FrameExtents(const TNativeWindowParams& Params) {
    return hasSystemFrame(Params) ? FCaptionFrame : TRect{};
}

void TQtBackend::NoteFrame(const TQtWindow& Window) {
    if (!Window.HasCaptionFrame())
        return;
    const QMargins margins = Window.frameMargins();
    if (margins.isNull())
        return;
    const TRect frame{margins.left(), margins.top(), margins.right(), margins.bottom()};
    if (frame == FCaptionFrame)
        return;
    FCaptionFrame = frame;
    // The layer placed its framed windows around the frame it was told before (a guess, until
    // the window manager had framed a window): their surfaces stay where they are, but the
    // layer's outer bounds, and so every client position it works out, were off by the
    // difference. It hears of each surface again and puts its bounds around the real frame.
    std::vector<HWND> framed;
    for (const auto& [handle, window] : FWindows) {
        if (window->HasCaptionFrame())
            framed.push_back(handle);
    }
    std::sort(framed.begin(), framed.end()); // in the order the layer made them
    // NOTE: the layer may destroy windows while it hears of one; each is looked up again.
    for (HWND handle : framed) {
        if (TQtWindow* window = NativeWindow(handle))
            window->ReportBounds(true);
        if (NativeWindow(handle) != nullptr && FSink != nullptr)
            FSink->NativeFrameChanged(handle);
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

TQtBackend::TFontEntry& TQtBackend::FontEntryOf(const TBackendFont& Font) {
    for (TFontEntry& entry : FFonts) {
        if (entry.Key == Font)
            return entry;
    }
    if (FFonts.size() >= fontCacheSize)
        FFonts.clear();
    FFonts.push_back(
        {Font,
         QtFontFor(Font.Name, Font.Height, Font.Bold, Font.Italic, Font.Underline, Font.StrikeOut),
         {}});
    return FFonts.back();
}

const QFont& TQtBackend::QtFontOf(const TBackendFont& Font) {
    return FontEntryOf(Font).Font;
}

TSize TQtBackend::TextExtent(const TBackendFont& Font, const String& Text) {
    if (FShutDown)
        return {};
    TFontEntry& entry = FontEntryOf(Font);
    const auto known = entry.Extents.find(Text);
    if (known != entry.Extents.end())
        return known->second;
    if (entry.Extents.size() >= textExtentCacheSize)
        entry.Extents.clear();
    const QFontMetrics metrics(entry.Font);
    const TSize extent{metrics.horizontalAdvance(QString::fromStdString(Text)), metrics.height()};
    entry.Extents.emplace(Text, extent);
    return extent;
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
    HWND now = 0;
    if (auto* window = dynamic_cast<TQtWindow*>(Focus); window != nullptr && !window->Retired())
        now = window->Handle();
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
    QCoreApplication::processEvents(Wait ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
}

void TQtBackend::Wake() {
    if (FShutDown)
        return;
    if (QAbstractEventDispatcher* dispatcher = QCoreApplication::eventDispatcher())
        dispatcher->wakeUp();
}

/*
 * Keeps the list of forms and answers questions about the active form and the monitors. The
 * monitor queries here call RefreshMonitors first, which copies the backend's current screens into
 * FMonitors, so their answers follow changes of the desktop.
 */
#include "platform/ui/forms/TScreen.h"

#include "platform/ui/forms/TCustomForm.h"
#include "platform/ui/window/Backend.h"
#include "platform/ui/window/TWindowManager.h"

#include <algorithm>
#include <climits>

WZ_REGISTER(TScreen) {}

TScreenRef Screen;

TScreen* TScreenRef::Get() {
    // Made at the first call, so it does not depend on the order in which globals are initialized.
    static TScreen* screen = new TScreen(nullptr); // lives as long as the program
    return screen;
}

TScreen::TScreen(TComponent* AOwner) : TComponent(AOwner) {}
TScreen::~TScreen() = default;

TCustomForm* TScreen::ActiveForm() const {
    TWindowManager& windows = WindowManager();
    // The cast gives nullptr when the window last active belongs to a control that is not a form.
    return dynamic_cast<TCustomForm*>(FindControl(windows.LastActive()));
}

void TScreen::AddForm(TCustomForm* Form) {
    if (std::find(FForms.begin(), FForms.end(), Form) == FForms.end())
        FForms.push_back(Form);
}

void TScreen::RemoveForm(TCustomForm* Form) {
    std::erase(FForms, Form);
}

void TScreen::RefreshMonitors() {
    std::vector<TBackendScreen> screens;
    if (TBackend* b = GetBackend())
        screens = b->Desktop().Screens();
    if (screens.empty())
        screens.push_back({Rect(0, 0, 1024, 768), Rect(0, 0, 1024, 768)});
    // Monitors beyond the new count are destroyed, and pointers to them with them; the others keep
    // their objects and are updated in place.
    if (FMonitors.size() > screens.size())
        FMonitors.resize(screens.size());
    for (std::size_t i = 0; i < screens.size(); ++i) {
        if (i < FMonitors.size())
            FMonitors[i]->Update(screens[i].Bounds, screens[i].WorkArea);
        else
            FMonitors.push_back(std::make_unique<TMonitor>(static_cast<int>(i), screens[i].Bounds,
                                                           screens[i].WorkArea));
    }
}

TMonitor* TScreen::Monitors(int Index) {
    RefreshMonitors();
    if (Index < 0 || Index >= static_cast<int>(FMonitors.size()))
        return nullptr;
    return FMonitors[static_cast<std::size_t>(Index)].get();
}

TMonitor* TScreen::MonitorFromPoint(const TPoint& P, TMonitorDefaultTo Default) {
    RefreshMonitors();
    for (auto& m : FMonitors)
        if (PtInRect(m->BoundsRect(), P))
            return m.get();
    if (Default == mdNull)
        return nullptr;
    if (Default == mdPrimary)
        return FMonitors.front().get();
    TMonitor* best = nullptr;
    long long bestDistance = LLONG_MAX;
    for (auto& m : FMonitors) {
        TRect r = m->BoundsRect();
        // Right and Bottom lie just outside the rectangle. For a monitor from 0 to 1920, X 1925 is
        // 1925 - 1919 = 6 away, X -5 is 5 away, and an X inside counts 0.
        long long dx = P.X < r.Left ? r.Left - P.X : P.X >= r.Right ? P.X - (r.Right - 1) : 0;
        long long dy = P.Y < r.Top ? r.Top - P.Y : P.Y >= r.Bottom ? P.Y - (r.Bottom - 1) : 0;
        long long d = dx * dx + dy * dy;
        // Strictly less, so of two monitors equally near the one with the lower index wins.
        if (d < bestDistance) {
            bestDistance = d;
            best = m.get();
        }
    }
    return best;
}

TRect TScreen::WorkareaRect() {
    return PrimaryMonitor()->WorkareaRect();
}

TRect TScreen::DesktopRect() {
    RefreshMonitors();
    // Starting from the first monitor rather than an empty rectangle, the union grows to the box
    // around them all: 0 to 1920 and 1920 to 3200 give 0 to 3200.
    TRect r = FMonitors.front()->BoundsRect();
    for (auto& m : FMonitors)
        UnionRect(r, r, m->BoundsRect());
    return r;
}

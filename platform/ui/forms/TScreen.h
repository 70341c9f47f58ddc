#pragma once
// The desktop as the application sees it: its forms, the form that holds the focus, the
// monitors with their work areas.

#include "platform/core/TComponent.h"
#include "platform/ui/forms/TMonitor.h"

#include <memory>
#include <vector>

class TCustomForm;

enum TMonitorDefaultTo { mdNearest, mdNull, mdPrimary };

class TScreen : public TComponent {
    WZ_CLASS(TScreen, TComponent)

public:
    explicit TScreen(TComponent* AOwner);
    ~TScreen() override;

    int FormCount() const { return static_cast<int>(FForms.size()); }
    TCustomForm* Forms(int Index) const { return FForms.at(static_cast<std::size_t>(Index)); }
    // The form that holds the focus within the application (it stays so while another
    // application is active).
    TCustomForm* ActiveForm() const;

    TMonitor* Monitors(int Index);
    TMonitor* PrimaryMonitor() { return Monitors(0); }
    // The monitor that contains P; otherwise as Default says (the nearest one, none, or the
    // primary one).
    TMonitor* MonitorFromPoint(const TPoint& P, TMonitorDefaultTo Default = mdNearest);
    TRect WorkareaRect();
    TRect DesktopRect();

    // Kept by the forms themselves.
    void AddForm(TCustomForm* Form);
    void RemoveForm(TCustomForm* Form);

private:
    void RefreshMonitors();

    std::vector<TCustomForm*> FForms;
    std::vector<std::unique_ptr<TMonitor>> FMonitors;
};

// The one screen object; made when first used.
class TScreenRef {
public:
    TScreen* operator->() const { return Get(); }
    operator TScreen*() const { return Get(); }
    static TScreen* Get();
};
extern TScreenRef Screen;

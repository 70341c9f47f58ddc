#pragma once
// The application object: creates the forms (the first becomes the main form), runs the
// message loop until the main form closes, and reports an exception that escapes a handler
// (a small message window with the text and an OK button, and one line on standard error)
// while the loop goes on.

#include "platform/core/TComponent.h"
#include "platform/ui/base/Geometry.h"
#include "platform/ui/base/Handles.h"
#include "platform/ui/base/ShiftState.h"
#include "platform/ui/forms/THintTracker.h"
#include "platform/ui/window/TLoopExceptionSink.h"

#include <atomic>
#include <exception>

class TCustomForm;

using TExceptionEvent = TMethodPointer<void(TObject* Sender, const std::exception& E)>;

class TApplication : public TComponent, public TLoopExceptionSink {
    WZ_CLASS(TApplication, TComponent)

public:
    explicit TApplication(TComponent* AOwner);
    ~TApplication() override;

    // Runs InitProc when one is installed.
    void Initialize();
    static inline void (*InitProc)() = nullptr;

    bool MainFormOnTaskBar() const { return FMainFormOnTaskBar; }
    void SetMainFormOnTaskBar(bool Value) { FMainFormOnTaskBar = Value; }
    const String& Title() const { return FTitle; }
    void SetTitle(const String& Value) { FTitle = Value; }

    // Creates a form of the class, owned by the application; Reference is set to it. The first
    // form so created becomes the main form.
    template <class T> void CreateForm(T*& Reference) {
        Reference = nullptr;
        TComponent* instance = CreateFormOfClass(T::StaticClass());
        Reference = dynamic_cast<T*>(instance);
    }
    TComponent* CreateFormOfClass(TClass AClass);
    TCustomForm* MainForm() const { return FMainForm; }

    // Shows the main form and handles messages until it is closed (or Terminate is called).
    void Run();
    // Handles what is waiting and returns.
    void ProcessMessages();
    // Handles one message, waiting for one when none is waiting.
    void HandleMessage();
    void Terminate() { FTerminated = true; }
    // Asks the loop, from any thread, to raise OnInterrupt on the user-interface thread at its
    // next message (a signal that the session ends, seen by a thread that waits for it).
    void Interrupt();
    TNotifyEvent OnInterrupt;
    // The window system tells the session's end, which may end the process once this returns:
    // OnInterrupt is raised now, as Interrupt would at the next message (once, until the loop
    // runs again).
    void SessionEnds();
    bool Terminated() const { return FTerminated; }

    // The window that is active in the application (0 when none).
    HWND ActiveFormHandle() const;
    bool Active() const;

    void HandleException(TObject* Sender, const std::exception& E);
    void ShowException(const std::exception& E);
    TExceptionEvent OnException;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;

    // TLoopExceptionSink: reported as an exception of the application.
    void LoopException(const std::exception& E) override { HandleException(nullptr, E); }

    void MainFormDestroyed() { FMainForm = nullptr; }

    // The hints of the controls, while the application lives.
    THintTracker& Hints() { return FHints; }

private:
    bool FMainFormOnTaskBar = false;
    String FTitle = "Error";
    TCustomForm* FMainForm = nullptr;
    bool FTerminated = false;
    std::atomic<bool> FInterrupted{false};
    // While the first form is made: a report waits for Run to show it with the main form.
    bool FCreatingMainForm = false;
    bool FHandlingException = false;
    THintTracker FHints;
};

// The one application object; made when first used.
class TApplicationRef {
public:
    TApplication* operator->() const { return Get(); }
    operator TApplication*() const { return Get(); }
    static TApplication* Get();
    // Destroys the application object and what it owns (the end of a program or a test).
    static void Destroy();
};
extern TApplicationRef Application;

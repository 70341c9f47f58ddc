#include "platform/ui/forms/TApplication.h"

#include "platform/rtl/TScopeGuard.h"
#include "platform/ui/forms/TCustomForm.h"
#include "platform/ui/forms/TMessageForm.h"
#include "platform/ui/forms/TScreen.h"
#include "platform/ui/window/Backend.h"
#include "platform/ui/window/TWindowManager.h"

#include <cstdio>
#include <vector>

WZ_REGISTER(TApplication) {}

TApplicationRef Application;

namespace {
TApplication* gApplication = nullptr;
}

TApplication* TApplicationRef::Get() {
    if (!gApplication) {
        // The window manager and the screen outlive the application that uses them.
        WindowManager();
        Screen.Get();
        gApplication = new TApplication(nullptr);
    }
    return gApplication;
}

void TApplicationRef::Destroy() {
    TApplication* app = gApplication;
    if (!app)
        return;
    app->Free();
    gApplication = nullptr;
    TDispatchScope::DestroyFreed();
}

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner) {
    WindowManager().SetExceptionSink(this);
    WindowManager().OnSessionEnd = [this] { SessionEnds(); };
    SetHintTracking(&FHints);
}

TApplication::~TApplication() {
    // The forms go after the tracker: from here no control reports to it.
    if (HintTracking() == &FHints)
        SetHintTracking(nullptr);
    if (WindowManager().ExceptionSink() == this) {
        WindowManager().SetExceptionSink(nullptr);
        WindowManager().OnSessionEnd = nullptr;
    }
    if (gApplication == this)
        gApplication = nullptr;
}

void TApplication::Initialize() {
    if (InitProc)
        InitProc();
}

TComponent* TApplication::CreateFormOfClass(TClass AClass) {
    const TScopeGuard restore([this, was = FCreatingMainForm] { FCreatingMainForm = was; });
    FCreatingMainForm = FMainForm == nullptr;
    TComponent* instance = AClass->Create(this);
    auto* form = dynamic_cast<TCustomForm*>(instance);
    if (form && !FMainForm)
        FMainForm = form;
    return instance;
}

void TApplication::Run() {
    if (!FMainForm)
        return;
    FTerminated = false;
    try {
        FMainForm->Show();
        // Reports made while the main form was being created come up in front of it now: a
        // window system keeps the newest window in front, not one that asks to be raised.
        std::vector<TCustomForm*> forms;
        for (int i = 0; i < Screen->FormCount(); ++i)
            forms.push_back(Screen->Forms(i));
        for (TCustomForm* form : forms)
            if (auto* box = dynamic_cast<TMessageForm*>(form); box && !box->Visible())
                box->ShowWithMainForm();
    } catch (const std::exception& e) {
        HandleException(this, e);
    }
    while (!FTerminated && FMainForm)
        HandleMessage();
}

void TApplication::Interrupt() {
    FInterrupted.store(true);
    if (TBackend* b = GetBackend())
        b->Loop().Wake();
}

void TApplication::SessionEnds() {
    // Every top-level window hears of it; a handler that ended the loop has been run.
    if (FTerminated)
        return;
    FInterrupted.store(false);
    try {
        Raise(OnInterrupt, this);
    } catch (const std::exception& e) {
        HandleException(this, e);
    }
}

void TApplication::HandleMessage() {
    if (FInterrupted.exchange(false)) {
        try {
            Raise(OnInterrupt, this);
        } catch (const std::exception& e) {
            HandleException(this, e);
        }
        TDispatchScope::DestroyFreed();
        return;
    }
    if (WindowManager().DispatchPosted()) {
        TDispatchScope::DestroyFreed();
        return;
    }
    if (TBackend* b = GetBackend())
        b->Loop().ProcessNativeEvents(true);
    else
        FTerminated = true; // nothing could ever arrive
    TDispatchScope::DestroyFreed();
}

void TApplication::ProcessMessages() {
    TBackend* b = GetBackend();
    // Bounded: handlers that keep posting cannot hold the caller here for ever.
    for (int round = 0; round < 1000; ++round) {
        if (b)
            b->Loop().ProcessNativeEvents(false);
        bool any = false;
        for (int i = 0; i < 10000 && WindowManager().DispatchPosted(); ++i)
            any = true;
        TDispatchScope::DestroyFreed();
        if (!any)
            return;
    }
}

HWND TApplication::ActiveFormHandle() const {
    return WindowManager().Active();
}
bool TApplication::Active() const {
    return WindowManager().AppActive();
}

void TApplication::HandleException(TObject* Sender, const std::exception& E) {
    if (OnException) {
        Raise(OnException, Sender ? Sender : this, E);
        return;
    }
    ShowException(E);
}

void TApplication::ShowException(const std::exception& E) {
    String text = E.what();
    std::fprintf(stderr, "%s: %s\n", FTitle.c_str(), text.c_str());
    std::fflush(stderr);
    // One message window at a time; an exception raised while showing it goes to stderr only.
    if (FHandlingException || !GetBackend())
        return;
    FHandlingException = true;
    try {
        auto* box = new TMessageForm(this, FTitle, text);
        if (!FCreatingMainForm)
            box->Show(); // otherwise Run shows it with the main form

    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", FTitle.c_str(), e.what());
    }
    FHandlingException = false;
}

#pragma once
// Tests run on the headless backend: a fresh application per test, every form it owns gone
// afterwards, and a log of the messages that reach the windows a test watches.

#include "platform/backend/headless/THeadlessBackend.h"
#include "platform/ui/controls/TWindowProcHook.h"
#include "platform/ui/forms/TApplication.h"
#include "platform/ui/forms/TForm.h"
#include "platform/ui/window/TInputContext.h"
#include "platform/ui/window/TWindowManager.h"
#include "tests/platform/backend/headless/ResetApplication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Backend = &THeadlessBackend::Install();
        Backend->SetScreens({{Rect(0, 0, 1920, 1080), Rect(0, 0, 1920, 1040)}});
        Backend->SetCursorPos({0, 0});
        Backend->SetCaretBlinkTime(530);
        Application->OnException = {};
        InputContext().SetOpen(true); // the application's one input method state
    }
    void TearDown() override { ResetApplication(*Backend); }
    void Pump() { Application->ProcessMessages(); }

    THeadlessBackend* Backend = nullptr;
};

// Hooks one control's WindowProc while this object lives: Watch sees each message before it goes
// on to the procedure that was there before. Either of the two may go first.
class TWindowProcWatcher : public TComponent {
public:
    explicit TWindowProcWatcher(TControl* Control) : TComponent(nullptr), FControl(Control) {
        FHook = TWindowProcHook::Install(*Control, TWndMethod(this, &TWindowProcWatcher::Proc));
        Control->FreeNotification(this);
    }
    ~TWindowProcWatcher() override {
        if (FHook)
            FHook->Release();
    }

protected:
    virtual void Watch(const TMessage& Message) = 0;
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        if (AComponent == FControl && Operation == opRemove)
            FHook = nullptr;
    }

private:
    void Proc(TMessage& Message) {
        Watch(Message);
        FHook->CallNext(Message);
    }

    TControl* FControl;
    TWindowProcHook* FHook = nullptr;
};

// Watches one control: every message that passes its WindowProc is written down.
class TMessageSpy : public TWindowProcWatcher {
public:
    TMessageSpy(TControl* Control, std::string Name, std::vector<std::string>& Log)
        : TWindowProcWatcher(Control), FName(std::move(Name)), FLog(Log) {}

protected:
    void Watch(const TMessage& Message) override {
        const char* text = nullptr;
        switch (Message.Msg) {
        case WM_SETFOCUS:
            text = "WM_SETFOCUS";
            break;
        case WM_KILLFOCUS:
            text = "WM_KILLFOCUS";
            break;
        case WM_ACTIVATE:
            text = LOWORD(Message.WParam) ? "WM_ACTIVATE 1" : "WM_ACTIVATE 0";
            break;
        case WM_NCACTIVATE:
            text = Message.WParam ? "WM_NCACTIVATE 1" : "WM_NCACTIVATE 0";
            break;
        case WM_ACTIVATEAPP:
            text = Message.WParam ? "WM_ACTIVATEAPP 1" : "WM_ACTIVATEAPP 0";
            break;
        case WM_LBUTTONDOWN:
            text = "WM_LBUTTONDOWN";
            break;
        case WM_CLOSE:
            text = "WM_CLOSE";
            break;
        case CM_ACTIVATE:
            text = "CM_ACTIVATE";
            break;
        case CM_DEACTIVATE:
            text = "CM_DEACTIVATE";
            break;
        case CM_SHOWINGCHANGED:
            text = "CM_SHOWINGCHANGED";
            break;
        default:
            break;
        }
        if (text)
            FLog.push_back(FName + " " + text);
    }

private:
    std::string FName;
    std::vector<std::string>& FLog;
};

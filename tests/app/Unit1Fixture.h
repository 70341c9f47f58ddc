#pragma once
// The program's main form as Application.CreateForm makes it, on the headless backend with one
// 1024 x 768 screen.

#include "app/TForm1.h"
#include "platform/backend/headless/THeadlessBackend.h"
#include "platform/ui/forms/TApplication.h"
#include "platform/ui/forms/TMessageForm.h"
#include "platform/ui/forms/TScreen.h"
#include "platform/ui/window/TWindowManager.h"
#include "tests/platform/backend/headless/ResetApplication.h"

#include <gtest/gtest.h>

class Unit1Test : public ::testing::Test {
protected:
    static constexpr TRect ScreenBounds{0, 0, 1024, 768};

    void SetUp() override {
        Backend = &THeadlessBackend::Install();
        Backend->SetScreens({{ScreenBounds, Rect(0, 0, 1024, 738)}});
        Application->Initialize();
        Application->SetMainFormOnTaskBar(true);
        Application->CreateForm(Form1);
        ASSERT_NE(Form1, nullptr);
    }
    void TearDown() override {
        ResetApplication(*Backend);
        Form1 = nullptr;
    }
    // The form shown, as Application.Run shows it, with everything it posted handled.
    void ShowForm() {
        Form1->Show();
        Backend->ProcessNativeEvents(false);
        Application->ProcessMessages();
    }
    // The message boxes open now, shown or not.
    static int MessageBoxes() {
        int count = 0;
        for (int i = 0; i < Screen->FormCount(); ++i)
            count += dynamic_cast<TMessageForm*>(Screen->Forms(i)) != nullptr;
        return count;
    }

    THeadlessBackend* Backend = nullptr;
};

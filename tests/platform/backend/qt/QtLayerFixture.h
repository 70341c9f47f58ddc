#pragma once
// Forms of the window layer on the Qt backend, on Qt's offscreen platform: the layer's
// application on this backend, as the program has them.

#include "QtTestApp.h"
#include "platform/backend/qt/TQtBackend.h"
#include "platform/ui/access/TLayerAccessibility.h"
#include "platform/ui/forms/TApplication.h"

#include <gtest/gtest.h>

class QtLayerTest : public ::testing::Test {
protected:
    QtLayerTest() { SetBackend(&Backend); }
    ~QtLayerTest() override {
        TApplicationRef::Destroy();
        SetBackend(nullptr);
    }

    bool PumpUntil(const std::function<bool()>& Done) {
        return QtPumpUntil(Done, [] { Application->ProcessMessages(); });
    }

    struct TApp {
        TApp() { QtTestApp(); }
    } App; // before the backend, which needs the application
    TQtBackend Backend{&LayerAccessibility()};
};

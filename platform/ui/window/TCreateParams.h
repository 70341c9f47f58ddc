#pragma once
// What a window is made with: its caption, the WS_*, WS_EX_* and CS_* bits of Messages.h, its
// place and its parent. A control fills them in (CreateParams) before its window is made.

#include "platform/rtl/String.h"
#include "platform/ui/base/Handles.h"

#include <cstdint>

struct TCreateParams {
    String Caption;
    std::uint32_t Style = 0;
    std::uint32_t ExStyle = 0;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    HWND WndParent = 0;
    struct {
        std::uint32_t style = 0;
    } WindowClass;
    String WinClassName;
};

/*
 * Keeps an input method mode for each window handle in one shared map; handle 0 is ignored, and an
 * unset handle gives imDontCare.
 */
#include "platform/ui/edit/EditTypes.h"

#include <map>

namespace {

std::map<HWND, TImeMode>& imeModes() {
    static std::map<HWND, TImeMode> modes;
    return modes;
}

} // namespace

void SetImeMode(HWND Window, TImeMode Mode) {
    if (Window == 0)
        return;
    imeModes()[Window] = Mode;
}

TImeMode GetImeModeOf(HWND Window) {
    const auto found = imeModes().find(Window);
    return found == imeModes().end() ? imDontCare : found->second;
}

/*
 * Passes a press on the enabled button itself to Click.
 */
#include "platform/ui/access/TSpeedButtonAccessible.h"

void TSpeedButtonAccessible::Press(int Part) {
    if (Part == -1 && Pressable())
        static_cast<TSpeedButton&>(Control()).Click();
}

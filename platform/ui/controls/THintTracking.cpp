/*
 * Holds one process-wide pointer to the tracker, unowned and null until set.
 */
#include "platform/ui/controls/THintTracking.h"

namespace {
THintTracking* gTracking = nullptr;
}

THintTracking* HintTracking() {
    return gTracking;
}

void SetHintTracking(THintTracking* Tracking) {
    gTracking = Tracking;
}

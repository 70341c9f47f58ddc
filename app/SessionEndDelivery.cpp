/*
 * Hands a session's end to the application while delivery is on; holding the mutex through
 * Interrupt makes switching off wait for it.
 */
#include "app/SessionEndSignals.h"

#include "platform/ui/forms/TApplication.h"

#include <mutex>

namespace {

std::mutex deliveryMutex;
bool delivering = false; // guarded by deliveryMutex

} // namespace

void DeliverSessionEnd() {
    const std::lock_guard<std::mutex> lock(deliveryMutex);
    if (delivering)
        Application->Interrupt();
}

void DeliverSessionEndSignals(bool On) {
    const std::lock_guard<std::mutex> lock(deliveryMutex);
    delivering = On;
}

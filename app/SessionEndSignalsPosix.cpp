#include "app/SessionEndSignals.h"

#include "platform/ui/forms/TApplication.h"

#include <mutex>
#include <thread>

#include <csignal>
#include <pthread.h>

namespace {

std::mutex deliveryMutex;
bool delivering = false; // guarded by deliveryMutex

sigset_t sessionEndSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    return set;
}

} // namespace

void WatchSessionEndSignals() {
    const sigset_t set = sessionEndSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    // Detached: it waits for the process's end, and touches the application only while
    // delivering says it is there.
    std::thread([set] {
        for (;;) {
            int signal = 0;
            if (sigwait(&set, &signal) != 0)
                continue;
            const std::lock_guard<std::mutex> lock(deliveryMutex);
            if (delivering)
                Application->Interrupt();
        }
    }).detach();
}

void DeliverSessionEndSignals(bool On) {
    const std::lock_guard<std::mutex> lock(deliveryMutex);
    delivering = On;
}

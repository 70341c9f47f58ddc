#include "app/SessionEndSignals.h"

#include <thread>

#include <csignal>
#include <pthread.h>

namespace {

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
    // delivery is on.
    std::thread([set] {
        for (;;) {
            int signal = 0;
            if (sigwait(&set, &signal) != 0)
                continue;
            DeliverSessionEnd();
        }
    }).detach();
}

#pragma once
// SIGTERM and SIGHUP (a shutdown, a logout) as a message of the loop instead of an end at once,
// so that the main form keeps what was typed: the signals are blocked in every thread, and one
// thread of their own waits for them (sigwait) and asks the application to raise OnInterrupt.
// Nothing of the program runs inside a signal handler. On Windows (SessionEndSignalsWindows.cpp)
// the console's close, logoff and shutdown events and Ctrl+C do the same.

// Blocks the signals in this thread and in every thread started after it, and starts the
// waiting thread. Called before the window system starts threads of its own.
void WatchSessionEndSignals();

// Whether a signal reaches Application->Interrupt: on while the application runs its loop,
// off before the application goes. A signal while off is dropped.
void DeliverSessionEndSignals(bool On);

// Raises Application->Interrupt when delivery is on; for the waiting thread of each system
// (SessionEndDelivery.cpp, shared by SessionEndSignalsPosix.cpp and ...Windows.cpp).
void DeliverSessionEnd();

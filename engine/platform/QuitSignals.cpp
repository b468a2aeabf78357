#include "engine/platform/QuitSignals.h"

#include <csignal>

namespace engine {

namespace {
volatile std::sig_atomic_t caught = 0;

extern "C" void OnQuitSignal(int number) { caught = number; }
} // namespace

void QuitSignals::Install()
{
    struct sigaction action { };
    action.sa_handler = &OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls resume: a write to the store is not cut short.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool QuitSignals::raised() { return caught != 0; }

int QuitSignals::signal() { return caught; }

void QuitSignals::Clear() { caught = 0; }

} // namespace engine

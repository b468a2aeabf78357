#pragma once

namespace engine {

// SIGINT and SIGTERM ask the game to end like closing the window does: the handler only
// raises a flag, and the frame loops see it through Engine::quitRequested, finish the
// frame they are in and end cleanly.
class QuitSignals {
public:
    static void Install();
    static bool raised();
    // The signal that was caught, 0 when none.
    static int signal();
    // Tests: forget a caught signal.
    static void Clear();
};

} // namespace engine

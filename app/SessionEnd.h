#pragma once

namespace engine {
class Engine;
}

// How every mode ends: the components hear that the game quits and the store is written
// out and closed. A session ended by SIGINT or SIGTERM says so and ends with status 0.
int EndSession(engine::Engine& eng, int status);

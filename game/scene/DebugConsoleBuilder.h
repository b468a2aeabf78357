#pragma once

namespace engine {
class GameObject;
}

// The developer's console: a canvas over everything with the last log lines and three
// command buttons. Built hidden; start-up shows it when the settings ask for the debug tools.
class DebugConsoleBuilder {
public:
    static constexpr int kSortingOrder = 100;
    static engine::GameObject* Build();
};

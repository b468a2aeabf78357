#pragma once
#include <functional>
#include <vector>

// What the main scene's build needs painted and made, as steps the loading screen's frames run
// ahead of it, a few at a time: the interface pictures, the models, the windows' boxes and the
// interface sounds. The build then finds them ready instead of making them in the one frame the
// menu takes over.
class MainScenePreparation {
public:
    static std::vector<std::function<void()>> Steps();
};

#pragma once
#include "engine/scene/MonoBehaviour.h"

namespace engine {
class GameObject;
class Image;
class Button;
class Text;
struct ShownAd;
} // namespace engine

// The ad network's full-screen panel: while an ad is on screen it covers the game and takes
// every touch, counts down the ad's seconds, and shows its close button once the ad allows
// it. A rewarded video says whether its reward is earned yet.
class AdPanel : public engine::MonoBehaviour {
public:
    engine::GameObject* screen = nullptr; // everything of the panel; hidden between ads
    engine::Text* title = nullptr;
    engine::Text* countdown = nullptr;
    engine::Text* hint = nullptr;
    engine::Image* meter = nullptr;
    engine::Button* closeButton = nullptr;

    void Start() override;
    void Update() override;

    bool showing() const { return showing_; }

private:
    void Open(const engine::ShownAd& ad);
    void Follow(const engine::ShownAd& ad);
    void ShowCloseButton();
    static void Close();

    bool showing_ = false;
};

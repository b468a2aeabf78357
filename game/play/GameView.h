#pragma once
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class CanvasGroup;
class Transform;
} // namespace engine

// Moves the background between the menu, game and final-show framings, keeps it sized to the
// camera's field of view, and shows the "tap" prompt of the final show.
class GameView : public engine::MonoBehaviour {
public:
    static inline GameView* inst = nullptr;

    static constexpr float kGameY = -144.f;
    static constexpr float kMenuY = -124.f;
    static constexpr float kFinalShowY = 94.f;

    engine::Ref<engine::CanvasGroup> TextTap;
    engine::Ref<engine::Button> TextTapButton;
    engine::Ref<engine::Transform> transformBackground;
    const engine::Vector3 defaultScaleBackground{1800.f, 2208.f, 1.f};
    const float defaultScaleY = 44.f;

    void StartFromController();
    void MoveBackgroundGamePos();
    void MoveBackgroundMenuPos();
    void MoveBackgroundFinalShowPos();
    void ShowTextTap();
    void HiddenTextTap();
    void ChangeBackgroundSize(float fieldOfView);
    // The prompt is up and takes taps.
    bool textTapInteractable() const;
    // What a tap on the prompt does: the eating sweep starts and the prompt hides.
    void OnTapPrompt();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void MoveBackgroundTo(float y);
    void SetUpTextTap();

    engine::Tween backgroundMove_;
    engine::Tween tapFade_;
};

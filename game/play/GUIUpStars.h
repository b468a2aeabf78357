#pragma once
#include "engine/event/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Vector2.h"
#include <vector>

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine

// The bar at the top of a run: the song's progress in three segments with a star
// over each third, the counting score and the pause button. Stars come from how far
// the song got, not from the score.
class GUIUpStars : public engine::MonoBehaviour {
public:
    static inline GUIUpStars* inst = nullptr;
    // The pause button opens the pause window (set by the scene once it has one).
    static inline engine::Event<> openPauseWindow;

    float durationForStars = 0.3f;
    engine::RectTransform* viewBlockStars = nullptr;
    std::vector<engine::Ref<engine::Transform>> listStar;
    std::vector<engine::Ref<engine::Transform>> listStarYellow;
    engine::Image* mainLine1 = nullptr;
    engine::Image* mainLine2 = nullptr;
    engine::Image* mainLine3 = nullptr;
    engine::Button* btnPause = nullptr;
    engine::Image* ButtonImage = nullptr;
    engine::Text* textScore = nullptr;
    float timeForOneCalculation = 0.2f;
    engine::Vector2 hidePosBlockStars{0.f, 495.f};
    engine::Vector2 showPosBlockStars{0.f, 0.f};
    int32_t currentShowStars = 0;
    bool haveFinal = false;

    void StartFromController();
    void StopFromController();
    void SetNewScore(int32_t score);
    void SetActiveBtnPause(bool visible);
    void SetActiveViewBlockStars(bool visible);
    int32_t GetCountShowStars() const { return currentShowStars; }
    float shownScore() const { return currentScore_; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void UpdateFromManager();

private:
    engine::Routine IEnumCalculateLine();
    void ShowScore(float value);
    void FillLines(float progress);
    void LightStars(float progress);
    void PopStar(engine::Transform* star);
    void StopCountUp();

    float currentScore_ = 0.f;
    int32_t newScore = 0;
    engine::RoutineHandle coroCalculateLine;
    bool subscribed_ = false;
};

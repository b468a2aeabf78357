#pragma once
#include "engine/scene/Color.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include <string>

namespace engine {
class Text;
class Outline;
class Image;
} // namespace engine

// A floating text of play ("+3", a praise word, "FAIL", "+16" with a coin): it rises,
// fades and goes back to its pool when its animation ends.
class MultiScore : public engine::MonoBehaviour {
public:
    engine::Text* text = nullptr;
    engine::Outline* outline = nullptr;
    engine::Image* imgMoney = nullptr;

    static constexpr engine::Color kOutlineGrey{0.5f, 0.5f, 0.5f, 1.f};

    void SetupScoreAfterAddOnTower(int currentMulti, bool needMoney);
    void SetupMoneyAfterClickSandwich(int money, bool needMoney, engine::Vector3 position);
    void SetupGoodText(const std::string& words, bool needMoney, engine::Vector3 position, engine::Color color);

    void OnEnable() override;
    void OnDisable() override;

    const engine::Sequence& sequence() const { return sequence_; }

private:
    void Begin(const std::string& words, bool needMoney, engine::Vector3 start, float rise, float riseSeconds);
    // Scale in, then the text and its outline fade together, then a last wait.
    void ScaleThenFade(float scale, float scaleSeconds, float textFade, float outlineFade, float hold);
    void ReturnToPool();

    engine::Sequence sequence_;
    engine::Tween rise_;
};

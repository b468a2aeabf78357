#pragma once
#include "engine/scene/MonoBehaviour.h"
#include <optional>
#include <string>

// A manual try of one ad (--try-ad): once the ad manager has started and the ad is ready
// (or after a wait), asks the ad triggers for it and writes down what came of it.
class AdTry : public engine::MonoBehaviour {
public:
    static constexpr float kLongestWait = 15.f;

    bool rewarded = true;

    void Update() override;

    // "reward paid", "not paid", "interstitial closed", "interstitial failed", "no video
    // ready", or empty while the try is still on.
    const std::string& outcome() const { return outcome_; }

private:
    bool Ready() const;
    void Ask();
    void OnVideoStatus(bool status);

    bool asked_ = false;
    float waited_ = 0.f;
    std::string outcome_;
};

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

// The interface's pictures, painted here the first time they are asked for:
// "star", "starEmpty", "coin", "lockOpen" (empty), "lockMoney", "lockAds", "badgeNew", "badgeHit",
// "toggleOn", "toggleOff", "button", "buttonGreen", "buttonGrey", "finger", "arrowLeft", "arrowRight", "video", "ring",
// and per theme (SNDW, BURGER, SUSHI, FRUIT, CAKE) "card_<theme>" and "background_<theme>".
class UiPictures {
public:
    // Null (with a log line) for a name not in the list.
    static std::shared_ptr<const Sprite> Get(const std::string& name);
    static std::vector<std::string> Names();
};

} // namespace engine

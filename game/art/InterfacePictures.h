#pragma once

// The game's interface pictures, painted when first shown: "star", "starEmpty", "coin",
// "lockOpen" (empty), "lockMoney", "lockAds", "badgeNew", "badgeHit", "toggleOn", "toggleOff",
// "button", "buttonGreen", "buttonGrey", "finger", "arrowLeft", "arrowRight", "video", "ring",
// and per theme (SNDW, BURGER, SUSHI, FRUIT, CAKE) "card_<theme>" and "background_<theme>"
// (the backdrop, a world sprite). Registered with the engine's interface pictures by name.
class InterfacePictures {
public:
    // Backdrops are world sprites: 23 units tall at scale 1, about 1000 at the scene view's scale.
    static constexpr float kBackdropPixelsPerUnit = 24.f;

    static void Register();
};

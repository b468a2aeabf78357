#pragma once
#include "engine/scene/Vector2.h"
#include <string>

namespace engine {
class Transform;
}

// The options window: a row per switch (music, sound, vibration), the sound-timing button that
// opens the tap-along, the privacy-policy link and the close button.
class OptionsWindowBuilder {
public:
    // The window box, in canvas units.
    static constexpr engine::Vector2 kWindowSize{880.f, 1200.f};
    static void Build(engine::Transform* canvas, const std::string& privacyPolicyUrl);
    // The privacy-policy page, a setting in "options.json" of the content.
    static std::string PrivacyPolicyUrl();
    // The rows' height: the switches at 0 to 2, the sound-timing button at 3.
    static float RowY(int row) { return 280.f - 150.f * static_cast<float>(row); }
};

#pragma once
#include <string>

namespace engine {
class Transform;
}

// The options window: a row per switch (music, sound, vibration), room for one more row,
// the privacy-policy link and the close button.
class OptionsWindowBuilder {
public:
    static void Build(engine::Transform* canvas, const std::string& privacyPolicyUrl);
    // The rows' height: a fourth row goes at RowY(3).
    // The privacy-policy page, a setting in "options.json" of the content.
    static std::string PrivacyPolicyUrl();
    static float RowY(int row) { return 210.f - 150.f * static_cast<float>(row); }
};

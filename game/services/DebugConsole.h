#pragma once
#include "engine/scene/MonoBehaviour.h"
#include <cstdint>

namespace engine {
class Text;
}

// The developer's console over the game: the last log lines and three commands (start the
// house ads, fire a reminder, fetch the remote configuration), as buttons and as the keys
// F1, F2 and F3. It lives on the debug tools' object, which start-up shows only when the
// settings ask for it.
class DebugConsole : public engine::MonoBehaviour {
public:
    static constexpr std::size_t kShownLines = 14;
    static constexpr std::size_t kLineWidth = 56; // characters that fit one line of the panel

    engine::Text* lines = nullptr;

    void Update() override;

    static void StartHouseAds();
    static void FireReminder();
    static void FetchRemoteConfig();

private:
    void Redraw();
    std::uint64_t shownVersion_ = 0;
};

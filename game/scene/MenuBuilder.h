#pragma once
#include "engine/scene/Prefab.h"

namespace engine {
class Text;
class Transform;
} // namespace engine

// The main menu on the canvas: the tint behind it, the panel with the last song, the big play
// and options buttons and the scrolling column of song cards, and the money display.
class MenuBuilder {
public:
    static void Build(engine::Transform* canvas);
    // The song card the menu's pool hands out.
    static engine::Prefab CardTemplate();
    // The last song's title over the big play button, on the menu's panel.
    static engine::Text* LastSongLabel(engine::Transform* panel);

private:
    static void BuildFadeBack(engine::Transform* canvas);
    static void BuildPanel(engine::Transform* canvas);
    static void BuildSongList(engine::Transform* panel);
    static void BuildMoney(engine::Transform* canvas);
};

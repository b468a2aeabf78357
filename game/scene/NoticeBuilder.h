#pragma once

namespace engine {
class Transform;
}

// The menu's small windows: the exit question and the three notices (not enough money, no
// internet, no video), each a dimmed backdrop with a rounded box, a title, a line of text and
// its buttons.
class NoticeBuilder {
public:
    static void Build(engine::Transform* canvas);
};

#pragma once
#include <string>

namespace engine {
class Component;
}

// Checks every label under `root` that a player can see now: it lies on the screen and its
// text, at the size it is drawn, fits its box. `where` names the screen in the failures.
// Under a list that `scrolls`, a label scrolled wholly off the screen is only measured. Gives
// how many labels were checked.
int ExpectLabelsWhole(const engine::Component* root, const std::string& where, bool scrolls = false);

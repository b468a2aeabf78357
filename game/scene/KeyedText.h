#pragma once
#include <string>

namespace engine {
class Component;
class Text;
} // namespace engine

// Gives a label (or the label inside a button) the text of a key in the player's language,
// and keeps it in that language when it changes.
class KeyedText {
public:
    static engine::Text* On(engine::Text* label, const std::string& key);
    // The first label under `owner`.
    static engine::Text* Inside(engine::Component* owner, const std::string& key);
};

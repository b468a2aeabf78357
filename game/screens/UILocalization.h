#pragma once
#include "engine/scene/MonoBehaviour.h"
#include <string>

namespace engine {
class Text;
}

// Shows the text of its key on the label of its own object, in the player's language;
// a missing or empty key shows its marker in red so it is seen at once.
class UILocalization : public engine::MonoBehaviour {
public:
    const std::string& Key() const { return key_; }
    void SetKey(const std::string& key);

    void Initialize();
    void Localize();
    void OnChangeLocalization() { Localize(); }

    engine::Text* UiText = nullptr;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string key_;
    bool listening_ = false;
};

/*
 * Sets a label's text at once from the key, then leaves a UILocalization holding that key on the
 * label's object. Both entry points pass a null straight back.
 */
#include "game/scene/KeyedText.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/screens/LocalText.h"
#include "game/screens/UILocalization.h"

engine::Text* KeyedText::On(engine::Text* label, const std::string& key)
{
    if (!label) return nullptr;
    label->SetText(LocalText::Get(key));
    label->gameObject()->AddComponent<UILocalization>()->SetKey(key);
    return label;
}

engine::Text* KeyedText::Inside(engine::Component* owner, const std::string& key)
{
    return owner ? On(owner->GetComponentInChildren<engine::Text>(true), key) : nullptr;
}

/*
 * Keeps a label showing the text of a key. SetKey may come before the label is found: it then only
 * stores the key, and Initialize, run from Start, does the first write. While enabled, the
 * component rewrites the label on each language change.
 */
#include "game/screens/UILocalization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/screens/LocalText.h"

void UILocalization::SetKey(const std::string& key)
{
    key_ = key;
    if (UiText) Localize();
}

void UILocalization::Start() { Initialize(); }

void UILocalization::Initialize()
{
    UiText = gameObject()->GetComponent<engine::Text>();
    Localize();
}

void UILocalization::Localize()
{
    if (!UiText) return;
    std::string text = LocalText::Get(key_);
    UiText->SetText(text);
    if (text == LocalText::EmptyText || text == LocalText::ErrorText(key_)) UiText->SetColor({1.f, 0.f, 0.f, 1.f});
}

void UILocalization::OnEnable()
{
    if (!LocalText::inst || listening_) return;
    LocalText::inst->actionChangeLocalization.Add(this, &UILocalization::OnChangeLocalization);
    listening_ = true;
    // The language may have changed while this was disabled and not listening.
    if (UiText) Localize();
}

void UILocalization::OnDisable()
{
    if (LocalText::inst && listening_)
        LocalText::inst->actionChangeLocalization.Remove(this, &UILocalization::OnChangeLocalization);
    listening_ = false;
}

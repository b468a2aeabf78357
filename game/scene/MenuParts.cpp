/*
 * Small helpers that make interface objects, each built on a simpler one: Rect adds the rectangle,
 * Node makes the object for it, Box adds a coloured image, and Picture and TextButton start from a
 * Box. Stretch and AnchorTop change how a finished rectangle is tied to its parent. The makers
 * return the component a caller is likely to adjust next, and its object is reached through that.
 */
#include "game/scene/MenuParts.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPictures.h"

using engine::GameObject;
using engine::Vector2;

// Leaves the anchors and pivot at their defaults, so the position is an offset from wherever those
// lie.
engine::RectTransform* MenuParts::Rect(GameObject* go, Vector2 position, Vector2 size)
{
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

engine::RectTransform* MenuParts::Node(const std::string& name, engine::Transform* parent, Vector2 position,
                                       Vector2 size)
{
    return Rect(GameObject::Create(name, parent), position, size);
}

void MenuParts::Stretch(engine::RectTransform* rect)
{
    // With the anchors on opposite corners the size is counted as a difference from the parent's,
    // so zero means exactly as large and follows the parent when it resizes.
    rect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rect->SetSizeDelta({0.f, 0.f});
    rect->SetAnchoredPosition({0.f, 0.f});
}

// Position and size are not touched, but the position now places the top edge: y = -20 puts it 20
// units below the parent's top.
void MenuParts::AnchorTop(engine::RectTransform* rect)
{
    rect->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
    rect->SetPivot({0.5f, 1.f});
}

engine::Image* MenuParts::Box(const std::string& name, engine::Transform* parent, Vector2 position, Vector2 size,
                              engine::Color color)
{
    engine::RectTransform* rect = Node(name, parent, position, size);
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

engine::Image* MenuParts::Picture(const std::string& name, engine::Transform* parent, Vector2 position, Vector2 size,
                                  const std::string& picture)
{
    engine::Image* image = Box(name, parent, position, size, engine::Color::white());
    // An empty name leaves a plain white box, to be given its sprite later.
    if (!picture.empty()) image->SetSprite(engine::UiPictures::Get(picture));
    image->SetPreserveAspect(true);
    // Pictures are decoration, so touches pass through to whatever is under them.
    image->SetRaycastTarget(false);
    return image;
}

engine::Text* MenuParts::Label(const std::string& name, engine::Transform* parent, Vector2 position, Vector2 size,
                               const std::string& text, int fontSize, engine::Color color, bool rim,
                               engine::TextAnchor align)
{
    engine::RectTransform* rect = Node(name, parent, position, size);
    auto* label = rect->gameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetFontStyle(engine::FontStyle::Bold);
    label->SetAlignment(align);
    label->SetColor(color);
    label->SetResizeTextForBestFit(true);
    // The given size is the largest one used. At 60, a long text shrinks step by step to fit, but
    // not below 36.
    label->SetBestFitRange(36, fontSize);
    label->SetRaycastTarget(false);
    if (rim) {
        auto* outline = rect->gameObject()->AddComponent<engine::Outline>();
        outline->SetEffectColor({0.12f, 0.07f, 0.04f, 0.7f});
        // Shifts the dark rim 3 units right and 3 down, since y grows upwards.
        outline->SetEffectDistance({3.f, -3.f});
    }
    return label;
}

engine::Button* MenuParts::TextButton(const std::string& name, engine::Transform* parent, Vector2 position,
                                      Vector2 size, const std::string& picture, const std::string& text, int fontSize)
{
    // Starts from Box and not Picture because Picture turns touches off, and the button needs its
    // image to catch them.
    engine::Image* image = Box(name, parent, position, size, engine::Color::white());
    image->SetSprite(engine::UiPictures::Get(picture));
    auto* button = image->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    // The caption keeps 20 units free at each side and 10 above and below: a 400 by 120 button
    // gives it 360 by 100. Label ignores touches, so a press on the words still reaches the
    // button.
    Label("Label", image->transform(), {0.f, 0.f}, {size.x - 40.f, size.y - 20.f}, text, fontSize);
    return button;
}

#pragma once
#include <string>

#include "engine/scene/Color.h"
#include "engine/scene/Vector2.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Transform;
} // namespace engine

// The few pieces the menu's screens are made of: rectangles, boxes, pictures, labels and
// buttons, each one named object under a parent. Positions are anchored positions in
// canvas units, from the parent's centre unless an anchor is given.
class MenuParts {
public:
    static constexpr engine::Color kInk{0.16f, 0.11f, 0.09f, 1.f};
    static constexpr engine::Color kPanel{1.f, 0.97f, 0.9f, 1.f};
    static constexpr engine::Color kGold{1.f, 0.8f, 0.2f, 1.f};

    static engine::RectTransform* Rect(engine::GameObject* go, engine::Vector2 position, engine::Vector2 size);
    static engine::RectTransform* Node(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                       engine::Vector2 size);
    static void Stretch(engine::RectTransform* rect);
    static void AnchorTop(engine::RectTransform* rect);
    static engine::Image* Box(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                              engine::Vector2 size, engine::Color color);
    static engine::Image* Picture(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                  engine::Vector2 size, const std::string& picture);
    // Bold text; over the scene it gets a dark rim so it reads on any backdrop.
    static engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                               engine::Vector2 size, const std::string& text, int fontSize,
                               engine::Color color = engine::Color::white(), bool rim = true,
                               engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
    // A button with a picture ("button", "buttonGreen", ...) and a label on it.
    static engine::Button* TextButton(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                      engine::Vector2 size, const std::string& picture, const std::string& text,
                                      int fontSize);
};

#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Rect.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Vector2.h"

namespace engine {
class Canvas;
class Text;
class RectTransform;
} // namespace engine

class PopupLayout;

// The interface side of a floating text of play. The popup itself moves and scales in the
// world (over the stack, in front of a sandwich); its label lives on the popup canvas and is
// kept where the camera sees the popup, at the popup's scale, shown while the popup is. A
// layout on the canvas, when there is one, keeps it clear of the other labels.
class PopupLabel : public engine::MonoBehaviour {
public:
    engine::RectTransform* label = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // Puts the label where the camera sees the popup.
    void Place();
    // Moves it up (down when negative) from there, in canvas units.
    void Raise(float units);
    // The word still shows (it has not faded out).
    bool Showing() const;
    // What the label draws now, the word with its rims and the coin, in canvas units.
    engine::Rect Box();

private:
    void Show(bool on);
    engine::Vector2 WordSize();

    engine::Canvas* canvas_ = nullptr;
    engine::Text* text_ = nullptr;
    PopupLayout* layout_ = nullptr;
    std::string measured_;
    engine::Vector2 wordSize_{};
    // What else the label shows (the coin), looked up again only when the label's tree changes.
    std::vector<engine::RectTransform*> parts_;
    uint64_t partsVersion_ = ~uint64_t{0};
};

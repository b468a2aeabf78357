/*
 * Makes the interface's building blocks, from bare nodes up to whole windows, each from the
 * simpler ones below it. NewNode creates an object and places its rectangle; pictures, labels and
 * buttons add their components to that, and Window and WindowButtons combine the results. The
 * methods keep no state between calls and return plain pointers to what they made. A caller can go
 * on adjusting a returned part, for instance by stretching it over its parent.
 */
#include "game/scene/ui/UiKit.h"

#include "game/services/ButtonHaptick.h"
#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPictures.h"
#include "game/art/WindowBox.h"
#include "game/scene/ui/UiButton.h"

using engine::GameObject;
using engine::Vector2;

namespace {
constexpr float kTitleBand = 200.f; // from the box's top edge to below the title
constexpr float kButtonBand = 200.f; // from the box's bottom edge to above the buttons
constexpr float kButtonGap = 40.f;

// The rectangle is added and placed first, so it is already there when the callers add an image, a
// text or a button.
GameObject* NewNode(const std::string& name, engine::Transform* parent, const UiPlace& place)
{
    GameObject* go = GameObject::Create(name, parent);
    place.ApplyTo(*go->AddComponent<engine::RectTransform>());
    return go;
}
} // namespace

void UiKit::EventSystem() { GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>(); }

engine::Transform* UiKit::ScreenCanvas(const std::string& name, int sortingOrder)
{
    GameObject* canvas = GameObject::Create(name);
    auto* screen = canvas->AddComponent<engine::Canvas>();
    screen->SetSortingOrder(sortingOrder);
    // The whole reference area stays on screen: narrow screens get more height, wide ones more width.
    screen->SetScreenMatchMode(engine::ScreenMatchMode::Expand);
    auto* rect = canvas->AddComponent<engine::RectTransform>();
    Stretch(*rect);
    return canvas->transform();
}

engine::RectTransform* UiKit::Node(const std::string& name, engine::Transform* parent, const UiPlace& place)
{
    return NewNode(name, parent, place)->GetComponent<engine::RectTransform>();
}

// The default place given to Node does not matter, since Stretch overwrites all of it.
engine::RectTransform* UiKit::Fill(const std::string& name, engine::Transform* parent)
{
    auto* rect = Node(name, parent, {});
    Stretch(*rect);
    return rect;
}

// Sets anchors, pivot, position and size together, so it works on a rectangle that had any other
// place before. With anchors in the parent's corners and no size delta, the rectangle also follows
// later changes of the parent's size.
void UiKit::Stretch(engine::RectTransform& rect)
{
    rect.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({0.f, 0.f});
    rect.SetSizeDelta({0.f, 0.f});
}

// Unlike Picture and Meter, this leaves the image's raycast setting alone. A caller that wants
// touches to pass through a panel has to switch it off.
engine::Image* UiKit::Panel(const std::string& name, engine::Transform* parent, const UiPlace& place,
                            engine::Color color)
{
    auto* image = NewNode(name, parent, place)->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

engine::Image* UiKit::Picture(const std::string& name, engine::Transform* parent, const UiPlace& place,
                              const std::string& picture)
{
    auto* image = NewNode(name, parent, place)->AddComponent<engine::Image>();
    // With an empty name no lookup is made and the image has no sprite yet; the caller can set one
    // later.
    if (!picture.empty()) image->SetSprite(engine::UiPictures::Get(picture));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

// A panel that shows only its filled part. It starts at 0, and its owner raises the fill amount
// towards 1.
engine::Image* UiKit::Meter(const std::string& name, engine::Transform* parent, const UiPlace& place,
                            engine::Color color)
{
    auto* image = Panel(name, parent, place, color);
    image->SetType(engine::Image::Type::Filled);
    image->SetFillMethod(engine::FillMethod::Horizontal);
    image->SetFillAmount(0.f);
    image->SetRaycastTarget(false);
    return image;
}

engine::Text* UiKit::Label(const std::string& name, engine::Transform* parent, const UiPlace& place,
                           const std::string& text, const UiLabelStyle& style)
{
    GameObject* go = NewNode(name, parent, place);
    auto* label = go->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(style.size);
    label->SetFontStyle(style.weight);
    label->SetAlignment(style.align);
    label->SetColor(style.color);
    // Text lies over button faces, so it must let the touch through to the image that takes it.
    label->SetRaycastTarget(false);
    // Every label fits its box in every language: the font shrinks as far as it must.
    label->SetResizeTextForBestFit(true);
    // A `shrinkTo` of zero or less means the floor is worked out from the font size. Otherwise the
    // smaller of the two values is used, so the floor cannot pass the ceiling: a `shrinkTo` of 40
    // with a size of 30 gives the range 30 to 30.
    label->SetBestFitRange(
        style.shrinkTo > 0 ? std::min(style.shrinkTo, style.size) : UiLabelStyle::FitFloor(style.size), style.size);
    if (style.rim) {
        auto* rim = go->AddComponent<engine::Outline>();
        rim->SetEffectColor(style.rimColor);
        rim->SetEffectDistance({style.rimWidth, -style.rimWidth});
    }
    return label;
}

UiButton* UiKit::Button(const std::string& name, engine::Transform* parent, const UiPlace& place,
                        const std::string& picture, std::function<void()> onClick)
{
    GameObject* go = NewNode(name, parent, place);
    auto* face = go->AddComponent<engine::Image>();
    if (picture.empty())
        face->SetColor({1.f, 1.f, 1.f, 0.f}); // an invisible area that takes the tap
    else
        face->SetSprite(engine::UiPictures::Get(picture));
    return ButtonOn(*go, std::move(onClick));
}

// Turns an existing object into a button, always together with ButtonHaptick, so call it once for
// each object. The object needs an image of its own to be touched; Button adds one before coming
// here.
UiButton* UiKit::ButtonOn(GameObject& go, std::function<void()> onClick)
{
    auto* button = go.AddComponent<UiButton>();
    go.AddComponent<ButtonHaptick>();
    // An empty function is not registered, because calling an empty std::function throws.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    return button;
}

// The caption is a child stretched over the button, so it follows the button's size and shrinks
// when the text is too long for it.
UiButton* UiKit::TextButton(const std::string& name, engine::Transform* parent, const UiPlace& place,
                            const std::string& picture, const std::string& text, std::function<void()> onClick,
                            int textSize)
{
    UiButton* button = Button(name, parent, place, picture, std::move(onClick));
    engine::Text* label = Label("Label", button->transform(), {}, text, {textSize});
    Stretch(*label->rectTransform());
    return button;
}

engine::Image* UiKit::Tint(const std::string& name, engine::Transform* parent, engine::Color color)
{
    auto* image = Panel(name, parent, {}, color);
    Stretch(*image->rectTransform());
    return image;
}

// The tree is a root that fills the parent, with the tint and the box as its children; inside the
// box, an "Inside" node holds the title, the content and the button row. `size` is the window's
// inner measure and should be more than 80 wide and 400 high, or nothing is left for the content.
UiWindow UiKit::Window(const std::string& name, engine::Transform* parent, Vector2 size, const std::string& title)
{
    UiWindow w;
    w.root = Fill(name, parent);
    w.group = w.root->gameObject()->AddComponent<engine::CanvasGroup>();
    Tint("Tint", w.root->transform());
    // The box's picture may differ in size from the window, so PictureSize gives its measure.
    // "Inside" goes back to the plain `size`, which keeps the layout below independent of the
    // artwork.
    w.box = Panel("Box", w.root->transform(), {UiAnchor::Center, {0.f, 0.f}, WindowBox::PictureSize(size)},
                  engine::Color::white());
    w.box->SetSprite(WindowBox::For(size));
    engine::Transform* inside = Node("Inside", w.box->transform(), {UiAnchor::Center, {0.f, 0.f}, size})->transform();
    UiLabelStyle titleStyle{kTitleSize};
    w.title = Label("Title", inside, {UiAnchor::Top, {0.f, -50.f}, {size.x - 80.f, 130.f}}, title, titleStyle);
    // The content takes what the two bands leave: a height of 1000 gives 1000 - 200 - 200 = 600.
    // Its centre moves by half the difference of the bands, which is 0 while they are equal; a
    // title band of 300 would move it 50 down.
    w.content = Node("Content", inside,
                     {UiAnchor::Center,
                      {0.f, (kButtonBand - kTitleBand) * 0.5f},
                      {size.x - 80.f, size.y - kTitleBand - kButtonBand}});
    w.buttonRow = Node("Buttons", inside, {UiAnchor::Bottom, {0.f, 40.f}, {size.x - 80.f, kButtonHeight}});
    return w;
}

// Fills the window's button row with one or two buttons. An empty second text means a single
// button: the second pointer is then null and `onSecond` is dropped, so callers must test the
// pointer before using it.
std::pair<UiButton*, UiButton*> UiKit::WindowButtons(const UiWindow& window, const std::string& mainText,
                                                     std::function<void()> onMain, const std::string& secondText,
                                                     std::function<void()> onSecond)
{
    engine::Transform* row = window.buttonRow->transform();
    // The row is anchored to a point and not stretched, so its size delta is its real width.
    const float width = window.buttonRow->sizeDelta().x;
    if (secondText.empty()) {
        return {TextButton("ButtonMain", row, {UiAnchor::Center, {0.f, 0.f}, {width * 0.6f, kButtonHeight}}, "button",
                           mainText, std::move(onMain)),
                nullptr};
    }
    // Main 55 %, second 45 % of what the gap leaves.
    const float mainWidth = (width - kButtonGap) * 0.55f, secondWidth = width - kButtonGap - mainWidth;
    // In a row 840 wide the gap leaves 800, so the main button gets 440 and the second 360. They
    // sit at opposite ends, main on the right, and 440 + 40 + 360 fills the row exactly.
    UiButton* main = TextButton("ButtonMain", row, {UiAnchor::Right, {0.f, 0.f}, {mainWidth, kButtonHeight}}, "button",
                                mainText, std::move(onMain));
    UiButton* second = TextButton("ButtonSecond", row, {UiAnchor::Left, {0.f, 0.f}, {secondWidth, kButtonHeight}},
                                  "buttonGrey", secondText, std::move(onSecond));
    return {main, second};
}

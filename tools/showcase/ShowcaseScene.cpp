/*
 * Assembles the scene once and leaves the motion to the components it attaches: Faller on the
 * falling pieces, PlateFollower on the plate and an Animator clip on each popup. Build registers
 * the models before anything else, because the food is found by searching the model library by
 * name, and an empty result would leave out the stack and the falling pieces. The camera, plate,
 * falling pieces and score stay reachable through public pointers, which are null or empty until
 * Build has run.
 */
#include "tools/showcase/ShowcaseScene.h"

#include <cmath>
#include <memory>

#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/BackgroundArt.h"
#include "game/art/GameArt.h"
#include "tools/showcase/Faller.h"
#include "tools/showcase/PlateFollower.h"

using namespace engine;

namespace {
// Gives the start of the theme's food model names. An unknown theme gets "sndw", just as SNDW
// does.
const char* PrefixOf(const std::string& theme)
{
    if (theme == "BURGER") return "burger";
    if (theme == "SUSHI") return "sushi";
    if (theme == "FRUIT") return "fruit";
    if (theme == "CAKE") return "cake";
    return "sndw";
}

std::vector<std::string> FoodOf(const std::string& theme)
{
    std::vector<std::string> out;
    const std::string prefix = PrefixOf(theme);
    for (const std::string& name : ModelLibrary::Default().Names()) {
        // With a start position of 0, rfind can match only at the beginning, so this is a
        // starts-with test that doesn't search the rest of the name.
        if (name.rfind(prefix, 0) == 0) out.push_back(name);
    }
    return out;
}

GameObject* ModelObject(const std::string& name, const std::string& model, Vector3 position,
                        Transform* parent = nullptr)
{
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<MeshRenderer>(model);
    go->transform()->SetLocalPosition(position);
    return go;
}

RectTransform* Panel(const char* name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size)
{
    auto* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    // One point serves as both anchors, so the rect is pinned there and size is its own size, not
    // a margin around a stretched one.
    rt->SetAnchors(anchor, anchor);
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return rt;
}

Text* Label(const char* name, Transform* parent, Vector2 anchor, Vector2 position, const std::string& text, int size)
{
    RectTransform* rt = Panel(name, parent, anchor, position, {600, 140});
    auto* label = rt->gameObject()->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetFontStyle(FontStyle::Bold);
    label->SetAlignment(TextAnchor::MiddleCenter);
    auto* outline = rt->gameObject()->AddComponent<Outline>();
    outline->SetEffectColor({0.25f, 0.1f, 0.05f, 1.f});
    outline->SetEffectDistance({4, -4});
    return label;
}
} // namespace

void ShowcaseScene::Build(const ShowcaseSettings& settings)
{
    GameArt::Register();
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0.f, -60.f, -kCameraDistance});
    camera = cam->AddComponent<Camera>();
    camera->SetFieldOfView(40.f);
    camera->SetClipPlanes(1.f, 3000.f);
    BuildBackground(settings.theme);
    BuildPlate(settings);
    BuildFalling(settings);
    BuildInterface(settings);
}

void ShowcaseScene::BuildBackground(const std::string& theme)
{
    auto picture = std::make_shared<Bitmap>(BackgroundArt::Paint(theme));
    GameObject* bg = GameObject::Create("Background");
    auto* sprite = bg->AddComponent<SpriteRenderer>();
    // 920 units tall at the back of the scene: the whole view and some to spare.
    sprite->SetSprite(Sprite::Create(theme, picture, static_cast<float>(picture->height()) / 920.f));
    // This is 850 units from the camera (300 + 550), at the camera's own height so that the
    // picture is centred in the view.
    bg->transform()->SetPosition({0.f, -60.f, 300.f});
}

void ShowcaseScene::BuildPlate(const ShowcaseSettings& settings)
{
    plate = ModelObject("Plate", "plate", {0.f, kPlateY, 0.f});
    plate->transform()->SetEulerAngles({-9.f, 0.f, 0.f});
    if (settings.followTouch) plate->AddComponent<PlateFollower>();
    const std::vector<std::string> food = FoodOf(settings.theme);
    float y = 8.f;
    // The pieces are children of the plate, so the stack moves and tilts with it. Their local
    // heights are 8, 17, 26 and 35 for four pieces, and the kinds start over when the list runs
    // out. The empty test also keeps the modulo from dividing by zero.
    for (int i = 0; i < settings.towerPieces && !food.empty(); ++i) {
        const std::string& kind = food[static_cast<std::size_t>(i) % food.size()];
        ModelObject("Stack" + std::to_string(i), kind, {0.f, y, 0.f}, plate->transform());
        y += 9.f;
    }
}

void ShowcaseScene::BuildFalling(const ShowcaseSettings& settings)
{
    const std::vector<std::string> food = FoodOf(settings.theme);
    for (int i = 0; i < settings.fallingPieces && !food.empty(); ++i) {
        // Three columns at x -90, 0 and 90, with five rows 70 apart before the rows repeat. Each
        // column sits 25 lower than the one to its left: piece 4 gets x 0 and y 120 - 70 - 25 =
        // 25.
        const float x = -90.f + 90.f * static_cast<float>(i % 3);
        const float y = 120.f - 70.f * static_cast<float>(i / 3 % 5) - 25.f * static_cast<float>(i % 3);
        // Pieces 6, 13, 20 and so on are forks, which take the place of the food that index would
        // have picked.
        const bool fork = i % 7 == 6;
        GameObject* piece = ModelObject("Falling" + std::to_string(i),
                                        fork ? "fork" : food[static_cast<std::size_t>(i) % food.size()], {x, y, 0.f});
        piece->transform()->SetEulerAngles({fork ? 0.f : -35.f, 20.f * static_cast<float>(i), fork ? 15.f : 0.f});
        auto* f = piece->AddComponent<Faller>();
        // The food speeds cycle through 160, 170, 180 and 190 while the columns cycle by three, so
        // neighbours in a column fall apart: pieces 0 and 3 get 160 and 190.
        f->speed = fork ? 300.f : 160.f + 10.f * static_cast<float>(i % 4);
        falling.push_back(piece);
    }
}

void ShowcaseScene::BuildInterface(const ShowcaseSettings& settings)
{
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<RectTransform>();
    Transform* t = root->transform();
    // The star bar: a dark track with a golden fill across the top.
    RectTransform* track = Panel("StarBar", t, {0.5f, 1.f}, {0, -90}, {760, 44});
    track->gameObject()->AddComponent<Image>()->SetColor({0.2f, 0.15f, 0.2f, 0.6f});
    // The fill is as large as the track and the fill amount decides how much of it shows: 0.6 of
    // 760 is 456 units.
    RectTransform* fill = Panel("Fill", track->transform(), {0.5f, 0.5f}, {0, 0}, {760, 44});
    auto* bar = fill->gameObject()->AddComponent<Image>();
    bar->SetColor({1.f, 0.8f, 0.15f, 1.f});
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(FillMethod::Horizontal);
    bar->SetFillAmount(0.6f);
    // The literal is split because a hex escape takes in as many hex digits as follow it; joined
    // up, the 234 would become part of the escape.
    score = Label("Score", t, {0.5f, 1.f}, {0, -200},
                  "1\xE2\x80\x8A"
                  "234",
                  90);
    for (int i = 0; i < settings.popups; ++i) {
        Text* popup = Label("Popup", t, {0.5f, 0.5f},
                            {-200.f + 200.f * static_cast<float>(i % 3), 100.f - 60.f * static_cast<float>(i / 3)},
                            i % 2 == 0 ? "+" + std::to_string(i + 1) : "\xD0\x9E\xD0\x9A!", 60);
        // Rise and fade, over and over.
        popup->gameObject()->AddComponent<Animator>()->SetClip([popup, i](GameObject& go, float time) {
            // Runs from 0 to 1 every 1.5 seconds, with each popup 0.3 seconds ahead of the one
            // before. At time 0 popup 2 is at 0.6 / 1.5 = 0.4, which puts it 48 units up with an
            // alpha of 0.6.
            const float phase = std::fmod(time + 0.3f * static_cast<float>(i), 1.5f) / 1.5f;
            auto* rt = go.GetComponent<RectTransform>();
            // The height is worked out from the row's start height, not added to the current one,
            // so it can't drift over the loops. The row formula must match the one that first
            // placed the popup.
            rt->SetAnchoredPosition(
                {rt->anchoredPosition().x, 100.f - 60.f * static_cast<float>(i / 3) + 120.f * phase});
            Color c = popup->color();
            c.a = 1.f - phase;
            popup->SetColor(c);
        });
    }
}

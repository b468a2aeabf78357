#include "game/scene/MenuBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPictures.h"
#include "game/core/DPPoolPoolable.h"
#include "game/play/GUIUpStars.h"
#include "game/scene/MenuParts.h"
#include "game/screens/GUIFadeBack.h"
#include "game/screens/GUIMainMenu.h"
#include "game/screens/GUIMoney.h"
#include "game/screens/OneCardSong.h"

using engine::GameObject;
using engine::Vector2;
using P = MenuParts;

namespace {
constexpr Vector2 kCardSize{920.f, 230.f};

void BuildCardStars(OneCardSong& card, engine::Transform* root)
{
    for (int i = 0; i < 3; ++i) {
        const Vector2 at{-190.f + 80.f * static_cast<float>(i), -50.f};
        card.listStar.push_back(
            P::Picture("Star" + std::to_string(i), root, at, {70.f, 70.f}, "starEmpty")->gameObject());
        card.listStarYellow.push_back(
            P::Picture("StarYellow" + std::to_string(i), root, at, {70.f, 70.f}, "star")->gameObject());
    }
}

void BuildCardRing(OneCardSong& card, engine::Transform* root)
{
    engine::Image* ring = P::Picture("ImgCirlceDownload", root, {330.f, 0.f}, {160.f, 160.f}, "ring");
    ring->SetColor(P::kGold);
    ring->SetType(engine::Image::Type::Filled);
    ring->SetFillMethod(engine::FillMethod::Radial360);
    ring->SetFillOrigin(engine::FillOrigin::Top);
    card.imgCirlceDownload = ring;
    card.textPercentDownload = P::Label("TextPercentDownload", ring->transform(), {0.f, 0.f}, {150.f, 70.f}, "", 40);
}

void BuildCard(GameObject& root)
{
    engine::RectTransform* rect = P::Rect(&root, {0.f, 0.f}, kCardSize);
    P::AnchorTop(rect);
    rect->SetPivot({0.5f, 0.5f});
    auto* back = root.AddComponent<engine::Image>();
    back->SetColor(P::kPanel);
    auto* button = root.AddComponent<engine::Button>();
    button->SetTargetGraphic(back);
    root.AddComponent<DPPoolPoolable>();
    auto* card = root.AddComponent<OneCardSong>();
    engine::Transform* t = root.transform();
    card->mainBtn = button;
    card->imgBack = P::Picture("ImgBack", t, {-340.f, 0.f}, {200.f, 200.f}, "");
    card->nameSong =
        P::Label("NameSong", t, {-20.f, 45.f}, {440.f, 90.f}, "", 46, P::kInk, false, engine::TextAnchor::MiddleLeft);
    BuildCardStars(*card, t);
    card->openText =
        P::Label("OpenText", t, {-20.f, -50.f}, {440.f, 70.f}, "", 38, P::kInk, false, engine::TextAnchor::MiddleLeft);
    card->imageTypeOpen = P::Picture("ImageTypeOpen", t, {330.f, 25.f}, {130.f, 130.f}, "");
    card->moneyForOpen = P::Label("MoneyForOpen", t, {330.f, -70.f}, {220.f, 60.f}, "", 44, P::kGold);
    card->imgTypeHit = P::Picture("ImgTypeHit", t, {-380.f, 80.f}, {130.f, 65.f}, "");
    BuildCardRing(*card, t);
}
} // namespace

engine::Prefab MenuBuilder::CardTemplate() { return {"OneCardSong", BuildCard}; }

void MenuBuilder::Build(engine::Transform* canvas)
{
    // The run's star bar waits above the screen until a run starts.
    if (GUIUpStars::inst && GUIUpStars::inst->viewBlockStars)
        GUIUpStars::inst->viewBlockStars->SetAnchoredPosition(GUIUpStars::inst->hidePosBlockStars);
    BuildFadeBack(canvas);
    BuildPanel(canvas);
    BuildMoney(canvas);
}

void MenuBuilder::BuildFadeBack(engine::Transform* canvas)
{
    GameObject* holder = GameObject::Create("GUIFadeBack", canvas);
    holder->SetActive(false);
    P::Stretch(P::Rect(holder, {0.f, 0.f}, {0.f, 0.f}));
    holder->transform()->SetAsFirstSibling(); // under everything else on the canvas
    auto* tint = holder->AddComponent<engine::Image>();
    tint->SetColor(GUIFadeBack::kMenuTint);
    tint->SetRaycastTarget(false);
    holder->AddComponent<GUIFadeBack>()->imgFadeBackground = tint;
    holder->SetActive(true);
}

void MenuBuilder::BuildPanel(engine::Transform* canvas)
{
    GameObject* panel = GameObject::Create("PanelMainMenu", canvas);
    P::Stretch(P::Rect(panel, {0.f, 0.f}, {0.f, 0.f}));
    auto* menu = GUIMainMenu::inst;
    if (!menu) return;
    menu->panelMainMenu = panel->GetComponent<engine::RectTransform>();
    menu->menuGroup = panel->AddComponent<engine::CanvasGroup>();
    engine::Transform* t = panel->transform();
    menu->lastSongName = P::Label("LastSongName", t, {0.f, 580.f}, {960.f, 100.f}, "", 64);
    menu->btnBigPlay = P::TextButton("BtnBigPlay", t, {0.f, 410.f}, {600.f, 180.f}, "button", "PLAY", 96);
    engine::Button* options = P::TextButton("BtnOptions", t, {0.f, 0.f}, {130.f, 130.f}, "button", "\u2261", 72);
    auto* optionsRect = options->GetComponent<engine::RectTransform>();
    optionsRect->SetAnchors({0.f, 1.f}, {0.f, 1.f});
    optionsRect->SetAnchoredPosition({32.f + 65.f, -32.f - 65.f});
    menu->btnOptions = options;
    menu->poolOneCardSong = CardTemplate();
    BuildSongList(t);
}

void MenuBuilder::BuildSongList(engine::Transform* panel)
{
    engine::Image* view = P::Box("SongList", panel, {0.f, -330.f}, {960.f, 1140.f}, {1.f, 1.f, 1.f, 0.12f});
    view->gameObject()->AddComponent<engine::Mask>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    engine::RectTransform* cards = P::Node("Cards", view->transform(), {0.f, 0.f}, {960.f, 0.f});
    P::AnchorTop(cards);
    scroll->content = cards;
    GUIMainMenu::inst->parentForCard = cards;
    GUIMainMenu::inst->scrollCards = scroll;
}

void MenuBuilder::BuildMoney(engine::Transform* canvas)
{
    GameObject* holder = GameObject::Create("GUIMoney", canvas);
    holder->SetActive(false);
    engine::RectTransform* block = P::Rect(holder, GUIMoney::kHiddenPos, {440.f, 170.f});
    P::AnchorTop(block);
    engine::Image* box = P::Box("MoneyBox", holder->transform(), {0.f, -20.f}, {400.f, 120.f}, {0.f, 0.f, 0.f, 0.45f});
    box->SetRaycastTarget(false);
    P::Picture("Coin", box->transform(), {-140.f, 0.f}, {90.f, 90.f}, "coin");
    auto* money = holder->AddComponent<GUIMoney>();
    money->viewBlockMoney = block;
    money->money = P::Label("Money", box->transform(), {40.f, 0.f}, {260.f, 100.f}, "0", 64, P::kGold);
    holder->SetActive(true);
}

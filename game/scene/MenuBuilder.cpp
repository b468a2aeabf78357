/*
 * Builds the menu as three separate pieces on the canvas: a tint at the back, the panel with its
 * buttons and song list, and the money display. Objects are made first and then linked into
 * GUIMainMenu, GUIFadeBack and GUIMoney, which run them afterwards. The song cards are not made
 * here: the menu gets a template whose build function runs for each card. That template and the
 * last song's label are also used by MenuLabelsAhead, so a change to either shape reaches both.
 */
#include "game/scene/MenuBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/DPPoolPoolable.h"
#include "game/play/GUIUpStars.h"
#include "game/scene/KeyedText.h"
#include "game/scene/ui/UiButton.h"
#include "game/scene/ui/UiKit.h"
#include "game/screens/GUIFadeBack.h"
#include "game/screens/GUIMainMenu.h"
#include "game/screens/GUIMoney.h"
#include "game/screens/OneCardSong.h"

using engine::GameObject;
using engine::Vector2;

namespace {
constexpr Vector2 kCardSize{920.f, 230.f};
constexpr auto kLeft = engine::TextAnchor::MiddleLeft;

// A place from the parent's centre.
UiPlace At(Vector2 offset, Vector2 size) { return {UiAnchor::Center, offset, size}; }

// Each star is a pair in one place, with the yellow picture made second so that it covers the
// empty one. Index i means the same star in both lists. The centres are at -190, -110 and -30,
// which leaves 10 units between pictures 70 wide.
void BuildCardStars(OneCardSong& card, engine::Transform* root)
{
    for (int i = 0; i < 3; ++i) {
        const UiPlace place = At({-190.f + 80.f * static_cast<float>(i), -50.f}, {70.f, 70.f});
        card.listStar.push_back(UiKit::Picture("Star" + std::to_string(i), root, place, "starEmpty")->gameObject());
        card.listStarYellow.push_back(
            UiKit::Picture("StarYellow" + std::to_string(i), root, place, "star")->gameObject());
    }
}

void BuildCardRing(OneCardSong& card, engine::Transform* root)
{
    engine::Image* ring = UiKit::Picture("ImgCirlceDownload", root, At({330.f, 0.f}, {160.f, 160.f}), "ring");
    ring->SetColor(UiKit::kGold);
    // A filled image shows only part of itself, so the ring can be drawn as an arc that starts at
    // the top and grows with the fill amount.
    ring->SetType(engine::Image::Type::Filled);
    ring->SetFillMethod(engine::FillMethod::Radial360);
    ring->SetFillOrigin(engine::FillOrigin::Top);
    card.imgCirlceDownload = ring;
    // The label is a child of the ring, so hiding the ring hides the percentage too.
    card.textPercentDownload = UiKit::Label("TextPercentDownload", ring->transform(), At({0.f, 0.f}, {150.f, 70.f}), "",
                                            UiLabelStyle::Fitted(40));
}

// The whole card is its button; it hangs from the top of the list, placed by its middle.
void BuildCard(GameObject& root)
{
    auto* rect = root.AddComponent<engine::RectTransform>();
    UiPlace{UiAnchor::Top, {0.f, 0.f}, kCardSize}.ApplyTo(*rect);
    // With the pivot in the middle, a card at y = 0 would stick out 115 units above the list. The
    // first card's top edge meets the list's top at y = -115, half of the 230 height.
    rect->SetPivot({0.5f, 0.5f});
    root.AddComponent<engine::Image>()->SetColor(UiKit::kPanelColor);
    UiButton* button = UiKit::ButtonOn(root);
    root.AddComponent<DPPoolPoolable>();
    auto* card = root.AddComponent<OneCardSong>();
    engine::Transform* t = root.transform();
    card->mainBtn = button;
    card->imgBack = UiKit::Picture("ImgBack", t, At({-340.f, 0.f}, {200.f, 200.f}), "");
    card->nameSong = UiKit::Label("NameSong", t, At({-20.f, 45.f}, {440.f, 90.f}), "", UiLabelStyle::Ink(46, kLeft));
    BuildCardStars(*card, t);
    // This caption covers the strip the stars stand in: it spans x from -240 to 200, and they span
    // -225 to 5. Showing both at once would print one over the other.
    card->openText = UiKit::Label("OpenText", t, At({-20.f, -50.f}, {440.f, 70.f}), "", UiLabelStyle::Ink(38, kLeft));
    card->imageTypeOpen = UiKit::Picture("ImageTypeOpen", t, At({330.f, 25.f}, {130.f, 130.f}), "");
    card->moneyForOpen =
        UiKit::Label("MoneyForOpen", t, At({330.f, -70.f}, {220.f, 60.f}), "", UiLabelStyle::Fitted(44, UiKit::kGold));
    card->imgTypeHit = UiKit::Picture("ImgTypeHit", t, At({-380.f, 80.f}, {130.f, 65.f}), "");
    BuildCardRing(*card, t);
}
} // namespace

// The prefab holds a name and the function that builds the card, so each copy is put together from
// code and shares no objects with the others.
engine::Prefab MenuBuilder::CardTemplate() { return {"OneCardSong", BuildCard}; }

// The label made ahead of the menu must look exactly like the real one to be of use, so its size
// and style are set only here.
engine::Text* MenuBuilder::LastSongLabel(engine::Transform* panel)
{
    return UiKit::Label("LastSongName", panel, At({0.f, 580.f}, {960.f, 100.f}), "",
                        UiLabelStyle::Fitted(UiKit::kButtonTextSize));
}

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
    // The object stays off until the tint is linked, so GUIFadeBack doesn't start with an empty
    // field. BuildMoney does the same for GUIMoney.
    holder->SetActive(false);
    UiKit::Stretch(*holder->AddComponent<engine::RectTransform>());
    holder->transform()->SetAsFirstSibling(); // under everything else on the canvas
    auto* tint = holder->AddComponent<engine::Image>();
    tint->SetColor(GUIFadeBack::kMenuTint);
    // The tint fills the canvas, so it must let touches through.
    tint->SetRaycastTarget(false);
    holder->AddComponent<GUIFadeBack>()->imgFadeBackground = tint;
    holder->SetActive(true);
}

void MenuBuilder::BuildPanel(engine::Transform* canvas)
{
    engine::RectTransform* panel = UiKit::Fill("PanelMainMenu", canvas);
    auto* menu = GUIMainMenu::inst;
    // Without a GUIMainMenu the panel stays on the canvas, empty. BuildSongList relies on this
    // check, as it uses the same pointer without testing it.
    if (!menu) return;
    menu->panelMainMenu = panel;
    menu->menuGroup = panel->gameObject()->AddComponent<engine::CanvasGroup>();
    engine::Transform* t = panel->transform();
    menu->lastSongName = LastSongLabel(t);
    menu->btnBigPlay =
        UiKit::TextButton("BtnBigPlay", t, At({0.f, 410.f}, {600.f, 180.f}), "button", "", {}, UiKit::kTitleSize);
    // The button is made without a caption and gets it here, so the word is tied to its key and
    // follows a change of language.
    KeyedText::Inside(menu->btnBigPlay, "Play");
    const float edge = UiKit::kEdgeMargin;
    // Measured from the top left corner, where y grows upwards, so the margin is positive across
    // and negative down.
    menu->btnOptions = UiKit::TextButton("BtnOptions", t, {UiAnchor::TopLeft, {edge, -edge}, {130.f, 130.f}}, "button",
                                         "\u2261", {}, UiKit::kIconTextSize);
    menu->poolOneCardSong = CardTemplate();
    BuildSongList(t);
}

void MenuBuilder::BuildSongList(engine::Transform* panel)
{
    engine::Image* view = UiKit::Panel("SongList", panel, At({0.f, -330.f}, {960.f, 1140.f}), {1.f, 1.f, 1.f, 0.12f});
    // The mask clips the cards to the panel's rectangle, so those scrolled past its edges don't
    // show over the play button.
    view->gameObject()->AddComponent<engine::Mask>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    // Hangs from the top of the view with no height of its own, so there is nothing to scroll
    // until its height is set.
    engine::RectTransform* cards = UiKit::Node("Cards", view->transform(), {UiAnchor::Top, {0.f, 0.f}, {960.f, 0.f}});
    scroll->content = cards;
    GUIMainMenu::inst->parentForCard = cards;
    GUIMainMenu::inst->scrollCards = scroll;
}

void MenuBuilder::BuildMoney(engine::Transform* canvas)
{
    GameObject* holder = GameObject::Create("GUIMoney", canvas);
    holder->SetActive(false);
    auto* block = holder->AddComponent<engine::RectTransform>();
    // The display starts at its hidden position. GUIMoney gets this outer block to move, and the
    // box, coin and number go along as its children.
    UiPlace{UiAnchor::Top, GUIMoney::kHiddenPos, {440.f, 170.f}}.ApplyTo(*block);
    engine::Image* box =
        UiKit::Panel("MoneyBox", holder->transform(), At({0.f, -20.f}, {400.f, 120.f}), {0.f, 0.f, 0.f, 0.45f});
    box->SetRaycastTarget(false);
    UiKit::Picture("Coin", box->transform(), At({-140.f, 0.f}, {90.f, 90.f}), "coin");
    auto* money = holder->AddComponent<GUIMoney>();
    money->viewBlockMoney = block;
    money->money = UiKit::Label("Money", box->transform(), At({40.f, 0.f}, {260.f, 100.f}), "0",
                                UiLabelStyle::Fitted(UiKit::kButtonTextSize, UiKit::kGold));
    holder->SetActive(true);
}

/*
 * Creates the two-layer backdrop and fills the layout helper's picture lists. The backdrop's root
 * carries the controller and is what the scene view moves, so both layers follow it. The picture
 * lists are read by position, which makes the order of the names here part of the contract.
 */
#include "game/scene/SceneViewBuilder.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiPictures.h"
#include "game/play/BackgroundController.h"
#include "game/play/GameView.h"
#include "game/screens/Helper.h"

using engine::GameObject;

void SceneViewBuilder::BuildBackground(GameView* view)
{
    GameObject* root = GameObject::Create("Background");
    root->transform()->SetLocalPosition({0.f, GameView::kMenuY, kBackgroundZ});
    // Held inactive until img1 and img2 are set, so the controller does not wake without its
    // layers.
    root->SetActive(false);
    auto* controller = root->AddComponent<BackgroundController>();
    for (int i = 0; i < 2; ++i) {
        GameObject* layer = GameObject::Create(i == 0 ? "img1" : "img2", root->transform());
        auto* sprite = layer->AddComponent<engine::SpriteRenderer>();
        sprite->SetSortingOrder(i); // the second sits over the first while they cross-fade
        sprite->SetMirroredSides(true); // a wide window sees the wall and counter go on
        (i == 0 ? controller->img1 : controller->img2) = sprite;
    }
    root->SetActive(true);
    // The view is optional; without one the backdrop is still built but nobody is told about it.
    if (view != nullptr) view->transformBackground = root->transform();
}

void SceneViewBuilder::FillPictures(Helper& helper)
{
    using engine::UiPictures;
    // Emptied first because the loop appends, so a second call does not double the entries.
    helper.listBackground.clear();
    helper.listTypeTheme.clear();
    // In the order of the layout helper's theme lists.
    for (const char* theme : {"SNDW", "FRUIT", "SUSHI", "BURGER", "CAKE"}) {
        // Both lists grow together: "SUSHI" puts "background_SUSHI" and "card_SUSHI" at index 2.
        helper.listBackground.push_back(UiPictures::Get(std::string("background_") + theme));
        helper.listTypeTheme.push_back(UiPictures::Get(std::string("card_") + theme));
    }
    // Assigned as a whole, so no clearing is needed; index 0 is open, 1 money and 2 ads.
    helper.listTypeOpen = {UiPictures::Get("lockOpen"), UiPictures::Get("lockMoney"), UiPictures::Get("lockAds")};
    helper.listTypeHit = {UiPictures::Get("badgeNew"), UiPictures::Get("badgeHit")};
    helper.toggleOn = UiPictures::Get("toggleOn");
    helper.toggleOff = UiPictures::Get("toggleOff");
}

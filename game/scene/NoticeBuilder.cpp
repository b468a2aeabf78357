#include "game/scene/NoticeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/MenuParts.h"
#include "game/screens/GUIBadInternet.h"
#include "game/screens/GUIExitGame.h"
#include "game/screens/GUIMainMenu.h"
#include "game/screens/GUINoAds.h"
#include "game/screens/GUINotMoney.h"

using engine::GameObject;
using P = MenuParts;

namespace {
struct Texts {
    const char* title;
    const char* body;
    const char* no; // null: one button only
    const char* yes;
};

// The window's parts go on `window`; the component is added by the caller once they are set,
// so that it wakes with them in place.
template <typename T> T* BuildWindow(engine::Transform* canvas, const char* name, const Texts& texts)
{
    GameObject* holder = GameObject::Create(name, canvas);
    holder->SetActive(false);
    P::Stretch(P::Rect(holder, {0.f, 0.f}, {0.f, 0.f}));
    engine::Image* dim = P::Box("FadeWindow", holder->transform(), {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f, 0.f, 0.6f});
    P::Stretch(dim->rectTransform());
    auto* group = dim->gameObject()->AddComponent<engine::CanvasGroup>();
    engine::Image* box = P::Box("MainBox", dim->transform(), {0.f, 0.f}, {860.f, 640.f}, P::kPanel);
    engine::Transform* b = box->transform();
    P::Label("Title", b, {0.f, 200.f}, {760.f, 120.f}, texts.title, 88, P::kInk, false);
    P::Label("Body", b, {0.f, 40.f}, {760.f, 160.f}, texts.body, 48, P::kInk, false);
    engine::Button* yes =
        P::TextButton("BtnYes", b, {texts.no ? 200.f : 0.f, -200.f}, {360.f, 130.f}, "button", texts.yes, 68);
    engine::Button* no =
        texts.no ? P::TextButton("BtnNo", b, {-200.f, -200.f}, {360.f, 130.f}, "buttonGreen", texts.no, 68) : nullptr;
    engine::Button* close = P::TextButton("BtnClose", b, {370.f, 260.f}, {120.f, 120.f}, "button", "X", 64);
    auto* window = holder->AddComponent<T>();
    window->viewBlock = dim->rectTransform();
    window->FadeWindow = group;
    window->MainBox = b;
    window->btnYes = yes;
    window->btnNo = no;
    window->btnClose = close;
    window->MainMenu = GUIMainMenu::inst ? GUIMainMenu::inst->menuGroup : nullptr;
    holder->SetActive(true);
    return window;
}
} // namespace

void NoticeBuilder::Build(engine::Transform* canvas)
{
    BuildWindow<GUIExitGame>(canvas, "GUIExitGame", {"EXIT", "Leave the game?", "NO", "YES"});
    BuildWindow<GUINotMoney>(canvas, "GUINotMoney",
                             {"NOT ENOUGH MONEY", "Play songs to earn more coins.", nullptr, "OK"});
    BuildWindow<GUIBadInternet>(canvas, "GUIBadInternet",
                                {"NO INTERNET", "Check your connection and try again.", nullptr, "OK"});
    BuildWindow<GUINoAds>(canvas, "GUINoAds", {"NO VIDEO", "No video is ready. Try again later.", nullptr, "OK"});
}

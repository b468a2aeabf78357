/*
 * Builds four small windows from one template function, which makes an inactive holder, hangs the
 * backdrop, box, texts and buttons under it, and then adds the screen component of the requested
 * type. Build supplies that type, the object name and the text keys. The component receives
 * pointers to the finished parts before the holder is switched on. The main menu's group is read
 * while building, so the menu has to exist by then for the windows to get it.
 */
#include "game/scene/NoticeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/KeyedText.h"
#include "game/scene/ui/UiButton.h"
#include "game/scene/ui/UiKit.h"
#include "game/screens/GUIBadInternet.h"
#include "game/screens/GUIExitGame.h"
#include "game/screens/GUIMainMenu.h"
#include "game/screens/GUINoAds.h"
#include "game/screens/GUINotMoney.h"

using engine::GameObject;
using engine::Vector2;

namespace {
// Localisation keys of a notice's texts.
struct Texts {
    // Build fills these by position, so the order of the fields matters.
    const char* title;
    const char* body;
    const char* no; // null: one button only
    const char* yes;
};

constexpr Vector2 kAnswerSize{360.f, 130.f};
constexpr int kAnswerTextSize = 68;

UiPlace At(Vector2 offset, Vector2 size) { return {UiAnchor::Center, offset, size}; }

// The window's parts go on `window`; the component is added by the caller once they are set,
// so that it wakes with them in place.
template <typename T> T* BuildWindow(engine::Transform* canvas, const char* name, const Texts& texts)
{
    GameObject* holder = GameObject::Create(name, canvas);
    holder->SetActive(false);
    UiKit::Stretch(*holder->AddComponent<engine::RectTransform>());
    engine::Image* dim = UiKit::Tint("FadeWindow", holder->transform());
    // The box is a child of the backdrop that carries this group, so fading the group takes the
    // box and its buttons along.
    auto* group = dim->gameObject()->AddComponent<engine::CanvasGroup>();
    engine::Image* box = UiKit::Panel("MainBox", dim->transform(), At({0.f, 0.f}, {860.f, 640.f}), UiKit::kPanelColor);
    engine::Transform* b = box->transform();
    // Narrower than the box, so that a long title shrinks instead of running under the close button.
    KeyedText::On(UiKit::Label("Title", b, At({0.f, 200.f}, {600.f, 120.f}), "", UiLabelStyle::Ink(88)), texts.title);
    KeyedText::On(UiKit::Label("Body", b, At({0.f, 40.f}, {760.f, 160.f}), "", UiLabelStyle::Ink(48)), texts.body);
    // With two answers this button spans x 20 to 380 and the other one -380 to -20, a gap of 40
    // inside the 860-wide box. Without a `no` key it moves to the middle.
    UiButton* yes = UiKit::TextButton("BtnYes", b, At({texts.no ? 200.f : 0.f, -200.f}, kAnswerSize), "button", "", {},
                                      kAnswerTextSize);
    KeyedText::Inside(yes, texts.yes);
    UiButton* no = texts.no ? UiKit::TextButton("BtnNo", b, At({-200.f, -200.f}, kAnswerSize), "buttonGreen", "", {},
                                                kAnswerTextSize)
                            : nullptr;
    if (no) KeyedText::Inside(no, texts.no);
    // Spans x 310 to 430 and y 200 to 320, flush with the box's top right corner at (430, 320).
    // The title ends at x 300, 10 units short of it.
    UiButton* close = UiKit::TextButton("BtnClose", b, At({370.f, 260.f}, {120.f, 120.f}), "button", "X");
    auto* window = holder->AddComponent<T>();
    window->viewBlock = dim->rectTransform();
    window->FadeWindow = group;
    window->MainBox = b;
    window->btnYes = yes;
    // Null in a one-button window, so code that uses btnNo has to check it first.
    window->btnNo = no;
    window->btnClose = close;
    // Read once, here: a menu created later does not reach a window that got null.
    window->MainMenu = GUIMainMenu::inst ? GUIMainMenu::inst->menuGroup : nullptr;
    holder->SetActive(true);
    return window;
}
} // namespace

void NoticeBuilder::Build(engine::Transform* canvas)
{
    BuildWindow<GUIExitGame>(canvas, "GUIExitGame", {"Exit", "LeaveGame", "No", "Yes"});
    BuildWindow<GUINotMoney>(canvas, "GUINotMoney", {"NotMoney", "NotMoneyHint", nullptr, "Ok"});
    BuildWindow<GUIBadInternet>(canvas, "GUIBadInternet", {"NoInternet", "NoInternetHint", nullptr, "Ok"});
    BuildWindow<GUINoAds>(canvas, "GUINoAds", {"NoVideo", "NoVideoHint", nullptr, "Ok"});
}

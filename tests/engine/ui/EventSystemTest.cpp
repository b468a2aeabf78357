/*
 * Drives buttons and a slider through queued touch and mouse input and checks which listeners run
 * and which values result. Input takes effect as frames run, so tests queue an event, run a frame
 * and only then look at the state. Buttons made by the fixture append their name to a shared log,
 * so its order and length show who was clicked and how often. Positions are worked out from the
 * canvas centre in canvas units and turned into screen positions for the queued events.
 */
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "tests/support/Tolerances.h"

using namespace engine;

namespace {
class Pointers : public UiFixture {
protected:
    // The listener keeps a reference to `log` and the bare `name` pointer, so both must outlive
    // the button; the callers pass a fixture member and string literals.
    Button* MakeButton(const char* name, Vector2 position, Vector2 size, std::vector<std::string>& log,
                       RectTransform* parent = nullptr)
    {
        auto* rt = Box(name, position, size, parent);
        rt->gameObject()->AddComponent<Image>();
        auto* button = rt->gameObject()->AddComponent<Button>();
        button->onClick.AddListener([&log, name] { log.push_back(name); });
        return button;
    }
    Vector2 Center() const { return canvas->size() * 0.5f; }
    std::vector<std::string> clicks;
};
} // namespace

TEST_F(Pointers, TapClicksTheTopMostButtonOnly)
{
    MakeButton("below", {0, 0}, {300, 300}, clicks);
    MakeButton("above", {0, 0}, {100, 100}, clicks);
    Tap(Center());
    EXPECT_EQ(clicks, (std::vector<std::string>{"above"}));
    // 120 right of the centre is past the small button's half width of 50 but within the large
    // one's 150.
    Tap(Center() + Vector2{120, 0});
    EXPECT_EQ(clicks, (std::vector<std::string>{"above", "below"}));
    Tap(Center() + Vector2{400, 0}); // nothing there
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(Pointers, ReleasingOutsideThePressedButtonIsNoClick)
{
    Button* b = MakeButton("b", {0, 0}, {100, 100}, clicks);
    Input::QueueTouchDown(0, Screen(Center()));
    Frames(1);
    EXPECT_TRUE(b->pressed());
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject());
    // The button ends 50 from the centre, so the finger is well outside it when it lifts.
    Input::QueueTouchMove(0, Screen(Center() + Vector2{300, 0}));
    Frames(1);
    Input::QueueTouchUp(0, Screen(Center() + Vector2{300, 0}));
    Frames(1);
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(b->pressed());
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject());
}

TEST_F(Pointers, LockedControlsAndGroupsDecideWhatAPressDoes)
{
    auto* panel = Box("panel", {0, 0}, {400, 400});
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    MakeButton("under", {0, 0}, {600, 600}, clicks);
    // "under" was made after the panel and covers all of it, so without this it would take the
    // taps meant for the panel.
    panel->transform()->SetAsLastSibling();
    Button* inPanel = MakeButton("inPanel", {0, 0}, {100, 100}, clicks, panel);

    group->SetInteractable(false); // still catches the tap, but the button stays quiet
    Tap(Center());
    EXPECT_TRUE(clicks.empty());
    group->SetBlocksRaycasts(false); // now the tap falls through to what is below
    Tap(Center());
    EXPECT_EQ(clicks, (std::vector<std::string>{"under"}));
    group->SetInteractable(true);
    group->SetBlocksRaycasts(true);
    // The button's own lock acts like the group's: it still catches the tap, so "under" gets no
    // second click.
    inPanel->SetInteractable(false);
    Tap(Center());
    EXPECT_EQ(clicks.size(), 1u);
    inPanel->SetInteractable(true);
    // An inactive button catches nothing, and the tap reaches "under" through the panel.
    inPanel->gameObject()->SetActive(false);
    Tap(Center());
    EXPECT_EQ(clicks, (std::vector<std::string>{"under", "under"}));
}

TEST_F(Pointers, ListenersCanBeReplacedAndInvokedDirectly)
{
    Button* b = MakeButton("b", {0, 0}, {100, 100}, clicks);
    b->onClick.RemoveAllListeners();
    int count = 0;
    b->onClick.AddListener([&] { ++count; });
    b->onClick.Invoke();
    Tap(Center());
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(clicks.empty());
    // A listener that replaces the list still finishes this click with the old list.
    b->onClick.AddListener([&] { b->onClick.RemoveAllListeners(); });
    // The removing listener sits between two counting ones; both still run, taking the count from
    // 2 to 4.
    b->onClick.AddListener([&] { ++count; });
    b->onClick.Invoke();
    EXPECT_EQ(count, 4);
    EXPECT_EQ(b->onClick.listenerCount(), 0u);
}

TEST_F(Pointers, MouseDrivesTheInterfaceWhenItIsNotTouchZero)
{
    Input::SetMouseAsTouch(false);
    MakeButton("b", {0, 0}, {100, 100}, clicks);
    Input::QueueMouseMove(Screen(Center()));
    Input::QueueMouseButton(0, true);
    Frames(1);
    Input::QueueMouseButton(0, false);
    Frames(1);
    Input::SetMouseAsTouch(true);
    EXPECT_EQ(clicks, (std::vector<std::string>{"b"}));
}

TEST_F(Pointers, SliderClampsSnapsNotifiesAndFollowsADrag)
{
    auto* rt = Box("slider", {0, 0}, {200, 20});
    auto* fill = Box("fill", {0, 0}, {0, 0}, rt);
    auto* slider = rt->gameObject()->AddComponent<Slider>();
    rt->gameObject()->AddComponent<Image>();
    slider->SetFillRect(fill);
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    slider->SetRange(0, 10);
    slider->SetValue(4.4f);
    slider->SetValue(42.f);
    // NaN neither changes the value nor notifies: it stays at 10, which 42 was clamped to.
    slider->SetValue(std::nanf(""));
    EXPECT_EQ(slider->value(), 10.f);
    slider->SetWholeNumbers(true);
    slider->SetValue(3.6f);
    EXPECT_EQ(slider->value(), 4.f);
    // The 5 is missing from `seen`, yet the fill still moves to 5 / 10 = 0.5.
    slider->SetValueWithoutNotify(5.f);
    EXPECT_EQ(seen, (std::vector<float>{4.4f, 10.f, 4.f}));
    EXPECT_NEAR(fill->anchorMax().x, 0.5f, zs_test::kFloatNearOne);

    // The slider is 200 wide, so 20 from its left edge means 20 / 200 * 10 = 1, and 150 means 7.5,
    // which snaps to 8.
    const Vector2 left = Center() - Vector2{100, 0};
    Input::QueueTouchDown(0, Screen(left + Vector2{20, 0}));
    Frames(1);
    EXPECT_EQ(slider->value(), 1.f);
    Input::QueueTouchMove(0, Screen(left + Vector2{150, 0}));
    Frames(1);
    EXPECT_EQ(slider->value(), 8.f);
    Input::QueueTouchUp(0, Screen(left + Vector2{150, 0}));
    Frames(1);
    slider->SetInteractable(false);
    // Unlocked, this tap would set the value to 1.
    Tap(left + Vector2{20, 0});
    EXPECT_EQ(slider->value(), 8.f);
}

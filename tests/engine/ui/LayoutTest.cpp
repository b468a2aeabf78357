#include <cmath>
#include <functional>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/support/Tolerances.h"

using namespace engine;

namespace {
class Layout : public UiFixture { };

// A rect's corners after its anchors, pivot and parents are worked out in floats: a hundredth
// of a canvas unit.
constexpr float kCorner = 0.01f;

void ExpectCorners(const RectTransform* rt, Vector2 min, Vector2 max, float tol = kCorner)
{
    const auto c = rt->canvasCorners();
    EXPECT_NEAR(c[0].x, min.x, tol);
    EXPECT_NEAR(c[0].y, min.y, tol);
    EXPECT_NEAR(c[2].x, max.x, tol);
    EXPECT_NEAR(c[2].y, max.y, tol);
}
} // namespace

TEST_F(Layout, CanvasScaleBlendsWidthAndHeightAndKeepsTheReferenceSizeOnAMatchingScreen)
{
    struct Case {
        int w, h;
        float match;
        float scale;
    };
    const Case cases[] = {
        {1060, 1880, 0.5f, std::sqrt(1060.f / 1060.2f * 1880.f / 1877.6f)},
        {530, 939, 0.5f, std::sqrt(530.f / 1060.2f * 939.f / 1877.6f)},
        {1000, 1000, 0.f, 1000.f / 1060.2f},
        {1000, 1000, 1.f, 1000.f / 1877.6f},
    };
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        canvas->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, zs_test::kFloatAfterSteps) << c.w << "x" << c.h;
        EXPECT_NEAR(canvas->size().x * canvas->scaleFactor(), static_cast<float>(c.w), zs_test::kPlaceProjected);
    }
}

// The canvas keeps its scale between reads: every input it is worked out from must be seen.
TEST_F(Layout, CanvasScaleFollowsEachOfItsInputs)
{
    struct Change {
        const char* what;
        std::function<void(Canvas&)> apply;
    };
    const Change changes[] = {
        {"screen", [](Canvas&) { Screen::SetSize(700, 1900); }},
        {"reference",
         [](Canvas& c) {
             c.SetReferenceResolution({800, 1200});
         }},
        {"match", [](Canvas& c) { c.SetMatchWidthOrHeight(0.9f); }},
        {"mode", [](Canvas& c) { c.SetScreenMatchMode(ScreenMatchMode::Expand); }},
    };
    for (const Change& change : changes) {
        const float before = canvas->scaleFactor();
        change.apply(*canvas);
        EXPECT_NE(canvas->scaleFactor(), before) << change.what;
        // A canvas that never read its scale before works it out from scratch.
        auto* unread = GameObject::Create("unread")->AddComponent<Canvas>();
        unread->SetReferenceResolution(canvas->referenceResolution());
        unread->SetMatchWidthOrHeight(canvas->matchWidthOrHeight());
        unread->SetScreenMatchMode(canvas->screenMatchMode());
        EXPECT_EQ(canvas->scaleFactor(), unread->scaleFactor()) << change.what;
    }
}

TEST_F(Layout, AnchorsPivotAndPositionPlaceTheRectangle)
{
    canvas->SetMatchWidthOrHeight(0.f);
    Screen::SetSize(1000, 2000);
    canvas->SetReferenceResolution({1000, 2000}); // one canvas unit per pixel
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, position, size;
        Vector2 min, max;
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {450, 975}, {550, 1025}},
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20}, {110, 70}},
        {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {890, 1940}, {990, 1990}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -100}, {20, 50}, {980, 1950}}, // stretched, inset
        {{0, 1}, {1, 1}, {0.5f, 1.f}, {0, -30}, {0, 200}, {0, 1770}, {1000, 1970}}, // a top bar
    };
    for (const Case& c : cases) {
        auto* rt = Box("box", c.position, c.size);
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        ExpectCorners(rt, c.min, c.max);
        Object::DestroyImmediate(rt->gameObject());
    }
}

TEST_F(Layout, OffsetsEditTheCornersAndLocalPositionMovesTheAnchoredPosition)
{
    auto* rt = Box("panel", {0, 0}, {0, 0});
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    EXPECT_EQ(rt->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(rt->offsetMax(), Vector2(-30, -40));
    const Vector2 size = canvas->size();
    ExpectCorners(rt, {10, 20}, {size.x - 30, size.y - 40});
    const Vector2 before = rt->anchoredPosition();
    rt->SetLocalPosition(rt->localPosition() + Vector2{5, -7});
    EXPECT_NEAR(rt->anchoredPosition().x, before.x + 5, zs_test::kFloatAfterSteps);
    EXPECT_NEAR(rt->anchoredPosition().y, before.y - 7, zs_test::kFloatAfterSteps);
}

TEST_F(Layout, NestedRectanglesFollowTheirParentsScaleAndRotation)
{
    auto* parent = Box("parent", {0, 0}, {200, 200});
    auto* child = Box("child", {50, 0}, {20, 20}, parent);
    const Vector2 c = canvas->size() * 0.5f;
    ExpectCorners(child, {c.x + 40, c.y - 10}, {c.x + 60, c.y + 10});
    parent->transform()->SetLocalScale({2, 2, 1});
    ExpectCorners(child, {c.x + 80, c.y - 20}, {c.x + 120, c.y + 20});
    parent->transform()->SetLocalScale({1, 1, 1});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    const auto q = child->canvasCorners();
    EXPECT_NEAR((q[0].x + q[2].x) * 0.5f, c.x, zs_test::kFloatLarge);
    EXPECT_NEAR((q[0].y + q[2].y) * 0.5f, c.y + 50, zs_test::kFloatLarge);
    EXPECT_TRUE(child->ContainsCanvasPoint({c.x, c.y + 50}));
    EXPECT_FALSE(child->ContainsCanvasPoint({c.x + 50, c.y}));
}

// An element keeps what it looked up about the objects above it: moving it under another box,
// giving its parent a canvas of its own or taking its parent's rectangle away must be seen.
TEST_F(Layout, CornersFollowANewParentAndAChangedParentObject)
{
    canvas->SetMatchWidthOrHeight(0.f);
    Screen::SetSize(1000, 2000);
    canvas->SetReferenceResolution({1000, 2000});
    auto* left = Box("left", {-300, 0}, {200, 200});
    auto* right = Box("right", {300, 0}, {200, 200});
    auto* child = Box("child", {10, 0}, {20, 20}, left);
    ExpectCorners(child, {200, 990}, {220, 1010});
    child->transform()->SetParent(right->transform(), false);
    ExpectCorners(child, {800, 990}, {820, 1010});
    auto* inner = right->gameObject()->AddComponent<Canvas>();
    inner->SetMatchWidthOrHeight(0.f);
    inner->SetReferenceResolution({1000, 2000});
    // The parent is now a canvas root: the child sits in its full area, not in the 200 box.
    ExpectCorners(child, {500, 990}, {520, 1010});
    Object::DestroyImmediate(inner);
    ExpectCorners(child, {800, 990}, {820, 1010});
    Object::DestroyImmediate(right);
    // No rectangle left on the parent: the child is placed in the canvas above it.
    ExpectCorners(child, {500, 990}, {520, 1010});
}

TEST_F(Layout, CanvasGroupsMultiplyAlphaAndLockTheirBranch)
{
    auto* outer = Box("outer", {0, 0}, {100, 100});
    auto* inner = Box("inner", {0, 0}, {50, 50}, outer);
    auto* leaf = Box("leaf", {0, 0}, {10, 10}, inner);
    auto* a = outer->gameObject()->AddComponent<CanvasGroup>();
    auto* b = inner->gameObject()->AddComponent<CanvasGroup>();
    a->SetAlpha(0.5f);
    b->SetAlpha(0.4f);
    EXPECT_NEAR(CanvasGroup::On(leaf->gameObject()).alpha, 0.2f, zs_test::kFloatNearOne);
    a->SetInteractable(false);
    EXPECT_FALSE(CanvasGroup::On(leaf->gameObject()).interactable);
    EXPECT_TRUE(CanvasGroup::On(leaf->gameObject()).blocksRaycasts);
    b->SetIgnoreParentGroups(true);
    EXPECT_TRUE(CanvasGroup::On(leaf->gameObject()).interactable);
    EXPECT_NEAR(CanvasGroup::On(leaf->gameObject()).alpha, 0.4f, zs_test::kFloatNearOne);
    b->SetEnabled(false);
    EXPECT_NEAR(CanvasGroup::On(leaf->gameObject()).alpha, 0.5f, zs_test::kFloatNearOne);
    a->SetAlpha(7.f);
    EXPECT_EQ(a->alpha(), 1.f);
    auto* image = leaf->gameObject()->AddComponent<Image>();
    image->SetColor({1, 1, 1, 0.5f});
    EXPECT_NEAR(image->EffectiveColor().a, 0.5f, zs_test::kFloatNearOne);
}

TEST_F(Layout, RadialFillCoversItsShareOfTheRectangle)
{
    auto area = [](const std::vector<UiVertex>& v) {
        float sum = 0.f;
        for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
            const Vector2 a = v[i + 1].position - v[i].position, b = v[i + 2].position - v[i].position;
            sum += std::fabs(a.x * b.y - a.y * b.x) * 0.5f;
        }
        return sum;
    };
    const UiGeometry::Corners square{Vector2{0, 0}, Vector2{0, 10}, Vector2{10, 10}, Vector2{10, 0}};
    // Whole eighths of a turn pass through corners or edge middles, where the swept share of the
    // square equals the share of the turn; in between the area only has to keep growing.
    float last = -1.f;
    for (float amount : {0.f, 0.125f, 0.25f, 0.3f, 0.375f, 0.5f, 0.9f, 1.f}) {
        std::vector<UiVertex> v;
        UiGeometry::Filled(square, FillMethod::Radial360, amount, FillOrigin::Top, true, v);
        const float a = area(v);
        if (std::fmod(amount * 8.f, 1.f) == 0.f) {
            constexpr float kSweptArea = 0.01f; // the fan's triangles summed in floats, on 100
            EXPECT_NEAR(a, 100.f * amount, kSweptArea) << amount;
        }
        EXPECT_GT(a, last) << amount;
        last = a;
    }
    // A quarter clockwise from the top covers the upper right quarter.
    std::vector<UiVertex> quarter;
    UiGeometry::Filled(square, FillMethod::Radial360, 0.25f, FillOrigin::Top, true, quarter);
    for (const UiVertex& p : quarter) {
        EXPECT_GE(p.position.x, 5.f - zs_test::kFloatLarge);
        EXPECT_GE(p.position.y, 5.f - zs_test::kFloatLarge);
    }
    std::vector<UiVertex> half;
    UiGeometry::Filled(square, FillMethod::Horizontal, 0.5f, FillOrigin::Bottom, true, half);
    EXPECT_NEAR(area(half), 50.f, zs_test::kFloatLarge);
    for (const UiVertex& p : half) EXPECT_LE(p.uv.x, 0.5f + zs_test::kFloatNearOne);
}

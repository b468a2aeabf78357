/*
 * Checks number formatting, counting labels, flying icons, 2D aiming and hierarchy search in
 * Extensions. Formatting is tested without an engine, while the other tests build small scenes
 * through the ExtensionsScene fixture. Animated helpers are started by one call and judged after
 * Frames has moved the simulation on, so the frame counts before a final check must outlast the
 * durations passed in. The pool links are static and shared between tests, which is why teardown
 * empties them.
 */
#include "game/core/Extensions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DPPool.h"
#include "game/core/DPPoolPoolable.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Tolerances.h"
#include <cmath>

using namespace engine;

namespace {
// "|" stands for the hair space in the expectations.
std::string Shown(int64_t number, bool dooble = false)
{
    std::string text = Extensions::GetThiusendString(number, dooble), out;
    for (std::size_t i = 0; i < text.size();) {
        // The hair space takes three bytes in UTF-8, so a match advances by three. Near the end
        // compare sees fewer than three bytes and simply reports a difference, so the last digits
        // are copied and nothing is read past the end.
        if (text.compare(i, 3, "\xE2\x80\x8A") == 0) {
            out += '|';
            i += 3;
        } else {
            out += text[i++];
        }
    }
    return out;
}

class ExtensionsScene : public EngineFixture {
protected:
    void TearDown() override
    {
        // Links is static and would otherwise carry entries for this test's objects into the next
        // test.
        DPPool::Links.clear();
        EngineFixture::TearDown();
    }
    Text* Label() { return GameObject::Create("label")->AddComponent<Text>(); }
    // Each text the label takes, in order, while the count runs.
    std::vector<std::string> Watch(Text* label, int frames)
    {
        std::vector<std::string> seen;
        for (int i = 0; i < frames; ++i) {
            // Sampled before each frame, so the first entry is whatever the starting call already
            // wrote. A text equal to the last one is not stored again, so a repeated final value
            // leaves one entry.
            if (seen.empty() || seen.back() != label->text()) seen.push_back(label->text());
            Frames(1);
        }
        // Picks up a change made by the last frame. back() needs at least one entry, so frames
        // must be 1 or more.
        if (seen.back() != label->text()) seen.push_back(label->text());
        return seen;
    }
};
} // namespace

TEST(ExtensionsNumbers, ThousandsAndSuffixes)
{
    // Ten million is still written in full; one more switches to a suffix. The cut drops the
    // remainder: 10000001 / 1000 gives 10000, shown as 10|000K. The larger rows divide by a
    // million for M and by a thousand million for B. The negative row is neither grouped nor cut.
    const std::vector<std::pair<int64_t, std::string>> cases = {
        {0, "0"},
        {999, "999"},
        {1234, "1|234"},
        {100000, "100|000"},
        {-5000, "-5000"},
        {10000000, "10|000|000"},
        {10000001, "10|000K"},
        {12345678, "12|345K"},
        {10000000001, "10|000M"},
        {20000000000000, "20|000B"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(Shown(number), text) << number;
    EXPECT_EQ(Shown(10000000, true), "10||000||000");
    // CutNumber changes its argument in place and returns the suffix: 12345678 becomes 12345 and
    // the 678 is lost. A caller that still needs the full value must keep a copy.
    int64_t n = 12345678;
    EXPECT_EQ(Extensions::CutNumber(n), "K");
    EXPECT_EQ(n, 12345);
    n = -20000000000000;
    EXPECT_EQ(Extensions::CutNumber(n), "");
    EXPECT_EQ(n, -20000000000000);
}

TEST_F(ExtensionsScene, CountingUpShowsEachStepAndEndsOnTheValue)
{
    Text* label = Label();
    label->SetText("start");
    // "start" is missing from the expected list because the first step is written inside this
    // call, before any frame runs.
    Extensions::ChangeNumberIncrease(label, 0, 3, 0.3f);
    // 3 steps of 1, then the new value once more: 1, 2, 3, 3.
    EXPECT_EQ(Watch(label, 60), (std::vector<std::string>{"1", "2", "3"}));
    // The step is (1000 - 2000) / 4 = -250, so the same function also counts down. Prefix and
    // suffix surround every step.
    Extensions::ChangeNumberIncrease(label, 2000, 1000, 0.5f, "$", "!", 4);
    // The first step shows at once; four steps of 250 down, then the value again.
    EXPECT_EQ(Watch(label, 90), (std::vector<std::string>{"$1\xE2\x80\x8A"
                                                          "750!",
                                                          "$1\xE2\x80\x8A"
                                                          "500!",
                                                          "$1\xE2\x80\x8A"
                                                          "250!",
                                                          "$1\xE2\x80\x8A"
                                                          "000!"}));
}

TEST_F(ExtensionsScene, EqualValuesNeverTouchTheLabelAndANewCountStopsTheOld)
{
    Text* label = Label();
    label->SetText("keep");
    Extensions::ChangeNumberIncrease(label, 7, 7, 1.f);
    Frames(30);
    EXPECT_EQ(label->text(), "keep");
    // This count would need 5 s. The 400 frames below run past that, so if the second call left it
    // alive, it would have overwritten the "2" by the time of the check.
    Extensions::ChangeNumberIncrease(label, 0, 100, 5.f);
    Frames(2);
    Extensions::ChangeNumberIncrease(label, 0, 2, 0.1f);
    Frames(400);
    EXPECT_EQ(label->text(), "2");
}

TEST_F(ExtensionsScene, ChangeOnceSwellsThenSettlesOnTheNewText)
{
    Text* label = Label();
    Extensions::ChangeNumberOnce(label, 41, " coins", "+");
    Extensions::ChangeNumberOnce(label, 42, " coins", "+"); // replaces the first
    Frames(10);
    // Ten frames in, the label is caught while enlarged; the scale must be back at 1 after the
    // next sixty.
    EXPECT_GT(label->transform()->localScale().x, 1.05f);
    Frames(60);
    EXPECT_EQ(label->text(), "+42 coins");
    EXPECT_NEAR(label->transform()->localScale().x, 1.f, zs_test::kFloatAfterSteps);
}

TEST_F(ExtensionsScene, FlyIconsArriveAndGoBackToThePool)
{
    Prefab icon{"Coin", [](GameObject& root) {
                    root.AddComponent<Image>()->SetColor({1, 1, 1, 0});
                    root.AddComponent<DPPoolPoolable>();
                }};
    Transform* parent = GameObject::Create("parent")->transform();
    // With a count of 0 no icon is made, yet the flight time is still returned, so a caller can
    // wait on it in either case.
    EXPECT_FLOAT_EQ(Extensions::FlyIcon(nullptr, {0, 0, 0}, {100, 50, 0}, icon, parent, 0, 1.f, 1.f), 0.7f);
    EXPECT_EQ(parent->childCount(), 0u);
    Extensions::FlyIcon(nullptr, {0, 0, 0}, {100, 50, 0}, icon, parent, 3, 1.f, 1.5f);
    // The icons are already under the parent when FlyIcon returns; no frame has run yet.
    ASSERT_EQ(parent->childCount(), 3u);
    Transform* first = parent->GetChild(0);
    Frames(43); // 0.7 s: the first has arrived (its sideways wander still settles x)
    constexpr float kArrivedOnAFrame = 0.5f; // the flight ends on a frame, within half a unit of its end
    EXPECT_NEAR(first->position().y, 50.f, kArrivedOnAFrame);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    Frames(60);
    for (std::size_t i = 0; i < parent->childCount(); ++i)
        EXPECT_FALSE(parent->GetChild(i)->gameObject()->activeSelf());
}

TEST_F(ExtensionsScene, LookAt2DTurnsTheEyeTowardTheTarget)
{
    struct Case {
        Vector2 eye;
        Vector3 target;
    };
    const std::vector<Case> cases = {
        {{1, 0}, {0, 5, 0}}, {{1, 0}, {0, -5, 0}}, {{0, 1}, {-3, -3, 0}}, {{1, 0}, {4, 0, 0}}};
    for (const Case& c : cases) {
        Transform* me = GameObject::Create("me")->transform();
        me->SetPosition({1, 1, 0});
        // The target is shifted by the object's own position, so c.target is the direction from
        // the object. For eye {1, 0} and target {0, 5, 0} a quarter turn is needed, and the turned
        // eye must read {0, 1}.
        Extensions::LookAt2D(me, c.eye, c.target + Vector3{1, 1, 0});
        const Vector3 looks = me->rotation() * Vector3{c.eye.x, c.eye.y, 0};
        const Vector3 wanted = c.target.normalized();
        EXPECT_NEAR(looks.x, wanted.x, zs_test::kFloatAfterSteps);
        EXPECT_NEAR(looks.y, wanted.y, zs_test::kFloatAfterSteps);
    }
}

TEST_F(ExtensionsScene, FindersAndSwap)
{
    // Two objects share the name "x": one below "a", one directly under the root. A search by
    // levels would meet b first, so getting deep proves the order. The inactive state of deep also
    // shows that SearchChild does not skip inactive objects.
    Transform* root = GameObject::Create("root")->transform();
    Transform* a = GameObject::Create("a", root)->transform();
    Transform* deep = GameObject::Create("x", a)->transform();
    Transform* b = GameObject::Create("x", root)->transform();
    b->gameObject()->SetTag("Coin");
    b->gameObject()->AddComponent<Image>();
    deep->gameObject()->SetActive(false);
    deep->gameObject()->AddComponent<Image>();
    EXPECT_EQ(Extensions::SearchChild(root, "root"), root);
    EXPECT_EQ(Extensions::SearchChild(root, "x"), deep); // depth first
    EXPECT_EQ(Extensions::SearchChild(root, "none"), nullptr);
    EXPECT_EQ(Extensions::FindComponentInChildWithTag<Image>(root, "Coin"), b->GetComponent<Image>());
    EXPECT_EQ(Extensions::FindComponentInChildWithTag<Image>(root, "Other"), nullptr);
    EXPECT_EQ(Extensions::FindObjectsOfTypeAll<Image>().size(), 2u); // the inactive one too
    std::vector<int> list{1, 2, 3};
    Extensions::Swap(list, 0, 2);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
}

#include "game/spawn/SandwichPlan.h"
#include "engine/log/Debug.h"
#include "engine/scene/Random.h"
#include "game/core/GP.h"
#include <numeric>

namespace {
const char* kBadPlan = "BAD SetRandomListEntityForSpawn";
// A stack keeps at least its bottom and top when sizes are evened out.
constexpr int kSmallestFittedStack = 2;
} // namespace

void SandwichPlan::Build(const std::vector<float>& gaps, int firstNote, int playable, const FoodInfoInTypeTheme& theme,
                         const PickMiddle& pickMiddle)
{
    listTypeEntitiesForSpawn.assign(gaps.size(), AllTypeEntity::none);
    listSizeNoneSandwichs.clear();
    sizesFitted = false;
    LayOutStacks(playable);
    int largest = longLayout_ ? kLongLargestSize : kShortLargestSize;
    if (!GrowToNoteCount(playable, largest)) {
        engine::Debug::LogError(kBadPlan);
        FitToNoteCount(playable, largest);
        sizesFitted = true;
    }
    int g = firstNote;
    for (int s = 0; s < StackCount(); ++s) g = PlaceStack(s, g, gaps, theme, pickMiddle);
}

void SandwichPlan::LayOutStacks(int playable)
{
    longLayout_ = playable >= kLongPlanFrom;
    int base = longLayout_ ? kLongBaseSize : kShortBaseSize;
    int count = longLayout_ ? kLongStackCount : playable / kShortBaseSize;
    listSizeSandwichs.assign(static_cast<size_t>(count), base);
}

// Random growth of every stack but the last; the sum is checked after each step only.
bool SandwichPlan::GrowToNoteCount(int playable, int largest)
{
    if (listSizeSandwichs.empty()) return playable == 0;
    int count = StackCount();
    for (int step = 0; step < kGrowthSteps; ++step) {
        int pick = engine::Random::Range(0, count - 1);
        if (listSizeSandwichs[static_cast<size_t>(pick)] < largest) ++listSizeSandwichs[static_cast<size_t>(pick)];
        if (Sum() == playable) return true;
    }
    return false;
}

// Sizes that the growth could not match: fill stacks up to the largest size from
// the first one on (then beyond it), or shrink them from the last one back, so
// every playable note belongs to exactly one stack.
void SandwichPlan::FitToNoteCount(int playable, int largest)
{
    auto& sizes = listSizeSandwichs;
    if (sizes.empty()) {
        if (playable > 0) sizes.push_back(playable);
        return;
    }
    int cap = largest;
    while (Sum() < playable) {
        bool grew = false;
        for (auto& size : sizes)
            if (Sum() < playable && size < cap) ++size, grew = true;
        if (!grew) ++cap;
    }
    while (Sum() > playable) {
        bool shrank = false;
        for (auto it = sizes.rbegin(); it != sizes.rend() && Sum() > playable; ++it)
            if (*it > kSmallestFittedStack) --*it, shrank = true;
        if (!shrank) sizes.pop_back();
    }
}

int SandwichPlan::EmptyNotesBefore(int g, int size, const std::vector<float>& gaps) const
{
    int skip = 0;
    float sum = gaps[static_cast<size_t>(g)];
    while (sum < GP::timeBeetwinSandwich && skip < size - 2) {
        sum += gaps[static_cast<size_t>(g + skip + 1)];
        ++skip;
    }
    return skip;
}

// One stack takes exactly its size in notes from g on: empty notes, bottom,
// middles, top. Returns the note after it.
int SandwichPlan::PlaceStack(int stack, int g, const std::vector<float>& gaps, const FoodInfoInTypeTheme& theme,
                             const PickMiddle& pickMiddle)
{
    int size = listSizeSandwichs[static_cast<size_t>(stack)];
    int skip = (longLayout_ && stack > 0) ? EmptyNotesBefore(g, size, gaps) : 0;
    listSizeNoneSandwichs.push_back(skip);
    auto& plan = listTypeEntitiesForSpawn;
    int bottom = g + skip;
    plan[static_cast<size_t>(bottom)] = theme.downTypeEntity;
    int top = g + size - 1;
    for (int i = bottom + 1; i < top; ++i) {
        lastSpawnTypeEntity = pickMiddle(plan[static_cast<size_t>(i - 1)]);
        plan[static_cast<size_t>(i)] = lastSpawnTypeEntity;
    }
    if (top > bottom) plan[static_cast<size_t>(top)] = theme.UpTypeEntity;
    return g + size;
}

SandwichPlan::Cursor SandwichPlan::CursorAfter(int processed) const
{
    Cursor c;
    if (processed < 0) processed = 0;
    int before = 0;
    for (int s = 0; s < StackCount(); ++s) {
        int size = listSizeSandwichs[static_cast<size_t>(s)];
        c.stack = s;
        if (processed < before + size || s == StackCount() - 1) {
            c.factor = processed - before;
            if (c.factor >= size) c.factor = 0; // the last stack is closed
            return c;
        }
        before += size;
    }
    c.factor = 0;
    return c;
}

int SandwichPlan::Sum() const { return std::accumulate(listSizeSandwichs.begin(), listSizeSandwichs.end(), 0); }

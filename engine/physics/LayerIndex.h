#pragma once
#include <array>
#include <bit>
#include <box2d/box2d.h>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Where the fixtures of each layer are: a box around them and their list. Queries limited to a
// few layers use it to cut their box down or to skip the tree when those layers hold few fixtures.
class LayerIndex {
public:
    void Clear();
    // A fixture with its box, on `layer`; `inTree` when Box2D's tree holds it (a fixture of a
    // disabled body is found only here). A layer outside 0 to 31 leaves the index unable to cut
    // or list anything.
    void Add(int layer, b2Fixture* fixture, const b2AABB& box, bool inTree);

    // Cuts `box` down to the boxes of the layers in `mask`; false when nothing is left.
    bool Cut(b2AABB& box, uint32_t mask) const;
    // Fixtures on the layers of `mask`; a huge number when the index cannot list them.
    size_t Count(uint32_t mask) const;
    // Each fixture on the layers of `mask` whose box meets `box`; with `outOfTree`, only those
    // Box2D's tree does not hold.
    template <typename F> void ForEachMeeting(const b2AABB& box, uint32_t mask, bool outOfTree, F&& visit) const;

private:
    struct Entry {
        b2Fixture* fixture;
        b2AABB box;
        bool inTree;
    };
    std::array<b2AABB, 32> box_;
    std::array<std::vector<Entry>, 32> fixtures_;
    uint32_t layers_ = 0; // layers with a fixture
    bool outOfRange_ = false;
};

template <typename F> void LayerIndex::ForEachMeeting(const b2AABB& box, uint32_t mask, bool outOfTree, F&& visit) const
{
    for (uint32_t rest = mask & layers_; rest; rest &= rest - 1)
        for (const Entry& e : fixtures_[static_cast<size_t>(std::countr_zero(rest))])
            if (!(outOfTree && e.inTree) && b2TestOverlap(box, e.box)) visit(e.fixture);
}

} // namespace engine

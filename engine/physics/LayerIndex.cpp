/*
 * Keeps a bounding box and a fixture list per layer, with layers_ marking the slots in use. Add
 * fills them, and Cut and Count answer for a mask by walking its set bits. After a layer out of
 * range, both give answers that rule nothing out, until Clear.
 */
#include "engine/physics/LayerIndex.h"
#include <bit>
#include <limits>

namespace engine {

namespace {
void Grow(b2AABB& box, const b2AABB& by)
{
    box.lowerBound = b2Min(box.lowerBound, by.lowerBound);
    box.upperBound = b2Max(box.upperBound, by.upperBound);
}
} // namespace

void LayerIndex::Clear()
{
    // Each round drops the lowest set bit: 0b1010 visits layers 1 and 3.
    for (uint32_t rest = layers_; rest; rest &= rest - 1)
        fixtures_[static_cast<size_t>(std::countr_zero(rest))].clear();
    layers_ = 0;
    outOfRange_ = false;
}

void LayerIndex::Add(int layer, b2Fixture* fixture, const b2AABB& box, bool inTree)
{
    if (layer < 0 || layer >= static_cast<int>(box_.size())) {
        outOfRange_ = true;
        return;
    }
    auto l = static_cast<size_t>(layer);
    uint32_t bit = 1u << layer;
    // A layer's first fixture replaces the box, which Clear leaves with its old value.
    if (layers_ & bit)
        Grow(box_[l], box);
    else
        box_[l] = box;
    layers_ |= bit;
    fixtures_[l].push_back({fixture, box, inTree});
}

bool LayerIndex::Cut(b2AABB& box, uint32_t mask) const
{
    if (outOfRange_) return true;
    mask &= layers_;
    if (!mask) return false;
    b2AABB where = box_[static_cast<size_t>(std::countr_zero(mask))];
    for (uint32_t rest = mask; rest; rest &= rest - 1) Grow(where, box_[static_cast<size_t>(std::countr_zero(rest))]);
    box.lowerBound = b2Max(box.lowerBound, where.lowerBound);
    box.upperBound = b2Min(box.upperBound, where.upperBound);
    return box.lowerBound.x <= box.upperBound.x && box.lowerBound.y <= box.upperBound.y;
}

size_t LayerIndex::Count(uint32_t mask) const
{
    if (outOfRange_) return std::numeric_limits<size_t>::max();
    size_t n = 0;
    for (uint32_t rest = mask & layers_; rest; rest &= rest - 1)
        n += fixtures_[static_cast<size_t>(std::countr_zero(rest))].size();
    return n;
}

} // namespace engine

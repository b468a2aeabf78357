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
    for (uint32_t rest = m_layers; rest; rest &= rest - 1) m_fixtures[static_cast<size_t>(std::countr_zero(rest))].clear();
    m_layers = 0;
    m_outOfRange = false;
}

void LayerIndex::Add(int layer, b2Fixture* fixture, const b2AABB& box, bool inTree)
{
    if (layer < 0 || layer >= static_cast<int>(m_box.size())) {
        m_outOfRange = true;
        return;
    }
    auto l = static_cast<size_t>(layer);
    uint32_t bit = 1u << layer;
    if (m_layers & bit) Grow(m_box[l], box);
    else m_box[l] = box;
    m_layers |= bit;
    m_fixtures[l].push_back({fixture, box, inTree});
}

bool LayerIndex::Cut(b2AABB& box, uint32_t mask) const
{
    if (m_outOfRange) return true;
    mask &= m_layers;
    if (!mask) return false;
    b2AABB where = m_box[static_cast<size_t>(std::countr_zero(mask))];
    for (uint32_t rest = mask; rest; rest &= rest - 1) Grow(where, m_box[static_cast<size_t>(std::countr_zero(rest))]);
    box.lowerBound = b2Max(box.lowerBound, where.lowerBound);
    box.upperBound = b2Min(box.upperBound, where.upperBound);
    return box.lowerBound.x <= box.upperBound.x && box.lowerBound.y <= box.upperBound.y;
}

size_t LayerIndex::Count(uint32_t mask) const
{
    if (m_outOfRange) return std::numeric_limits<size_t>::max();
    size_t n = 0;
    for (uint32_t rest = mask & m_layers; rest; rest &= rest - 1) n += m_fixtures[static_cast<size_t>(std::countr_zero(rest))].size();
    return n;
}

} // namespace engine

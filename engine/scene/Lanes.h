#pragma once
#include <cstring>

namespace engine {

// Four floats worked at once. Each lane does the very operations a plain float would, in the same
// order (no fused multiply-adds, no reordered sums), so results are the same to the bit.
using Lanes = float __attribute__((vector_size(16)));

inline Lanes LoadLanes(const float* four)
{
    Lanes v;
    std::memcpy(&v, four, sizeof v);
    return v;
}

// (a.y, a.z, a.x) and (a.z, a.x, a.y) in the first three lanes: the halves of a cross product.
inline Lanes TurnedOnce(Lanes a) { return __builtin_shufflevector(a, a, 1, 2, 0, 3); }
inline Lanes TurnedTwice(Lanes a) { return __builtin_shufflevector(a, a, 2, 0, 1, 3); }

} // namespace engine

#pragma once
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/physics/PhysicsShape.h"

namespace engine {

class ShapeQuery;

// The trigger pass after each step: which pairs of shapes with a trigger among them overlap now,
// and `OnTriggerEnter` both ways for the pairs that did not the step before. Pairs of shapes that
// kept still keep their state; only moved shapes look around.
class TriggerPass {
public:
    void Run(const std::vector<std::unique_ptr<PhysicsShape>>& shapes,
             const std::unordered_map<int, PhysicsShape*>& shapeById, ShapeQuery& query);

private:
    // Builds a due outline of either first (see LazyOutline).
    static bool Overlap(PhysicsShape& a, PhysicsShape& b);
    // Whether the filters let a trigger contact between the two exist at all.
    static bool MayTouch(const PhysicsShape& a, const PhysicsShape& b);

    std::vector<std::pair<int, int>> touching_; // collider instance ids, smaller first; sorted
    std::vector<std::pair<int, int>> now_; // scratch
};

} // namespace engine

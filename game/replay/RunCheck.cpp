/*
 * Boils the running scene down to exact figures by which two runs can be compared. Take gathers
 * them from the random generator, the touch and tower controllers and, through PiecesAt, the
 * entities; Describe turns them into text. The figures change as a frame goes on, so a recording
 * and its replay have to take them at the same point of the frame.
 */
#include "game/replay/RunCheck.h"
#include <cstring>
#include "engine/scene/Find.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "game/entities/BaseEntity.h"
#include "game/entities/TowerController.h"
#include "game/play/TouchController.h"

namespace {
std::uint64_t PiecesAt()
{
    std::uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](float value) {
        // The raw bits are hashed, not a rounded value, so the smallest drift shows; 0 and -0
        // count as different.
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        hash = (hash ^ bits) * 1099511628211ull;
    };
    // Order matters to the hash: the same pieces listed in another order give another result.
    for (BaseEntity* piece : engine::FindObjectsOfType<BaseEntity>()) {
        const engine::Vector3 at = piece->transform()->position();
        const engine::Quaternion turn = piece->transform()->rotation();
        for (float v : {at.x, at.y, turn.x, turn.y, turn.z, turn.w}) mix(v);
    }
    return hash;
}
} // namespace

RunCheck RunCheck::Take()
{
    RunCheck check;
    check.draws = engine::Random::draws();
    if (TouchController::inst) check.touchX = TouchController::inst->touchVector().x;
    if (TowerController::inst && TowerController::inst->plate) {
        const engine::Vector3 at = TowerController::inst->plate->transform()->position();
        check.plateX = at.x;
        check.plateY = at.y;
    }
    if (TowerController::inst) check.stacked = static_cast<std::uint32_t>(TowerController::inst->countFoodInTower);
    check.pieces = PiecesAt();
    return check;
}

std::string RunCheck::Describe() const
{
    // Six decimals are printed, so two floats that compare unequal can still read alike here.
    return "random draws " + std::to_string(draws) + ", finger x " + std::to_string(touchX) + ", plate " +
           std::to_string(plateX) + "," + std::to_string(plateY) +
           ", stacked " + std::to_string(stacked) + ", pieces at " + std::to_string(pieces);
}

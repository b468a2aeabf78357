#include "game/replay/RunCheck.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "game/entities/TowerController.h"
#include "game/play/TouchController.h"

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
    return check;
}

std::string RunCheck::Describe() const
{
    return "random draws " + std::to_string(draws) + ", finger x " + std::to_string(touchX) + ", plate " +
           std::to_string(plateX) + "," + std::to_string(plateY);
}

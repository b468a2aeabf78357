#include "game/bot/RunPlan.h"
#include "game/core/GP.h"

RunPlan RunPlan::ForRun(int index)
{
    RunPlan plan;
    switch (index) {
    case 0: // one offer watched, one declined (the session's answers), the run ends there
        plan.forksToTake = 2;
        plan.resultWithoutNetwork = true;
        break;
    case 1:
        plan.menuWithoutNetwork = true;
        plan.unlockByVideo = true;
        plan.leaveFromPause = true;
        break;
    case 2: // every life lost: four offers watched, the last life ends the run
        plan.forksToTake = GP::countLifeToDie;
        break;
    default:
        break;
    }
    // Every other result pays its video bonus, so both money rules show in one session.
    plan.bonusVideo = index % 2 == 0;
    return plan;
}

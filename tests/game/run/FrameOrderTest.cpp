#include "game/core/UpdateManager.h"
#include "game/entities/Food.h"
#include "game/entities/Plate.h"
#include "game/entities/TowerController.h"
#include "game/play/ControlManager.h"
#include "game/play/GUIUpStars.h"
#include "game/play/TutorialController.h"
#include "game/run/MainLogic.h"
#include "game/screens/AndroidBackButton.h"
#include "game/spawn/SpawnerController.h"
#include "tests/game/run/MainSceneFixture.h"
#include <string>
#include <vector>

namespace {

class FrameOrderTest : public MainSceneFixture {
protected:
    // Who a frame handler belongs to, in the run's own terms; falling pieces are "food".
    static std::string NameOf(const void* owner)
    {
        if (owner == MainLogic::inst) return "game controller";
        if (owner == SpawnerController::inst) return "spawner";
        if (owner == TutorialController::inst) return "tutorial";
        if (owner == ControlManager::Instance()) return "input";
        if (TowerController::inst && owner == TowerController::inst->plate.get()) return "plate";
        if (owner == AndroidBackButton::inst) return "back key";
        if (owner == GUIUpStars::inst) return "star bar";
        for (const auto& e : SpawnerController::Strategy()->GetListEntity())
            if (owner == dynamic_cast<Food*>(e.get())) return "food";
        return "unknown";
    }
    // One frame of handlers, watched: each owner once per run of the same name.
    static std::vector<std::string> WatchOneFrame(int& pieces)
    {
        std::vector<std::string> order;
        UpdateManager::UpdateThis.Invoke([&](FrameSlot, const void* owner) {
            std::string name = NameOf(owner);
            pieces += name == "food" ? 1 : 0;
            if (order.empty() || order.back() != name) order.push_back(std::move(name));
        });
        return order;
    }
};

} // namespace

// The run's state first, then this frame's pieces, the finger, the pieces' fall, the
// plate under them, the back key, and last the star bar showing what the frame did.
TEST_F(FrameOrderTest, OneFrameOfARunCallsItsHandlersInFrameOrder)
{
    constexpr const char* kSong = "song01_sunny_toast";
    if (!SongBuilt(kSong)) GTEST_SKIP() << "songs not built";
    LoadMainScene();
    ASSERT_TRUE(PlayUntil(kSong, [] { return MainLogic::inst->isPlayGame && InTheAir().size() >= 2; }));
    int pieces = 0;
    EXPECT_EQ(WatchOneFrame(pieces), (std::vector<std::string>{"game controller", "spawner", "tutorial", "input",
                                                               "food", "plate", "back key", "star bar"}));
    EXPECT_GE(pieces, 2);
}

#pragma once
#include "bench/runframe/BenchScene.h"
#include "engine/input/InputDriver.h"
#include "engine/scene/Ref.h"
#include <memory>
#include <string>
#include <vector>

class Food;

// A one-tower run of the main scene made as busy as a run gets: a tall tower swaying under a
// finger that sweeps the plate side to side, a full table, many pieces in the air that miss
// the stack (each miss shows its popup and breaks the multiplier), while the song plays and
// the strategy drops its own notes. Everything goes through the game's own classes.
class BusyRun {
public:
    struct Shape {
        std::string song = "song15_picnic_bounce";
        int tower = 60;
        int falling = 30;
        int sandwiches = 16;
    };

    explicit BusyRun(Shape shape);
    ~BusyRun();

    // One frame of the run: the finger, the pieces kept in the air, then Engine::Tick.
    void Frame();

    int towerPieces() const;
    int tableSandwiches() const;
    // Kept falling towards the stack (not yet met it).
    int fallingPieces() const { return static_cast<int>(falling_.size()); }
    // Everything in the air: those, the song's own notes, and the pieces thrown off or missed.
    int piecesInAir() const;
    int popupsShown() const { return popups_; }
    bool playing() const;

private:
    void StartRun();
    void LayTable();
    void AddToTower(int pieces);
    void KeepFalling();
    Food* Spawn();
    void MoveFinger();

    Shape shape_;
    BenchScene scene_;
    std::unique_ptr<engine::InputDriver> input_;
    std::vector<engine::Ref<Food>> falling_;
    int frame_ = 0;
    int popups_ = 0;
};

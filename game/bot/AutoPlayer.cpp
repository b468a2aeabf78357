#include "game/bot/AutoPlayer.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/entities/Food.h"
#include "game/entities/Plate.h"
#include "game/entities/TowerController.h"
#include "game/play/TouchController.h"
#include "game/spawn/SpawnerController.h"

using engine::Input;
using engine::Vector2;
using engine::Vector3;

namespace {
constexpr int kFinger = 0;
// The finger stays low on the screen, well below the line above which it does not steer.
constexpr float kFingerHeight = 0.25f;
constexpr float kTypicalFallSpeed = 215.f;
} // namespace

void AutoPlayer::Awake()
{
    if (!brain_) Setup(1.f, 1);
}

void AutoPlayer::Setup(float skill, uint64_t seed) { brain_ = std::make_unique<BotBrain>(skill, seed); }

BotView AutoPlayer::Look()
{
    BotView view;
    view.maxX = SpawnerController::borderHorizontalEntity;
    view.minX = -view.maxX;
    auto* tower = TowerController::inst;
    if (tower && tower->plate) {
        Vector3 p = tower->plate->transform()->position();
        view.plateX = view.stackTopX = p.x;
        view.stackTopY = p.y;
        if (BaseEntity* top = tower->GetLastEntityOnTower()) {
            // The pieces move before the plate in a frame, so the top trails the plate by one
            // step; aiming by where it is would chase that trail. Aim by where it settles.
            view.stackTopX = top->StackTarget().x;
            view.stackTopY = top->transform()->position().y;
        }
    }
    std::map<int, float> seen;
    auto* spawner = SpawnerController::inst;
    if (spawner && spawner->parentEntity) {
        for (Food* f : spawner->parentEntity->GetComponentsInChildren<Food>()) {
            if (f->iOnTower || f->iTouchedTower) continue;
            Vector3 p = f->transform()->position();
            int id = f->GetInstanceID();
            seen[id] = p.y;
            float dt = engine::Time::deltaTime();
            auto it = lastY_.find(id);
            // A piece seen for the first time has not shown its speed yet: assume a typical fall.
            float speed = it != lastY_.end() && dt > 0.f ? (it->second - p.y) / dt : kTypicalFallSpeed;
            view.falling.push_back({f->typeEntity, p.x, p.y, speed});
        }
    }
    lastY_ = std::move(seen);
    return view;
}

Vector2 AutoPlayer::ScreenOfWorldX(float worldX) const
{
    float h = static_cast<float>(engine::Screen::height());
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return {static_cast<float>(engine::Screen::width()) * 0.5f, h * kFingerHeight};
    // The touch is read at the play plane's depth, where the plate moves.
    float depth = TouchController::inst ? TouchController::inst->distanceToPlayPlane : 550.f;
    Vector3 near = cam->ScreenToWorldPoint({0.f, h * kFingerHeight, depth});
    Vector3 far = cam->ScreenToWorldPoint({static_cast<float>(engine::Screen::width()), h * kFingerHeight, depth});
    float t = far.x != near.x ? (worldX - near.x) / (far.x - near.x) : 0.5f;
    return {t * static_cast<float>(engine::Screen::width()), h * kFingerHeight};
}

void AutoPlayer::Steer(float worldX)
{
    Vector2 at = ScreenOfWorldX(worldX);
    if (!fingerDown_) {
        Input::QueueTouchDown(kFinger, at);
        fingerDown_ = true;
    } else if (at.x != fingerAt_.x || at.y != fingerAt_.y) {
        Input::QueueTouchMove(kFinger, at);
    }
    fingerAt_ = at;
}

void AutoPlayer::Lift()
{
    if (!fingerDown_) return;
    Input::QueueTouchUp(kFinger, fingerAt_);
    fingerDown_ = false;
}

void AutoPlayer::Tap(Vector2 screen)
{
    Lift();
    Input::QueueTouchDown(kFinger, screen);
    fingerAt_ = screen;
    fingerDown_ = true;
    tapFrames_ = 2;
}

void AutoPlayer::Update()
{
    if (tapFrames_ > 0) {
        if (--tapFrames_ == 0) Lift();
        return;
    }
    bool steering = TouchController::inst && TouchController::inst->controlEnabled();
    if (!steering) {
        Lift();
        return;
    }
    BotView view = Look();
    if (auto x = brain_->Decide(view, engine::Time::deltaTime()))
        Steer(*x);
    else if (!fingerDown_)
        Steer(view.plateX); // keep a finger on the plate while waiting
}

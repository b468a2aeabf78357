#include "game/bot/BotBrain.h"
#include <algorithm>
#include <cmath>

BotBrain::BotBrain(float skill, uint64_t seed)
    : skill_(std::clamp(skill, 0.f, 1.f)), state_(seed * 0x9E3779B97F4A7C15ull + 1)
{ }

// Its own small stream, so the bot never disturbs the game's random numbers.
float BotBrain::Noise()
{
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<float>(state_ % 20001) / 10000.f - 1.f;
}

static float Eta(const BotPiece& p, float topY)
{
    float speed = std::max(p.fallSpeed, 1.f);
    return (p.y - topY) / speed;
}

std::optional<BotBrain::Target> BotBrain::NextFood(const BotView& view) const
{
    std::optional<Target> best;
    for (const auto& p : view.falling) {
        if (p.kind == AllTypeEntity::fork) continue;
        float eta = Eta(p, view.stackTopY);
        if (eta < -0.05f || eta > lookAhead) continue;
        if (!best || eta < best->eta) best = Target{p.x, eta};
    }
    return best;
}

// The fork that reaches the stack's line first, wherever it is in the air.
std::optional<float> BotBrain::NextFork(const BotView& view) const
{
    const BotPiece* best = nullptr;
    for (const auto& p : view.falling) {
        if (p.kind != AllTypeEntity::fork || Eta(p, view.stackTopY) < -0.05f) continue;
        if (!best || Eta(p, view.stackTopY) < Eta(*best, view.stackTopY)) best = &p;
    }
    if (!best) return std::nullopt;
    return best->x;
}

// Moves the aim sideways when a fork would come down on the stack before or
// around the time the food arrives.
float BotBrain::DodgeForks(const BotView& view, float x, float foodEta, float deltaTime) const
{
    float offset = view.stackTopX - view.plateX;
    const float horizon = std::max({foodEta + 0.25f, 0.5f, dodgeFrames * deltaTime});
    for (const auto& p : view.falling) {
        if (p.kind != AllTypeEntity::fork) continue;
        float eta = Eta(p, view.stackTopY);
        if (eta < -0.1f || eta > horizon) continue;
        float stackLine = x + offset;
        if (std::fabs(p.x - stackLine) >= forkDanger) continue;
        float left = p.x - forkDanger - offset;
        float right = p.x + forkDanger - offset;
        bool leftOk = left >= view.minX;
        bool rightOk = right <= view.maxX;
        if (leftOk && (!rightOk || std::fabs(left - x) < std::fabs(right - x)))
            x = left;
        else if (rightOk)
            x = right;
    }
    return x;
}

std::optional<float> BotBrain::Decide(const BotView& view, float deltaTime)
{
    if (seekForks_)
        if (auto fork = NextFork(view)) return std::clamp(*fork - (view.stackTopX - view.plateX), view.minX, view.maxX);
    auto food = NextFood(view);
    float offset = view.stackTopX - view.plateX;
    float x = food ? food->x - offset : view.plateX;
    if (food && (!lastTargetX_ || std::fabs(*lastTargetX_ - food->x) > 1.f)) {
        // A new piece to chase: a less skilled player needs a moment and aims worse.
        reactionLeft_ = (1.f - skill_) * 0.35f;
        aimError_ = Noise() * (1.f - skill_) * 45.f;
        lastTargetX_ = food->x;
    }
    if (reactionLeft_ > 0.f) {
        reactionLeft_ -= deltaTime;
        return std::nullopt;
    }
    x = DodgeForks(view, x + aimError_, food ? food->eta : 0.f, deltaTime);
    return std::clamp(x, view.minX, view.maxX);
}

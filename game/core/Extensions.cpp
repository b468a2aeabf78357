/*
 * Formats and animates label numbers, flies pooled icons, turns objects in 2D and searches the
 * hierarchy. Counting labels run as routines on a LabelRoutines component attached to the label,
 * while the swelling label and the icons use tween sequences that are left to run after the call
 * returns. Callbacks that fire later hold a Ref and test it, because their object may be gone by
 * then.
 */
#include "game/core/Extensions.h"
#include "engine/scene/Quaternion.h"
#include "engine/scene/Random.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DPPool.h"
#include "game/core/LabelRoutines.h"
#include <algorithm>
#include <cmath>

using engine::Vector2;
using engine::Vector3;

namespace {
constexpr const char* kHairSpace = "\xE2\x80\x8A";

float UnsignedAngle(Vector2 a, Vector2 b)
{
    const float lengths = a.magnitude() * b.magnitude();
    // Avoids dividing by zero; a vector without length counts as angle 0.
    if (lengths < 1e-15f) return 0.f;
    // Rounding can push the ratio just past 1, where acos would give NaN.
    const float cosine = std::clamp((a.x * b.x + a.y * b.y) / lengths, -1.f, 1.f);
    return std::acos(cosine) * 57.29578f;
}

// The host sits on the label's own object, so stopping its routines leaves other labels counting.
LabelRoutines* RoutinesOf(engine::Text* label)
{
    auto* host = label->GetComponent<LabelRoutines>();
    return host ? host : label->gameObject()->AddComponent<LabelRoutines>();
}
} // namespace

// Tests the largest limit first and divides with truncation, so a shortened number still has at
// least five digits: 12,345,678 becomes 12,345 with "K", while exactly 10,000,000 stays whole.
// Negative numbers pass unshortened.
std::string Extensions::CutNumber(int64_t& number)
{
    if (number > 10'000'000'000'000) {
        number /= 1'000'000'000;
        return character[3];
    }
    if (number > 10'000'000'000) {
        number /= 1'000'000;
        return character[2];
    }
    if (number > 10'000'000) {
        number /= 1'000;
        return character[1];
    }
    return character[0];
}

std::string Extensions::GetThiusendString(int64_t number, bool doobleSpace)
{
    // Must come before the digits are made, because it shortens number itself.
    const std::string suffix = CutNumber(number);
    const std::string digits = std::to_string(number);
    if (number < 1000) return digits + suffix;
    const std::string separator = doobleSpace ? std::string(kHairSpace) + kHairSpace : std::string(kHairSpace);
    std::string out;
    // The first group takes the leftover digits: 12345 has 5, so lead is 2 and the groups are 12
    // and 345.
    const std::size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out += digits.substr(0, lead);
    for (std::size_t i = lead; i < digits.size(); i += 3) out += separator + digits.substr(i, 3);
    return out + suffix;
}

void Extensions::ChangeNumberIncrease(engine::Text* label, int64_t current, int64_t newValue, float time,
                                      int countSteps)
{
    ChangeNumberIncrease(label, current, newValue, time, "", "", countSteps);
}

void Extensions::ChangeNumberIncrease(engine::Text* label, int64_t current, int64_t newValue, float time,
                                      const std::string& firstSymbol, const std::string& endSymbol, int countSteps)
{
    if (!label) return;
    LabelRoutines* host = RoutinesOf(label);
    // Without this, an earlier count would keep writing its own values between the new ones.
    host->StopAllCoroutines();
    host->StartCoroutine(StartNumber(label, current, newValue, time, firstSymbol, endSymbol, countSteps));
}

// The strings are taken by value because the routine outlives the call that started it.
engine::Routine Extensions::StartNumber(engine::Text* label, int64_t current, int64_t newValue, float time,
                                        std::string firstSymbol, std::string endSymbol, int countSteps)
{
    const auto difference = static_cast<int64_t>(std::fabs(static_cast<float>(newValue - current)));
    // No more steps than whole units to cover, so step is never 0. Equal values give 0 and leave
    // the text untouched.
    const int64_t count = std::min<int64_t>(countSteps, difference);
    if (count <= 0) {
        co_await engine::NextFrame{};
        co_return;
    }
    // From 100 to 150 in 15 steps, step is 50 / 15 = 3: the label shows 103, 106 and so on to 145,
    // then the last pass sets 150, making up what the division dropped.
    const int64_t step = (current < newValue ? 1 : -1) * (difference / count);
    // A single step has no gap to divide by, hence the separate case.
    const float timeStep = count > 1 ? time / static_cast<float>(count - 1) : time / static_cast<float>(count);
    int64_t shown = current;
    for (int64_t i = 0; i <= count; ++i) {
        shown = i == count ? newValue : shown + step;
        label->SetText(firstSymbol + GetThiusendString(shown, false) + endSymbol);
        co_await engine::WaitForSeconds{timeStep};
    }
    co_await engine::NextFrame{};
}

void Extensions::ChangeNumberOnce(engine::Text* label, int64_t newValue, const std::string& endSymbol,
                                  const std::string& startsymbol)
{
    ChangeNumberOnce(label, newValue, 0.7f, endSymbol, startsymbol);
}

void Extensions::ChangeNumberOnce(engine::Text* label, int64_t newValue, float time, const std::string& endSymbol,
                                  const std::string& startsymbol)
{
    if (!label) return;
    engine::Tweens::SetDefaultIndependentUpdate(true);
    const std::string id = "ChangeNumberOnce" + std::to_string(label->GetInstanceID());
    // The id is tied to the label, so a repeated call ends the earlier animation instead of
    // competing with it for the scale.
    engine::Tweens::KillById(id);
    engine::Transform* t = label->transform();
    engine::Ref<engine::Text> alive = label;
    const std::string text = startsymbol + std::to_string(newValue) + endSymbol;
    // Of 0.7 seconds, 0.301 go to swelling and 0.399 to settling; the text changes at the peak.
    engine::Tweens::NewSequence()
        .SetId(id)
        .Append(engine::DOScale(t, 1.35f, time * 0.43f))
        .AppendCallback([alive, text] {
            if (alive) alive->SetText(text);
        })
        .Append(engine::DOScale(t, 1.f, time * 0.57f));
}

float Extensions::FlyIcon(engine::Transform*, Vector3 ptStart, Vector3 ptEnd, const engine::Prefab& objectToSpawn,
                          engine::Transform* parent, int counts, float time, float scale)
{
    // The shortened time is also what is returned, without the stagger between icons: 1 second
    // gives 0.7.
    time *= 0.7f;
    float delay = 0.f;
    for (int k = 1; k <= counts; ++k) {
        engine::GameObject* icon = DPPool::Spawn(objectToSpawn, parent);
        // The pool gave no copy, so the remaining icons are given up; those already flying carry
        // on.
        if (!icon) break;
        engine::Transform* t = icon->transform();
        t->SetLocalScale({0.85f, 0.85f, 1.f});
        t->SetPosition({ptStart.x, ptStart.y, 0.f});
        engine::Ref<engine::GameObject> alive = icon;
        auto seq = engine::Tweens::NewSequence().AppendInterval(delay);
        // Both branches last time + 0.19 seconds, so with the 0.12 below an icon is handed back
        // 0.31 seconds after it arrives, image or not.
        if (auto* image = icon->GetComponent<engine::Image>()) {
            seq.Append(engine::DOFade(image, 1.f, 0.15f))
                .AppendInterval(time - 0.1f)
                .Append(engine::DOFade(image, 0.f, 0.14f))
                .Join(engine::DOScale(t, 0.5f, 0.14f));
        } else {
            seq.AppendInterval(0.15f + time - 0.1f).Append(engine::DOScale(t, 0.5f, 0.14f));
        }
        seq.AppendInterval(0.12f).AppendCallback([alive] {
            // The icon may have been destroyed during the flight.
            if (!alive) return;
            alive->SetActive(false);
            DPPool::Despawn(alive.get());
        });
        // The closing scale is read now, while the sequence is built, so it is the 0.85 set above.
        if (scale > 1.f) {
            engine::Tweens::NewSequence()
                .Append(engine::DOScale(t, scale, time * 0.3f).SetEase(engine::Ease::InQuad))
                .Append(engine::DOScale(t, t->localScale().x, time * 0.7f).SetEase(engine::Ease::InQuad));
        }
        // Drifts sideways for 65% of the time and returns to local x 0 over another 42%, alongside
        // the move to the end point.
        const float wander = static_cast<float>(engine::Random::Range(-70, 70));
        engine::Tweens::NewSequence()
            .AppendInterval(delay)
            .Append(engine::DOLocalMoveX(t, wander, time / 5.f * 3.25f))
            .Append(engine::DOLocalMoveX(t, 0.f, time / 5.f * 2.1f));
        engine::Tweens::NewSequence().AppendInterval(delay).Append(
            engine::DOMove(t, {ptEnd.x, ptEnd.y, 0.f}, time).SetEase(engine::Ease::InSine));
        // Each icon starts roughly 0.05 to 0.08 seconds after the one before.
        delay += static_cast<float>(engine::Random::Range(50, 80)) / 1000.f;
    }
    return time;
}

void Extensions::LookAt2D(engine::Transform* me, Vector2 eye, Vector3 target)
{
    if (!me) return;
    const Vector3 at = me->position();
    const Vector2 direction{target.x - at.x, target.y - at.y};
    const float angle = UnsignedAngle(eye, direction);
    // This is the direction turned a quarter counterclockwise. If eye lies on that side, the turn
    // must be clockwise: eye (0, 1) and direction (1, 0) give side (0, 1), so the turn is -90
    // degrees.
    const Vector3 side = Vector3::Cross({0.f, 0.f, 1.f}, {direction.x, direction.y, 0.f});
    const float sign = UnsignedAngle(eye, {side.x, side.y}) < 90.f ? -1.f : 1.f;
    me->SetRotation(me->rotation() * engine::Quaternion::AngleAxis(sign * angle, {0.f, 0.f, 1.f}));
}

void Extensions::LookAt2D(engine::Transform* me, Vector2 eye, const engine::Transform* target)
{
    // Without a target the rotation stays as it is.
    if (target) LookAt2D(me, eye, target->position());
}

void Extensions::LookAt2D(engine::Transform* me, Vector2 eye, const engine::GameObject* target)
{
    if (target) LookAt2D(me, eye, target->transform()->position());
}

engine::Transform* Extensions::SearchChild(engine::Transform* target, const std::string& name)
{
    if (!target) return nullptr;
    if (target->gameObject()->name() == name) return target;
    for (std::size_t i = 0; i < target->childCount(); ++i) {
        // The first match ends the search, so later siblings are not visited.
        if (engine::Transform* found = SearchChild(target->GetChild(i), name)) return found;
    }
    return nullptr;
}

/*
 * Queues callbacks with a due time and delivers them from a frame hook in the input phase. If no
 * engine exists at construction, nothing is hooked and answers go out only when someone calls
 * Pump.
 */
#include "engine/sdk/DelayedAnswers.h"
#include "engine/Engine.h"
#include "engine/time/Time.h"
#include <algorithm>

namespace engine {

DelayedAnswers::DelayedAnswers()
{
    if (!Engine::Exists()) return;
    engine_ = &Engine::Current();
    hook_ = engine_->AddFrameHook(FramePhase::Input, [this](float) { Pump(Now()); });
}

DelayedAnswers::~DelayedAnswers()
{
    // The engine may be gone or replaced by now, and the hook number means something only to the
    // engine that issued it.
    if (engine_ && Engine::Exists() && &Engine::Current() == engine_) engine_->RemoveFrameHook(hook_);
}

double DelayedAnswers::Now() { return Time::unscaledTimeAsDouble(); }

void DelayedAnswers::Later(double seconds, std::function<void()> deliver)
{
    pending_.push_back({Now() + std::max(0.0, seconds), seq_++, std::move(deliver)});
}

void DelayedAnswers::Pump(double now)
{
    // Waiting answers move to the front and due ones to the tail: at 2.0, one due at 2.0 goes out
    // and one due at 2.5 stays.
    auto split =
        std::stable_partition(pending_.begin(), pending_.end(), [now](const Pending& p) { return p.due > now; });
    // Taken out of pending_ before any delivery, because a callback may call Later and reallocate
    // that vector.
    std::vector<Pending> due(std::make_move_iterator(split), std::make_move_iterator(pending_.end()));
    pending_.erase(split, pending_.end());
    std::sort(due.begin(), due.end(),
              [](const Pending& a, const Pending& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
    for (auto& p : due) p.deliver();
}

} // namespace engine

/*
 * Keeps a list of entries, each holding either a routine or a delayed call, tied to a host
 * component. Tick visits them in the order they were added, runs what is due, drops those whose
 * host is gone and then removes the finished ones. Stopping an entry in the middle of its own step
 * only marks it; the code that ran the step calls Finish again afterwards to release it.
 */
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"
#include <algorithm>

namespace engine {

RoutineHandle RoutineScheduler::Start(Component* host, Routine routine)
{
    auto e = std::make_unique<Entry>();
    e->id = nextId_++;
    e->host = host;
    e->hostLife = host->lifeBlock();
    e->handle = routine.Release();
    // Entries live on the heap, so this pointer stays good when the first step starts other
    // routines and the vector grows.
    Entry* raw = e.get();
    entries_.push_back(std::move(e));
    raw->running = true;
    bool alive = Routine::Begin(raw->handle);
    raw->running = false;
    // A routine that ended or was stopped within its first step gives back id 0, so the caller
    // sees nothing left to stop.
    if (!alive || raw->finished) {
        Finish(*raw);
        return {};
    }
    return {raw->id};
}

void RoutineScheduler::Finish(Entry& e)
{
    e.finished = true;
    // Destroying a coroutine while it is executing is undefined behaviour, so only the mark is
    // left here.
    if (e.running) return; // destroyed once its step returns
    if (e.handle) {
        Routine::Handle h = e.handle;
        e.handle = {};
        h.destroy();
    }
    e.call = nullptr;
}

void RoutineScheduler::Stop(RoutineHandle handle)
{
    for (auto& e : entries_)
        if (e->id == handle.id && !e->finished) Finish(*e);
}

void RoutineScheduler::StopAll(const Component* host)
{
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        // Only entries with a routine match; delayed calls of the same host carry on until
        // CancelInvokes.
        if (e.host == host && e.handle && !e.finished) Finish(e);
    }
}

int RoutineScheduler::Invoke(Component* host, std::function<void()> fn, float delay, float repeat)
{
    auto e = std::make_unique<Entry>();
    e->id = nextId_++;
    e->host = host;
    e->hostLife = host->lifeBlock();
    e->call = std::move(fn);
    e->due = Time::timeAsDouble() + delay;
    e->repeat = repeat;
    e->frame = Time::frameCount();
    int id = e->id;
    entries_.push_back(std::move(e));
    return id;
}

// Routines and calls draw their ids from one counter, so Stop can find either by id.
void RoutineScheduler::CancelInvoke(int id) { Stop({id}); }

void RoutineScheduler::CancelInvokes(const Component* host)
{
    for (auto& e : entries_)
        if (e->host == host && e->call && !e->finished) Finish(*e);
}

bool RoutineScheduler::IsInvoking(const Component* host) const
{
    return std::any_of(entries_.begin(), entries_.end(),
                       [host](auto& e) { return e->host == host && e->call && !e->finished; });
}

void RoutineScheduler::RunCall(Entry& e)
{
    // The frame test holds a call back from the frame that asked for it, even with no delay.
    if (Time::frameCount() <= e.frame || Time::timeAsDouble() < e.due - 1e-9) return;
    e.running = true;
    auto fn = e.call;
    fn();
    e.running = false;
    // A repeated call counts its next time from the planned one, so lateness does not add up: due
    // at 2.0 with repeat 0.5 and run at 2.03, it is next due at 2.5.
    if (e.finished || e.repeat <= 0.f)
        Finish(e);
    else
        e.due += e.repeat;
}

void RoutineScheduler::RunRoutine(Entry& e)
{
    e.running = true;
    bool alive = Routine::Step(e.handle);
    e.running = false;
    if (!alive || e.finished) Finish(e);
}

void RoutineScheduler::Tick()
{
    // Index loop: steps may start new routines, which are appended.
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry* e = entries_[i].get();
        if (e->finished) continue;
        // The life block is shared with the entry, so it can still be read once the host itself is
        // gone.
        if (!e->hostLife->alive) {
            Finish(*e);
            continue;
        }
        if (e->call)
            RunCall(*e);
        else
            RunRoutine(*e);
    }
    Compact();
}

void RoutineScheduler::Compact()
{
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->finished && !e->running; });
}

void RoutineScheduler::Clear()
{
    for (auto& e : entries_) {
        e->running = false;
        Finish(*e);
    }
    entries_.clear();
}

size_t RoutineScheduler::runningCount() const
{
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return e->handle && !e->finished; }));
}

} // namespace engine

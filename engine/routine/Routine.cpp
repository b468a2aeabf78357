/*
 * Runs coroutines that can await one another. Each co_await notes in the promise what the routine
 * waits for; Step follows the child links from the root to the innermost routine, tests that wait
 * and resumes it when it is over. A finished child hands its error to its parent and is destroyed,
 * and the parent goes on in the same step.
 */
#include "engine/routine/Routine.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include <stdexcept>

namespace engine {

using P = Routine::promise_type;

Routine& Routine::operator=(Routine&& o) noexcept
{
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine()
{
    if (handle_) handle_.destroy();
}

P::WaitAwaiter P::await_transform(NextFrame)
{
    wait = Wait::Frame;
    // The frame is noted so that Ready can ask for a later one: a wait of 0 seconds begun in frame
    // 10 ends in frame 11 at the earliest.
    frame = Time::frameCount();
    return {};
}

P::WaitAwaiter P::await_transform(const WaitForSeconds& w)
{
    wait = Wait::Seconds;
    frame = Time::frameCount();
    until = Time::timeAsDouble() + w.seconds;
    return {};
}

P::WaitAwaiter P::await_transform(const WaitForSecondsRealtime& w)
{
    wait = Wait::Realtime;
    frame = Time::frameCount();
    until = static_cast<double>(Time::realtimeSinceStartup()) + w.seconds;
    return {};
}

P::WaitAwaiter P::await_transform(WaitUntil&& w)
{
    wait = Wait::Until;
    frame = Time::frameCount();
    condition = std::move(w.condition);
    return {};
}

P::WaitAwaiter P::await_transform(WaitWhile&& w)
{
    wait = Wait::While;
    frame = Time::frameCount();
    condition = std::move(w.condition);
    return {};
}

// Release gives up the Routine's ownership, so its destructor leaves the coroutine alone; the
// awaiting side destroys it from now on.
P::ChildAwaiter P::await_transform(Routine&& nested) { return ChildAwaiter{nested.Release(), {}}; }

// Runs the child at once up to its first wait. True leaves the parent suspended with the child
// linked to it; false lets the parent continue straight away, so a child that never waits costs no
// frame.
bool P::ChildAwaiter::await_suspend(Handle me)
{
    self = me;
    P& mine = me.promise();
    mine.wait = Wait::Child;
    mine.child = child;
    child.promise().parent = me;
    child.resume();
    if (!child.done()) return true;
    PassErrorUp(child, me);
    // Unlinked before it is destroyed, because the parent's promise destroys any child it still
    // holds.
    mine.child = {};
    mine.wait = Wait::None;
    child.destroy();
    return false;
}

void P::ChildAwaiter::await_resume() const
{
    if (!self || !self.promise().childError) return;
    const std::exception_ptr error = self.promise().childError;
    // Cleared before the throw, so a parent that catches this error does not meet it again at its
    // next co_await.
    self.promise().childError = nullptr;
    std::rethrow_exception(error);
}

void Routine::PassErrorUp(Handle child, Handle parent)
{
    parent.promise().childError = child.promise().error;
    child.promise().error = nullptr;
}

bool Routine::Ready(const promise_type& p)
{
    switch (p.wait) {
    case Wait::None:
        return true;
    case Wait::Frame:
        return Time::frameCount() > p.frame;
    case Wait::Seconds:
        // The small tolerance lets a wait that is short only by rounding end in this frame.
        return Time::frameCount() > p.frame && Time::timeAsDouble() >= p.until - 1e-9;
    case Wait::Realtime:
        return Time::frameCount() > p.frame && Time::realtimeSinceStartup() >= p.until - 1e-6;
    case Wait::Until:
        // No frame is compared here, so a condition that already holds ends the wait at the next
        // Step, even within the same frame.
        return p.condition();
    case Wait::While:
        return !p.condition();
    case Wait::Child:
        return false;
    }
    return false;
}

void Routine::ReportError(promise_type& p)
{
    if (!p.error) return;
    try {
        std::rethrow_exception(p.error);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Routine stopped by an error: ") + e.what());
    } catch (...) {
        Debug::LogError("Routine stopped by an unknown error");
    }
    p.error = nullptr;
}

// Resumes `h`; when it finishes, hands control back to the routines that awaited it.
bool Routine::Resume(Handle h, Handle root)
{
    h.promise().wait = Wait::None;
    h.resume();
    // Several levels can end in one call: if C ends and its parent B then ends too, B's parent A
    // is resumed as well. The loop stops at the first routine that suspends again, or at the root.
    while (h.done()) {
        if (h == root) {
            ReportError(h.promise());
            return false;
        }
        Handle parent = h.promise().parent;
        PassErrorUp(h, parent);
        parent.promise().child = {};
        parent.promise().wait = Wait::None;
        h.destroy();
        h = parent;
        h.resume();
    }
    return true;
}

bool Routine::Begin(Handle root) { return Resume(root, root); }

bool Routine::Step(Handle root)
{
    if (!root || root.done()) return false;
    Handle leaf = root;
    while (leaf.promise().wait == Wait::Child && leaf.promise().child) leaf = leaf.promise().child;
    if (!Ready(leaf.promise())) return true;
    return Resume(leaf, root);
}

} // namespace engine

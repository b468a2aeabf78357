#include "engine/tween/Tweens.h"
#include "engine/Engine.h"
#include "engine/time/Time.h"
#include <memory>

namespace engine {

namespace {

struct Attachment {
    // The hook owns the token; when the engine drops its hooks (shut down), the
    // token dies with them and the weak copy here tells us to hook in again.
    std::weak_ptr<int> token;
    bool everAttached = false;
};

void EnsureAttached(TweenManager& manager, Attachment& attachment)
{
    if (!attachment.token.expired() || !Engine::Exists()) return;
    if (attachment.everAttached) manager.KillAll(false);
    auto token = std::make_shared<int>(0);
    attachment.token = token;
    attachment.everAttached = true;
    Engine::Current().AddFrameHook(FramePhase::Tweens,
                                   [&manager, token](float dt) { manager.Advance(dt, Time::unscaledDeltaTime()); });
}

} // namespace

TweenManager& Tweens::Manager()
{
    static TweenManager manager;
    static Attachment attachment;
    EnsureAttached(manager, attachment);
    return manager;
}

} // namespace engine

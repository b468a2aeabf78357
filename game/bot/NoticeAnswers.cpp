/*
 * Gets the bot past whatever covers the game, one look per call. Step checks for an ad first and
 * looks at the notices only when none is showing, then keeps the answer for covered(). Both paths
 * share one settle timer and answer by tapping a button through the callback given at
 * construction.
 */
#include "game/bot/NoticeAnswers.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "engine/sdk/MediationSdk.h"
#include "engine/storage/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/ads/AdPanel.h"
#include "game/bot/RunReport.h"
#include "game/screens/GUIBadInternet.h"
#include "game/screens/GUINoAds.h"

namespace {
// A notice is read before it is answered, once its opening has played.
constexpr float kSettle = 0.8f;
} // namespace

bool NoticeAnswers::Step(float deltaTime, RunReport& report)
{
    covered_ = WaitForAd(deltaTime) || AnswerNotices(deltaTime, report);
    return covered_;
}

bool NoticeAnswers::AnswerNotices(float deltaTime, RunReport& report)
{
    const bool noVideo = GUINoAds::inst && GUINoAds::inst->iOpen;
    const bool noNetwork = GUIBadInternet::inst && GUIBadInternet::inst->iOpen;
    // Counted only on the look where a notice goes from closed to open, so one that stays up for
    // many frames adds one.
    if (noVideo && !noVideoWasOpen_) ++report.no_video_notices;
    if (noNetwork && !noNetworkWasOpen_) ++report.no_network_notices;
    noVideoWasOpen_ = noVideo;
    noNetworkWasOpen_ = noNetwork;
    if (!noVideo && !noNetwork) {
        settled_ = 0.f;
        return false;
    }
    settled_ += deltaTime;
    if (settled_ < kSettle) return true;
    // Restarting the wait spaces out the taps: a notice still open gets its next one 0.8 s later,
    // about 48 frames at 60 fps.
    settled_ = 0.f;
    ReturningNotice* notice = noVideo ? static_cast<ReturningNotice*>(GUINoAds::inst) : GUIBadInternet::inst;
    tap_(notice->btnYes);
    return true;
}

bool NoticeAnswers::WaitForAd(float deltaTime)
{
    const engine::MediationSdk* sdk = engine::MediationSdk::Find();
    const engine::ShownAd* ad = sdk ? sdk->Showing() : nullptr;
    if (!ad) return false;
    // Headless the viewer watches to the end and the ad closes by itself.
    if (engine::Application::isHeadless()) return true;
    const double now = engine::Time::unscaledTimeAsDouble();
    // Time before the ad can be closed does not count towards the settle wait.
    if (ad->Remaining(now) > 0.0 || !ad->CanClose(now)) return true;
    settled_ += deltaTime;
    if (settled_ < kSettle) return true;
    settled_ = 0.f;
    auto* panel = engine::FindObjectOfType<AdPanel>();
    if (panel && panel->closeButton && panel->closeButton->gameObject()->activeInHierarchy()) tap_(panel->closeButton);
    return true;
}

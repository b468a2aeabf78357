#include "game/screens/GUINoAds.h"
#include "game/ads/AdsController.h"

void GUINoAds::Awake()
{
    inst = this;
    HideAtStart();
}

void GUINoAds::OnDestroy()
{
    if (inst == this) inst = nullptr;
}

// The ad triggers open this notice when they have no video to show.
void GUINoAds::OnEnable()
{
    ads_ = AdsController::Single();
    ads_->NoVideoNotice.Add(this, &GUINoAds::OnNoVideo);
}

void GUINoAds::OnDisable()
{
    if (ads_) ads_->NoVideoNotice.Remove(this, &GUINoAds::OnNoVideo);
    ads_.Reset();
}

void GUINoAds::OnNoVideo(StateInApplication state, engine::CanvasGroup* dimmed)
{
    SetActiveViewBlock(true, state, dimmed);
}

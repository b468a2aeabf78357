/*
 * Draws the panel for whatever ad the mediation SDK says is showing, by asking it every frame
 * instead of listening to its events. The first Update that sees an ad opens the panel, later ones
 * refresh it, and the first that sees none hides it. The close button only asks the SDK to close
 * the ad, and the panel follows once the SDK stops reporting it. showing_ is the one thing
 * remembered between frames, and widgets left unset are skipped.
 */
#include "game/ads/AdPanel.h"
#include "engine/log/Debug.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/sdk/MediationSdk.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include <cmath>

void AdPanel::Start()
{
    if (screen) screen->SetActive(false);
    if (closeButton) closeButton->onClick.AddListener([] { Close(); });
}

void AdPanel::Close()
{
    if (engine::MediationSdk* sdk = engine::MediationSdk::Find()) sdk->CloseShownAd();
}

void AdPanel::Update()
{
    const engine::MediationSdk* sdk = engine::MediationSdk::Find();
    const engine::ShownAd* ad = sdk ? sdk->Showing() : nullptr;
    if (!ad) {
        // Testing showing_ hides the screen once, on the frame the ad goes away, instead of on
        // every idle frame.
        if (showing_ && screen) screen->SetActive(false);
        showing_ = false;
        return;
    }
    if (!showing_) Open(*ad);
    Follow(*ad);
}

void AdPanel::Open(const engine::ShownAd& ad)
{
    showing_ = true;
    if (screen) screen->SetActive(true);
    // The button may still be active from the previous ad, so each opening hides it until Follow
    // finds that this ad can be closed.
    if (closeButton) closeButton->gameObject()->SetActive(false);
    const bool rewarded = ad.unit == engine::AdUnit::RewardedVideo;
    if (title) title->SetText(rewarded ? "Rewarded video" : "Advertisement");
    engine::Debug::Log(std::string("Ads panel: ") + (rewarded ? "rewarded video" : "interstitial") + " on screen");
}

void AdPanel::Follow(const engine::ShownAd& ad)
{
    const double now = engine::Time::unscaledTimeAsDouble();
    const double left = ad.Remaining(now);
    // Rounding up keeps a running ad from reading 0: 4.2 seconds left shows "5" and 0.3 shows "1",
    // then the text is emptied.
    if (countdown) countdown->SetText(left > 0.0 ? std::to_string(static_cast<int>(std::ceil(left))) : "");
    // The meter fills with the share already played, so 6 of 30 seconds gives 0.2. An ad without a
    // length counts as full, which avoids dividing by zero.
    if (meter) meter->SetFillAmount(ad.length > 0.0 ? static_cast<float>(ad.Elapsed(now) / ad.length) : 1.f);
    if (hint) {
        // An interstitial's hint follows the clock, while a rewarded one follows ad.ended, so the
        // reward is not announced just because the countdown ran out.
        if (ad.unit != engine::AdUnit::RewardedVideo)
            hint->SetText(left > 0.0 ? "The game goes on after the ad" : "Close the ad to go on");
        else
            hint->SetText(ad.ended ? "Reward earned: close to collect it" : "Watch to the end to earn the reward");
    }
    // The activeSelf test lets this run once per opening, so the button's position is not logged
    // on every frame.
    if (closeButton && ad.CanClose(now) && !closeButton->gameObject()->activeSelf()) ShowCloseButton();
}

void AdPanel::ShowCloseButton()
{
    closeButton->gameObject()->SetActive(true);
    // Where the close button is on screen, from the window's top-left corner (for window tests).
    auto* rect = closeButton->GetComponent<engine::RectTransform>();
    auto* picture = closeButton->GetComponent<engine::Image>();
    engine::Canvas* canvas = picture ? picture->canvas() : nullptr;
    // The button is already active by now, so a missing rect or canvas costs only the log line.
    if (!rect || !canvas) return;
    const auto corners = rect->canvasCorners();
    // Corners 0 and 2 are taken as opposite ones, so their average is the button's centre.
    const engine::Vector2 middle = canvas->CanvasToScreen((corners[0] + corners[2]) * 0.5f);
    // Screen y grows upwards, so it is taken from the height: with a height of 1080, a y of 1000
    // is logged as 80.
    engine::Debug::Log("Ads panel: close button at " + std::to_string(static_cast<int>(middle.x)) + "," +
                       std::to_string(static_cast<int>(engine::Screen::height() - middle.y)));
}

/*
 * Runs the tap-along on the music source. Open clears the old taps, starts the click track and
 * sets `running_`; Update then reads the track's time each frame, records taps against it and
 * calls Finish once the end is reached. Finish saves and shows the result but leaves the window
 * open, so Close is still needed to return to the options. `running_` tells whether taps are being
 * collected, `isShow` whether the window is open, and the two can differ.
 */
#include "game/screens/GUICalibration.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/music/SoundController.h"
#include "game/screens/AndroidBackButton.h"
#include "game/screens/GUIMainMenu.h"
#include "game/screens/LocalText.h"
#include "game/screens/ModalAnimation.h"
#include "game/screens/WindowParts.h"
#include <algorithm>
#include <cmath>
#include <cstdio>

void GUICalibration::Awake()
{
    inst = this;
    ModalAnimation::HideAtOnce(FadeWindow);
}

void GUICalibration::OnDestroy()
{
    if (inst == this) inst = nullptr;
}

void GUICalibration::Start()
{
    WindowParts::Bind(btnClose, [this] { Close(); });
}

void GUICalibration::Open()
{
    if (isShow || !SoundController::inst || !SoundController::inst->audioSource) return;
    isShow = true;
    AndroidBackButton::SetState(StateInApplication::calibration);
    ModalAnimation::Show({viewBlock, FadeWindow, MainBox, behind});
    calibration_.Clear();
    // Made once and kept: Update and StopClicks recognise the track by comparing the source's clip
    // with this pointer.
    if (!track_) track_ = OffsetCalibration::MakeClickTrack();
    SoundController::inst->PlayClickTrack(track_);
    running_ = true;
    if (textResult) textResult->SetText("");
    ShowProgress(0.f);
}

void GUICalibration::Close()
{
    if (!isShow) return;
    isShow = false;
    // Must be read before StopClicks clears it. After Finish it is already false, so an ordinary
    // close logs nothing.
    if (running_) engine::Debug::Log("Calibration: left before the end, the offset stays as it was");
    StopClicks();
    AndroidBackButton::SetState(StateInApplication::setting);
    ModalAnimation::Hide({viewBlock, FadeWindow, MainBox, behind});
    // Back to the menu's own music, when it is on.
    if (GUIMainMenu::inst) GUIMainMenu::inst->PlayMusicInMainMenu();
}

void GUICalibration::Update()
{
    if (!running_) return;
    engine::AudioSource* source = SoundController::inst ? SoundController::inst->audioSource : nullptr;
    if (!source || source->clip() != track_) {
        // Something else took the music source: the taps no longer have a clock.
        engine::Debug::LogWarning("Calibration: the click track was stopped, the offset stays as it was");
        running_ = false;
        return;
    }
    // Read once, so that the tap, the meter and the end test of a frame share the same time.
    const float heard = source->time();
    if (Tapped()) calibration_.AddTap(heard);
    ShowProgress(heard);
    if (heard >= kTrackEnd) Finish();
}

bool GUICalibration::Tapped()
{
    // Tested before anyKeyDown, which would otherwise count the back key as a tap. The window
    // itself closes on that key's release, through AndroidBackButton.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) return false; // the back key leaves
    if (engine::Input::anyKeyDown()) return true;
    const auto& touches = engine::Input::touches();
    return std::any_of(touches.begin(), touches.end(),
                       [](const engine::Touch& t) { return t.phase == engine::TouchPhase::Began; });
}

void GUICalibration::ShowProgress(float trackSeconds)
{
    if (textTaps)
        textTaps->SetText(Filled("CalibrationTaps", std::to_string(calibration_.tapCount()) + " / " +
                                                        std::to_string(OffsetCalibration::clicks)));
    // Clamped because the source's time can pass kTrackEnd in the last frame.
    if (meterTrack) meterTrack->SetFillAmount(std::clamp(trackSeconds / kTrackEnd, 0.f, 1.f));
}

void GUICalibration::Finish()
{
    running_ = false;
    StopClicks();
    // Taken before saving: the new offset is worked out from the one that was in force during the
    // taps, and this value is shown again when there were too few.
    const float before = OffsetInForceMs();
    const auto found = calibration_.NewOffsetMs(before);
    if (found) engine::AudioListener::SaveUserOffsetSetting(*found);
    const float shown = found ? *found : before;
    char line[96];
    std::snprintf(line, sizeof line, "Calibration: %s %.1f ms",
                  found ? "offset saved:" : "too few taps, the offset stays", static_cast<double>(shown));
    engine::Debug::Log(line);
    if (textResult)
        textResult->SetText(
            Filled(found ? "CalibrationSaved" : "CalibrationTooFew", std::to_string(std::lround(shown))));
}

void GUICalibration::StopClicks()
{
    running_ = false;
    SoundController* sound = SoundController::inst;
    // Stops the source only while it still holds the click track, so music that has replaced it
    // plays on.
    if (sound && sound->audioSource && sound->audioSource->clip() == track_) sound->audioSource->Stop();
}

float GUICalibration::OffsetInForceMs()
{
    // The device keeps seconds: 0.05 becomes 50 ms.
    return static_cast<float>(engine::AudioListener::device()->userOffset() * 1000.0);
}

// Puts the value in place of the first {0}, or after the text when a translation has no such mark:
// "Taps: {0}" with "3 / 8" gives "Taps: 3 / 8", and plain "Taps" gives "Taps 3 / 8".
std::string GUICalibration::Filled(const std::string& key, const std::string& value)
{
    std::string text = LocalText::Get(key);
    const auto at = text.find("{0}");
    return at == std::string::npos ? text + " " + value : text.replace(at, 3, value);
}

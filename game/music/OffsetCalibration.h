#pragma once

#include "engine/audio/AudioClip.h"

#include <optional>
#include <vector>

// The tap-along that finds the player's audio offset: a click track at a fixed tempo
// plays, the player taps with the beat, and each tap's distance to its nearest click
// is kept. Taps that are plainly not on a beat (more than a third of a beat away, or
// far from the others) are dropped; the median of the rest is how much later than the
// clock the player hears the sound, added to the offset already in force.
class OffsetCalibration {
public:
    static constexpr float beatSeconds = 0.5f; // 120 beats a minute
    static constexpr int clicks = 16;
    static constexpr float firstClick = 1.f;
    // Fewer kept taps than this give no result: the player was not tapping along.
    static constexpr int minTaps = 6;

    // The click track: `clicks` short clicks `beatSeconds` apart from `firstClick` on.
    static engine::AudioClipPtr MakeClickTrack();
    static float ClickTime(int index) { return firstClick + beatSeconds * static_cast<float>(index); }

    // A tap the player made at this position of the click track (its heard clock).
    void AddTap(double trackSeconds);
    void Clear() { taps_.clear(); }
    int tapCount() const { return static_cast<int>(taps_.size()); }
    // The measured lateness in ms (positive: the sound reaches the player after the clock
    // says it plays), or nothing when too few taps were kept.
    std::optional<float> MeasuredMs() const;
    // The new value of the offset setting: the one in force plus the measured lateness.
    std::optional<float> NewOffsetMs(float currentOffsetMs) const;

private:
    std::vector<double> taps_; // each tap's distance to its nearest click, in seconds
};

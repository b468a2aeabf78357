#include "game/music/OffsetCalibration.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kRate = 44100;
// A tap further than this from every click is not a beat the player meant.
constexpr double kFarFromBeat = OffsetCalibration::beatSeconds / 3.0;
// Kept taps lie within this many median absolute deviations of the median (and always
// within 15 ms of it, so a steady player's taps are all kept).
constexpr double kSpread = 3.0;
constexpr double kAlwaysKept = 0.015;

double Median(std::vector<double> values)
{
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1) return *middle;
    const double upper = *middle;
    const double lower = *std::max_element(values.begin(), middle);
    return (lower + upper) / 2.0;
}

} // namespace

engine::AudioClipPtr OffsetCalibration::MakeClickTrack()
{
    const int frames = static_cast<int>((ClickTime(clicks - 1) + 1.f) * kRate);
    std::vector<float> pcm(static_cast<std::size_t>(frames), 0.f);
    const int clickFrames = kRate / 50; // 20 ms
    for (int c = 0; c < clicks; ++c) {
        // The click starts exactly on its sample: the beat is its first frame.
        const auto first = static_cast<std::size_t>(std::lround(ClickTime(c) * kRate));
        for (int i = 0; i < clickFrames && first + static_cast<std::size_t>(i) < pcm.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double tone = std::sin(2.0 * 3.14159265358979 * (c % 4 == 0 ? 1760.0 : 1320.0) * t);
            pcm[first + static_cast<std::size_t>(i)] = static_cast<float>(0.6 * tone * std::exp(-180.0 * t));
        }
    }
    auto clip = engine::AudioClip::Create("CalibrationClicks", frames, 1, kRate);
    clip->SetData(pcm, 0);
    return clip;
}

void OffsetCalibration::AddTap(double trackSeconds)
{
    const double beats = (trackSeconds - firstClick) / beatSeconds;
    const int nearest = std::clamp(static_cast<int>(std::lround(beats)), 0, clicks - 1);
    const double distance = trackSeconds - ClickTime(nearest);
    if (std::fabs(distance) <= kFarFromBeat) taps_.push_back(distance);
}

std::optional<float> OffsetCalibration::MeasuredMs() const
{
    if (static_cast<int>(taps_.size()) < minTaps) return std::nullopt;
    const double median = Median(taps_);
    std::vector<double> deviations;
    for (double tap : taps_) deviations.push_back(std::fabs(tap - median));
    const double limit = std::max(kSpread * Median(deviations), kAlwaysKept);
    std::vector<double> kept;
    for (double tap : taps_)
        if (std::fabs(tap - median) <= limit) kept.push_back(tap);
    if (static_cast<int>(kept.size()) < minTaps) return std::nullopt;
    return static_cast<float>(Median(kept) * 1000.0);
}

std::optional<float> OffsetCalibration::NewOffsetMs(float currentOffsetMs) const
{
    const auto measured = MeasuredMs();
    if (!measured) return std::nullopt;
    return currentOffsetMs + *measured;
}

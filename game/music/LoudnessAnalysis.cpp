/*
 * Finds the loud moments of a clip in two passes: SliceTotals sums absolute sample values slice by
 * slice, then Run keeps the slices that reach a fraction of the loudest total and turns their
 * indexes into seconds. Log lines are collected in the result instead of being written here, and
 * input that cannot be analysed returns early with only the error set.
 */
#include "game/music/LoudnessAnalysis.h"

#include "game/music/LogText.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

void SliceTotals(const std::vector<float>& data, int slice, std::vector<float>& totals)
{
    double sum = 0.0;
    int counter = 0;
    for (float value : data) {
        sum += std::fabs(value);
        // The test comes before the increment: with slice = 3 the first total closes on the fourth
        // value, and the later ones after three each. Values left over at the end, too few to
        // close a slice, are dropped.
        if (counter >= slice) {
            totals.push_back(static_cast<float>(sum));
            sum = 0.0;
            counter = 0;
        }
        ++counter;
    }
}

} // namespace

// At factorSecond = 4 a slice lasts a quarter of a second, so slice 6 starts at 1.5 s.
float LoudnessAnalysis::SliceTime(std::size_t i, float factorSecond) { return static_cast<float>(i) / factorSecond; }

std::string LoudnessAnalysis::BeatListText(const std::vector<float>& beatTimes)
{
    std::string text;
    for (float t : beatTimes) {
        std::string number = LogText::Float(t);
        std::replace(number.begin(), number.end(), ',', '.');
        text += number + "f,\n";
    }
    return text;
}

LoudnessAnalysis LoudnessAnalysis::Run(const engine::AudioClip& clip, float factorSecond, float deltaMaxBeat)
{
    LoudnessAnalysis a;
    const std::vector<float> data = clip.ToFloats();
    const float length = clip.length();
    // Written as a negated comparison so that a NaN factorSecond is refused too.
    if (data.empty() || length <= 0.f || !(factorSecond > 0.f)) {
        a.error = "AudioSyncer: clip '" + clip.name() + "' cannot be analysed (" + std::to_string(data.size()) +
                  " samples, factorSecond " + LogText::Float(factorSecond) + ")";
        return a;
    }
    double total = 0.0;
    for (float v : data) {
        total += std::fabs(v);
    }
    a.logLines.push_back(std::to_string(data.size()) + " " + LogText::Float(length));
    a.logLines.push_back(" d = " + LogText::Float(static_cast<float>(total)));
    // Values per second over slices per second: 882000 values in 10 s at factorSecond 4 give 22050
    // per slice.
    const double perSlice = static_cast<double>(data.size()) / length / factorSecond;
    // A tiny factorSecond could exceed the int range, where the cast would be undefined.
    a.slice = static_cast<int>(std::min(perSlice, static_cast<double>(INT_MAX)));
    a.logLines.push_back("t= " + std::to_string(a.slice));
    SliceTotals(data, a.slice, a.sliceTotals);
    a.logLines.push_back(std::to_string(a.sliceTotals.size()));
    if (!a.sliceTotals.empty()) {
        a.max = *std::max_element(a.sliceTotals.begin(), a.sliceTotals.end());
    }
    a.logLines.push_back("max = " + LogText::Float(a.max));
    for (std::size_t i = 0; i < a.sliceTotals.size(); ++i) {
        if (a.sliceTotals[i] >= a.max * deltaMaxBeat) {
            a.beatTimes.push_back(SliceTime(i, factorSecond));
        }
    }
    a.logLines.push_back(BeatListText(a.beatTimes));
    a.logLines.push_back("кол битов = " + std::to_string(a.beatTimes.size()));
    return a;
}

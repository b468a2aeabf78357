/*
 * Turns the loudness figures of a clip into a row of bar objects. GetSamples removes the old bars,
 * runs LoudnessAnalysis, logs its lines and has MakeBar build one bar per slice. listGo keeps what
 * was built, so that Clear can find it on the next pass.
 */
#include "game/music/AudioSyncer.h"

#include "game/music/LogText.h"
#include "game/music/LoudnessAnalysis.h"

#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

void AudioSyncer::Awake() { inst = this; }

void AudioSyncer::OnDestroy()
{
    if (inst == this) {
        inst = nullptr;
    }
}

void AudioSyncer::GetSamples()
{
    Clear();
    if (!audioClip) {
        engine::Debug::LogError("AudioSyncer: no audio clip to analyse");
        return;
    }
    const LoudnessAnalysis analysis = LoudnessAnalysis::Run(*audioClip, factorSecond, deltaMaxBeat);
    if (!analysis.error.empty()) {
        engine::Debug::LogError(analysis.error);
        return;
    }
    for (const std::string& line : analysis.logLines) {
        engine::Debug::Log(line);
    }
    for (std::size_t bar = 0; bar < analysis.sliceTotals.size(); ++bar) {
        MakeBar(bar, analysis.sliceTotals[bar]);
    }
}

void AudioSyncer::MakeBar(std::size_t index, float total)
{
    if (!oneCell) {
        return;
    }
    engine::GameObject* bar = engine::Instantiate(oneCell, parent);
    if (bar == nullptr) {
        return;
    }
    // Bars are placed 0.5 apart and scaled to 0.5 in width. With the default factorScale, a total
    // of 30000 gives a height scale of 3.
    bar->transform()->SetLocalPosition(engine::Vector3{static_cast<float>(index) * 0.5f, 0.f, 0.f});
    bar->transform()->SetLocalScale(engine::Vector3{0.5f, total * factorScale, 1.f});
    if (auto* label = bar->GetComponentInChildren<engine::Text>(true)) {
        label->SetText(LogText::Float(LoudnessAnalysis::SliceTime(index, factorSecond)));
    }
    listGo.emplace_back(bar);
}

void AudioSyncer::Clear()
{
    for (auto& go : listGo) {
        if (go) {
            // Removed at once, so the old bars are gone before GetSamples builds new ones in the
            // same call.
            engine::Object::DestroyImmediate(go.get());
        }
    }
    listGo.clear();
}

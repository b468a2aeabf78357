#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// A content tool run by hand: draws a song's loudness as bars (one per slice of
// 1 / factorSecond seconds) and logs the start times of the loudest slices as a
// list of float literals ready to paste.
class AudioSyncer : public engine::MonoBehaviour {
public:
    static inline AudioSyncer* inst = nullptr;

    float factorScale = 0.0001f;
    float factorSecond = 4.f;
    float deltaMaxBeat = 0.8f;
    engine::AudioClipPtr audioClip;
    engine::Transform* parent = nullptr;
    engine::Prefab oneCell;
    std::vector<engine::Ref<engine::GameObject>> listGo;

    void Awake() override;
    void OnDestroy() override;

    void GetSamples();
    void Clear();
    void Resets() { }

private:
    void MakeBar(std::size_t index, float total);
};

#pragma once
#include "engine/render/Sprite.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/tween/Sequence.h"
#include <memory>

namespace engine {
class Image;
}

// One small arrow of the start window: it flies outwards from the centre, fades in
// and out and goes back to its pool.
class LittleArrowStartModal : public engine::MonoBehaviour {
public:
    engine::Image* img = nullptr;
    bool isLeft = true;
    // The interface draws pictures unrotated, so the right arrow has a picture of its own.
    std::shared_ptr<const engine::Sprite> pictureLeft, pictureRight;

    // Flies `distance` outwards over `speed` seconds after starting `startOffset` to the side.
    void Setup(float startOffset, float distance, float speed, float timeFlash);
    // Stops the flight and the timed fade-out (the window fades the arrow itself).
    void StopSequences();
    void ReturnToPool();

    void OnEnable() override;
    void OnDisable() override;

    const engine::Sequence& flight() const { return seq; }

private:
    engine::Sequence seq;
    engine::Sequence fadeOut_;
};

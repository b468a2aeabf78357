/*
 * Declares a scene component reachable through a static pointer, holding two sprite renderers and
 * a reference for the current one. FadeTo is static because the renderer, the target alpha and the
 * time all come in as arguments.
 */
#pragma once
#include <memory>

#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine

// Cross-fades the backdrop between two stacked sprite renderers when the theme changes.
class BackgroundController : public engine::MonoBehaviour {
public:
    static inline BackgroundController* inst = nullptr;

    engine::Ref<engine::SpriteRenderer> img1;
    engine::Ref<engine::SpriteRenderer> img2;
    engine::Ref<engine::SpriteRenderer> currentImg;

    void SetBackground(std::shared_ptr<const engine::Sprite> picture, float time);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void FadeTo(engine::SpriteRenderer& renderer, float alpha, float time);
};

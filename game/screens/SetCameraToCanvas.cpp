/*
 * Switches the canvas to camera space at start and gives it the main camera; without a canvas it
 * does nothing.
 */
#include "game/screens/SetCameraToCanvas.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

void SetCameraToCanvas::Start()
{
    auto* canvas = gameObject()->GetComponent<engine::Canvas>();
    if (!canvas) return;
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(engine::Camera::main());
}

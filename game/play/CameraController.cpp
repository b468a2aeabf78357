/*
 * Computes the field of view in Awake and again when the screen width changes, applies it to both
 * cameras and then invokes the event with it.
 */
#include "game/play/CameraController.h"
#include "engine/render/Screen.h"
#include "engine/scene/Mathf.h"
#include "game/core/GP.h"
#include <cmath>

namespace {
constexpr float kNarrowestKeptAspect = 0.5624495f;
constexpr float kWideningRange = -0.22404f;
constexpr float kMostWidening = 24.f;
} // namespace

float CameraController::FieldOfViewFor(float defaultFieldOfView, float aspect)
{
    // Both differences are negative on narrow screens, so t grows as the aspect shrinks: 0.45
    // gives about 0.50, turning 60 into about 72.05.
    float t = engine::Mathf::Clamp01((aspect - kNarrowestKeptAspect) / kWideningRange);
    return defaultFieldOfView + kMostWidening * t;
}

void CameraController::Awake()
{
    inst = this;
    if (!CameraMain) CameraMain = engine::Camera::main();
    // Read before SetCameraSize alters the camera; later results start from this value, so
    // widening never adds up.
    if (CameraMain) default_ = CameraMain->fieldOfView();
    oldWidthScreen = static_cast<float>(engine::Screen::width());
    SetCameraSize();
}

void CameraController::Update()
{
    auto width = static_cast<float>(engine::Screen::width());
    if (std::fabs(width - oldWidthScreen) <= GP::floatZero) return;
    oldWidthScreen = width;
    SetCameraSize();
}

void CameraController::OnDestroy()
{
    if (inst == this) inst = nullptr;
}

void CameraController::SetCameraSize()
{
    if (!CameraMain) return;
    fieldOfView_ = FieldOfViewFor(default_, CameraMain->aspect());
    CameraMain->SetFieldOfView(fieldOfView_);
    if (CameraFront) CameraFront->SetFieldOfView(fieldOfView_);
    actionFieldOfView.Invoke(fieldOfView_);
}

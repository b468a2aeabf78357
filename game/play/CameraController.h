#pragma once
#include "engine/event/Event.h"
#include "engine/render/Camera.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"

// Widens the field of view on screens narrower than 9:16 so the play field fits,
// and announces every change.
class CameraController : public engine::MonoBehaviour {
public:
    static inline CameraController* inst = nullptr;

    // Both get the same field of view; an unset main camera is the scene's main camera.
    engine::Ref<engine::Camera> CameraMain;
    engine::Ref<engine::Camera> CameraFront;
    engine::Event<float> actionFieldOfView;

    float GetCameraSize() const { return fieldOfView_; }
    float defaultFieldOfView() const { return default_; }

    // The field of view for a screen of that aspect (width / height).
    static float FieldOfViewFor(float defaultFieldOfView, float aspect);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetCameraSize();

    float default_ = 60.f;
    float fieldOfView_ = 60.f;
    float oldWidthScreen = 0.f;
};

#pragma once
#include "engine/scene/MonoBehaviour.h"

// Starts the install-attribution service at launch and reports the launch to it.
class AttributionService : public engine::MonoBehaviour {
public:
    // The registered service; logs an error and gives null when there is none.
    static AttributionService* Instance();

    void Init();

    void Awake() override;
    void OnDestroy() override;

private:
    static inline AttributionService* instance_ = nullptr;
};

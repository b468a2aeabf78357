/*
 * Declares the receiver of the plug-in's event texts, together with the texts themselves as named
 * constants. The manager and the Android provider compare incoming texts with these constants, so
 * a changed spelling here changes what both of them recognise. Subscription follows enabling and
 * disabling, while the instance pointer follows Awake and OnDestroy.
 */
#pragma once
#include "engine/scene/MonoBehaviour.h"
#include <string>

namespace Quorvex::CrossPromotion {

// Where the house-ads plug-in's event texts arrive: each goes to the house-ads manager and
// then to the plug-in's provider.
class InHouseEventCallback : public engine::MonoBehaviour {
public:
    // A plain pointer that owns nothing. The manager tests it before creating a component, so it
    // must not outlive the object it points to.
    static inline InHouseEventCallback* instance = nullptr;

    static inline const std::string Cpro_init_fail = "Cpro_init_fail";
    static inline const std::string Cpro_loaded = "Cpro_loaded";
    static inline const std::string Cpro_error = "Cpro_error";
    static inline const std::string Cpro_Request = "Cpro_Request";
    static inline const std::string fullads_init = "fullads_init";
    static inline const std::string fullads_show = "fullads_show";
    static inline const std::string fullads_click = "fullads_click";
    static inline const std::string fullads_close = "fullads_close";
    static inline const std::string fullads_end = "fullads_end";
    // Looked for as part of a longer text, unlike the init, close and end texts, which must match
    // whole.
    static inline const std::string fullads_error = "fullads_error";
    static inline const std::string videoads_init = "videoads_init";
    static inline const std::string videoads_show = "videoads_show";
    static inline const std::string videoads_click = "videoads_click";
    static inline const std::string videoads_close = "videoads_close";
    static inline const std::string videoads_end = "videoads_end";
    static inline const std::string videoads_error = "videoads_error";
    static inline const std::string bannerads_show = "bannerads_show";
    static inline const std::string bannerads_click = "bannerads_click";
    static inline const std::string bannerads_close = "bannerads_close";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnEventText(const std::string& eventData);
};

} // namespace Quorvex::CrossPromotion

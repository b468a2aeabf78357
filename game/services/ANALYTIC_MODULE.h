/*
 * Numbers the choices one by one; they are not bit flags: 5 is ENGINE_CLOUD, not ENGINE combined
 * with SOCIAL.
 */
#pragma once
#include <cstdint>

// Which analytics services receive an event.
enum class ANALYTIC_MODULE : std::int32_t {
    ALL = 0,
    ENGINE = 1,
    CLOUD = 2,
    ATTRIBUTION = 3,
    SOCIAL = 4,
    ENGINE_CLOUD = 5,
    ENGINE_ATTRIBUTION = 6,
    ENGINE_SOCIAL = 7,
    ENGINE_CLOUD_ATTRIBUTION = 8,
    ENGINE_ATTRIBUTION_SOCIAL = 9,
    ENGINE_SOCIAL_CLOUD = 10,
    ALL_EXCLUDE_ATTRIBUTION = 11,
};

/*
 * Loads whatever parses as JSON, without exceptions, into the physics settings, then resets them
 * so that no input colours the next.
 */
#include "engine/physics/Physics.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/FuzzTarget.h"

#include <nlohmann/json.hpp>

ZS_FUZZ_TARGET(PhysicsSettings)
{
    const auto settings = nlohmann::json::parse(zs_fuzz::QuietText(data, size), nullptr, false);
    if (!settings.is_discarded()) engine::Physics::LoadSettings(settings);
    engine::Physics::ResetSettings();
    return 0;
}

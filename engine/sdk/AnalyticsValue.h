#pragma once
#include <cstdint>
#include <string>
#include <variant>

namespace engine {

// One parameter or property value as the game hands it to an analytics service.
using AnalyticsValue = std::variant<bool, std::int32_t, std::int64_t, float, double, std::string>;

// The value as the game's texts show it: "True"/"False", whole numbers plainly,
// floats in their shortest round-trip form.
std::string AnalyticsText(const AnalyticsValue& value);

} // namespace engine

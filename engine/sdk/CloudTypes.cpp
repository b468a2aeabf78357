/*
 * Converts dependency answers to and from their names, and reads configuration text as a number or
 * truth value without ever throwing on bad text.
 */
#include "engine/sdk/CloudTypes.h"
#include <array>
#include <cstdlib>

namespace engine {

namespace {
// Indexed by the enum's numeric value, so the names must stay in the order in which
// DependencyStatus declares them.
constexpr std::array<const char*, 8> kStatusNames{"Available",
                                                  "UnavailableDisabled",
                                                  "UnavailableInvalid",
                                                  "UnavailableMissing",
                                                  "UnavailablePermission",
                                                  "UnavailableUpdating",
                                                  "UnavailableUpdaterequired",
                                                  "UnavailableOther"};
} // namespace

const char* DependencyStatusName(DependencyStatus status) { return kStatusNames[static_cast<std::size_t>(status)]; }

// Names match exactly, including case: "available" is unknown and so gives UnavailableOther.
DependencyStatus DependencyStatusFromName(const std::string& name)
{
    for (std::size_t i = 0; i < kStatusNames.size(); ++i)
        if (name == kStatusNames[i]) return static_cast<DependencyStatus>(i);
    return DependencyStatus::UnavailableOther;
}

// Reads the leading number and ignores the rest: "12abc" gives 12, "abc" and empty text give 0,
// and values out of range are clamped.
std::int64_t ConfigValue::LongValue() const { return std::strtoll(text.c_str(), nullptr, 10); }

double ConfigValue::DoubleValue() const { return std::strtod(text.c_str(), nullptr); }

bool ConfigValue::BooleanValue() const { return text == "true" || text == "True" || text == "1"; }

} // namespace engine

#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

// Numbers read from content and stored data must fit the field they go to: a value out
// of range, not finite, or a fraction where a whole number belongs is refused with an
// error naming the field, never converted into whatever the cast happens to give.
namespace JsonNumber {

template <typename T, typename Json> T Read(const Json& value, const std::string& field)
{
    static_assert(std::is_arithmetic_v<T>);
    if (!value.is_number()) throw nlohmann::json::type_error::create(302, "\"" + field + "\" is not a number", &value);
    const auto number = value.template get<double>();
    bool fits = std::isfinite(number);
    if constexpr (std::is_integral_v<T>) {
        fits = fits && number == std::floor(number) && number >= static_cast<double>(std::numeric_limits<T>::min()) &&
               number < static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
        if (fits && value.is_number_integer()) return value.template get<T>();
    } else {
        fits = fits && std::fabs(number) <= static_cast<double>(std::numeric_limits<T>::max());
    }
    if (!fits) {
        std::string shown = value.dump();
        if (shown.size() > 40) shown = shown.substr(0, 40) + "...";
        throw nlohmann::json::out_of_range::create(406, "\"" + field + "\": " + shown + " does not fit the field",
                                                   &value);
    }
    return static_cast<T>(number);
}

// The member `key` into `out` when it is there; a bad number throws as Read does.
template <typename T, typename Json> void ReadMember(const Json& object, const char* key, T& out)
{
    const auto found = object.find(key);
    if (found != object.end()) out = Read<T>(*found, key);
}

} // namespace JsonNumber

#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

// JSON value of the timing file: keys keep their insertion order and numbers
// are 32-bit floats, so note times are written in their shortest exact form.
using TimingJson =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

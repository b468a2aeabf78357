/*
 * Turns an analytics value into text by dispatching on the type the variant holds at run time.
 */
#include "engine/sdk/AnalyticsValue.h"
#include <charconv>

namespace engine {

namespace {
template <typename T> std::string Shortest(T value)
{
    char buffer[64];
    // With no format given, to_chars writes the fewest digits that read back to the same T, so the
    // float 0.1f gives "0.1" and not the longer digits of its double value. It adds no terminator,
    // hence the end pointer.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
} // namespace

std::string AnalyticsText(const AnalyticsValue& value)
{
    struct Visitor {
        std::string operator()(bool b) const { return b ? "True" : "False"; }
        std::string operator()(std::int32_t v) const { return std::to_string(v); }
        std::string operator()(std::int64_t v) const { return std::to_string(v); }
        std::string operator()(float v) const { return Shortest(v); }
        std::string operator()(double v) const { return Shortest(v); }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{}, value);
}

} // namespace engine

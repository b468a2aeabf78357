#pragma once
#include "engine/sdk/AnalyticsValue.h"
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// An event's parameters, kept in the order they were first set (services see them
// in that order). Setting a key again replaces its value in place.
class ParamMap {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    ParamMap() = default;
    ParamMap(std::initializer_list<Entry> entries);

    void Set(const std::string& key, AnalyticsValue value);
    const AnalyticsValue* Find(const std::string& key) const;
    void Clear() { entries_.clear(); }
    void Reserve(std::size_t n) { entries_.reserve(n); }

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

// The parameters as a JSON object in their order, numbers and flags as JSON values.
nlohmann::ordered_json ParamsJson(const ParamMap& params);

} // namespace engine

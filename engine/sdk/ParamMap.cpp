/*
 * Stores parameters in a flat vector searched from the front, so a key appears once and keeps its
 * first position; each Set and Find costs a walk over the entries.
 */
#include "engine/sdk/ParamMap.h"

namespace engine {

ParamMap::ParamMap(std::initializer_list<Entry> entries)
{
    // Going through Set merges repeated keys: a=1, b=2, a=3 becomes a=3, b=2.
    for (const auto& [key, value] : entries) Set(key, value);
}

void ParamMap::Set(const std::string& key, AnalyticsValue value)
{
    for (auto& entry : entries_) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(key, std::move(value));
}

const AnalyticsValue* ParamMap::Find(const std::string& key) const
{
    // The pointer leads into the vector, so a later Set of a new key or a Clear can invalidate it.
    for (const auto& entry : entries_)
        if (entry.first == key) return &entry.second;
    return nullptr;
}

nlohmann::ordered_json ParamsJson(const ParamMap& params)
{
    // Starting from an object makes an empty map come out as {} and not null.
    auto out = nlohmann::ordered_json::object();
    // A named pair, not a structured binding: clang 14 (the fuzz build) cannot capture those.
    for (const auto& param : params) std::visit([&out, &param](const auto& v) { out[param.first] = v; }, param.second);
    return out;
}

} // namespace engine

#pragma once
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// Where the local analytics services put what they are sent: one JSON line per event or
// user property in "analytics.jsonl" in the data folder, with the service, the kind, the
// name, the parameters, a running number and the time. Safe to call from any thread.
class AnalyticsSink {
public:
    static AnalyticsSink& Instance();

    void Write(const std::string& service, const std::string& kind, const std::string& name,
               const nlohmann::ordered_json& params);
    std::string FilePath() const;
    // Where the lines of the next Write go (the data folder by default); tests point it elsewhere.
    void SetFolder(std::string folder);
    long long linesWritten() const;

private:
    AnalyticsSink() = default;
    std::string Folder() const;

    mutable std::mutex mutex_;
    std::string folder_;
    long long sequence_ = 0;
};

} // namespace engine

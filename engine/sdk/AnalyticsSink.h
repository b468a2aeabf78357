#pragma once
#include "engine/sdk/AnalyticsCollector.h"
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// Where the local analytics services put what they are sent: one JSON line per event or
// user property in "analytics.jsonl" in the data folder, with the service, the kind, the
// name, the parameters, a running number and the time. When a collector address is set
// (ZS_ANALYTICS_COLLECTOR, or SetCollector) the lines are also sent there in batches.
// Safe to call from any thread.
class AnalyticsSink {
public:
    static AnalyticsSink& Instance();

    void Write(const std::string& service, const std::string& kind, const std::string& name,
               const nlohmann::ordered_json& params);
    std::string FilePath() const;
    // Where the lines of the next Write go (the data folder by default); tests point it elsewhere.
    void SetFolder(std::string folder);
    long long linesWritten() const;
    // Null sends nothing anywhere but the file.
    void SetCollector(std::unique_ptr<AnalyticsCollector> collector);

private:
    AnalyticsSink() = default;
    std::string Folder() const;

    mutable std::mutex mutex_;
    void StartCollectorFromEnvironment();

    std::string folder_;
    long long sequence_ = 0;
    bool collectorChecked_ = false;
    std::unique_ptr<AnalyticsCollector> collector_;
};

} // namespace engine

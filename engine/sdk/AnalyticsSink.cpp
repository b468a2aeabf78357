/*
 * Turns events into numbered JSON lines, appends them to a local file and passes the same text to
 * a collector if there is one. One mutex covers the numbering, the folder and the collector, so
 * lines reach file and queue in number order. The environment is consulted at the first Write,
 * unless SetCollector came earlier.
 */
#include "engine/sdk/AnalyticsSink.h"
#include "engine/log/Debug.h"
#include "engine/log/Secrets.h"
#include "engine/storage/Application.h"
#include <chrono>
#include <cstdlib>
#include <fstream>

namespace engine {

namespace {
constexpr const char* kFileName = "analytics.jsonl";

double WallSeconds()
{
    using namespace std::chrono;
    return duration_cast<duration<double>>(system_clock::now().time_since_epoch()).count();
}
} // namespace

AnalyticsSink& AnalyticsSink::Instance()
{
    static AnalyticsSink sink;
    return sink;
}

void AnalyticsSink::SetFolder(std::string folder)
{
    std::lock_guard<std::mutex> lock(mutex_);
    folder_ = std::move(folder);
}

// Takes no lock itself: callers hold mutex_, which is not recursive.
std::string AnalyticsSink::Folder() const { return folder_.empty() ? Application::persistentDataPath() : folder_; }

std::string AnalyticsSink::FilePath() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return Folder() + "/" + kFileName;
}

void AnalyticsSink::SetCollector(std::unique_ptr<AnalyticsCollector> collector)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Marks the choice as made even for null, so the environment cannot bring a collector back.
    collectorChecked_ = true;
    // Replacing a collector destroys the old one, which waits for its last sends while the lock is
    // held; writers wait too.
    collector_ = std::move(collector);
}

void AnalyticsSink::StartCollectorFromEnvironment()
{
    collectorChecked_ = true;
    const char* url = std::getenv("ZS_ANALYTICS_COLLECTOR");
    // An unset and an empty variable both mean no collector.
    if (!url || !*url) return;
    AnalyticsCollector::Settings settings;
    settings.url = url;
    collector_ = std::make_unique<AnalyticsCollector>(settings);
}

long long AnalyticsSink::linesWritten() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return sequence_;
}

void AnalyticsSink::Write(const std::string& service, const std::string& kind, const std::string& name,
                          const nlohmann::ordered_json& params)
{
    std::lock_guard<std::mutex> lock(mutex_);
    nlohmann::ordered_json line{{"seq", ++sequence_}, {"time", WallSeconds()}, {"service", service},
                                {"kind", kind},       {"name", name},          {"params", params}};
    const std::string path = Folder() + "/" + kFileName;
    // Masked once, before the text goes to either destination.
    const std::string text = Secrets::Mask(line.dump());
    std::ofstream out(path, std::ios::app);
    out << text << '\n';
    if (!collectorChecked_) StartCollectorFromEnvironment();
    if (collector_) collector_->Enqueue(text);
    out.flush();
    // Tested after the flush, because a failed write of buffered text may not show before it.
    if (!out) Debug::LogError("Analytics: cannot write " + path);
}

} // namespace engine

#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace engine {

// What the cloud services' dependency check can answer.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther
};
const char* DependencyStatusName(DependencyStatus status);
DependencyStatus DependencyStatusFromName(const std::string& name);

// One parameter of a cloud analytics event: whole number, floating number or text.
struct CloudParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

// How an asynchronous cloud task ended.
enum class TaskOutcome { Completed, Canceled, Faulted };

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { None, Throttled, Error };
// Where the values of the last good fetch came from.
enum class FetchSource { None, Network, Cache };

struct RemoteFetchInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
    FetchSource source = FetchSource::None;
    double fetchTime = 0.0; // seconds since the epoch
    double throttledEndTime = 0.0; // seconds since the epoch
};

// A remote-configuration value as text, read in the type the caller asks for.
struct ConfigValue {
    std::string text;
    bool found = false;

    std::int64_t LongValue() const;
    double DoubleValue() const;
    bool BooleanValue() const;
    const std::string& StringValue() const { return text; }
};

// A push message as the messaging module hands it over.
struct CloudMessage {
    std::string from;
    std::string link;
    bool hasNotification = false;
    std::string title;
    std::string body;
    std::map<std::string, std::string> data;
};

} // namespace engine

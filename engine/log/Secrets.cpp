/*
 * Holds one process-wide list of values, guarded by a mutex, and replaces their occurrences in a
 * text with a fixed mask. A text is masked only against what is registered at that moment, so a
 * value must be registered before anything containing it is logged.
 */
#include "engine/log/Secrets.h"
#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace engine {

namespace {
constexpr std::size_t kShortest = 4;
constexpr const char* kMask = "***";

// A function-local static is built on first use, so values can be registered even while other
// globals are being initialized.
std::mutex& Lock()
{
    static std::mutex mutex;
    return mutex;
}
std::vector<std::string>& Kept()
{
    static std::vector<std::string> values;
    return values;
}
} // namespace

void Secrets::Register(const std::string& value)
{
    if (value.size() < kShortest) return;
    std::lock_guard<std::mutex> lock(Lock());
    auto& kept = Kept();
    if (std::find(kept.begin(), kept.end(), value) == kept.end()) kept.push_back(value);
}

std::string Secrets::Mask(std::string text)
{
    std::lock_guard<std::mutex> lock(Lock());
    for (const auto& secret : Kept()) {
        // The 3 is the length of kMask, so the two must change together. With "abcd" kept,
        // "k=abcd;" becomes "k=***;" and the search goes on at the semicolon.
        for (auto at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3))
            text.replace(at, secret.size(), kMask);
    }
    return text;
}

std::vector<std::string> Secrets::All()
{
    std::lock_guard<std::mutex> lock(Lock());
    return Kept();
}

void Secrets::Clear()
{
    std::lock_guard<std::mutex> lock(Lock());
    Kept().clear();
}

std::string Secrets::FromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    if (!value) return {};
    Register(value);
    return value;
}

const std::vector<const char*>& Secrets::EnvironmentNames()
{
    static const std::vector<const char*> names{"ZS_MEDIATION_KEY", "ZS_MEDIATION_IOS_KEY", "ZS_ATTRIBUTION_DEV_KEY",
                                                "ZS_HOUSE_ADS_SECRET", "ZS_HOUSE_ADS_ANDROID_SECRET", "ZS_HOUSE_ADS_IOS_SECRET"};
    return names;
}

void Secrets::RegisterEnvironment()
{
    for (const char* name : EnvironmentNames()) FromEnvironment(name);
}

} // namespace engine

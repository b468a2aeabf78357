#pragma once
#include "engine/sdk/DelayedAnswers.h"
#include "engine/sdk/HouseAdsPlugin.h"
#include <string>
#include <vector>

namespace engine {

// The house-ads plug-in played locally: once started with a secret it shows its promotions
// (each "show" text, then after `adSeconds` the "end" and "close" texts), and answers
// "<kind>_error" with a reason when it cannot. It keeps the calls it got (arguments of
// ActiveHostApp and InitialAds only as their lengths: they carry secrets).
class SimulatedHouseAdsPlugin : public HouseAdsPlugin {
public:
    static constexpr const char* kClassName = "com.quorvex.inhouseads2.InHouseAdsPlugin";

    double adSeconds = 3.0;
    bool fill = true; // false: every show answers with an error

    int CallStatic(const std::string& className, const std::string& method, const std::string& argument) override;

    const std::vector<std::string>& calls() const { return calls_; }
    const std::string& hostParams() const { return hostParams_; }
    bool started() const { return started_; }

private:
    void Show(const std::string& kind);

    DelayedAnswers answers_;
    std::vector<std::string> calls_;
    std::string hostParams_;
    std::string adsId_;
    bool started_ = false;
};

} // namespace engine

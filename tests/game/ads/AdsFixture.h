/*
 * Sets up an ad manager with a fake provider and keeps a text log of its events, which the ad
 * tests then query with Count. Tests raise notifications on the provider and let time pass with
 * Seconds.
 */
#pragma once
#include "FakeAdsProvider.h"
#include "engine/scene/GameObject.h"
#include "game/ads/AdHelper.h"
#include "support/EngineFixture.h"
#include <string>
#include <vector>

// The ad manager over a provider the test drives, with every ad event and callback recorded.
class AdsFixture : public EngineFixture {
protected:
    using TestAdHelper = FakeAdHelper;

    void SetUp() override
    {
        EngineFixture::SetUp();
        ads = engine::GameObject::Create("AdHelper")->AddComponent<TestAdHelper>();
        // Attached before Initialize so that events raised during the start are recorded too.
        ads->onAdEvent.Add(this, "record", [this](const std::string& name, const Quorvex::Utils::AdEventParams* p) {
            events.push_back(name);
            if (p)
                for (auto& [key, value] : *p) events.back() += " " + key + "=" + value;
        });
        ads->Initialize("key", nullptr);
        // The fake exists only once Initialize has created it.
        provider = ads->fake;
    }

    int Count(const std::string& event) const
    {
        int n = 0;
        for (auto& e : events)
            if (e == event || e.rfind(event + " ", 0) == 0) ++n;
        return n;
    }
    // Runs frames for `seconds` of game time.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    TestAdHelper* ads = nullptr;
    FakeAdsProvider* provider = nullptr;
    std::vector<std::string> events;
    int watched = 0;
    int failed = 0;
};

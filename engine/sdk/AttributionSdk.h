#pragma once
#include <map>
#include <memory>
#include <string>

namespace engine {

// The install-attribution service: started with a developer key and the app's id, it
// reports the launch and takes rich events (name plus text values).
class AttributionSdk {
public:
    virtual ~AttributionSdk() = default;
    // A LocalAttributionSdk unless a test installed another one.
    static AttributionSdk& Get();
    static void Install(std::unique_ptr<AttributionSdk> sdk);

    virtual void InitSdk(const std::string& devKey, const std::string& appId) = 0;
    virtual void StartSdk(const std::string& devKey) = 0;
    // The answer goes to the named receiver; the game does not act on it.
    virtual void LoadConversionData(const std::string& receiver) = 0;
    virtual void TrackAppLaunch() = 0;
    // Throws std::runtime_error when the service is not started.
    virtual void TrackRichEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
};

// Kept on the device: starts, launches and events go to the analytics file as service
// "attribution"; the developer key is kept but never written anywhere.
class LocalAttributionSdk : public AttributionSdk {
public:
    void InitSdk(const std::string& devKey, const std::string& appId) override;
    void StartSdk(const std::string& devKey) override;
    void LoadConversionData(const std::string& receiver) override;
    void TrackAppLaunch() override;
    void TrackRichEvent(const std::string& name, const std::map<std::string, std::string>& values) override;

    bool started() const { return started_; }
    const std::string& appId() const { return appId_; }

private:
    std::string devKey_;
    std::string appId_;
    bool started_ = false;
};

} // namespace engine

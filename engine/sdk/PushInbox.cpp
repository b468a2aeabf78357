/*
 * Delivers push messages from files in a folder. Enable adds a frame hook that calls Poll; the
 * first enabled Poll hands on a device token, then each Poll parses the waiting files, renames
 * them and passes the messages to onMessage. The handlers should be set before the first Poll,
 * because a token made without onToken is not offered again.
 */
#include "engine/sdk/PushInbox.h"
#include "engine/Engine.h"
#include "engine/log/Debug.h"
#include "engine/log/Secrets.h"
#include "engine/storage/Application.h"
#include "engine/storage/File.h"
#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {
std::string NewToken()
{
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string token;
    for (int i = 0; i < 32; ++i) token += "0123456789abcdef"[digit(device)];
    return token;
}

std::string Field(const nlohmann::json& object, const char* key)
{
    // A field that is missing or not a string reads as empty, so one odd field does not reject the
    // message.
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}
} // namespace

PushInbox::PushInbox() : alive_(std::make_shared<bool>(true)) { }

std::string PushInbox::Folder() const { return Application::persistentDataPath() + "/inbox"; }

void PushInbox::Enable()
{
    enabled_ = true;
    // The hook's lambda owns the token and hook_ only watches it. While the engine holds the hook,
    // another Enable adds nothing; once the hook is gone, Enable can add a new one.
    if (!hook_.expired() || !Engine::Exists()) return;
    auto token = std::make_shared<bool>(true);
    hook_ = token;
    std::weak_ptr<bool> alive = alive_;
    // The hook can outlive this inbox. alive_ expires with the inbox, so the check keeps the
    // lambda from using a dead this.
    Engine::Current().AddFrameHook(FramePhase::Input, [this, alive, token](float) {
        if (!alive.expired()) Poll();
    });
}

void PushInbox::HandOnToken()
{
    // Set before the handler runs, so a handler that calls Poll does not cause a second token.
    tokenSent_ = true;
    const std::string token = NewToken();
    Secrets::Register(token); // a device token is as private as a key
    if (onToken) onToken(token);
}

std::optional<CloudMessage> PushInbox::Parse(const std::string& text)
{
    // With exceptions off, bad text gives a discarded value, which is not an object and is turned
    // away by the next line.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    CloudMessage message;
    message.from = Field(json, "from");
    message.link = Field(json, "link");
    if (auto note = json.find("notification"); note != json.end() && note->is_object()) {
        message.hasNotification = true;
        message.title = Field(*note, "title");
        message.body = Field(*note, "body");
    }
    if (auto data = json.find("data"); data != json.end() && data->is_object())
        for (const auto& [key, value] : data->items())
            message.data[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return message;
}

void PushInbox::Poll()
{
    if (!enabled_) return;
    if (!tokenSent_) HandOnToken();
    std::error_code error;
    if (!fs::is_directory(Folder(), error)) return;
    // The paths are collected first because renaming files during the directory walk could upset
    // it.
    std::vector<fs::path> waiting;
    for (const auto& entry : fs::directory_iterator(Folder(), error))
        if (entry.is_regular_file() && entry.path().extension() == ".json") waiting.push_back(entry.path());
    // Directory order is unspecified; sorting makes delivery follow the names as text, so
    // "10.json" comes before "2.json".
    std::sort(waiting.begin(), waiting.end());
    for (const auto& path : waiting) {
        auto text = File::ReadAllText(path.string());
        auto message = text ? Parse(*text) : std::nullopt;
        fs::path done = path;
        done.replace_extension(message ? ".read" : ".bad");
        // The rename comes before the handler, so a handler that throws does not get the same file
        // again in the next frame.
        fs::rename(path, done, error);
        if (!message) {
            Debug::LogWarning("Push inbox: " + path.filename().string() + " is not a message and was put aside");
            continue;
        }
        if (onMessage) onMessage(*message);
    }
}

} // namespace engine

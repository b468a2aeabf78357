/*
 * Keeps reminders in a JSON file in the data folder and shows them through a desktop notifier
 * program, or in the log when that cannot be used. The file is the only state: each change
 * rewrites it whole, and SendCustom and FireNext first read the list back. List returns the
 * entries by due time, which is what lets FireNext take the first one.
 */
#include "engine/sdk/LocalNotifications.h"
#include "engine/log/Debug.h"
#include "engine/storage/Application.h"
#include "engine/storage/File.h"
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>

// POSIX leaves this declaration to the program; it is handed to the notifier so that the child
// gets the same environment.
extern char** environ;

namespace engine {

namespace {
constexpr const char* kNotifier = "notify-send";

std::unique_ptr<LocalNotifications>& Slot()
{
    static std::unique_ptr<LocalNotifications> service;
    return service;
}

// Seconds since the epoch on the system clock. A steady clock would not do, as due times are
// stored in a file and must still mean the same in a later run.
double Now()
{
    using namespace std::chrono;
    return duration_cast<duration<double>>(system_clock::now().time_since_epoch()).count();
}

// The due time is stored beside the delay, because the delay alone does not say when it began.
// Keys and the four-number colour must match what FromJson reads.
nlohmann::json ToJson(const LocalNotificationService::Scheduled& s)
{
    const auto& r = s.request;
    return {{"id", r.id},
            {"delay_ms", r.delayMs},
            {"due_at", s.dueAt},
            {"title", r.title},
            {"message", r.message},
            {"ticker", r.ticker},
            {"small_icon", r.smallIcon},
            {"small_icon_color", {r.smallIconColor[0], r.smallIconColor[1], r.smallIconColor[2], r.smallIconColor[3]}},
            {"large_icon", r.largeIcon},
            {"sound", r.sound},
            {"vibration", r.vibration},
            {"light", r.light}};
}

LocalNotificationService::Scheduled FromJson(const nlohmann::json& j)
{
    LocalNotificationService::Scheduled s;
    auto& r = s.request;
    r.id = j.value("id", 0);
    // The fallback's type decides the type that is read: a plain 0 would read an int and cut off
    // long delays.
    r.delayMs = j.value("delay_ms", 0LL);
    s.dueAt = j.value("due_at", 0.0);
    r.title = j.value("title", "");
    r.message = j.value("message", "");
    r.ticker = j.value("ticker", "");
    r.smallIcon = j.value("small_icon", "");
    // A colour that is missing or does not have exactly four entries leaves the request's initial
    // colour in place.
    if (auto c = j.find("small_icon_color"); c != j.end() && c->is_array() && c->size() == 4)
        for (int i = 0; i < 4; ++i) r.smallIconColor[i] = (*c)[i].get<float>();
    r.largeIcon = j.value("large_icon", "");
    r.sound = j.value("sound", true);
    r.vibration = j.value("vibration", true);
    r.light = j.value("light", true);
    return s;
}

bool OnPath(const char* program)
{
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string dirs = path;
    // Walks the colon-separated folders. For "/usr/bin:/bin" the pieces are 0 to 8 and 9 to 13,
    // then start becomes 14, past the size of 13, and the loop ends. The last piece has no colon,
    // so min turns the failed find into the text's end.
    for (std::size_t start = 0; start <= dirs.size();) {
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::filesystem::path candidate = std::filesystem::path(dirs.substr(start, end - start)) / program;
        std::error_code error;
        // The error argument keeps an unreadable folder from throwing. Permission to run the file
        // is not checked here; Show falls back to the log if the spawn reports failure.
        if (!candidate.empty() && std::filesystem::is_regular_file(candidate, error)) return true;
        start = end + 1;
    }
    return false;
}
} // namespace

LocalNotifications& LocalNotifications::Get()
{
    if (!Slot()) Slot() = std::make_unique<LocalNotificationService>();
    return *Slot();
}

void LocalNotifications::Install(std::unique_ptr<LocalNotifications> service) { Slot() = std::move(service); }

std::string LocalNotificationService::FilePath() { return Application::persistentDataPath() + "/" + kFileName; }

std::vector<LocalNotificationService::Scheduled> LocalNotificationService::List(const std::string& dataFolder)
{
    std::vector<Scheduled> list;
    const auto text = File::ReadAllText(dataFolder + "/" + kFileName);
    if (!text) return list;
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_array()) {
        Debug::LogWarning(std::string("Notifications: ") + kFileName + " is damaged; no reminder is kept");
        return list;
    }
    // Entries that are not objects are skipped, and the next rewrite drops them from the file.
    for (const auto& entry : json)
        if (entry.is_object()) list.push_back(FromJson(entry));
    // Stable, so reminders due at the same moment keep their order in the file, where SendCustom
    // appends new ones last.
    std::stable_sort(list.begin(), list.end(),
                     [](const Scheduled& a, const Scheduled& b) { return a.dueAt < b.dueAt; });
    return list;
}

void LocalNotificationService::Write(const std::vector<Scheduled>& list)
{
    auto json = nlohmann::json::array();
    for (const auto& s : list) json.push_back(ToJson(s));
    std::string error;
    if (!File::WriteAllText(FilePath(), json.dump(2), &error)) Debug::LogError("Notifications: " + error);
}

void LocalNotificationService::CancelAll() { Write({}); }

void LocalNotificationService::SendCustom(const NotificationRequest& request)
{
    auto list = List(Application::persistentDataPath());
    // A delay of 1500 ms is due 1.5 seconds from now. An entry with the same id is not replaced;
    // both are kept.
    list.push_back({request, Now() + static_cast<double>(request.delayMs) / 1000.0});
    Write(list);
}

// Takes the earliest reminder whether or not its time has come, so the timing is up to the caller.
// False means that none was left.
bool LocalNotificationService::FireNext()
{
    auto list = List(Application::persistentDataPath());
    if (list.empty()) return false;
    Show(list.front().request);
    list.erase(list.begin());
    Write(list);
    return true;
}

void LocalNotificationService::Show(const NotificationRequest& request)
{
    if (Application::isHeadless() || !OnPath(kNotifier)) {
        Debug::Log("Reminder: " + request.title + " - " + request.message);
        return;
    }
    // Arguments go straight to the program: no shell sees the texts.
    std::vector<std::string> args{kNotifier, "--app-name=Zestrolla", request.title, request.message};
    // These pointers refer into the strings of args, which must stay alive and unchanged until the
    // spawn; the list has to end with a null pointer.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // Failure comes back as a non-zero error number, and the reminder then goes to the log instead
    // of being lost.
    if (posix_spawnp(&pid, kNotifier, nullptr, nullptr, argv.data(), environ) != 0) {
        Debug::Log("Reminder: " + request.title + " - " + request.message);
        return;
    }
    int status = 0;
    // Collects the child so it does not linger as a zombie, which blocks the caller until the
    // notifier exits. Its exit status is not looked at.
    waitpid(pid, &status, 0);
}

} // namespace engine

/*
 * Prints the reminders found in the data folder, one to a line, without starting an engine. The
 * folders are applied first because the list is read from the data path they set.
 */
#include "app/ReminderList.h"
#include "app/Folders.h"
#include "engine/sdk/LocalNotifications.h"
#include "engine/storage/Application.h"
#include <cstdio>
#include <ctime>

namespace {
// Seconds are cut off, not rounded: 90 gives "1970-01-01 00:01 UTC".
std::string UtcText(double secondsSinceEpoch)
{
    const auto t = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", &utc);
    return text;
}
} // namespace

int RunListReminders(const CommandLine& cmd)
{
    if (!ApplyFolders(cmd)) return 2;
    const auto list = engine::LocalNotificationService::List(engine::Application::persistentDataPath());
    if (list.empty()) {
        std::printf("zestrolla: no reminder is scheduled\n");
        return 0;
    }
    // The delay is shown in whole hours by integer division, so 5400000 ms prints as 1.
    for (const auto& s : list)
        std::printf("%s  after %lld h  %s - %s\n", UtcText(s.dueAt).c_str(), s.request.delayMs / 3600000,
                    s.request.title.c_str(), s.request.message.c_str());
    return 0;
}

/*
 * Hands the folders and content address of the command line to the engine and the downloader. The
 * address is checked first, so a refusal changes nothing; an empty option keeps the current
 * setting.
 */
#include "app/Folders.h"
#include "engine/storage/Application.h"
#include "game/progress/DownloadController.h"
#include <cstdio>

bool ApplyFolders(const CommandLine& cmd)
{
    if (!cmd.contentUrl.empty()) {
        if (cmd.contentUrl.back() != '/') {
            std::fprintf(stderr, "zestrolla: --content-url must end in \"/\": %s\n", cmd.contentUrl.c_str());
            return false;
        }
        DownloadController::urlServer = cmd.contentUrl;
    }
    if (!cmd.dataDir.empty()) engine::Application::SetPersistentDataPath(cmd.dataDir);
    if (!cmd.contentDir.empty()) engine::Application::SetContentPath(cmd.contentDir);
    return true;
}

#pragma once
#include "engine/storage/File.h"
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace zs_test {

// Runs the game with the given arguments and environment (NAME=value pairs); everything it
// writes to stdout and stderr lands in `output`. Paths come from the test, never from input.
inline int RunGame(const std::string& args, const std::string& outputFile,
                   const std::vector<std::string>& environment = {})
{
    std::string command;
    for (const auto& assignment : environment) command += "'" + assignment + "' ";
    command =
        (environment.empty() ? "" : "env " + command) + "'" ZS_APP_BINARY "' " + args + " > '" + outputFile + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every file under the folder, whole, as bytes in a string.
inline std::vector<std::pair<std::string, std::string>> FilesUnder(const std::string& folder)
{
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.emplace_back(entry.path().string(), ReadText(entry.path().string()));
    return files;
}

} // namespace zs_test

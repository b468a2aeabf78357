/*
 * Turns a relative content path into a file on disk and hands it to File for reading. Both loaders
 * go through Locate, which checks the path before touching the disk and then searches two roots in
 * turn, so a refused path and a missing file both give nullopt.
 */
#include "engine/storage/Resources.h"

#include "engine/storage/Application.h"
#include "engine/storage/File.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace engine {

bool Resources::IsInsideContent(const std::string& relativePath)
{
    const fs::path path(relativePath);
    if (relativePath.empty() || path.is_absolute()) return false;
    // Compared part by part, so "a/../b" is refused while "a..b" passes.
    return std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

std::optional<std::string> Resources::LocateIn(const std::string& root, const std::string& relativePath)
{
    const fs::path exact = fs::path(root) / relativePath;
    std::error_code ec;
    if (fs::is_regular_file(exact, ec)) return exact.string();
    std::vector<fs::path> matches;
    for (const auto& entry : fs::directory_iterator(exact.parent_path(), ec)) {
        // stem() drops only the last extension: "song" finds "song.ogg" but not "song.en.ogg".
        if (entry.is_regular_file(ec) && entry.path().stem() == exact.filename()) matches.push_back(entry.path());
    }
    if (matches.empty()) return std::nullopt;
    // Directory order is unspecified; taking the smallest path makes the pick repeatable.
    return std::min_element(matches.begin(), matches.end())->string();
}

std::optional<std::string> Resources::Locate(const std::string& relativePath)
{
    if (!IsInsideContent(relativePath)) return std::nullopt;
    // A match by base name in the first root beats an exact one in the second.
    for (const std::string& root : {Application::contentPath(), Application::generatedContentPath()}) {
        if (auto found = LocateIn(root, relativePath)) return found;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& relativePath)
{
    const auto path = Locate(relativePath);
    return path ? File::ReadAllText(*path) : std::nullopt;
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(const std::string& relativePath)
{
    const auto path = Locate(relativePath);
    return path ? File::ReadAllBytes(*path) : std::nullopt;
}

} // namespace engine

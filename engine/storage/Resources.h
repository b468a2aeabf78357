#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Read-only game content by relative path ("Localization/English", "TrackInBuild/song").
// Looked up in the content folder, then in the built content folder; the extension may be
// left out, in which case the first file (by name) with that base name is taken.
// Paths that are absolute or climb with ".." are refused.
class Resources {
public:
    static std::optional<std::string> Locate(const std::string& relativePath);
    static std::optional<std::string> LoadText(const std::string& relativePath);
    static std::optional<std::vector<std::uint8_t>> LoadBytes(const std::string& relativePath);

private:
    static bool IsInsideContent(const std::string& relativePath);
    static std::optional<std::string> LocateIn(const std::string& root, const std::string& relativePath);
};

} // namespace engine

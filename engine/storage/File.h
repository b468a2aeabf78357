#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Whole-file helpers. Writes go to a temporary name beside the target, are flushed to
// disk and then renamed over it, so a reader (or the next launch after a crash) sees
// either the old file or the new one, never half of one.
class File {
public:
    static bool Exists(const std::string& path);
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::string& path);
    static std::optional<std::string> ReadAllText(const std::string& path);

    // On failure returns false, leaves any old file as it was and puts the reason in *error.
    static bool WriteAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes,
                              std::string* error = nullptr);
    static bool WriteAllText(const std::string& path, const std::string& text, std::string* error = nullptr);
    // Moves a finished file over the target in one step (same folder).
    static bool Rename(const std::string& from, const std::string& to, std::string* error = nullptr);
    // True when the file is gone afterwards (also when there was none).
    static bool Delete(const std::string& path);
    // The names of the plain files in a folder; empty when it cannot be read.
    static std::vector<std::string> List(const std::string& folder);

private:
    static bool WriteAtomically(const std::string& path, const void* data, std::size_t size, std::string* error);
};

} // namespace engine

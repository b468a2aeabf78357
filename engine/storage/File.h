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

private:
    static bool WriteAtomically(const std::string& path, const void* data, std::size_t size, std::string* error);
};

} // namespace engine

/*
 * Decides whether a rendered file still matches its input, by comparing a text key with the one
 * saved for it. The key joins a hash of the MIDI bytes and settings with the MIDI size and the
 * settings in plain text. Store has to come after the output is written, because IsFresh checks
 * only that the file exists and its saved key matches.
 */
#include "tools/songrender/RenderCache.h"

#include "engine/storage/File.h"

#include <filesystem>
#include <iomanip>
#include <sstream>

namespace {

// Takes the running hash as a parameter, so a second call carries on where the first stopped.
std::uint64_t Fnv1a(std::uint64_t hash, const std::uint8_t* data, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= data[i];
        hash *= 0x100000001B3ull;
    }
    return hash;
}

// Keys live in a hidden folder beside the outputs, out of the way of what is served.
std::string KeyPath(const std::string& output)
{
    // The extension stays in the name, so songs/a.mp3 uses songs/.render/a.mp3.key and a WAV
    // beside it has its own key.
    const std::filesystem::path path(output);
    return (path.parent_path() / ".render" / (path.filename().string() + ".key")).string();
}

} // namespace

std::string RenderCache::Key(const std::vector<std::uint8_t>& midi, const std::string& settings)
{
    std::uint64_t hash = Fnv1a(0xCBF29CE484222325ull, midi.data(), midi.size());
    hash = Fnv1a(hash, reinterpret_cast<const std::uint8_t*>(settings.data()), settings.size());
    std::ostringstream text;
    // The width applies to the hash alone, but hex stays on, so the size is in hex too: 300 bytes
    // appear as 12c.
    text << std::hex << std::setw(16) << std::setfill('0') << hash << ' ' << midi.size() << ' ' << settings;
    return text.str();
}

bool RenderCache::IsFresh(const std::vector<std::string>& outputs, const std::string& key)
{
    for (const auto& output : outputs) {
        const auto stored = engine::File::ReadAllText(KeyPath(output));
        if (!engine::File::Exists(output) || !stored || *stored != key) return false;
    }
    return true;
}

bool RenderCache::Store(const std::string& output, const std::string& key)
{
    const std::string path = KeyPath(output);
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    return engine::File::WriteAllText(path, key);
}

void RenderCache::Touch(const std::vector<std::string>& outputs)
{
    std::error_code ignored;
    for (const auto& output : outputs) {
        std::filesystem::last_write_time(output, std::filesystem::file_time_type::clock::now(), ignored);
    }
}

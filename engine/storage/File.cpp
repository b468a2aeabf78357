/*
 * Reads, replaces, renames and lists files by path. Both writers go through WriteAtomically, which
 * fills a temporary file, flushes and closes it, renames it over the target and then syncs the
 * folder; the order matters, as the target's name must not point at unfinished data. Its failures
 * pass through Fail, which turns errno into text.
 */
#include "engine/storage/File.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace engine {

namespace {

// The process id keeps two running programs apart and the atomic counter two writes within one:
// the first write, of a.txt in process 812, uses a.txt.tmp-812-1. The name stays in the target's
// folder because rename cannot cross file systems.
std::string TemporaryNameFor(const std::string& path)
{
    static std::atomic<unsigned> counter{0};
    return path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

// Reads errno, so call it before anything else can change it. The constant false lets callers
// return its result directly.
bool Fail(std::string* error, const std::string& what)
{
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
}

// write may take only part of the data: if 4096 of 10000 bytes go through, the loop comes back for
// the other 5904. A call interrupted by a signal is repeated.
bool WriteFully(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// The rename is only durable once the folder entry itself is on disk.
void SyncParentFolder(const std::string& path)
{
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    // Best effort: the rename has already happened, so a failure here is not reported.
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool File::Exists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// An empty file gives an empty vector, while one that cannot be opened gives nullopt.
std::optional<std::vector<std::uint8_t>> File::ReadAllBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::optional<std::string> File::ReadAllText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

bool File::WriteAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string* error)
{
    return WriteAtomically(path, bytes.data(), bytes.size(), error);
}

bool File::WriteAllText(const std::string& path, const std::string& text, std::string* error)
{
    return WriteAtomically(path, text.data(), text.size(), error);
}

bool File::WriteAtomically(const std::string& path, const void* data, std::size_t size, std::string* error)
{
    const std::string temporary = TemporaryNameFor(path);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, "cannot create " + temporary);
    // Without the flush, a crash after the rename could leave the new name on data that never
    // reached the disk.
    const bool written = WriteFully(fd, static_cast<const char*>(data), size) && ::fsync(fd) == 0;
    // close may change errno, so the reason of a failed write is kept first.
    const int savedErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        errno = written ? errno : savedErrno;
        Fail(error, "cannot write " + temporary);
        ::unlink(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        Fail(error, "cannot rename " + temporary + " to " + path);
        ::unlink(temporary.c_str());
        return false;
    }
    SyncParentFolder(path);
    return true;
}

bool File::Rename(const std::string& from, const std::string& to, std::string* error)
{
    if (std::rename(from.c_str(), to.c_str()) != 0) return Fail(error, "cannot rename " + from + " to " + to);
    SyncParentFolder(to);
    return true;
}

bool File::Delete(const std::string& path)
{
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return !ec;
}

std::vector<std::string> File::List(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) names.push_back(it->path().filename().string());
    return names;
}

} // namespace engine

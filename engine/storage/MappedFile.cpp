/*
 * Maps a whole file for reading and ties the mapping's life to one owning object. Open turns a
 * path into a mapping, moves hand it on, and the destructor unmaps it. Pointers from data()
 * survive a move but not the end of the final owner.
 */
#include "engine/storage/MappedFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace engine {

MappedFile MappedFile::Open(const std::string& path, std::string* error)
{
    MappedFile file;
    // The type cannot be copied, so the still empty object is moved out through the captured
    // reference.
    auto fail = [&](const char* what) {
        if (error != nullptr) *error = std::string(what) + ": " + std::strerror(errno);
        return std::move(file);
    };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail("cannot open the file");
    struct stat info { };
    if (::fstat(fd, &info) != 0 || info.st_size <= 0) {
        if (info.st_size <= 0) errno = EINVAL;
        ::close(fd);
        return fail("cannot read the file's size");
    }
    void* at = ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    const int mapError = errno;
    ::close(fd); // the mapping holds the file
    errno = mapError; // the failure's reason is the mapping's, not the close's
    if (at == MAP_FAILED) return fail("cannot map the file");
    file.data_ = at;
    file.size_ = static_cast<std::size_t>(info.st_size);
    return file;
}

MappedFile::~MappedFile()
{
    if (data_ != nullptr) ::munmap(data_, size_);
}

// The source is left null and empty, so its destructor does not unmap what now belongs here.
MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0))
{ }

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept
{
    // Without this check, moving an object onto itself would unmap its own pages.
    if (this != &other) {
        if (data_ != nullptr) ::munmap(data_, size_);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

} // namespace engine

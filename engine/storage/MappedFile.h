#pragma once
#include <cstddef>
#include <string>

namespace engine {

// A whole file mapped read-only into memory: only the pages that are read become resident, and the
// system can take them back and read them again from the file. For files installed with the game or
// the system that are read in parts (fonts) and never written while the game runs.
class MappedFile {
public:
    MappedFile() = default;
    // Empty (with `error` set) when the file cannot be opened, read or is empty.
    static MappedFile Open(const std::string& path, std::string* error = nullptr);
    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const char* data() const { return static_cast<const char*>(data_); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

private:
    void* data_ = nullptr;
    std::size_t size_ = 0;
};

} // namespace engine

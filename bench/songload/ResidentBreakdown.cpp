/*
 * Sums the kernel's listing of the process's mappings into heap, other anonymous memory and files,
 * and sets the allocator's own counters beside them. Now() takes both into one snapshot, which
 * Text() formats without reading anything again, while StatusMb() reads its file afresh on each
 * call.
 */
#include "ResidentBreakdown.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <map>
#include <sstream>

namespace {
// The file a mapping's header line names, "[heap]" and such, or "" for plain anonymous memory.
std::string MappingName(const std::string& header)
{
    std::istringstream in(header);
    std::string field, name;
    // Skips the address range, permissions, offset, device and inode; what is left is taken whole,
    // so a path with spaces survives.
    for (int i = 0; i < 5 && in >> field; ++i) { }
    std::getline(in >> std::ws, name);
    return name;
}

bool IsHeader(const std::string& line)
{
    // A header opens with a hex range such as 7f10a000-7f10b000; a detail line such as "Rss: 12
    // kB" has no dash and fails.
    const auto dash = line.find('-');
    return dash != std::string::npos && dash > 0 && line.find_first_not_of("0123456789abcdef") == dash;
}
} // namespace

// The colon stops a key from matching a longer one. 51200 kB gives 50.0, and a key not found gives
// 0.
double ResidentBreakdown::StatusMb(const std::string& key)
{
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key + ":", 0) == 0) return std::atof(line.c_str() + key.size() + 1) / 1024.0;
    return 0.0;
}

ResidentBreakdown ResidentBreakdown::Now()
{
    ResidentBreakdown b;
    std::map<std::string, double> byFile;
    std::ifstream in("/proc/self/smaps");
    std::string name;
    for (std::string line; std::getline(in, line);) {
        if (IsHeader(line)) {
            name = MappingName(line);
            continue;
        }
        // The size belongs to the last header seen, so a file's several mappings add up under its
        // base name.
        if (line.rfind("Rss:", 0) != 0) continue;
        const double kb = std::atof(line.c_str() + 4);
        if (name == "[heap]")
            b.heapKb_ += kb;
        else if (name.empty() || name[0] == '[')
            b.anonymousKb_ += kb;
        else
            byFile[name.substr(name.rfind('/') + 1)] += kb;
    }
    for (const auto& [file, kb] : byFile) {
        b.filesKb_ += kb;
        b.files_.push_back({file, kb});
    }
    std::sort(b.files_.begin(), b.files_.end(), [](const Part& x, const Part& y) { return x.kb > y.kb; });
    const struct mallinfo2 heap = mallinfo2();
    // uordblks leaves out the blocks in mappings of their own, so they are added here.
    b.inUseKb_ = static_cast<double>(heap.uordblks + heap.hblkhd) / 1024.0;
    b.ownMappingsKb_ = static_cast<double>(heap.hblkhd) / 1024.0;
    b.freeKb_ = static_cast<double>(heap.fordblks) / 1024.0;
    return b;
}

std::string ResidentBreakdown::Text(int largestFiles) const
{
    auto mb = [](double kb) { return kb / 1024.0; };
    char head[160];
    std::snprintf(head, sizeof head, "heap %.1f MB, other anonymous %.1f MB, mapped files %.1f MB (", mb(heapKb_),
                  mb(anonymousKb_), mb(filesKb_));
    std::string text = head;
    for (int i = 0; i < largestFiles && i < static_cast<int>(files_.size()); ++i) {
        char part[160];
        std::snprintf(part, sizeof part, "%s%s %.1f", i > 0 ? ", " : "", files_[i].name.c_str(), mb(files_[i].kb));
        text += part;
    }
    char allocator[160];
    std::snprintf(allocator, sizeof allocator,
                  "); allocated %.1f MB (%.1f MB of it in mappings of their own), free in the heap %.1f MB",
                  mb(inUseKb_), mb(ownMappingsKb_), mb(freeKb_));
    return text + allocator;
}

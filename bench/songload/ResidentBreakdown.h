#pragma once
#include <string>
#include <vector>

// What the process holds resident, read from /proc/self/smaps: the heap, other anonymous memory,
// and the mapped files (libraries, most of them the software rasteriser's), the largest by name;
// and what the C library's allocator says of its part: the blocks in use (those in mappings of
// their own apart) and what lies free in its heap, held but not given back.
class ResidentBreakdown {
public:
    static ResidentBreakdown Now();
    // A line of /proc/self/status in megabytes ("VmHWM", "VmRSS").
    static double StatusMb(const std::string& key);
    // One line for stderr, in megabytes.
    std::string Text(int largestFiles = 4) const;

private:
    struct Part {
        std::string name;
        double kb = 0;
    };
    double heapKb_ = 0, anonymousKb_ = 0, filesKb_ = 0;
    double inUseKb_ = 0, ownMappingsKb_ = 0, freeKb_ = 0;
    std::vector<Part> files_;
};

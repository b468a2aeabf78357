#pragma once
#include <string>
#include <vector>

// What the process holds resident, read from /proc/self/smaps: the heap, other anonymous memory,
// and the mapped files (libraries, most of them the software rasteriser's), the largest by name.
class ResidentBreakdown {
public:
    static ResidentBreakdown Now();
    // One line for stderr, in megabytes.
    std::string Text(int largestFiles = 4) const;

private:
    struct Part {
        std::string name;
        double kb = 0;
    };
    double heapKb_ = 0, anonymousKb_ = 0, filesKb_ = 0;
    std::vector<Part> files_;
};

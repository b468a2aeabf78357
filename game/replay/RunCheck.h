#pragma once
#include <cstdint>
#include <string>

// Where a frame of a run ended up, in a few exact numbers: the random draws so far, where the
// finger steers, where the plate is, how many pieces it holds and where the others are. A recording keeps them with each frame, so a replay
// that goes another way can say at which frame it left the recorded run and in what.
struct RunCheck {
    std::uint64_t draws = 0;
    float touchX = 0.f;
    float plateX = 0.f;
    float plateY = 0.f;
    std::uint32_t stacked = 0; // pieces on the plate
    std::uint64_t pieces = 0; // where every piece in play is and how it lies (FNV-1a)

    // The state of the running scene now (zeros for what it does not have).
    static RunCheck Take();
    bool operator==(const RunCheck&) const = default;
    // "random draws 12, finger x 3.5, plate 1.25,-40, ..." for the message.
    std::string Describe() const;
};

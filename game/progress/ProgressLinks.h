#pragma once

#include <functional>
#include <string>
#include <vector>

// Where the player data meets controllers of other subsystems: the music controller's
// list of songs whose audio is available, and the money display. Unset, the list is the
// sound controller's when one exists (else one kept here), and the money display is
// simply not told; a link may be replaced (tools, tests).
class ProgressLinks {
public:
    static inline std::function<std::vector<std::string>&()> availableTracks;
    static inline std::function<void()> refreshMoney;

    static std::vector<std::string>& AvailableTracks();
    static void RefreshMoney();

    // Back to the unset answers (and an empty list of our own).
    static void Reset();

private:
    static inline std::vector<std::string> ownList_;
};

#pragma once

#include <functional>
#include <string>
#include <vector>

// Where the player data meets controllers of other subsystems: the music controller's
// list of songs whose audio is available, and the money display. A link may be left
// unset (tools, tests, a scene without that controller): the list is then one kept
// here and the money display is simply not told.
class ProgressLinks {
public:
    static inline std::function<std::vector<std::string>&()> availableTracks;
    static inline std::function<void()> refreshMoney;

    static std::vector<std::string>& AvailableTracks();
    static void RefreshMoney();

    // Back to the unset answers (and an empty list of our own).
    static void Reset();

private:
    static inline std::vector<std::string> s_ownList;
};

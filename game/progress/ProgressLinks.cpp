#include "game/progress/ProgressLinks.h"

std::vector<std::string>& ProgressLinks::AvailableTracks()
{
    return availableTracks ? availableTracks() : s_ownList;
}

void ProgressLinks::RefreshMoney()
{
    if (refreshMoney)
        refreshMoney();
}

void ProgressLinks::Reset()
{
    availableTracks = nullptr;
    refreshMoney = nullptr;
    s_ownList.clear();
}

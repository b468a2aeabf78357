/*
 * Looks up a difficulty's notes by linear search; the pointer returned refers into tabs, so
 * changing that vector can invalidate it.
 */
#include "game/chart/ChartContent.h"

#include <algorithm>

namespace Quorvex::ContentReader {

const ChartTab* ChartContent::FindTab(NoteTab tab) const
{
    const auto it =
        std::find_if(tabs.begin(), tabs.end(), [tab](const ChartTab& candidate) { return candidate.tab == tab; });
    return it == tabs.end() ? nullptr : &*it;
}

} // namespace Quorvex::ContentReader

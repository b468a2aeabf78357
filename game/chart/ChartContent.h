#pragma once

#include "game/chart/NoteData.h"
#include "game/chart/NoteTab.h"

#include <vector>

namespace Quorvex::ContentReader {

struct ChartTab {
    NoteTab tab = NoteTab::Easy;
    std::vector<NoteData> notes;
};

// Everything a chart file holds: the tempo and one note set per difficulty.
struct ChartContent {
    float bpm = 120.f;
    std::vector<ChartTab> tabs;

    const ChartTab* FindTab(NoteTab tab) const;
};

} // namespace Quorvex::ContentReader

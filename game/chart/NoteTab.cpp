/*
 * Names a tab with string literals, so the pointer stays valid; a value outside the enum gives
 * "Unknown".
 */
#include "game/chart/NoteTab.h"

namespace Quorvex::ContentReader {

const char* ToString(NoteTab tab)
{
    switch (tab) {
    case NoteTab::SupperEasy:
        return "SupperEasy";
    case NoteTab::Easy:
        return "Easy";
    case NoteTab::Medium:
        return "Medium";
    case NoteTab::Hard:
        return "Hard";
    case NoteTab::Expert:
        return "Expert";
    }
    return "Unknown";
}

} // namespace Quorvex::ContentReader

#include <gtest/gtest.h>

#include "engine/platform/DisplayPace.h"

using engine::DisplayPace;

// --fps wins; otherwise the display's refresh rate; a display that gives none (0) or
// nonsense gets 60.
TEST(DisplayPace, TheAskedRateThenTheDisplaysThenSixty)
{
    struct Case {
        int requested, refresh, paced;
    };
    for (const Case c : {Case{0, 144, 144}, Case{0, 60, 60}, Case{0, 75, 75}, Case{0, 0, 60}, Case{0, -1, 60},
                         Case{0, 100000, 60}, Case{30, 144, 30}, Case{240, 0, 240}, Case{-5, 120, 120}})
        EXPECT_EQ(DisplayPace::Choose(c.requested, c.refresh), c.paced) << c.requested << " asked, " << c.refresh;
    EXPECT_EQ(DisplayPace::RefreshRate(nullptr), 0) << "no window, no display";
}

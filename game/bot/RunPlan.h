#pragma once

// What the bot does on purpose in one run of a session besides playing, so that a few songs
// go through every window and ad flow: continue offers, the pause's leave, the last life,
// a song unlocked by video, the result's video bonus and the no-network notice.
struct RunPlan {
    int forksToTake = 0; // steers into this many forks, once its pauses are over
    bool leaveFromPause = false; // after the pause and the resume, a second pause that leaves the run
    bool menuWithoutNetwork = false; // in the menu: the network off, a card that needs it, the notice closed
    bool resultWithoutNetwork = false; // the same with the result's video bonus, before the one that plays
    bool unlockByVideo = false; // in the menu: a song locked behind a video is unlocked from its card
    bool bonusVideo = false; // at the result: the video for five times the money

    // The plan of a session's run `index` (from 0).
    static RunPlan ForRun(int index);
};

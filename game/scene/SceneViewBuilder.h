#pragma once

class GameView;
class Helper;

// The scene view's own objects: the backdrop (two stacked sprite renderers the background
// controller cross-fades, under the transform the scene view moves and scales) and the
// interface pictures of the layout helper's lists.
class SceneViewBuilder {
public:
    // Behind the table's places and in front of the plates pushed back during a run.
    static constexpr float kBackgroundZ = 400.f;

    static void BuildBackground(GameView* view);
    static void FillPictures(Helper& helper);
};

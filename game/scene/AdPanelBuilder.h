#pragma once

// The ad network's full-screen panel on a canvas of its own above every screen.
class AdPanelBuilder {
public:
    static constexpr int kSortingOrder = 1000;
    static void Build();
};

#pragma once

// The game's art: the food and prop models and the interface pictures (backdrops, cards, stars,
// coin, locks, ...), registered with the engine's model library and interface pictures. Done once
// per process, before the first scene is built (mesh renderers find their model when they get
// its name); calling it again does nothing.
class GameArt {
public:
    static void Register();
};

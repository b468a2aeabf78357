#pragma once

// Sizes of the current song's food theme, read fresh every time: they change when a
// song of another theme starts.
class CurrentTheme {
public:
    // The height of one piece in the stack.
    static float heightFood();
    // The largest random sideways offset of a piece landing on the stack.
    static float deltaRandomForX();
};

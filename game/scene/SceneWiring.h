#pragma once

// Connects the links through which the stack, the music and the progress code
// reach the controllers of the main scene.
class SceneWiring {
public:
    static void Connect();
    static void Disconnect();
};

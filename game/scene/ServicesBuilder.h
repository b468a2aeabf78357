#pragma once

// Puts the game's outside services into the scene: start-up with the settings asset, the
// cloud services, the analytics dispatcher, the user-property counters and attribution.
class ServicesBuilder {
public:
    static void Build();
};

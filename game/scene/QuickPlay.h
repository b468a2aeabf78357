#pragma once
#include "engine/scene/MonoBehaviour.h"
#include <string>

// `--song` in the window: once the song list is ready the chosen song starts (downloaded
// first when it is not on the device), and a few seconds after each result the same song
// starts again, as the result window's replay button would.
class QuickPlay : public engine::MonoBehaviour {
public:
    std::string song;
    float replayDelay = 4.f;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine IEnumPlay();
    engine::Routine IEnumDownload();
    void OnFinalData() { ++results_; }
    int results_ = 0;
    bool downloaded_ = false;
    bool downloadDone_ = false;
};

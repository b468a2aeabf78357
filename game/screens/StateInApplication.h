#pragma once
#include <cstdint>

// The one current screen; the back key acts on it.
enum class StateInApplication : int32_t {
    none = 0,
    mainMenu = 1,
    setting = 2,
    dragToStart = 3,
    game = 4,
    pause = 5,
    continueGame = 6,
    tapThemAll = 7,
    result = 8,
    modalNotMoney = 9,
    modalNotInternet = 10,
    modalExit = 11,
    mobalNoAds = 12,
    calibration = 13, // the tap-along over the options window
};

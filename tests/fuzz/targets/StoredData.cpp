#include "game/progress/SaveWrapper.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/FuzzTarget.h"

// Stored progress read back, and what is read written out again in the same shape.
ZS_FUZZ_TARGET(StoredData)
{
    std::string error;
    const auto saved = SaveWrapper::FromJson(zs_fuzz::QuietText(data, size), &error);
    if (!saved) return 0;
    const auto again = SaveWrapper::FromJson(saved->ToJson(), &error);
    if (!again || again->listOnePlateTrackInfo.size() != saved->listOnePlateTrackInfo.size()) __builtin_trap();
    return 0;
}

/*
 * Runs arbitrary bytes through the view parser, whose result and error are ignored.
 */
#include "game/scene/SceneContent.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/FuzzTarget.h"

ZS_FUZZ_TARGET(Views)
{
    std::string error;
    SceneContent::ParseViews(zs_fuzz::QuietText(data, size), error);
    return 0;
}

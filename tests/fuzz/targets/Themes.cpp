/*
 * Runs arbitrary bytes through the theme parser, whose result and error are ignored.
 */
#include "game/scene/SceneContent.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/FuzzTarget.h"

ZS_FUZZ_TARGET(Themes)
{
    std::string error;
    SceneContent::ParseThemes(zs_fuzz::QuietText(data, size), error);
    return 0;
}

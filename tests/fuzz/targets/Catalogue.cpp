/*
 * Feeds arbitrary bytes to the catalogue parser and traps if it refuses them without an error
 * text.
 */
#include "game/progress/ContentCatalogue.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/FuzzTarget.h"

ZS_FUZZ_TARGET(Catalogue)
{
    std::string error;
    const auto catalogue = ContentCatalogue::Parse(zs_fuzz::QuietText(data, size), &error);
    if (!catalogue && error.empty()) __builtin_trap();
    return 0;
}

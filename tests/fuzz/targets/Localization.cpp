#include "game/screens/LocalizationGrid.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/FuzzTarget.h"

// Every cell a reader asks for is there or reads empty, whatever the file holds.
ZS_FUZZ_TARGET(Localization)
{
    const LocalizationGrid grid = LocalizationGrid::Parse(zs_fuzz::QuietText(data, size), "fuzz.csv");
    for (std::size_t row = 0; row < grid.rows().size(); ++row) (void)grid.Cell(row, grid.columns());
    return 0;
}

/*
 * Hands raw bytes to the chart reader and traps on a refusal without a reason.
 */
#include "game/chart/ChartReader.h"
#include "tests/fuzz/FuzzTarget.h"

ZS_FUZZ_TARGET(ChartReader)
{
    std::string error;
    const auto chart = Quorvex::ContentReader::ChartReader::Read({data, size}, error);
    if (!chart && error.empty()) __builtin_trap();
    return 0;
}

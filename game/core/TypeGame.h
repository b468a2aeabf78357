#pragma once
#include <cstdint>

// Which spawn strategy a run uses.
enum class TypeGame : int32_t { oneTower = 0, lotOfSandwiches = 1 };

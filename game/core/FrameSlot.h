#pragma once
#include <cstddef>

// Where a per-frame handler runs within one frame of a run, in frame order. The run's
// state is decided first (game controller, then the spawner that drops this frame's
// pieces), then the finger is read, then the pieces fall, then the plate follows the
// finger under them, then the back key and last the star bar shows what the frame did.
enum class FrameSlot : std::size_t { controller, spawner, input, fallingFood, plate, backKey, hud };

inline constexpr std::size_t kFrameSlotCount = static_cast<std::size_t>(FrameSlot::hud) + 1;

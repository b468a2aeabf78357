#pragma once

namespace engine {

// How a looping tween starts its next cycle: from the beginning again, or played backwards.
enum class LoopType { Restart, Yoyo };

} // namespace engine

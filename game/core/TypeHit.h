#pragma once
#include <cstdint>

// Badge on a song card.
enum class TypeHit : int32_t { none = 0, hit = 1, new1 = 2 };

// Badge picture index, or -1 for no badge.
constexpr int BadgePictureIndex(TypeHit t) { return t == TypeHit::hit ? 1 : (t == TypeHit::new1 ? 0 : -1); }

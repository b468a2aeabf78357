#pragma once
#include <cstdint>

// How a song is made playable.
enum class TypeOpen : int32_t { open = 0, money = 1, ads = 2 };

// Lock picture on a song card.
constexpr int LockPictureIndex(TypeOpen t) { return t == TypeOpen::ads ? 2 : (t == TypeOpen::money ? 1 : 0); }

#pragma once
#include "game/core/Singleton.h"

namespace Quorvex::CrossPromotion {

// The house-ads module's own copy of the single shared object base.
template <typename T> using Singleton = Quorvex::Utils::Singleton<T>;

} // namespace Quorvex::CrossPromotion

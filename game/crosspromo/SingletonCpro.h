#pragma once
#include "game/core/SingletonMono.h"

namespace Quorvex::CrossPromotion {

// The house-ads module's own copy of the single-instance component base.
template <typename T> using SingletonCpro = Quorvex::Utils::SingletonMono<T>;

} // namespace Quorvex::CrossPromotion

/*
 * Builds the four named sizes during static initialisation, so static initialisers in other files
 * must not rely on them.
 */
#include "game/ads/AdsBannerSize.h"

namespace Quorvex::Utils {

const AdsBannerSize AdsBannerSize::BANNER("BANNER");
const AdsBannerSize AdsBannerSize::LARGE("LARGE");
const AdsBannerSize AdsBannerSize::RECTANGLE("RECTANGLE");
const AdsBannerSize AdsBannerSize::SMART("SMART");

} // namespace Quorvex::Utils

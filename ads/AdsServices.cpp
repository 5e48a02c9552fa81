/*
 * Owns the one hub object; hub() returns it by reference, so assigned callbacks persist until the
 * registered reset.
 */
#include "ads/AdsServices.h"

#include "engine/core/Statics.h"

namespace Orvik::Ads {
namespace {

AdHubFields fields;
[[maybe_unused]] const bool registered = engine::Statics::Register(&fields, [] { fields = AdHubFields{}; });

}  // namespace

AdHubFields& AdsServices::hub() {
    return fields;
}

}  // namespace Orvik::Ads

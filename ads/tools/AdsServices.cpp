/*
 * Holds one shared AdHubFields, handed out by reference; the registered reset puts its default
 * values back.
 */
#include "ads/tools/AdsServices.h"

#include "engine/core/Statics.h"

namespace Tools::Ads {
namespace {

Orvik::AdHubFields fields;
[[maybe_unused]] const bool registered =
    engine::Statics::Register(&fields, [] { fields = Orvik::AdHubFields{}; });

}  // namespace

Orvik::AdHubFields& AdsServices::hub() {
    return fields;
}

}  // namespace Tools::Ads

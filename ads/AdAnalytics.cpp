/*
 * Keeps one shared reporter; Get returns it or, while none is bound, a static do-nothing one, so
 * callers need no null check.
 */
#include "ads/AdAnalytics.h"

#include "engine/core/Statics.h"

namespace Orvik {
namespace {

std::shared_ptr<IAdAnalytics> bound;
[[maybe_unused]] const bool registered = engine::Statics::Register(&bound, [] { bound.reset(); });

}  // namespace

IAdAnalytics& AdAnalytics::Get() {
    static IAdAnalytics silent;
    return bound ? *bound : silent;
}

void AdAnalytics::Bind(std::shared_ptr<IAdAnalytics> reporter) {
    bound = std::move(reporter);
}

}  // namespace Orvik

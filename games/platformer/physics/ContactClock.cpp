/*
 * Sums elapsed time over Scope lifetimes into one file-wide total, which Start resets and Stop
 * leaves readable.
 */
#include "games/platformer/physics/ContactClock.h"

namespace Tandemtrek {
namespace {

bool measuring = false;
int depth = 0;
double total = 0.0;

}  // namespace

void ContactClock::Start() {
    measuring = true;
    depth = 0;
    total = 0.0;
}

void ContactClock::Stop() {
    measuring = false;
}

double ContactClock::Seconds() {
    return total;
}

ContactClock::Scope::Scope() {
    // While measuring, the outermost scope sees depth 0 and takes the time; a nested one sees 1 or
    // more and only counts.
    if (!measuring || depth++ > 0) return;
    timing_ = true;
    begin_ = std::chrono::steady_clock::now();
}

ContactClock::Scope::~Scope() {
    if (!measuring) return;
    --depth;
    if (!timing_) return;
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin_).count();
}

}  // namespace Tandemtrek

#pragma once
// The animation module's per-run set-up, called from the app's installer at every app start.
namespace engine::anim {

void Install();

}  // namespace engine::anim

#pragma once
// What this app plugs into the engine for a run: every module's frame hooks and the scene table.
#include "engine/runner/Options.h"

namespace gamehub {

// Installs the modules and registers every scene; pass to engine::App::Start.
void InstallApp(const engine::AppOptions& options);

// Only the scene table (also used by tests that build their own runs).
void RegisterScenes();

}  // namespace gamehub

#pragma once
// Starts the whole app headless on the first-person kit's range, with a fresh data folder.
#include <filesystem>

#include "engine/runner/App.h"
#include "main/Setup.h"

namespace bench_support {

inline void StartKitRange(const std::filesystem::path& dataDir) {
    std::filesystem::remove_all(dataDir);
    engine::AppOptions options;
    options.headless = true;
    options.scene = "KitRange";
    options.seed = 7;
    options.dataDir = dataDir.string();
    engine::App::Start(options, gamehub::InstallApp);
}

}  // namespace bench_support

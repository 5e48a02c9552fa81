#pragma once
// The progress file: read at scene start, written at every stage load and pass. A file that holds no
// valid record gives the default record and is kept aside under a name of its own before anything
// replaces it.
#include <filesystem>
#include <vector>

#include "app/MonoSingleton.h"
#include "games/platformer/save/GameProgressData.h"
#include "games/platformer/save/SaveFileWriter.h"

namespace Tandemtrek {

class SaveLoadManager : public MonoSingleton<SaveLoadManager> {
  public:
    // The data folder + "/SaveData.sav".
    static std::filesystem::path Path();

    void SaveProgress(const std::vector<bool>& unlockedStages, const std::vector<bool>& passedStages);
    // Never fails: a missing or bad file gives the default record.
    GameProgressData LoadProgress();

    // Writes of the progress file since the app started; the benchmark counts them.
    static long writes();

    std::string TypeName() const override { return "SaveLoadManager"; }

  private:
    SaveFileWriter writer_;
};

}  // namespace Tandemtrek

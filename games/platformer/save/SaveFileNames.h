#pragma once
// The names the platformer's two save files carry on disk. They are part of the file format and stay
// as they are whatever the C++ classes are called.
#include <cstddef>
#include <string_view>

namespace Tandemtrek::SaveFileNames {

// The library record of both files.
inline constexpr std::string_view kLibrary =
    "GameCode, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

inline constexpr std::string_view kProgressFile = "SaveData.sav";
inline constexpr std::string_view kProgressClass = "GameProgressData";
inline constexpr std::string_view kUnlockedStages = "UnlockedStages";
inline constexpr std::string_view kPassedStages = "PassedStages";

// Binary despite its name.
inline constexpr std::string_view kHeartsFile = "savedataTandemtrek.txt";
inline constexpr std::string_view kHeartsClass = "Tandemtrek.PlayerData";
inline constexpr std::string_view kHealth = "health";

// Both files are a few hundred bytes at most; anything larger is not one of them.
inline constexpr std::size_t kMaxFileBytes = 64 * 1024;

}  // namespace Tandemtrek::SaveFileNames

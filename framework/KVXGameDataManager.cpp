/*
 * Ties three player values to the preference store, each under its live data's own name as the
 * key. Construction reads nothing: a load step runs at the first Get, a save step at each Set. The
 * 64-bit values go through StoredNumber, the hearts through integer preferences.
 */
#include "framework/KVXGameDataManager.h"

#include "engine/store/Prefs.h"
#include "framework/KVXServingInstance.h"
#include "framework/StoredNumber.h"

using namespace engine;

namespace {

KVXServingInstance<KVXGameDataManager> serving;

KVXLiveData<std::int64_t> StoredLong(const char* key, std::int64_t fallback) {
    return KVXLiveData<std::int64_t>(
        key, [](KVXLiveData<std::int64_t>& data) { StoredNumber::Write(data.name, data.value()); },
        [fallback](KVXLiveData<std::int64_t>& data) { return StoredNumber::Read(data.name, fallback); });
}

}  // namespace

KVXGameDataManager::KVXGameDataManager()
    : DiamondLiveData(StoredLong("DiamondLiveData", kDefaultDiamonds)),
      HeartLiveData(
          "HeartLiveData", [](KVXLiveData<int>& data) { Prefs::SetInt(data.name, data.value()); },
          [](KVXLiveData<int>& data) { return Prefs::GetInt(data.name, kDefaultHearts); }),
      LuckyLiveData(StoredLong("LuckyLiveData", kDefaultLucky)) {}

KVXGameDataManager* KVXGameDataManager::Instance() {
    return serving.get();
}

void KVXGameDataManager::OnCreate() {
    serving.Claim(this, true);
}

void KVXGameDataManager::AddDiamonds(std::int64_t amount) {
    // Get runs a pending load before the sum; Set alone would drop the stored amount. Adding 5 to
    // the default 10 saves 15.
    DiamondLiveData.Set(StoredNumber::AddClamped(DiamondLiveData.Get(), amount), true);
}

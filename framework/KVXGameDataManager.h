#pragma once
// The player's framework-wide values as observable values in the preference store: diamonds, hearts
// and the lucky count. The first manager of an app run serves and is kept across scene loads; a
// later one removes its own object.
#include <cstdint>

#include "engine/core/Engine.h"
#include "framework/KVXLiveData.h"

class KVXGameDataManager : public engine::Component {
  public:
    static constexpr std::int64_t kDefaultDiamonds = 10;
    static constexpr int kDefaultHearts = 2;
    static constexpr std::int64_t kDefaultLucky = 10;

    // The manager in service, or null.
    static KVXGameDataManager* Instance();

    // Decimal text "DiamondLiveData", default 10.
    KVXLiveData<std::int64_t> DiamondLiveData;
    // Integer "HeartLiveData", default 2.
    KVXLiveData<int> HeartLiveData;
    // Decimal text "LuckyLiveData", default 10.
    KVXLiveData<std::int64_t> LuckyLiveData;

    KVXGameDataManager();

    // Adds a reward to the diamonds, held at the ends of the 64-bit range, and tells the observers.
    void AddDiamonds(std::int64_t amount);

    void OnCreate() override;
    std::string TypeName() const override { return "KVXGameDataManager"; }
};

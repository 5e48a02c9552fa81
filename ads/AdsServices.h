#pragma once
// The static hub through which the bound ad back-end tells the facade what happened, and the
// placement names the SDK defines.
#include "ads/AdHubFields.h"

namespace Orvik::Ads {

class AdsServices {
  public:
    static AdHubFields& hub();

    static constexpr const char* AdWhereHome = "home";
    static constexpr const char* AdWhereMenu = "menu";
    static constexpr const char* AdWhereShop = "shop";
    static constexpr const char* AdWhereGacha = "gacha";
    static constexpr const char* AdWhereGift = "gift";
    static constexpr const char* AdWhereDailyReward = "daily_reward";
    static constexpr const char* AdWhereLuckyWheel = "lucky_wheel";
    static constexpr const char* AdWhereInGame = "in_game";
    static constexpr const char* AdWhereEndGame = "end_game";
    static constexpr const char* AdWhereRevive = "revive";
};

}  // namespace Orvik::Ads

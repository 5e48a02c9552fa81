#pragma once
// The older ad layer's own static hub: the same fields and placement names as the SDK's hub, kept
// apart from it (the two share nothing).
#include "ads/AdHubFields.h"

namespace Tools::Ads {

class AdsServices {
  public:
    static Orvik::AdHubFields& hub();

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

}  // namespace Tools::Ads

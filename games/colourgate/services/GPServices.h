#pragma once
// The bridge to the phone's platform services: sign-in, the leaderboard and achievement screens,
// achievement progress and score reports on the social platform, and shares of a score (as text or
// with a screenshot). Platform results are not acted on: a failed sign-in leaves the player signed
// out, and a screen asked for while signed out asks for a sign-in instead.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "games/colourgate/services/ShareIntent.h"

namespace Lumora::Modules::Orbshift {

class GPServices {
  public:
    // The game's leaderboard of best scores.
    static constexpr std::string_view kLeaderboardId = "orbshift_best_score";

    static GPServices& Instance();

    // Store link appended to share texts.
    std::string linkStore = " ";

    // The text a share of `score` carries.
    std::string ShareText(int score) const;
    void Share(int score);
    void Share(int score, const std::string& path);

    void GPGSSetup();
    void LoginGooglePlay();
    bool Authenticated() const;
    void ShowLeaderboard();
    void ShowAchievements();
    // Reports full progress once per achievement and run, while signed in.
    void UnlockAchievement(const std::string& id);
    // Counts steps towards an achievement; they stay pending until flushed.
    void IncrementAchievement(const std::string& id, int steps);
    // While signed in, drops the pending steps (they are not reported).
    void FlushAchievements();
    // Reports `score` to `leaderboardId` when it beats `bestScore`.
    void ReportScore(int score, int bestScore, std::string_view leaderboardId = kLeaderboardId);

    // Replaces where shares go (tests); null restores the logging stand-in.
    void SetShareService(std::shared_ptr<IShareService> service);

    const std::map<std::string, bool>& unlockedAchievements() const { return mUnlockedAchievements; }
    const std::map<std::string, int>& pendingIncrements() const { return mPendingIncrements; }

  private:
    GPServices();
    std::shared_ptr<IShareService> _share;
    std::map<std::string, bool> mUnlockedAchievements;
    std::map<std::string, int> mPendingIncrements;
};

// The desktop's share stand-in: one log line per share.
class LogShareService : public IShareService {
  public:
    void share(const ShareIntent& intent) override;
};

}  // namespace Lumora::Modules::Orbshift

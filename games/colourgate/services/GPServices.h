#pragma once
// The bridge to the phone's platform services: shares of a score (as text or with a screenshot)
// and the leaderboard and achievement screens. On the desktop a share is logged and the platform
// screens only log that they were asked for.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "games/colourgate/services/ShareIntent.h"

namespace Lumora::Modules::Orbshift {

class GPServices {
  public:
    static GPServices& Instance();

    // Store link appended to share texts.
    std::string linkStore = " ";

    // The text a share of `score` carries.
    std::string ShareText(int score) const;
    void Share(int score);
    void Share(int score, const std::string& path);
    void GPGSSetup();
    void ShowLeaderboard();
    void ShowAchievements();

    // Replaces where shares go (tests); null restores the logging stand-in.
    void SetShareService(std::shared_ptr<IShareService> service);

  private:
    GPServices();
    std::shared_ptr<IShareService> _share;
};

// The desktop's share stand-in: one log line per share.
class LogShareService : public IShareService {
  public:
    void share(const ShareIntent& intent) override;
};

}  // namespace Lumora::Modules::Orbshift

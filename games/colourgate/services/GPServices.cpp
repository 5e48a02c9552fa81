/*
 * Puts the platform calls behind one shared object. Both shares fill an intent with the same text
 * and pass it to the current share service, while the leaderboard and achievement screens check
 * the sign-in first. Unlocked ids and pending steps are kept in memory only.
 */
#include "games/colourgate/services/GPServices.h"

#include "engine/core/Engine.h"
#include "engine/core/SafeMath.h"
#include "engine/services/SocialPlatform.h"

namespace Lumora::Modules::Orbshift {

GPServices& GPServices::Instance() {
    static GPServices sInstance;
    // Registered on first use; the reset puts the members back to their starting values instead of
    // replacing the object, so references to it stay valid.
    [[maybe_unused]] static const bool registered = engine::Statics::Register(&sInstance, [] {
        sInstance.linkStore = " ";
        sInstance._share = std::make_shared<LogShareService>();
        sInstance.mUnlockedAchievements.clear();
        sInstance.mPendingIncrements.clear();
    });
    return sInstance;
}

GPServices::GPServices() : _share(std::make_shared<LogShareService>()) {}

void GPServices::SetShareService(std::shared_ptr<IShareService> service) {
    // The service is never left null, which lets both shares call it unchecked.
    _share = service ? std::move(service) : std::make_shared<LogShareService>();
}

std::string GPServices::ShareText(int score) const {
    return "Hi I got Score " + std::to_string(score) + "!! Can you beat it? " + "\n\n" + linkStore;
}

void GPServices::Share(int score) {
    ShareIntent intent;
    intent.type = "text/plain";
    intent.subject = "SUBJECT";
    intent.text = ShareText(score);
    _share->share(intent);
}

void GPServices::Share(int score, const std::string& path) {
    ShareIntent intent;
    // The picture is a PNG file, whatever the text says.
    intent.type = "image/png";
    intent.subject = "Prismhop";
    intent.text = ShareText(score);
    intent.stream = "file://" + path;
    _share->share(intent);
}

void GPServices::GPGSSetup() {
    LoginGooglePlay();
}

void GPServices::LoginGooglePlay() {
    engine::SocialPlatform::Authenticate([](bool) {});
}

bool GPServices::Authenticated() const {
    return engine::SocialPlatform::IsAuthenticated();
}

void GPServices::ShowLeaderboard() {
    if (Authenticated())
        engine::SocialPlatform::ShowLeaderboardUI();
    else
        LoginGooglePlay();
}

void GPServices::ShowAchievements() {
    if (Authenticated())
        engine::SocialPlatform::ShowAchievementsUI();
    else
        LoginGooglePlay();
}

void GPServices::UnlockAchievement(const std::string& id) {
    // The sign-in test comes first, so a call made while signed out leaves no mark and the same id
    // can still be reported later.
    if (!Authenticated() || mUnlockedAchievements[id]) return;
    engine::SocialPlatform::ReportProgress(id, 100.0, [](bool) {});
    mUnlockedAchievements[id] = true;
}

void GPServices::IncrementAchievement(const std::string& id, int steps) {
    // An id seen for the first time starts from the map's default of 0.
    mPendingIncrements[id] = engine::AddClamped(mPendingIncrements[id], steps);
}

void GPServices::FlushAchievements() {
    if (Authenticated()) mPendingIncrements.clear();
}

void GPServices::ReportScore(int score, int bestScore, std::string_view leaderboardId) {
    // An equal score is not sent, so pass the best from before this round was stored.
    if (score <= bestScore) return;
    engine::SocialPlatform::ReportScore(static_cast<std::int64_t>(score), leaderboardId, [](bool) {});
}

void LogShareService::share(const ShareIntent& intent) {
    engine::Log::Info("Share " + intent.action + " type=" + intent.type + " subject=" + intent.subject +
                      (intent.stream ? " stream=" + *intent.stream : std::string()));
}

}  // namespace Lumora::Modules::Orbshift

#include "games/colourgate/services/GPServices.h"

#include "engine/core/Engine.h"

namespace Lumora::Modules::Orbshift {

GPServices& GPServices::Instance() {
    static GPServices sInstance;
    [[maybe_unused]] static const bool registered = engine::Statics::Register(&sInstance, [] {
        sInstance.linkStore = " ";
        sInstance._share = std::make_shared<LogShareService>();
    });
    return sInstance;
}

GPServices::GPServices() : _share(std::make_shared<LogShareService>()) {}

void GPServices::SetShareService(std::shared_ptr<IShareService> service) {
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

void GPServices::GPGSSetup() { engine::Log::Info("GPServices: sign-in requested"); }
void GPServices::ShowLeaderboard() { engine::Log::Info("GPServices: leaderboard requested"); }
void GPServices::ShowAchievements() { engine::Log::Info("GPServices: achievements requested"); }

void LogShareService::share(const ShareIntent& intent) {
    engine::Log::Info("Share " + intent.action + " type=" + intent.type + " subject=" + intent.subject +
                      (intent.stream ? " stream=" + *intent.stream : std::string()));
}

}  // namespace Lumora::Modules::Orbshift

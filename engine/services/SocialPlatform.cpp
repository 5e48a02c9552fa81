/*
 * Imitates a social platform: requests are recorded as calls, and their answers are queued and
 * fired by Dispatch in a later frame, so a callback does not run inside the call that took it.
 * Install ties Dispatch to the frame's services point and registers the overlay that draws the
 * open screen. Sign-in gates the rest: until its answer has fired, reports are answered with false
 * and screens stay shut. An open screen holds the game's input swallowed, and opening, closing and
 * Reset keep the two in step.
 */
#include "engine/services/SocialPlatform.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/services/SocialOverlay.h"

namespace engine {
namespace {

struct QueuedAnswer {
    int dueFrame;
    std::function<void()> fire;
};

struct PlatformState {
    std::vector<SocialCall> calls;
    std::vector<SocialReport> reports;
    std::vector<QueuedAnswer> queue;
    bool authenticated = false;
    bool signInAccepted = true;
    bool screensHeadless = false;
    SocialScreen showing = SocialScreen::None;
};

PlatformState state;
[[maybe_unused]] const bool registered = Statics::Register(&state, [] { SocialPlatform::Reset(); });

void Record(std::string name, std::string argument = {}) {
    state.calls.push_back({std::move(name), std::move(argument)});
}

// An answer asked for in frame 10 is due in frame 11, even when frame 10 has not dispatched yet.
void Queue(std::function<void()> fire) {
    state.queue.push_back({Time::frameCount() + 1, std::move(fire)});
}

void Reply(const SocialPlatform::Answer& callback, bool result) {
    // With no callback there is nothing to tell, so nothing is queued.
    if (callback) Queue([callback, result] { callback(result); });
}

void Show(SocialScreen screen) {
    if (!state.authenticated) {
        Log::Warning("Social platform: a screen was asked for with no player signed in");
        return;
    }
    // The request is already in the call record by now; in a headless run only the screen itself
    // is left out, unless SetScreensHeadless asked for it.
    if (Application::isHeadless() && !state.screensHeadless) return;
    // Switching from one screen to the other finds the input swallowed already, so it is set only
    // on the way from None.
    if (state.showing == SocialScreen::None) Input::SetSwallowed(true);
    state.showing = screen;
}

}  // namespace

void SocialPlatform::Install() {
    Frame::AddHook(FrameHook::Services, [] { Dispatch(); });
    SocialOverlay::Install();
}

void SocialPlatform::Authenticate(Answer callback) {
    Record("authenticate");
    // The answer is fixed when asked for; a later SetSignInAnswer affects only the next request.
    const bool accepted = state.signInAccepted;
    // Queued even without a callback, because this step also changes the signed-in state. A screen
    // asked for right after a first Authenticate is therefore still turned away, and a refusal
    // signs out a player who was signed in.
    Queue([accepted, callback = std::move(callback)] {
        state.authenticated = accepted;
        Log::Info(accepted ? "Social platform: the local player signed in"
                           : "Social platform: sign-in refused");
        if (callback) callback(accepted);
    });
}

bool SocialPlatform::IsAuthenticated() {
    return state.authenticated;
}

void SocialPlatform::ShowLeaderboardUI() {
    Record("showLeaderboardUI");
    Show(SocialScreen::Leaderboards);
}

void SocialPlatform::ShowAchievementsUI() {
    Record("showAchievementsUI");
    Show(SocialScreen::Achievements);
}

void SocialPlatform::ReportProgress(std::string_view achievementId, double progress, Answer callback) {
    Record("reportProgress", std::string(achievementId) + " " + std::to_string(progress));
    // Without a player the call stays on record but no report is stored, so the overlay will not
    // list it.
    if (!state.authenticated) {
        Reply(callback, false);
        return;
    }
    state.reports.push_back({SocialReport::Kind::Progress, std::string(achievementId), progress, 0});
    Reply(callback, true);
}

void SocialPlatform::ReportScore(std::int64_t score, std::string_view boardId, Answer callback) {
    Record("reportScore", std::to_string(score) + " " + std::string(boardId));
    if (!state.authenticated) {
        Reply(callback, false);
        return;
    }
    state.reports.push_back({SocialReport::Kind::Score, std::string(boardId), 0, score});
    Reply(callback, true);
}

SocialScreen SocialPlatform::showing() {
    return state.showing;
}

const std::vector<SocialReport>& SocialPlatform::reports() {
    return state.reports;
}

void SocialPlatform::CloseScreen() {
    // Closing when nothing is open leaves no record and does not touch the input.
    if (state.showing == SocialScreen::None) return;
    Record("closeScreen");
    state.showing = SocialScreen::None;
    Input::SetSwallowed(false);
}

void SocialPlatform::Dispatch() {
    // Touches are handled before the answers, so a screen opened by a callback below is not closed
    // by a touch that ended in the same frame.
    SocialOverlay::HandleInput();
    const int frame = Time::frameCount();
    std::vector<QueuedAnswer> due;
    // The stable partition brings the due answers to the front in the order they were asked for.
    auto split = std::stable_partition(state.queue.begin(), state.queue.end(),
                                       [frame](const QueuedAnswer& a) { return a.dueFrame <= frame; });
    // Moved out of the shared queue before firing, since a callback may queue another answer or
    // reset the platform while the loop runs.
    std::move(state.queue.begin(), split, std::back_inserter(due));
    state.queue.erase(state.queue.begin(), split);
    for (const auto& answer : due) answer.fire();
}

void SocialPlatform::SetSignInAnswer(bool accepted) {
    state.signInAccepted = accepted;
}

void SocialPlatform::SetScreensHeadless(bool show) {
    state.screensHeadless = show;
}

const std::vector<SocialCall>& SocialPlatform::calls() {
    return state.calls;
}

int SocialPlatform::CountCalls(std::string_view name) {
    return static_cast<int>(std::count_if(state.calls.begin(), state.calls.end(),
                                          [name](const SocialCall& c) { return c.name == name; }));
}

void SocialPlatform::ClearCalls() {
    state.calls.clear();
}

void SocialPlatform::Reset() {
    // Has to come before the state is replaced: afterwards nothing would tell that a screen was
    // open, and the input would stay swallowed.
    if (state.showing != SocialScreen::None) Input::SetSwallowed(false);
    state = PlatformState{};
}

}  // namespace engine

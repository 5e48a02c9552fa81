#pragma once
// Stand-in for the device's social platform (player sign-in, leaderboards, achievements), at the
// level of the platform's own calls, so the code written against it runs unchanged.
//
// Rules it keeps:
// - A sign-in is answered at the next dispatch, never inside the call: the local player signs in
//   unless the run (or a test) refuses it.
// - Progress and score reports are kept for this run and listed on the platform's screens.
// - A screen is a full-screen notice that swallows the game's input until its CLOSE button is
//   pressed; with no window there is no one to press it, so a screen is only recorded.
// - Every call is recorded for tests.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class SocialScreen { None, Leaderboards, Achievements };

struct SocialCall {
    std::string name;
    std::string argument;
};

// One report sent this run: an achievement's progress or a score on a leaderboard.
struct SocialReport {
    enum class Kind { Progress, Score };
    Kind kind = Kind::Progress;
    std::string id;
    double progress = 0;
    std::int64_t score = 0;
};

class SocialPlatform {
  public:
    using Answer = std::function<void(bool)>;

    // Puts the dispatch into the frame and the screens over the drawing. Called at every app start.
    static void Install();

    static void Authenticate(Answer callback);
    static bool IsAuthenticated();
    static void ShowLeaderboardUI();
    static void ShowAchievementsUI();
    static void ReportProgress(std::string_view achievementId, double progress, Answer callback = {});
    static void ReportScore(std::int64_t score, std::string_view boardId, Answer callback = {});

    // The screen on show (the overlay draws it) and the reports it lists.
    static SocialScreen showing();
    static const std::vector<SocialReport>& reports();
    // The person (or a test) presses CLOSE.
    static void CloseScreen();

    // The frame's dispatch point: the screen's button, then the queued answers.
    static void Dispatch();

    // Test API.
    // Whether the next sign-ins succeed (they do unless refused).
    static void SetSignInAnswer(bool accepted);
    // Opens screens even with no window (a test presses CLOSE itself).
    static void SetScreensHeadless(bool show);
    static const std::vector<SocialCall>& calls();
    static int CountCalls(std::string_view name);
    static void ClearCalls();
    static void Reset();
};

}  // namespace engine

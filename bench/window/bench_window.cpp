// The window at rest: the app runs in its window at the default size under a virtual X display
// (xvfb-run), once on the still hub and once in a running pipes game flown by the scripted player.
// Each run is a child process of its own, so each one's peak memory is its own. Prints the CPU the
// process used (all its threads, as a share of one core), the frame rate and the peak memory beside
// their targets.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Frame.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/runner/Script.h"
#include "games/arcade/wingtap/GameManagerBird.h"
#include "main/Setup.h"
#include "tests/games/arcade/wingtap/WingtapPilot.h"

namespace {

// Seconds of settling (scene loads, the first frames) before the measured stretch, and its length.
constexpr double kSettle = 3.0;
constexpr double kMeasured = 10.0;

constexpr double kIdleHubTarget = 10.0;
constexpr double kRunningGameTarget = 35.0;
constexpr double kPeakMemoryTarget = 60.0;

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double WallSeconds() {
    using Clock = std::chrono::steady_clock;
    static const Clock::time_point start = Clock::now();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Sample {
    double wall = 0;
    double cpu = 0;
    long frames = 0;
};

// What the measured stretch of a run used.
struct Measure {
    Sample begin;
    Sample end;
    long frames = 0;
    bool begun = false;
    bool done = false;

    void OnFrame() {
        ++frames;
        const double now = WallSeconds();
        if (!begun && now >= kSettle) {
            begin = {now, CpuSeconds(), frames};
            begun = true;
        }
        if (begun && !done && now >= kSettle + kMeasured) {
            end = {now, CpuSeconds(), frames};
            done = true;
            engine::Application::Quit();
        }
    }
};

// The scripted player in the window: the pilot's flaps fed as the window would feed a click, and the
// game's buttons pressed whenever a run has to be started again.
struct Player {
    bool held = false;

    void OnFrame() {
        if (held) {
            engine::Input::FeedPointerUp(0, wingtap_test::kTapPoint);
            held = false;
            return;
        }
        const auto* manager = engine::FindFirst<Wingtap::GameManagerBird>();
        if (manager == nullptr || !manager->isPlay) {
            for (const char* name : {"buttonPlay", "buttonTap", "resetButton"}) {
                engine::SceneObject* button = engine::SceneObject::Find(name);
                if (button != nullptr && button->activeInHierarchy()) {
                    engine::ScriptHandlers::Press(name);
                    return;
                }
            }
            return;
        }
        if (!wingtap_test::WantsFlap()) return;
        engine::Input::FeedPointerMove(0, wingtap_test::kTapPoint);
        engine::Input::FeedPointerDown(0, wingtap_test::kTapPoint);
        held = true;
    }
};

// One run in the window; prints "cpu <percent> fps <rate> peak <MB>".
int RunPhase(std::string_view phase) {
    const bool game = phase == "game";
    const auto data =
        std::filesystem::temp_directory_path() / ("gamehub-bench-window-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    engine::AppOptions options;
    options.scene = game ? "3" : "1";
    options.seed = 7;
    options.dataDir = data.string();
    options.seconds = kSettle + kMeasured + 5.0;
    auto measure = std::make_shared<Measure>();
    auto player = std::make_shared<Player>();
    WallSeconds();
    const int status = engine::RunWindowed(options, [&](const engine::AppOptions& o) {
        gamehub::InstallApp(o);
        engine::Frame::AddHook(
            engine::FrameHook::Input,
            [player, game] {
                if (game) player->OnFrame();
            },
            -200);
        engine::Frame::AddHook(
            engine::FrameHook::EndOfFrame, [measure] { measure->OnFrame(); }, 200);
    });
    std::filesystem::remove_all(data);
    if (status != 0 || !measure->done) {
        std::fprintf(stderr, "the %s run did not finish its measured stretch\n", std::string(phase).c_str());
        return 1;
    }
    const double wall = measure->end.wall - measure->begin.wall;
    const double cpu = 100.0 * (measure->end.cpu - measure->begin.cpu) / wall;
    const double fps = static_cast<double>(measure->end.frames - measure->begin.frames) / wall;
    std::printf("cpu %.1f fps %.1f peak %.1f\n", cpu, fps, PeakMegabytes());
    return 0;
}

struct PhaseResult {
    double cpu = -1;
    double fps = -1;
    double peak = -1;
};

PhaseResult RunChild(const std::string& self, const char* phase) {
    const std::string command = "xvfb-run -a -s '-screen 0 1280x800x24' '" + self + "' --phase " + phase;
    PhaseResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    char line[256];
    while (std::fgets(line, sizeof line, pipe) != nullptr)
        std::sscanf(line, "cpu %lf fps %lf peak %lf", &result.cpu, &result.fps, &result.peak);
    ::pclose(pipe);
    return result;
}

const char* Verdict(double value, double target) {
    return value >= 0 && value <= target ? "ok" : "OVER";
}

std::string SelfPath() {
    char buffer[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--phase") return RunPhase(argv[2]);
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) {
        std::fprintf(stderr, "gamehub_window_bench needs xvfb-run (the xvfb package)\n");
        return 1;
    }
    const std::string self = SelfPath();
    const PhaseResult hub = RunChild(self, "hub");
    const PhaseResult game = RunChild(self, "game");
    if (hub.cpu < 0 || game.cpu < 0) {
        std::fprintf(stderr, "a window run failed (see the lines above)\n");
        return 1;
    }
    const double peak = hub.peak > game.peak ? hub.peak : game.peak;
    std::printf("The window at rest: default size under Xvfb 1280x800, %.0f s measured after %.0f s\n",
                kMeasured, kSettle);
    std::printf("  idle hub CPU       %6.1f %% of one core   target <= %.0f %%   %s   (%.1f frames/s)\n",
                hub.cpu, kIdleHubTarget, Verdict(hub.cpu, kIdleHubTarget), hub.fps);
    std::printf("  running game CPU   %6.1f %% of one core   target <= %.0f %%   %s   (%.1f frames/s)\n",
                game.cpu, kRunningGameTarget, Verdict(game.cpu, kRunningGameTarget), game.fps);
    std::printf(
        "  peak memory        %6.1f MB               target <= %.0f MB   %s   (hub %.1f, game %.1f)\n", peak,
        kPeakMemoryTarget, Verdict(peak, kPeakMemoryTarget), hub.peak, game.peak);
    return 0;
}

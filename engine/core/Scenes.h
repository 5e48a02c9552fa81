#pragma once
// Scenes: a table from build index and name to a builder, loads that take effect at the end of the
// frame, asynchronous loads with progress, and the start-up hooks that run once before the first scene.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Scene {
    int handle = 0;
    int buildIndex = -1;
    std::string name;
    bool IsValid() const { return buildIndex >= 0; }
};

enum class LoadMode { Single, Additive };

// Progress of an asynchronous load. Loading reaches 0.9 and waits there while activation is not
// allowed; activation happens at the end of a frame and then isDone turns true with progress 1.
class SceneLoad {
public:
    float progress() const { return progress_; }
    bool isDone() const { return isDone_; }
    bool allowSceneActivation = true;

private:
    friend class Scenes;
    float progress_ = 0;
    bool isDone_ = false;
    int requestedFrame = 0;
};

class Scenes {
public:
    using Builder = std::function<void()>;

    // The scene table; an entry per build index with its name.
    static void Register(int buildIndex, std::string name, Builder builder);
    static void ClearTable();
    static bool HasScene(int buildIndex);
    static bool HasScene(std::string_view name);
    // The name registered at `buildIndex`; empty when none is.
    static std::string NameOf(int buildIndex);
    static int sceneCount();
    // Every scene's name, by build index.
    static std::vector<std::string> SceneNames();

    // Loads at the end of the current frame; an unknown scene logs and changes nothing.
    static void LoadScene(int buildIndex);
    static void LoadScene(std::string_view name);
    static std::shared_ptr<SceneLoad> LoadAsync(int buildIndex);
    static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);

    static Scene GetActiveScene();

    // Listeners told after a scene was built and woke.
    static int AddSceneLoaded(std::function<void(const Scene&, LoadMode)> listener);
    static void RemoveSceneLoaded(int token);

    // Runs the pending load, if one is due (the frame's last step).
    static void ProcessPendingLoad();
    // Loads a scene at once (app start and tests).
    static bool LoadSceneNow(int buildIndex);
    static bool LoadSceneNow(std::string_view name);
    static bool HasPendingLoad();

    // Start-up hooks: run once per app run, before the first scene.
    static void AddStartupHook(std::string name, std::function<void()> hook);
    static void RunStartupHooks();

    static void ResetState();
};

}  // namespace engine

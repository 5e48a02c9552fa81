// Milliseconds per 640x360 frame of the software 3D renderer: a lit scene of about 30,000 triangles
// (a ground, rows of balls and boxes) under a UI of panels and text, on one render thread and on
// every core; then the same with soft shadows and fog.
#include <benchmark/benchmark.h>

#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Frame.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/Render.h"
#include "engine/render/RenderWorkers.h"
#include "engine/render/SceneLighting.h"

using namespace engine;

namespace {

// The shading follows the mesh's name: only one named "Box" is flat, so renaming that mesh would
// change the picture and the work measured. The name is read before the mesh pointer is moved into
// the component.
MeshRenderer* Place(std::shared_ptr<Mesh> mesh, Vector3 position, Color color) {
    SceneObject* go = SceneObject::Create(mesh->name);
    go->transform()->SetPosition(position);
    Material material;
    material.color = color;
    material.shading = mesh->name == "Box" ? Shading::Flat : Shading::Smooth;
    return go->AddComponent<MeshRenderer>(std::move(mesh), material);
}

// Returns the triangles placed in the scene, counted once for each object even where objects share
// a mesh. The flag turns on fog as well as shadows, so the second benchmark measures both
// together.
int BuildScene(bool shadows) {
    Frame::ResetWorld();
    Screen::SetSize(640, 360);
    AppOptions options;
    options.headless = true;
    Renderer::Install(options);
    SceneObject* cam = SceneObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->SetPosition({0, 6, -16});
    // From (0, 6, -16) this direction passes through (0, 1, 0), just above the front row of balls.
    cam->transform()->SetRotation(Quaternion::LookRotation(Vector3(0, -5, 16)));
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographic = false;
    camera->clearFlags = ClearMode::SolidColor;
    camera->backgroundColor = Color(0.5f, 0.7f, 0.9f);
    SceneObject* sun = SceneObject::Create("Sun");
    sun->transform()->SetEulerAngles({50, -30, 0});
    sun->AddComponent<Light>()->shadows = shadows ? LightShadows::Soft : LightShadows::None;
    if (shadows) SceneLighting::SetFog({true, Color(0.7f, 0.75f, 0.8f), FogMode::Linear, 0, 10, 60});

    int triangles = 0;
    MeshRenderer* ground = Place(Mesh::Plane(60, 60, 20), {0, 0, 10}, Color(0.3f, 0.6f, 0.3f));
    ground->receiveShadows = true;
    triangles += ground->mesh->triangleCount();
    const auto ball = Mesh::Sphere(0.6f, 24, 16);
    const auto box = Mesh::Box({0.8f, 0.8f, 0.8f});
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 8; ++col) {
            // Balls stand at x from -7 to 7 and z from 0 to 8, with each box one unit further
            // along both axes, in the gaps. The ball at column 3, row 2 is at (-1, 4) and its box
            // at (0, 5).
            const float x = -7.0f + 2.0f * static_cast<float>(col);
            const float z = 2.0f * static_cast<float>(row);
            Place(ball, {x, 0.6f, z}, Color::HSVToRGB(static_cast<float>(col) / 8.0f, 0.7f, 0.9f));
            triangles += ball->triangleCount();
            Place(box, {x + 1.0f, 0.4f, z + 1.0f}, Color::white);
            triangles += box->triangleCount();
        }
    }
    // The painter captures nothing, so it does not depend on this function's locals once the
    // function has returned. Its coordinates assume the 640x360 screen set above: the dark band
    // fills rows 320 to 360.
    Renderer::AddOverlay(0, [](Painter& p) {
        p.FillRect({0, 320, 640, 40}, Color(0, 0, 0, 0.6f));
        p.DrawText("Score 12345", {10, 325, 300, 30}, TextStyle{20, Color::white});
        for (int i = 0; i < 6; ++i)
            p.FillRoundedRect({20.0f + 100.0f * static_cast<float>(i), 10, 80, 40}, 8, Color(1, 1, 1, 0.8f));
        p.DrawText("Fire", {560, 20, 60, 20}, TextStyle{16, Color::black});
    });
    return triangles;
}

void RunFrames(benchmark::State& state, bool shadows) {
    // hardware_concurrency may return 0 when the count is unknown, so at least one thread is used.
    const int threads = state.range(0) == 0
                            ? static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))
                            : static_cast<int>(state.range(0));
    const int triangles = BuildScene(shadows);
    RenderWorkers::SetThreadCount(threads);
    // Kept outside the loop so that all frames share one buffer.
    Framebuffer frame;
    for (auto _ : state) Renderer::RenderFrame(frame, 1.0f);
    state.counters["triangles"] = triangles;
    state.counters["drawn"] = Renderer::lastFrameStats().trianglesDrawn;
    state.counters["threads"] = threads;
    // The thread count is global to the process, so it is put back for the benchmarks that run
    // afterwards.
    RenderWorkers::SetThreadCount(RenderWorkers::DefaultThreadCount());
}

}  // namespace

// Argument: render threads (0: every core).
static void BM_Render3DFrame640x360(benchmark::State& state) {
    RunFrames(state, false);
}
// Wall time is needed here: by default the library goes by the main thread's CPU time, which
// leaves out work done on other threads.
BENCHMARK(BM_Render3DFrame640x360)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_Render3DFrame640x360ShadowsAndFog(benchmark::State& state) {
    RunFrames(state, true);
}
BENCHMARK(BM_Render3DFrame640x360ShadowsAndFog)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// The 3D world as drawn: a lit scene under a UI overlay, depth order, the thread count, clipping and
// the fill rule, cameras that clear only depth, tints, fog, culling, translucency, and screen-point
// rays that meet what the pixels show.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <set>

#include "engine/physics3d/Physics3D.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderWorkers.h"
#include "engine/render/SceneLighting.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using namespace render_test;

namespace {

class Scene3DTest : public ::testing::Test {
  protected:
    // The temporary folder and the options are members and so exist before this body runs, which
    // lets screenshots go to the folder. With the screen at 640x360, pixel (320, 180) is where a
    // camera's line of sight lands, and the tests lean on that.
    Scene3DTest() {
        options_.headless = true;
        options_.screenshotDir = folder_.path().string();
        Renderer::Install(options_);
        Screen::SetSize(640, 360);
    }
    // The thread count is set on the class and outlives a test, so it goes back to the default
    // even when a test ends early on a failed ASSERT.
    ~Scene3DTest() override { RenderWorkers::SetThreadCount(RenderWorkers::DefaultThreadCount()); }

    // A perspective main camera at `position` looking at `target`.
    static Camera* MakePerspectiveCamera(Vector3 position, Vector3 target, Color background = Color::black) {
        // The helper's camera is turned into a perspective one. At 60 degrees and 360 rows, one
        // unit at distance 1 spans 180 / tan(30), about 312 pixels; the pixel offsets in the tests
        // follow from that. Position and target must differ, or there is no direction to look
        // along.
        Camera* camera = MakeCamera(5.0f, background);
        camera->orthographic = false;
        camera->fieldOfView = 60.0f;
        camera->nearClipPlane = 0.3f;
        camera->farClipPlane = 100.0f;
        camera->transform()->SetPosition(position);
        camera->transform()->SetRotation(Quaternion::LookRotation(target - position));
        return camera;
    }

    static MeshRenderer* MakeMesh(const std::string& name, std::shared_ptr<Mesh> mesh, Vector3 position,
                                  Color color, Shading shading = Shading::Smooth) {
        SceneObject* go = SceneObject::Create(name);
        go->transform()->SetPosition(position);
        Material material;
        // The colour goes into the material, and each call makes its own, so changing one
        // renderer's material later leaves the others as they are. The renderer's own colour is a
        // separate tint.
        material.color = color;
        material.shading = shading;
        return go->AddComponent<MeshRenderer>(std::move(mesh), material);
    }

    static Light* MakeSun(Vector3 euler, LightShadows shadows = LightShadows::None) {
        SceneObject* go = SceneObject::Create("Sun");
        go->transform()->SetEulerAngles(euler);
        auto* light = go->AddComponent<Light>();
        light->shadows = shadows;
        return light;
    }

    // The pixel (x, y from the top) of a screen point (y up).
    static Color32 PixelAt(const Framebuffer& frame, Vector3 screen) {
        // Floor is used because a plain cast rounds towards zero and would read a point at -0.5,
        // just off the screen, as column 0. For y, screen 0.5 is the bottom row, 359.
        const int x = static_cast<int>(std::floor(screen.x));
        const int y = frame.height() - 1 - static_cast<int>(std::floor(screen.y));
        return frame.At(x, y);
    }

    // Folds every channel byte into the value in pixel order, so the same colours in other places
    // also give another result, barring a rare collision. The multiplication wraps round, which is
    // well defined for unsigned integers. It serves to compare pictures within one run.
    static std::uint64_t Hash(const Framebuffer& frame) {
        std::uint64_t h = 1469598103934665603ull;
        for (const Color32& c : frame.pixels()) {
            for (const std::uint8_t v : {c.r, c.g, c.b, c.a}) {
                h ^= v;
                h *= 1099511628211ull;
            }
        }
        return h;
    }

    // The lit scene: a ground that takes shadows, a red box in front of a blue sphere, a capsule and
    // a cylinder, the sun with soft shadows, and a UI bar painted over it all.
    void BuildLitScene() {
        MakePerspectiveCamera({0, 3, -8}, {0, 0.5f, 0}, Color(0.4f, 0.6f, 0.9f));
        MeshRenderer* ground = MakeMesh("Ground", Mesh::Plane(30, 30, 8), {0, 0, 0}, Color(0.3f, 0.7f, 0.3f));
        ground->receiveShadows = true;
        ground->castShadows = false;
        MakeMesh("Sphere", Mesh::Sphere(1.0f), {0.5f, 1.0f, 2.0f}, Color::blue);
        MakeMesh("Box", Mesh::Box({1.2f, 1.2f, 1.2f}), {0.0f, 0.6f, -1.0f}, Color::red, Shading::Flat);
        MakeMesh("Capsule", Mesh::Capsule(0.4f, 2.0f), {-2.5f, 1.0f, 0.5f}, Color::white);
        MakeMesh("Cylinder", Mesh::Cylinder(0.5f, 1.0f), {2.8f, 0.5f, 0.0f}, Color::yellow);
        MakeSun({50, -30, 0}, LightShadows::Soft);
        // With y up, this bar covers screen heights 320 to 360, which are the top 40 rows of the
        // picture. A sample at row 10 is therefore bar, and one at row 50 is already the world
        // below it.
        Renderer::AddOverlay(0, [](Painter& p) { p.FillRect({0, 320, 640, 40}, Color::white); });
    }

    testing_support::BareEngine engine_;
    testing_support::TempFolder folder_;
    AppOptions options_;
};

TEST_F(Scene3DTest, LitSceneWithAUiOverlayIsAPngWithTheRightThingsInFront) {
    BuildLitScene();
    // As a script's shot takes it: at the end of a headless frame's drawing.
    ASSERT_TRUE(Renderer::Shot("lit"));
    // Shot only puts in the request; the file is written while this frame is drawn, so it cannot
    // be loaded any earlier.
    engine_.Frames(1);
    const Image image = LoadPng((folder_.path() / "lit.png").string());
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 360);

    std::set<std::uint32_t> colours;
    // Packs red, green and blue into one integer so the set counts distinct colours. Alpha is left
    // out.
    for (const Color32& c : image.pixels) colours.insert(c.r << 16 | c.g << 8 | c.b);
    EXPECT_GT(colours.size(), 50u) << "a lit scene shades its surfaces";

    const Camera* camera = Camera::main();
    // Takes a world point to the image pixel that shows it, turning y over because image rows
    // start at the top. Points must project inside the image, and what is read is whatever stands
    // in front there.
    auto at = [&](Vector3 world) {
        const Vector3 s = camera->WorldToScreenPoint(world);
        return image.At(static_cast<int>(s.x), image.height - 1 - static_cast<int>(s.y));
    };
    // The box stands in front of the sphere: where both project, the box shows.
    const Color32 front = at({0.1f, 0.8f, -1.0f});
    EXPECT_GT(front.r, 100);
    EXPECT_LT(front.b, 60);
    const Color32 sphere = at({1.2f, 1.5f, 2.0f});
    EXPECT_GT(sphere.b, 100);
    EXPECT_LT(sphere.r, 60);
    // The UI paints over the 3D world.
    EXPECT_EQ(image.At(320, 10), Color32(255, 255, 255, 255));
    // The sky is the background; the ground is green.
    EXPECT_TRUE(Near(image.At(320, 50), Color32(Color(0.4f, 0.6f, 0.9f)), 2));
    const Color32 ground = at({-6.0f, 0.0f, 4.0f});
    EXPECT_GT(ground.g, ground.r);
    EXPECT_GT(ground.g, ground.b);
    // The sun shines from behind the camera's left: the box's shadow falls on the ground behind it
    // to the right, darker than open ground at the same distance.
    const Light* sun = Light::Sun();
    const Vector3 along = sun->transform()->forward();
    const Vector3 boxTop(0.0f, 1.2f, -1.0f);
    // Follows the sunlight from the middle of the box's top for 0.8 of the way to the ground,
    // where the height is down to 1.2 * 0.2 = 0.24. The samples then set y to 0. Stopping short
    // keeps the point away from the far end of the shadow. This needs a sun that points downwards,
    // so that along.y is negative.
    const Vector3 shadowPoint = boxTop + along * (boxTop.y / -along.y) * 0.8f;
    const Color32 shaded = at({shadowPoint.x, 0.0f, shadowPoint.z});
    const Color32 open = at({shadowPoint.x - 4.0f, 0.0f, shadowPoint.z});
    // The margin of 20 asks for a visible shadow and not a slight difference in shading.
    EXPECT_LT(shaded.g + 20, open.g) << "shadow at " << shadowPoint.x << ", " << shadowPoint.z;
}

TEST_F(Scene3DTest, OneAndEightRenderThreadsDrawTheSamePicture) {
    BuildLitScene();
    SceneLighting::SetFog({true, Color(0.8f, 0.8f, 0.85f), FogMode::Linear, 0.0f, 5.0f, 40.0f});
    // Glass, particles and a line too: every pass takes part.
    MakeMesh("Glass", Mesh::Sphere(0.8f), {-1.0f, 1.0f, -2.0f}, Color(0.2f, 1.0f, 1.0f, 0.4f));
    auto* sparks = SceneObject::Create("Sparks")->AddComponent<ParticleSystem>();
    sparks->transform()->SetPosition({1.5f, 1.0f, -2.0f});
    sparks->Emit(40);
    // The sparks are moved along once, before the first picture. No engine frame runs between the
    // two thread counts, so the number of threads is all that differs between the pictures.
    sparks->Simulate(0.3f);
    auto* line = SceneObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{-3, 0.2f, -3}, {3, 2.0f, 3}});
    line->startWidth = line->endWidth = 0.1f;
    RenderWorkers::SetThreadCount(1);
    const std::string one = (folder_.path() / "one.png").string();
    ASSERT_TRUE(Renderer::Screenshot(one));
    // Each thread count is checked twice: by the hash of a drawn frame and by the bytes of a saved
    // screenshot.
    const std::uint64_t hashOne = Hash(Draw());
    RenderWorkers::SetThreadCount(8);
    EXPECT_EQ(RenderWorkers::threadCount(), 8);
    const std::string eight = (folder_.path() / "eight.png").string();
    ASSERT_TRUE(Renderer::Screenshot(eight));
    EXPECT_EQ(Hash(Draw()), hashOne);
    std::ifstream a(one, std::ios::binary);
    std::ifstream b(eight, std::ios::binary);
    const std::string bytesA((std::istreambuf_iterator<char>(a)), std::istreambuf_iterator<char>());
    const std::string bytesB((std::istreambuf_iterator<char>(b)), std::istreambuf_iterator<char>());
    // A file that could not be opened reads as an empty string, and two of those would compare
    // equal.
    EXPECT_FALSE(bytesA.empty());
    EXPECT_EQ(bytesA, bytesB);
}

TEST_F(Scene3DTest, NearerSurfacesWinWhateverTheOrderTheyWereMadeIn) {
    MakePerspectiveCamera({0, 0, -5}, {0, 0, 0});
    for (const bool nearFirst : {true, false}) {
        MeshRenderer* a = nullptr;
        MeshRenderer* b = nullptr;
        if (nearFirst) {
            a = MakeMesh("Near", Mesh::Box(), {0, 0, 0}, Color::red, Shading::Unlit);
            b = MakeMesh("Far", Mesh::Box({6, 6, 1}), {0, 0, 3}, Color::blue, Shading::Unlit);
        } else {
            b = MakeMesh("Far", Mesh::Box({6, 6, 1}), {0, 0, 3}, Color::blue, Shading::Unlit);
            a = MakeMesh("Near", Mesh::Box(), {0, 0, 0}, Color::red, Shading::Unlit);
        }
        const Framebuffer frame = Draw();
        EXPECT_EQ(frame.At(320, 180), Color32(255, 0, 0, 255)) << nearFirst;
        // The front face of the far box is 7.5 units away and reaches 3 units to each side, about
        // 125 pixels, so 70 pixels right of the centre it shows beside the near box.
        EXPECT_EQ(frame.At(320 + 70, 180), Color32(0, 0, 255, 255)) << nearFirst;
        // Both go before the next round, or the first pair would still be drawn and the second
        // creation order would prove nothing.
        engine::DestroyImmediate(a->sceneObject());
        engine::DestroyImmediate(b->sceneObject());
    }
}

TEST_F(Scene3DTest, ScreenPointRaysHitWhatThePixelsShow) {
    Physics3D::Install();
    Camera* camera = MakePerspectiveCamera({1, 4, -7}, {0, 0.5f, 0});
    camera->fieldOfView = 50.0f;
    // A box and a ball, each drawn and given a collider of the same shape, the ball partly behind.
    const Vector3 boxCentre(0.3f, 0.5f, 0.2f);
    const Vector3 boxSize(1.5f, 1.0f, 2.0f);
    MeshRenderer* box = MakeMesh("Box", Mesh::Box(boxSize), boxCentre, Color::red, Shading::Unlit);
    box->sceneObject()->AddComponent<BoxCollider>(boxSize);
    MeshRenderer* ball =
        MakeMesh("Ball", Mesh::Sphere(1.0f, 48, 32), {-1.2f, 1.0f, 2.0f}, Color::blue, Shading::Unlit);
    ball->sceneObject()->AddComponent<SphereCollider>(1.0f);
    const Framebuffer frame = Draw();
    const Color32 red(255, 0, 0, 255);
    const Color32 blue(0, 0, 255, 255);
    // Turns a pixel back into an object's name by exact colour. That works because both materials
    // are unlit, so no shading alters the red or the blue; the background gives an empty name, the
    // same as a ray that misses.
    auto shown = [&](Vector3 screen) -> std::string {
        const Color32 c = PixelAt(frame, screen);
        return c == red ? "Box" : c == blue ? "Ball" : "";
    };
    std::map<std::string, int> agreed;
    for (int y = 2; y < 360; y += 5) {
        for (int x = 2; x < 640; x += 5) {
            // The ray goes through the middle of the pixel, the point that decides whether a
            // triangle covers it. Screen y runs upwards here, and PixelAt turns it into a row.
            const Vector3 screen(x + 0.5f, y + 0.5f, 0.0f);
            const Ray ray = camera->ScreenPointToRay(screen);
            const RayHit hit = Physics3D::Raycast(ray.origin, ray.direction);
            const std::string hitName = hit ? hit.collider->sceneObject()->name : "";
            const std::string drawn = shown(screen);
            if (drawn != hitName) {
                // The sphere's facets and the exact ball differ at its rim by a pixel or so.
                bool nearEdge = false;
                // A mismatch is forgiven only when a pixel two steps away in one of four
                // directions shows something other than this one does, which means an outline runs
                // close by. Inside a shape or out in the open it counts as an error.
                for (const Vector3 d : {Vector3(2, 0), Vector3(-2, 0), Vector3(0, 2), Vector3(0, -2)})
                    nearEdge = nearEdge || shown(screen + d) != drawn;
                EXPECT_TRUE(nearEdge) << "pixel " << x << ", " << y << " shows '" << drawn
                                      << "', the ray hits '" << hitName << "'";
                continue;
            }
            ++agreed[drawn];
            // Where the ray hits, the point projects back onto the same screen point.
            if (hit) {
                const Vector3 back = camera->WorldToScreenPoint(hit.point);
                EXPECT_NEAR(back.x, screen.x, 0.01f);
                EXPECT_NEAR(back.y, screen.y, 0.01f);
            }
        }
    }
    // These floors keep the loop honest: of its 72 * 128 = 9216 samples, enough must agree on the
    // box, on the ball and on empty space, so a view that missed an object could not pass.
    EXPECT_GT(agreed["Box"], 200);
    EXPECT_GT(agreed["Ball"], 150);
    EXPECT_GT(agreed[""], 4000);
}

TEST_F(Scene3DTest, AQuadOfTwoTrianglesCoversEachPixelOnce) {
    // Translucent, so a pixel covered twice along the shared diagonal would come out darker.
    MakePerspectiveCamera({0.13f, 0.07f, -3}, {0.13f, 0.07f, 0});
    auto quad = Mesh::Quad({2.1f, 1.7f});
    MeshRenderer* r = MakeMesh("Quad", quad, {0, 0, 0}, Color(1, 1, 1, 0.5f), Shading::Unlit);
    // The odd angle, together with the off-centre camera, makes the shared diagonal cross the
    // pixel grid at uneven places, where a loose fill rule would show up.
    r->transform()->SetEulerAngles({0, 0, 17});
    const Framebuffer frame = Draw();
    std::set<int> shades;
    int covered = 0;
    for (const Color32& c : frame.pixels()) {
        if (c.r == 0) continue;
        ++covered;
        shades.insert(c.r);
    }
    EXPECT_GT(covered, 1000);
    // White at half strength over black gives 128. A single value in the set means every covered
    // pixel was blended exactly once, while a second coverage would add another shade.
    EXPECT_EQ(shades, std::set<int>{128});
}

TEST_F(Scene3DTest, GeometryCrossingTheNearPlaneIsClippedNotLost) {
    // A long floor that starts behind the camera: what lies in front still fills the lower screen.
    MakePerspectiveCamera({0, 1, 0}, {0, 1, 1});
    MakeMesh("Floor", Mesh::Plane(1, 200, 1), {0, 0, 0}, Color::green, Shading::Unlit);
    const Framebuffer frame = Draw();
    // From a height of 1, a row d pixels below the centre shows floor 312 / d units away, and the
    // floor's half width there is d / 2 pixels. Row 355 is thus under 2 units ahead and about 88
    // pixels wide to each side: column 320 is green, column 5 is not. Row 150 is above the
    // horizon.
    EXPECT_EQ(frame.At(320, 355), Color32(0, 255, 0, 255));
    EXPECT_EQ(frame.At(320, 200), Color32(0, 255, 0, 255));
    EXPECT_EQ(frame.At(320, 150), Color32(0, 0, 0, 255));
    EXPECT_EQ(frame.At(5, 355), Color32(0, 0, 0, 255));
}

TEST_F(Scene3DTest, ASecondCameraThatClearsOnlyDepthDrawsOverTheWorld) {
    Camera* world = MakePerspectiveCamera({0, 0, -5}, {0, 0, 0});
    // Each camera sees one layer: bit 0 here, and bit 8 for the weapon camera, matching the layer
    // given to the gun. The gun would otherwise be drawn by the world camera too.
    world->cullingMask = 1 << 0;
    MakeMesh("Wall", Mesh::Box({10, 10, 1}), {0, 0, 0}, Color::blue, Shading::Unlit);
    Camera* weapon = MakePerspectiveCamera({0, 0, -5}, {0, 0, 0});
    // The helper makes main cameras, so the second one gives up the tag. Its higher depth makes it
    // draw after the world camera, whose colours it must find already in the frame.
    weapon->sceneObject()->tag = "Untagged";
    weapon->clearFlags = ClearMode::Depth;
    weapon->depth = 1;
    weapon->cullingMask = 1 << 8;
    // Farther than the wall, yet the weapon camera draws it on top.
    MeshRenderer* gun = MakeMesh("Gun", Mesh::Box({1, 1, 1}), {0, 0, 3}, Color::red, Shading::Unlit);
    gun->sceneObject()->layer = 8;
    Framebuffer frame = Draw();
    EXPECT_EQ(frame.At(320, 180), Color32(255, 0, 0, 255));
    EXPECT_EQ(frame.At(100, 180), Color32(0, 0, 255, 255));
    // With its depth kept, the wall hides it.
    weapon->clearFlags = ClearMode::Nothing;
    frame = Draw();
    EXPECT_EQ(frame.At(320, 180), Color32(0, 0, 255, 255));
}

TEST_F(Scene3DTest, TintFogAndCulling) {
    Camera* camera = MakePerspectiveCamera({0, 0, -5}, {0, 0, 0});
    MakeMesh("Near", Mesh::Box(), {-1.2f, 0, 0}, Color::white, Shading::Unlit);
    MakeMesh("Far", Mesh::Box({4, 4, 1}), {3.0f, 0, 25}, Color::white, Shading::Unlit);
    MakeMesh("Behind", Mesh::Box(), {0, 0, -20}, Color::white, Shading::Unlit);
    const Vector3 nearPoint = camera->WorldToScreenPoint({-1.2f, 0, 0});
    const Vector3 farPoint = camera->WorldToScreenPoint({3.0f, 0, 25});

    Framebuffer frame = Draw();
    EXPECT_EQ(PixelAt(frame, nearPoint), Color32(255, 255, 255, 255));
    EXPECT_EQ(PixelAt(frame, farPoint), Color32(255, 255, 255, 255));
    // The box at z = -20 is behind the camera and is the one culled; the other two are drawn.
    EXPECT_EQ(Renderer::lastFrameStats().itemsCulled, 1);
    EXPECT_EQ(Renderer::lastFrameStats().itemsDrawn, 2);

    SceneLighting::SetFog({true, Color(1, 0, 0), FogMode::Linear, 0.0f, 2.0f, 40.0f});
    frame = Draw();
    const Color32 nearFogged = PixelAt(frame, nearPoint);
    const Color32 farFogged = PixelAt(frame, farPoint);
    // Fog is red and the boxes are white, so red stays at 255 however thick the fog is, and its
    // strength shows in how much green is lost.
    EXPECT_EQ(nearFogged.r, 255);
    EXPECT_LT(farFogged.g, nearFogged.g) << "farther is foggier";
    EXPECT_GT(farFogged.g, 40);
    // The background is not fogged.
    EXPECT_EQ(frame.At(5, 5), Color32(0, 0, 0, 255));

    // Fog goes off first, so the tint can be checked with exact numbers. Half-strength blue over
    // white leaves half the red and green and keeps blue full. Unlike the fog, the tint also
    // covers the empty background, which turns from black to half blue.
    SceneLighting::SetFogEnabled(false);
    camera->tint = Color(0, 0, 1, 0.5f);
    frame = Draw();
    EXPECT_EQ(PixelAt(frame, nearPoint), Color32(127, 127, 255, 255));
    EXPECT_EQ(frame.At(5, 5), Color32(0, 0, 128, 255));
}

TEST_F(Scene3DTest, TranslucentSurfacesBlendFarToNearOverOpaqueOnes) {
    MakePerspectiveCamera({0, 0, -5}, {0, 0, 0});
    MakeMesh("Wall", Mesh::Box({10, 10, 1}), {0, 0, 6}, Color::black, Shading::Unlit);
    // Made near first: drawn far first anyway, so the near (red) glass is on top.
    MakeMesh("NearGlass", Mesh::Quad({2, 2}), {0, 0, 0}, Color(1, 0, 0, 0.5f), Shading::Unlit);
    MakeMesh("FarGlass", Mesh::Quad({2, 2}), {0, 0, 2}, Color(0, 0, 1, 0.5f), Shading::Unlit);
    // An opaque box between the two glasses, off the centre, hides the far one there.
    MakeMesh("Pillar", Mesh::Box({0.5f, 4, 0.2f}), {0.6f, 0, 1}, Color::green, Shading::Unlit);
    const Framebuffer frame = Draw();
    // The far blue glass over black gives 128 blue; the near red glass then adds 128 red and
    // halves the blue to 64. Drawn the other way round, the result would be 64 red and 128 blue.
    EXPECT_EQ(frame.At(320, 180), Color32(128, 0, 64, 255));
    const Vector3 pillar = Camera::main()->WorldToScreenPoint({0.6f, 0, 1});
    // Here the opaque pillar hides the far glass, so no blue is left: half red over full green.
    EXPECT_EQ(PixelAt(frame, pillar), Color32(128, 127, 0, 255));
}

TEST_F(Scene3DTest, TheDrawListSignatureChangesOnlyWithWhatIsDrawn) {
    MakePerspectiveCamera({0, 0, -5}, {0, 0, 0});
    MeshRenderer* box = MakeMesh("Box", Mesh::Box(), {0, 0, 0}, Color::red);
    Draw();
    const std::uint64_t first = Renderer::drawListSignature();
    // Drawing again without a change must give the same signature. After that, a move and a new
    // colour are tried one at a time, each compared with the value just before it.
    Draw();
    EXPECT_EQ(Renderer::drawListSignature(), first);
    box->transform()->SetPosition({0.1f, 0, 0});
    Draw();
    const std::uint64_t moved = Renderer::drawListSignature();
    EXPECT_NE(moved, first);
    box->color = Color::blue;
    Draw();
    EXPECT_NE(Renderer::drawListSignature(), moved);
}

TEST_F(Scene3DTest, ParticlesAndLinesInThe3DWorldHideBehindWhatStandsInFront) {
    MakePerspectiveCamera({0, 0, -5}, {0, 0, 0});
    MakeMesh("Wall", Mesh::Box({10, 10, 0.2f}), {0, 0, 2}, Color::blue, Shading::Unlit);
    auto particlesAt = [](Vector3 position) {
        SceneObject* go = SceneObject::Create("Sparks");
        go->transform()->SetPosition(position);
        auto* particles = go->AddComponent<ParticleSystem>();
        particles->main.playWhenEnabled = false;
        particles->main.startSpeed = 0.0f;
        particles->main.startSize = 0.6f;
        particles->main.startColor = Color::yellow;
        particles->Emit(1);
        return particles;
    };
    particlesAt({1, 1, 0});
    // Beyond the wall, whose near face is at z = 1.9, so the blue wall must show at this spot and
    // not the particle.
    particlesAt({-1, 1, 4});
    // The system's own material: its texture shows on the cards, its colour tints them.
    auto leaf = std::make_shared<Texture2D>(1, 1);
    leaf->SetPixel(0, 0, Color::white);
    ParticleSystem* tinted = particlesAt({-1.5f, 1.8f, 0});
    tinted->material.SetTexture("_MainTex", leaf);
    // The tint multiplies the particle's own yellow, so red falls to 0 while green and blue keep
    // yellow's values, as the check below spells out.
    tinted->material.color = Color(0, 1, 1);
    auto lineAt = [](float z) {
        auto* line = SceneObject::Create("Line")->AddComponent<LineRenderer>();
        line->SetPositions({{-2, -1, z}, {2, -1, z}});
        line->startWidth = line->endWidth = 0.3f;
        line->startColor = line->endColor = Color::red;
        return line;
    };
    lineAt(0);
    lineAt(4)->SetPositions({{-2, -3, 4}, {2, -3, 4}});
    const Framebuffer frame = Draw();
    const Camera* camera = Camera::main();
    const Color32 yellow(Color::yellow);
    EXPECT_EQ(PixelAt(frame, camera->WorldToScreenPoint({1, 1, 0})), yellow);
    EXPECT_EQ(PixelAt(frame, camera->WorldToScreenPoint({-1, 1, 4})), Color32(0, 0, 255, 255));
    EXPECT_EQ(PixelAt(frame, camera->WorldToScreenPoint({-1.5f, 1.8f, 0})),
              Color32(Color(0, Color::yellow.g, Color::yellow.b)));
    EXPECT_EQ(PixelAt(frame, camera->WorldToScreenPoint({0.5f, -1, 0})), Color32(255, 0, 0, 255));
    EXPECT_EQ(PixelAt(frame, camera->WorldToScreenPoint({0.5f, -3, 4})), Color32(0, 0, 255, 255));
    // Round: the card's corner square is left open.
    const Vector3 corner = camera->WorldToScreenPoint({1.28f, 1.28f, 0});
    EXPECT_NE(PixelAt(frame, corner), yellow);
}

TEST_F(Scene3DTest, ADecalOnAWallShowsWholeWithItsDepthBias) {
    MakePerspectiveCamera({0.5f, 0.3f, -4}, {0, 0, 1});
    MakeMesh("Wall", Mesh::Box({6, 6, 0.2f}), {0, 0, 1}, Color::white, Shading::Unlit);
    // On the wall's face (z = 0.9), facing the camera as a hit normal of -z asks.
    MeshRenderer* decal =
        MakeMesh("Hole", Mesh::Quad({0.5f, 0.5f}), {0.4f, -0.2f, 0.9f}, Color::black, Shading::Unlit);
    decal->transform()->SetRotation(Quaternion::FromToRotation(Vector3::back, Vector3::back));
    // The decal lies in the same plane as the wall's face, so their depths are nearly equal and
    // rounding would decide pixel by pixel which one shows. The bias settles it in favour of the
    // decal.
    decal->material.depthBias = 0.01f;
    const Framebuffer frame = Draw();
    const Camera* camera = Camera::main();
    int black = 0;
    // Steps of 0.02 from -0.2 to 0.2 make 21 samples on each axis, all within the decal's half
    // size of 0.25. A change to the step or the range must also change the expected 21 * 21.
    for (float u = -0.2f; u <= 0.2f; u += 0.02f)
        for (float v = -0.2f; v <= 0.2f; v += 0.02f)
            black += PixelAt(frame, camera->WorldToScreenPoint({0.4f + u, -0.2f + v, 0.9f})) ==
                     Color32(0, 0, 0, 255);
    EXPECT_EQ(black, 21 * 21);
    EXPECT_EQ(PixelAt(frame, camera->WorldToScreenPoint({-1, 1, 0.9f})), Color32(255, 255, 255, 255));
}

TEST_F(Scene3DTest, PrimitiveBuildersMakeClosedMeshesFacingOutward) {
    struct Case {
        const char* name;
        std::shared_ptr<Mesh> mesh;
        Vector3 size;
    };
    // The sizes are full extents: a capsule of radius 0.3 is 0.6 wide, and its 1.8 is the whole
    // height, caps included. The plane has no height and the quad no depth.
    const Case cases[] = {
        {"box", Mesh::Box({1, 2, 3}), {1, 2, 3}},
        {"sphere", Mesh::Sphere(0.5f), {1, 1, 1}},
        {"capsule", Mesh::Capsule(0.3f, 1.8f), {0.6f, 1.8f, 0.6f}},
        {"cylinder", Mesh::Cylinder(0.5f, 2.0f), {1, 2, 1}},
        {"plane", Mesh::Plane(4, 6, 3), {4, 0, 6}},
        {"quad", Mesh::Quad({2, 1}), {2, 1, 0}},
    };
    for (const Case& c : cases) {
        const Mesh& mesh = *c.mesh;
        EXPECT_TRUE(mesh.IsValid()) << c.name;
        EXPECT_GT(mesh.triangleCount(), 0) << c.name;
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(mesh.bounds().size()[axis], c.size[axis], 1e-4f) << c.name;
        for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
            const Vector3 a = mesh.vertices[static_cast<std::size_t>(mesh.triangles[i])];
            const Vector3 b = mesh.vertices[static_cast<std::size_t>(mesh.triangles[i + 1])];
            const Vector3 d = mesh.vertices[static_cast<std::size_t>(mesh.triangles[i + 2])];
            // The cross product of two edges points to the side given by the order of the corners,
            // so comparing it with the stored normal catches a triangle wound the wrong way.
            const Vector3 face = Vector3::Cross(b - a, d - a);
            const Vector3 normal = mesh.normals[static_cast<std::size_t>(mesh.triangles[i])];
            // The winding agrees with the normal, and (for the closed solids) the normal points away from the
            // centre.
            EXPECT_GT(Vector3::Dot(face, normal), 0.0f) << c.name << " triangle " << i / 3;
            // The plane and the quad are skipped because their centre lies in the surface itself,
            // where the product with the normal would be 0.
            if (c.size.y > 0 && c.size.z > 0) {
                EXPECT_GT(Vector3::Dot(normal, (a + b + d) / 3.0f - mesh.bounds().center), 0.0f) << c.name;
            }
        }
        for (const Vector3& n : mesh.normals) EXPECT_NEAR(n.magnitude(), 1.0f, 1e-4f) << c.name;
    }
    // A mesh made in code draws once its arrays agree; a bad index makes it draw nothing rather than crash.
    Mesh custom;
    custom.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    custom.triangles = {0, 1, 2};
    // No normals were given, so this call fills them in. For these corners the edges (0, 1, 0) and
    // (1, 0, 0) cross to (0, 0, -1), facing a camera that looks along +z.
    custom.UploadChanges();
    EXPECT_TRUE(custom.IsValid());
    EXPECT_NEAR(custom.normals[0].z, -1.0f, 1e-6f);
    // Index 7 points past the three vertices. IsValid sees it straight away, without another
    // UploadChanges.
    custom.triangles = {0, 1, 7};
    EXPECT_FALSE(custom.IsValid());
    MakePerspectiveCamera({0, 0, -5}, {0, 0, 0});
    MakeMesh("Broken", std::make_shared<Mesh>(custom), {0, 0, 0}, Color::red);
    EXPECT_EQ(Draw().At(320, 180), Color32(0, 0, 0, 255));
    // So does a mesh placed at no number, or with a vertex at infinity.
    MakeMesh("Lost", Mesh::Box(), {std::nanf(""), 0, 0}, Color::red);
    auto far = Mesh::Box();
    far->vertices[0].x = std::numeric_limits<float>::infinity();
    far->UploadChanges();
    MakeMesh("Far", far, {0, 0, 0}, Color::red, Shading::Flat);
    const Framebuffer frame = Draw();
    // Nothing is asked of the picture itself; reaching this line with a frame of the right width
    // shows that drawing got through the bad numbers.
    EXPECT_EQ(frame.width(), 640);
}

TEST_F(Scene3DTest, MaterialPropertiesByName) {
    Material material;
    // The names _Color and _MainTex lead to the material's own fields, while other names are
    // stored beside them. Asking for a name that was not set gives black for a colour and null for
    // a texture.
    material.SetColor("_Color", Color::red);
    EXPECT_EQ(material.color, Color::red);
    material.SetColor("_Color2", Color::green);
    EXPECT_TRUE(material.HasProperty("_Color2"));
    EXPECT_EQ(material.GetColor("_Color2"), Color::green);
    EXPECT_FALSE(material.HasProperty("_Glow"));
    EXPECT_EQ(material.GetColor("_Glow"), Color::black);
    auto texture = std::make_shared<Texture2D>(2, 2);
    material.SetTexture("_MainTex", texture);
    EXPECT_EQ(material.mainTexture, texture);
    EXPECT_EQ(material.GetTexture("_MainTex"), texture);
    EXPECT_EQ(material.GetTexture("_Detail"), nullptr);
    material.SetFloat("_Glossiness", 0.25f);
    EXPECT_FLOAT_EQ(material.GetFloat("_Glossiness"), 0.25f);
    // A renderer's colour tints only that renderer: two boxes sharing a material's look differ by it.
    MakePerspectiveCamera({0, 0, -5}, {0, 0, 0});
    MeshRenderer* left = MakeMesh("Left", Mesh::Box(), {-1, 0, 0}, Color::white, Shading::Unlit);
    MeshRenderer* right = MakeMesh("Right", Mesh::Box(), {1, 0, 0}, Color::white, Shading::Unlit);
    right->color = Color(1, 0, 0);
    const Framebuffer frame = Draw();
    EXPECT_EQ(PixelAt(frame, Camera::main()->WorldToScreenPoint(left->transform()->position())),
              Color32(255, 255, 255, 255));
    EXPECT_EQ(PixelAt(frame, Camera::main()->WorldToScreenPoint(right->transform()->position())),
              Color32(255, 0, 0, 255));
    // A textured mesh shows its main texture.
    auto checker = std::make_shared<Texture2D>(2, 2);
    checker->filterMode = FilterMode::Point;
    // All four texels are green, so the check does not depend on which one the sampled point falls
    // on.
    checker->SetPixels32({{0, 255, 0, 255}, {0, 255, 0, 255}, {0, 255, 0, 255}, {0, 255, 0, 255}});
    left->material.SetTexture("_MainTex", checker);
    EXPECT_EQ(PixelAt(Draw(), Camera::main()->WorldToScreenPoint(left->transform()->position())),
              Color32(0, 255, 0, 255));
}

TEST_F(Scene3DTest, AViewportRectangleAndTheFarPlaneBoundThePerspectiveView) {
    Camera* camera = MakePerspectiveCamera({0, 0, -5}, {0, 0, 0}, Color::gray);
    camera->rect = Rect(0.5f, 0.0f, 0.5f, 1.0f);
    // The camera stands at z = -5, so the far plane is at z = 15 and the green box, which starts
    // at z = 28, lies wholly beyond it.
    camera->farClipPlane = 20.0f;
    MakeMesh("Box", Mesh::Box(), {0, 0, 0}, Color::red, Shading::Unlit);
    MakeMesh("Beyond", Mesh::Box({4, 4, 4}), {8, 4, 30}, Color::green, Shading::Unlit);
    const Framebuffer frame = Draw();
    // The view fills the right half only, its centre at x = 480.
    EXPECT_EQ(frame.At(480, 180), Color32(255, 0, 0, 255));
    EXPECT_EQ(frame.At(160, 180), Color32(0, 0, 0, 255));
    EXPECT_EQ(frame.At(330, 20), Color32(Color::gray));
    // Conversions follow the rectangle: the box's centre is the view's centre, and a ray from there
    // runs straight ahead.
    const Vector3 s = camera->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(s.x, 480.0f, 1e-3f);
    EXPECT_NEAR(s.y, 180.0f, 1e-3f);
    EXPECT_NEAR(camera->ScreenPointToRay(s).direction.z, 1.0f, 1e-5f);
    // Past the far plane nothing is drawn (and the box is culled whole).
    EXPECT_EQ(PixelAt(frame, camera->WorldToScreenPoint({8, 4, 28})), Color32(Color::gray));
    EXPECT_EQ(Renderer::lastFrameStats().itemsCulled, 1);
}

TEST_F(Scene3DTest, AStill3DSceneRestsInTheWindowAndEveryChangeIsDrawn) {
    Framebuffer live;
    Renderer::SetLiveTarget(&live, 1.0f);
    BuildLitScene();
    // The scene is new to the window, so it gets two frames to be drawn and come to rest before
    // the counting starts.
    engine_.Frames(2);
    // Compares the window's pixels with a fresh drawing of the scene, so a change that was drawn
    // only in part, or with old data, is caught.
    const auto current = [&] { return live.pixels() == Draw().pixels(); };
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    MeshRenderer* ground = FindFirst<MeshRenderer>();
    Light* sun = Light::Sun();
    // The changes build on one another and are not undone, so each must be visible in the scene
    // the earlier ones left behind.
    const Step steps[] = {
        {"a renderer's colour", [&] { ground->color = Color(0.5f, 0.5f, 1.0f); }},
        {"its material", [&] { ground->material.shading = Shading::Unlit; }},
        {"its mesh, edited",
         [&] {
             ground->mesh->vertices[0].y += 0.5f;
             ground->mesh->UploadChanges();
         }},
        {"the sun",
         [&] {
             sun->transform()->SetEulerAngles({40, 20, 0});
         }},
        {"the fog", [&] { SceneLighting::SetFogEnabled(true); }},
        {"the ambient light", [&] { SceneLighting::SetAmbientLight(Color::white); }},
    };
    for (const Step& step : steps) {
        // The count is read anew for every step, so whatever the comparison drawing does to it
        // cannot carry over. Two idle frames must leave it alone, and the single frame after the
        // change must raise it by exactly one.
        const long before = Renderer::framesDrawn();
        engine_.Frames(2);
        EXPECT_EQ(Renderer::framesDrawn(), before) << "at rest before " << step.what;
        step.change();
        engine_.Frames(1);
        EXPECT_EQ(Renderer::framesDrawn(), before + 1) << step.what;
        EXPECT_TRUE(current()) << step.what;
    }
    // The renderer was given the address of a local framebuffer, so it must let go before that
    // goes out of scope.
    Renderer::SetLiveTarget(nullptr, 1.0f);
}

}  // namespace

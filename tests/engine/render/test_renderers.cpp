// World renderers other than plain sprites: flips, draw modes, bounds, quads with scrolling
// textures, lines, world text and particles.
#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/WorldText.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using namespace render_test;

namespace {

const Color32 kRed(255, 0, 0, 255);
const Color32 kBlue(0, 0, 255, 255);
const Color32 kBlack(0, 0, 0, 255);

class RenderersTest : public ::testing::Test {
protected:
    // The body runs once engine_ has been built, so the renderer is installed with an engine in
    // place. Each test gets its own fixture and so its own engine.
    RenderersTest() { Renderer::Install(AppOptions{}); }
    testing_support::BareEngine engine_;
};

int LitPixels(const Framebuffer& frame) {
    int lit = 0;
    // This counts what was drawn only while the background is exactly kBlack, alpha included.
    for (const Color32& p : frame.pixels()) lit += p != kBlack;
    return lit;
}

TEST_F(RenderersTest, BoundsFollowThePivotScaleAndDrawMode) {
    SceneObject* go = SceneObject::Create("Wide");
    go->transform()->SetPosition({1, 0, 0});
    go->transform()->SetLocalScale({2, 1, 1});
    // The pivot is the middle of the top edge, so the box hangs below its object: the width is 4 *
    // 2 = 8, the top stays at y = 0 and the centre stays at x = 1.
    auto* renderer = go->AddComponent<SpriteRenderer>(Sprite::Box({4, 1}, {0.5f, 1.0f}));
    EXPECT_FLOAT_EQ(renderer->bounds().size().x, 8.0f);
    EXPECT_FLOAT_EQ(renderer->bounds().max().y, 0.0f);
    EXPECT_FLOAT_EQ(renderer->bounds().center.x, 1.0f);
    renderer->drawMode = SpriteDrawMode::Tiled;
    renderer->size = {10, 2};
    // Tiled mode takes the renderer's size in place of the sprite's, still scaled by the
    // transform: 10 * 2 = 20 wide, and 2 high downwards from the pivot.
    EXPECT_FLOAT_EQ(renderer->bounds().size().x, 20.0f);
    EXPECT_FLOAT_EQ(renderer->bounds().min().y, -2.0f);
    renderer->sprite = nullptr;
    EXPECT_EQ(renderer->bounds().size(), Vector3::zero);
}

TEST_F(RenderersTest, FlipMirrorsAroundThePivot) {
    MakeCamera();
    SceneObject* go = SceneObject::Create("Flag");
    // The world origin lands on pixel (180, 320) at 64 pixels per unit, so the box covers x 180 to
    // 308 and its mirror image 52 to 180.
    auto* renderer = go->AddComponent<SpriteRenderer>(Sprite::Box({2, 2}, {0.0f, 0.5f}), Color::red);
    // Pivot on the left edge: the box lies right of the centre, flipped it lies left.
    EXPECT_TRUE(Near(Draw().At(180 + 60, 320), kRed));
    EXPECT_TRUE(Near(Draw().At(180 - 60, 320), kBlack));
    renderer->flipX = true;
    EXPECT_TRUE(Near(Draw().At(180 - 60, 320), kRed));
    EXPECT_TRUE(Near(Draw().At(180 + 60, 320), kBlack));
}

TEST_F(RenderersTest, RotatedSpritesTurnOnScreen) {
    MakeCamera();
    auto* bar = MakeBox("Bar", {0, 0, 0}, {4, 0.5f}, Color::red);
    EXPECT_TRUE(Near(Draw().At(180 + 100, 320), kRed));
    bar->transform()->SetEulerAngles({0, 0, 90});
    const Framebuffer frame = Draw();
    EXPECT_TRUE(Near(frame.At(180 + 100, 320), kBlack));
    // Rows count downwards, so 320 - 100 is above the centre. The bar reaches 128 pixels along its
    // length but only 16 to each side, so a sample 100 pixels out is red along just one axis at a
    // time.
    EXPECT_TRUE(Near(frame.At(180, 320 - 100), kRed));
}

TEST_F(RenderersTest, TiledModeRepeatsThePicture) {
    MakeCamera();
    // A 2x1 picture, red left and blue right, one unit wide, tiled over four units.
    auto sprite = Sprite::FromPixels(2, 1, {{255, 0, 0, 255}, {0, 0, 255, 255}}, 2.0f);
    auto texture = std::const_pointer_cast<Texture2D>(std::shared_ptr<const Texture2D>(sprite, &sprite->texture()));
    texture->filterMode = FilterMode::Point;
    SceneObject* go = SceneObject::Create("Tiles");
    auto* renderer = go->AddComponent<SpriteRenderer>(sprite);
    renderer->drawMode = SpriteDrawMode::Tiled;
    renderer->size = {4, 0.5f};
    const Framebuffer frame = Draw();
    // 64 pixels per unit: tiles start at -2 units; each half-tile is 32 pixels.
    for (int tile = 0; tile < 4; ++tile) {
        // The first tile starts at 52, and its samples at 68 and 100 are the middles of its red
        // and blue halves. The last tile starts at 244.
        const int left = 180 - 128 + tile * 64;
        EXPECT_TRUE(Near(frame.At(left + 16, 320), kRed)) << tile;
        EXPECT_TRUE(Near(frame.At(left + 48, 320), kBlue)) << tile;
    }
}

TEST_F(RenderersTest, QuadTextureOffsetScrollsARepeatingTexture) {
    MakeCamera();
    auto texture = std::make_shared<Texture2D>(2, 1);
    texture->SetPixels32({{255, 0, 0, 255}, {0, 0, 255, 255}});
    texture->wrapMode = TextureWrapMode::Repeat;
    texture->filterMode = FilterMode::Point;
    SceneObject* go = SceneObject::Create("Background");
    go->transform()->SetLocalScale({4, 4, 1});
    Material material;
    material.mainTexture = texture;
    auto* quad = go->AddComponent<MeshRenderer>(material);
    Framebuffer frame = Draw();
    EXPECT_TRUE(Near(frame.At(180 - 64, 320), kRed));
    EXPECT_TRUE(Near(frame.At(180 + 64, 320), kBlue));
    // Half a texture of offset swaps the halves. The left sample moves from u = 0.25 to 0.75,
    // which is blue; the right one moves from 0.75 to 1.25, which the Repeat mode wraps back to
    // 0.25, red.
    quad->material.mainTextureOffset = {0.5f, 0.0f};
    frame = Draw();
    EXPECT_TRUE(Near(frame.At(180 - 64, 320), kBlue));
    EXPECT_TRUE(Near(frame.At(180 + 64, 320), kRed));
    // Without a texture the quad shows its colour.
    quad->material.mainTexture = nullptr;
    quad->material.color = Color::blue;
    EXPECT_TRUE(Near(Draw().At(180 - 64, 320), kBlue));
    EXPECT_FLOAT_EQ(quad->bounds().size().x, 4.0f);
}

TEST_F(RenderersTest, LinesDrawBetweenTheirPoints) {
    MakeCamera();
    SceneObject* go = SceneObject::Create("Line");
    auto* line = go->AddComponent<LineRenderer>();
    line->SetPositions({{-2, 0, 0}, {2, 0, 0}, {2, 2, 0}});
    line->startWidth = line->endWidth = 0.2f;
    line->startColor = line->endColor = Color::red;
    const Framebuffer frame = Draw();
    EXPECT_TRUE(Near(frame.At(180, 320), kRed));
    // One unit up the second segment, which rises at x = 2. The next sample is at the same height
    // but in the open corner between the segments.
    EXPECT_TRUE(Near(frame.At(180 + 128, 320 - 64), kRed));
    EXPECT_TRUE(Near(frame.At(180, 320 - 64), kBlack));
    // Local positions follow the object.
    line->useWorldSpace = false;
    go->transform()->SetPosition({0, 1, 0});
    EXPECT_TRUE(Near(Draw().At(180, 320 - 64), kRed));
    // Index 7 is past the three points: the call is ignored, and the list does not grow to fit it.
    line->SetPosition(7, Vector3::zero);
    EXPECT_EQ(line->positionCount(), 3);
}

TEST_F(RenderersTest, WorldTextDrawsAroundItsAnchor) {
    MakeCamera();
    SceneObject* go = SceneObject::Create("Label");
    auto* text = go->AddComponent<WorldText>();
    text->text = "88";
    text->fontSize = 40;
    text->characterSize = 0.1f;
    text->color = Color::white;
    text->anchor = TextAnchor::MiddleCenter;
    const Framebuffer frame = Draw();
    // 0.4 units of font is about 26 pixels: lit pixels around the centre, none far off.
    int near = 0;
    int far = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            if (frame.At(x, y) == kBlack) continue;
            (std::abs(x - 180) < 30 && std::abs(y - 320) < 20 ? near : far)++;
        }
    EXPECT_GT(near, 50);
    EXPECT_EQ(far, 0);
}

TEST_F(RenderersTest, ParticlesEmitBurstsAndDieAfterTheirLifetime) {
    BuildScope scope;
    SceneObject* go = SceneObject::Create("Sparks");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.loop = false;
    ps->main.duration = 1.0f;
    ps->main.startLifetime = 0.5f;
    ps->main.playWhenEnabled = false;
    ps->emission.rateOverTime = 0.0f;
    ps->emission.bursts = {{0.0f, 5}, {0.5f, 3}};
    EXPECT_FALSE(ps->isPlaying());
    // Play fires the burst at time zero at once, before any Simulate call, which is why five
    // particles are counted straight away.
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 5);
    ps->Simulate(0.25f);
    EXPECT_EQ(ps->particleCount(), 5);
    ps->Simulate(0.3f);
    // The first five died at 0.5 s, when the second burst came.
    EXPECT_EQ(ps->particleCount(), 3);
    // The clock is now at 1.05 s, past the duration of 1 s, and without looping that ends
    // emission. The second burst, born at 0.5 s, has run out by 1.0 s, so nothing is left at the
    // end.
    ps->Simulate(0.5f);
    EXPECT_FALSE(ps->isEmitting());
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(RenderersTest, ParticleStopPauseClearAndEmit) {
    BuildScope scope;
    SceneObject* go = SceneObject::Create("Smoke");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.playWhenEnabled = false;
    ps->emission.rateOverTime = 20.0f;
    ps->Play();
    ps->Simulate(0.5f);
    // 20 per second for half a second. The counts of 10 further down also need the default
    // lifetime to outlast the full second simulated here, since the paused second must not age the
    // particles.
    EXPECT_EQ(ps->particleCount(), 10);
    ps->Pause();
    EXPECT_TRUE(ps->isPaused());
    EXPECT_FALSE(ps->isPlaying());
    ps->Simulate(1.0f);
    EXPECT_EQ(ps->particleCount(), 10);
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    ps->Simulate(0.5f);
    // Stopping ends emission; the particles in the air live on.
    EXPECT_EQ(ps->particleCount(), 10);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Emit(4);
    EXPECT_EQ(ps->particleCount(), 4);
    ps->main.maxParticles = 5;
    // Four live particles and four more would make eight; the cap lets in only one. Emit works
    // here although the system has been stopped.
    ps->Emit(4);
    EXPECT_EQ(ps->particleCount(), 5);
    ps->Stop(ParticleStop::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(RenderersTest, ParticlesFollowScaledTimeAndGravity) {
    BuildScope scope;
    SceneObject* go = SceneObject::Create("Drops");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.playWhenEnabled = false;
    // With no starting speed, the fall below comes from gravity alone.
    ps->main.startSpeed = 0.0f;
    ps->main.gravityModifier = 1.0f;
    ps->emission.rateOverTime = 0.0f;
    ps->Emit(1);
    ps->Simulate(1.0f);
    EXPECT_LT(ps->particles()[0].position.y, -5.0f);
}

std::vector<Vector3> RunSparks(int seed) {
    testing_support::BareEngine engine;
    // The seed is set after the engine is built and before the particle system exists, so that
    // both runs draw their random numbers from the same start.
    Random::InitState(seed);
    SceneObject* go = SceneObject::Create("Sparks");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->shape.angle = 60.0f;
    ps->shape.radius = 0.5f;
    engine.Frames(30);
    std::vector<Vector3> positions;
    // Positions are copied out because the engine of this run is destroyed on return.
    for (const auto& p : ps->particles()) positions.push_back(p.position);
    return positions;
}

// A plain TEST, not the fixture, so the engine inside RunSparks does not sit beside a second one.
// The check for an empty list matters, as two empty runs would also be equal.
TEST(ParticleDeterminism, TheSameSeedGivesTheSameParticles) {
    const auto a = RunSparks(11);
    const auto b = RunSparks(11);
    const auto c = RunSparks(12);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(RenderersTest, ParticlesDrawAsDots) {
    MakeCamera();
    ParticleSystem* ps = nullptr;
    {
        BuildScope scope;
        SceneObject* go = SceneObject::Create("Dots");
        ps = go->AddComponent<ParticleSystem>();
        ps->main.playWhenEnabled = false;
        ps->main.startSpeed = 0.0f;
        ps->main.startSize = 0.5f;
        ps->main.startColor = Color::red;
    }
    ps->Emit(1);
    const Framebuffer frame = Draw();
    EXPECT_TRUE(Near(frame.At(180, 320), kRed));
    // A dot half a unit across is about 32 pixels wide, so even its full square of 1024 pixels
    // stays below this limit of 1600.
    EXPECT_LT(LitPixels(frame), 40 * 40);
}

}  // namespace

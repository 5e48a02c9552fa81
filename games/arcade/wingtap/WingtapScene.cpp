// The pipes game's scene: camera and sky layers, the ground, the bird, the pipe spawner with its
// pair template, the score, the sounds, and the view window with its maker and pool.
#include "games/arcade/wingtap/WingtapScene.h"

#include <cmath>
#include <functional>

#include "ads/AdsGameManager.h"
#include "engine/anim/Skeleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/AdOverlay.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/UiFactory.h"
#include "framework/KVXInitView.h"
#include "framework/KVXPoolingGameManager.h"
#include "games/arcade/wingtap/GameManagerBird.h"
#include "games/arcade/wingtap/GameOverBird.h"
#include "games/arcade/wingtap/InputManagerBird.h"
#include "games/arcade/wingtap/ParallaxWT.h"
#include "games/arcade/wingtap/PipeManager.h"
#include "games/arcade/wingtap/PipeScore.h"
#include "games/arcade/wingtap/Pipes.h"
#include "games/arcade/wingtap/PlayerBird.h"
#include "games/arcade/wingtap/ScoreBird.h"
#include "games/arcade/wingtap/UIsManager.h"
#include "games/arcade/wingtap/WTAudioManager.h"
#include "games/arcade/wingtap/WTPlayerAnimation.h"
#include "games/arcade/wingtap/WTPlayerEffects.h"
#include "games/arcade/wingtap/WingtapPalette.h"
#include "games/arcade/wingtap/WingtapViews.h"

using namespace engine;

namespace Wingtap {
namespace {

// Top controls sit below the strip the ad banner may occupy.
constexpr float kBelowBanner = -engine::AdOverlay::kBannerHeight;

// Tuning of the run. Pipes cross the 5.6-unit-wide screen in about two seconds, a new pair every
// 1.4 s leaves about 3.5 units between pairs, and a flap lifts the bird about 1.2 units.
constexpr float kPipeSpeed = 2.6f;
constexpr float kSpawnRate = 1.4f;
constexpr float kJumpForce = 11.0f;
// Gap of a pair at 100 % (the first pairs are wider), pipe width and length.
constexpr float kGap = 2.5f;
constexpr float kPipeWidth = 0.9f;
constexpr float kPipeLength = 12.0f;
// The ground's top edge; the screen spans y -5..5.
constexpr float kGroundTop = -4.0f;
constexpr float kBirdRadius = 0.27f;

// Scales red, green and blue and keeps the alpha. A factor above 1 brightens, and nothing is
// clamped here: 1.08 turns a red of 0.62 into about 0.67.
Color Shade(const Color& c, float factor) {
    return Color(c.r * factor, c.g * factor, c.b * factor, c.a);
}

// Compares squared distances, which needs no square root; a point exactly on the rim counts as
// inside.
bool InCircle(float x, float y, float cx, float cy, float r) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// Paints two clouds and a lone puff from overlapping circles and leaves the rest transparent. The
// circles reach from x 0.45 to 7.5 on a strip 8 wide, so no cloud is cut off at an end.
std::shared_ptr<Sprite> CloudStrip() {
    const float width = 8.0f;
    return Sprite::Painted({width, 1.6f}, 24, {0.5f, 0.5f}, [](float x, float y) {
        const float puffs[][3] = {{0.9f, 0.6f, 0.45f}, {1.5f, 0.75f, 0.6f}, {2.2f, 0.55f, 0.45f},
                                  {4.6f, 0.5f, 0.35f}, {5.1f, 0.7f, 0.5f},  {5.7f, 0.5f, 0.35f},
                                  {7.2f, 0.55f, 0.3f}};
        for (const auto& p : puffs)
            if (InCircle(x, y, p[0], p[1], p[2])) return Palette::kCloud;
        return Color(0, 0, 0, 0);
    });
}

// Twelve columns of 0.5 fill the 6 units of width. The pivot lies on the lower edge, so the
// layer's position is the foot of the buildings.
std::shared_ptr<Sprite> SkylineStrip() {
    return Sprite::Painted({6.0f, 2.4f}, 24, {0.5f, 0.0f}, [](float x, float y) {
        const float heights[] = {1.2f, 1.8f, 1.0f, 2.2f, 1.5f, 0.9f, 1.9f, 1.3f, 2.0f, 1.1f, 1.6f, 1.4f};
        // The remainder keeps the index inside the table even at x = 6, where the division gives
        // 12. As an example, x = 1.7 falls in column 3, which is 2.2 high.
        const int column = static_cast<int>(x / 0.5f) % 12;
        const float top = heights[column];
        if (y > top) return Color(0, 0, 0, 0);
        const float cx = std::fmod(x, 0.5f);
        // A window takes the middle of its column and the upper half of each 0.3 high storey. The
        // last 0.15 below the roof stays plain: a column 1.2 high loses the row from 1.05 up and
        // keeps three.
        const bool window = cx > 0.12f && cx < 0.38f && std::fmod(y, 0.3f) > 0.15f && y < top - 0.15f;
        return window ? Shade(Palette::kSkyline, 1.08f) : Palette::kSkyline;
    });
}

// Eight circles centred just above the lower edge make the row. The first circle that holds a
// point decides its colour, so an earlier bush covers a later one where they overlap.
std::shared_ptr<Sprite> BushStrip() {
    return Sprite::Painted({6.0f, 0.9f}, 24, {0.5f, 0.0f}, [](float x, float y) {
        for (int i = 0; i < 8; ++i) {
            const float cx = 0.375f + static_cast<float>(i) * 0.75f;
            // Radii cycle through 0.35, 0.47 and 0.59. Even the smallest neighbours add up to
            // 0.82, more than the 0.75 between centres, so no gap opens between two bushes at the
            // base.
            const float r = 0.35f + 0.12f * static_cast<float>(i % 3);
            if (InCircle(x, y, cx, 0.05f, r))
                return i % 2 == 0 ? Palette::kBush : Shade(Palette::kBush, 0.92f);
        }
        return Color(0, 0, 0, 0);
    });
}

// The pivot lies on the upper edge, so placing the strip at the ground's top height lines the
// grass up with the collider's surface.
std::shared_ptr<Sprite> GroundStrip() {
    return Sprite::Painted({6.0f, 1.2f}, 24, {0.5f, 1.0f}, [](float x, float y) {
        // The bands are chosen by distance below the surface, so each test needs just its lower
        // limit: dark rim, striped grass, a thin edge, then sand.
        const float depth = 1.2f - y;
        if (depth < 0.06f) return Color(0.33f, 0.55f, 0.16f, 1);
        // Adding the depth to x slants the stripes. Their period of 0.4 fits 15 times into the
        // width of 6, so the pattern meets itself when strips stand side by side.
        if (depth < 0.2f)
            return std::fmod(x + depth, 0.4f) < 0.2f ? Color(0.55f, 0.84f, 0.27f, 1)
                                                     : Color(0.47f, 0.76f, 0.22f, 1);
        if (depth < 0.26f) return Color(0.62f, 0.50f, 0.28f, 1);
        return Color(0.87f, 0.82f, 0.58f, 1);
    });
}

SceneObject* Layer(const char* name, std::shared_ptr<Sprite> sprite, Vector3 position, int order,
                   float drift) {
    SceneObject* go = SceneObject::Create(name);
    go->transform()->SetPosition(position);
    go->AddComponent<SpriteRenderer>(std::move(sprite))->sortingOrder = order;
    go->AddComponent<ParallaxWT>()->moveSpeed = drift;
    return go;
}

// The position is relative to the parent, so moving or turning the parent carries the part along.
SceneObject* Part(const char* name, Transform* parent, std::shared_ptr<Sprite> sprite, Color color,
                  Vector3 local, int order) {
    SceneObject* go = SceneObject::Create(name, parent);
    go->transform()->SetLocalPosition(local);
    go->AddComponent<SpriteRenderer>(std::move(sprite), color)->sortingOrder = order;
    return go;
}

// Builds the upper pipe for direction 1 and the lower one for -1. The pivot is the end at the gap,
// so the pipe grows away from it: the upper one starts at 1.25, half of the gap, and ends at
// 13.25, well beyond the screen's edge at 5.
SceneObject* PipeHalf(const char* name, Transform* pair, float direction) {
    const Vector2 pivot(0.5f, direction > 0 ? 0.0f : 1.0f);
    SceneObject* pipe = Part(name, pair, Sprite::Box({kPipeWidth, kPipeLength}, pivot), Palette::kPipe,
                             Vector3(0, direction * kGap / 2.0f, 0), 2);
    Part("Shade", pipe->transform(), Sprite::Box({0.18f, kPipeLength}, pivot), Palette::kPipeShade,
         Vector3(0.3f, 0, 0), 3);
    Part("Light", pipe->transform(), Sprite::Box({0.12f, kPipeLength}, pivot), Palette::kPipeLight,
         Vector3(-0.26f, 0, 0), 3);
    // The cap shares the pipe's pivot, so it ends flush at the gap and stands out 0.08 on either
    // side.
    SceneObject* cap = Part("Cap", pipe->transform(), Sprite::Box({kPipeWidth + 0.16f, 0.42f}, pivot),
                            Palette::kPipe, Vector3::zero, 4);
    // A strip 0.06 high that starts at 0.36 covers the last part of the 0.42 high cap, on the side
    // away from the gap.
    Part("CapEdge", cap->transform(), Sprite::Box({kPipeWidth + 0.16f, 0.06f}, pivot), Palette::kPipeShade,
         Vector3(0, direction * 0.36f, 0), 5);
    auto* box = pipe->AddComponent<BoxCollider2D>(Vector2(kPipeWidth + 0.1f, kPipeLength));
    // The collider is centred on its object, whose origin is the gap end, so half the length, 6
    // units, moves it onto the pipe. Without the offset it would close the gap.
    box->SetOffset(Vector2(0, direction * kPipeLength / 2.0f));
    pipe->AddComponent<GameOverBird>();
    return pipe;
}

// Describes one pair: two solid halves that carry GameOverBird, a trigger that carries PipeScore,
// and a Pipes component on the root that is handed both halves and the speed.
Template PipePairTemplate() {
    return Template::Define("PipePair", [] {
        SceneObject* pair = SceneObject::Create("PipePair");
        SceneObject* top = PipeHalf("PipeTop", pair->transform(), 1.0f);
        SceneObject* bottom = PipeHalf("PipeBottom", pair->transform(), -1.0f);
        // The score area spans the whole height, so widening (which moves only the pipes) never
        // leaves the gap outside it.
        SceneObject* zone = SceneObject::Create("ScoreZone", pair->transform());
        // A trigger lets the bird pass through. At 0.2 wide and centred on the pair, it is met
        // near the middle of the pipes, not at their front edge.
        zone->AddComponent<BoxCollider2D>(Vector2(0.2f, 30.0f))->SetIsTrigger(true);
        zone->AddComponent<PipeScore>();
        auto* pipes = pair->AddComponent<Pipes>();
        pipes->top = top->transform();
        pipes->bottom = bottom->transform();
        pipes->pipeTop = top;
        pipes->pipeBottom = bottom;
        pipes->speed = kPipeSpeed;
        return pair;
    });
}

// The two clips pose child objects found by name, so "Wing" and "Eye/Pupil" must stay the names
// and nesting that BuildBird uses. A missing part is skipped.
std::shared_ptr<SkeletonDesc> BirdSkeleton() {
    auto data = SkeletonDesc::Create();
    data->AddAnimation("run", 0.36f, nullptr, [](SceneObject* bird, float t) {
        Transform* wing = bird->transform()->Find("Wing");
        if (wing == nullptr) return;
        // One full sine wave fits the clip's 0.36 s, so the loop ends in the pose it began with.
        // At t = 0.09 the phase is 1: the wing is turned 25 degrees and squeezed to 0.65 of its
        // height.
        const float phase = std::sin(t / 0.36f * 2.0f * 3.14159265f);
        wing->SetLocalEulerAngles(Vector3(0, 0, 25.0f * phase));
        wing->SetLocalScale(Vector3(1, 1.0f - 0.35f * std::fabs(phase), 1));
        // Opens the eye again, since the die pose leaves the pupil flattened and nothing else here
        // restores it.
        if (Transform* pupil = bird->transform()->Find("Eye/Pupil")) pupil->SetLocalScale(Vector3::one);
    });
    // The time is ignored: the clip is a single held pose. The wing's scale is reset because the
    // flapping may have stopped in a squeezed moment.
    data->AddAnimation("die", 0.3f, nullptr, [](SceneObject* bird, float) {
        if (Transform* wing = bird->transform()->Find("Wing")) {
            wing->SetLocalEulerAngles(Vector3(0, 0, 50.0f));
            wing->SetLocalScale(Vector3::one);
        }
        if (Transform* pupil = bird->transform()->Find("Eye/Pupil"))
            pupil->SetLocalScale(Vector3(1.2f, 0.25f, 1));
    });
    return data;
}

// Prepares a one-shot effect: it neither loops nor starts by itself, and a rate of zero leaves the
// burst at time 0 as the one source of particles.
ParticleSystem* Particles(const char* name, Transform* parent, Color color, float size, float speed,
                          float lifetime, int burst) {
    SceneObject* go = SceneObject::Create(name, parent);
    auto* particles = go->AddComponent<ParticleSystem>();
    particles->main.loop = false;
    particles->main.playWhenEnabled = false;
    particles->main.duration = lifetime;
    particles->main.startLifetime = lifetime;
    particles->main.startSpeed = speed;
    particles->main.startSize = size;
    particles->main.startColor = color;
    // Particles in world space stay where they were born instead of moving along with the bird.
    particles->main.simulationSpace = ParticleSpace::World;
    particles->emission.rateOverTime = 0;
    particles->emission.bursts = {ParticleBurst{0.0f, burst}};
    // Above the bird's parts, which use orders 20 to 24.
    particles->sortingOrder = 30;
    return particles;
}

// Assembles the bird: body and collider, painted parts, two particle effects, then the skeleton
// with its switcher and the player component that receives the effects.
void BuildBird() {
    SceneObject* bird = SceneObject::Create("Bird");
    auto* body = bird->AddComponent<Body2D>();
    // The bird hovers until the first flap; the pipes come to it, so it never moves sideways.
    body->SetBodyType(BodyType2D::Kinematic);
    // With these locks a collision can neither push the bird out of its column nor spin it.
    body->SetConstraints(BodyLocks2D::FreezePositionX | BodyLocks2D::FreezeRotation);
    bird->AddComponent<CircleCollider2D>(kBirdRadius);
    Transform* t = bird->transform();
    Part("Body", t, Sprite::Circle(0.62f), Palette::kBird, Vector3::zero, 20);
    Part("Belly", t, Sprite::Circle({0.42f, 0.3f}), Palette::kBelly, Vector3(0.02f, -0.13f, 0), 21);
    SceneObject* eye = Part("Eye", t, Sprite::Circle(0.24f), Color::white, Vector3(0.13f, 0.1f, 0), 22);
    Part("Pupil", eye->transform(), Sprite::Circle(0.1f), Palette::kInk, Vector3(0.05f, 0, 0), 23);
    SceneObject* beak =
        Part("Beak", t, Sprite::Triangle({0.2f, 0.24f}), Palette::kBeak, Vector3(0.33f, -0.05f, 0), 22);
    beak->transform()->SetLocalEulerAngles(Vector3(0, 0, -90));
    // The pivot lies near the right end of the wing, so the flapping turns it about its root
    // instead of its middle.
    SceneObject* wing = Part("Wing", t, Sprite::Circle({0.32f, 0.2f}, {0.8f, 0.5f}), Palette::kWing,
                             Vector3(-0.02f, -0.02f, 0), 24);
    wing->transform()->SetLocalPosition(Vector3(-0.02f, -0.02f, 0));

    // At speed 3 for 0.45 s the 24 sparks fly about 1.35 units. The same system goes to both
    // WTPlayerEffects and PlayerBird.
    ParticleSystem* hit = Particles("HitEffect", t, Color(1, 0.95f, 0.7f, 1), 0.12f, 3.0f, 0.45f, 24);
    hit->shape.angle = 180;
    hit->sceneObject()->AddComponent<WTPlayerEffects>()->hitEffect = hit;
    ParticleSystem* smoke = Particles("SmokeEffect", t, Color(1, 1, 1, 0.8f), 0.14f, 1.2f, 0.35f, 4);
    // Moves the puff's origin to the left of the bird, the side away from the oncoming pipes.
    smoke->transform()->SetLocalPosition(Vector3(-0.25f, -0.05f, 0));
    smoke->transform()->SetLocalEulerAngles(Vector3(0, 0, 110));
    smoke->shape.angle = 30;

    bird->AddComponent<Skeleton>(BirdSkeleton());
    auto* animation = bird->AddComponent<WTPlayerAnimation>();
    // The clip names must equal both the names in BirdSkeleton and the state words, because
    // SetCharacterState compares the playing name with the word.
    animation->run = "run";
    animation->die = "die";

    auto* player = bird->AddComponent<PlayerBird>();
    player->jumpForce = kJumpForce;
    player->hitEffect = hit;
    player->smokeEffect = smoke;
}

void BuildWorld() {
    SceneObject* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->SetPosition(Vector3(0, 0, -10));
    auto* camera = cameraObject->AddComponent<Camera>();
    // Half of the visible height. Ten units of height in the 360 by 640 shape of the views give a
    // width of 5.625.
    camera->orthographicSize = 5.0f;
    camera->clearFlags = ClearMode::SolidColor;
    camera->backgroundColor = Palette::kSky;

    // Layers nearer to the viewer get a higher order and a faster drift, which gives depth. The
    // ground moves at pipe speed, or the pipes would seem to slide over it. Its order of 10 hides
    // the lower pipe ends, whose parts use 2 to 5, but not the bird.
    Layer("Clouds", CloudStrip(), Vector3(0, 2.6f, 0), -30, 0.25f);
    Layer("Skyline", SkylineStrip(), Vector3(0, kGroundTop + 0.4f, 0), -20, 0.5f);
    Layer("Bushes", BushStrip(), Vector3(0, kGroundTop, 0), -10, 1.1f);
    Layer("GroundStrip", GroundStrip(), Vector3(0, kGroundTop, 0), 10, kPipeSpeed);
    // The ground's collider stays put while its picture scrolls.
    SceneObject* ground = SceneObject::Create("Ground");
    // The box is 2 high and centred one unit below the ground's top, so its surface lies exactly
    // at -4.
    ground->transform()->SetPosition(Vector3(0, kGroundTop - 1.0f, 0));
    ground->AddComponent<BoxCollider2D>(Vector2(40.0f, 2.0f));
    ground->AddComponent<GameOverBird>();

    BuildBird();

    SceneObject* spawner = SceneObject::Create("PipeManager");
    SceneObject* spawnPoint = SceneObject::Create("SpawnPoint", spawner->transform());
    // Half the screen is 2.8 wide and a cap reaches 0.53 from the pair's centre, so a new pair
    // starts at about 3.07, out of sight.
    spawnPoint->transform()->SetPosition(Vector3(3.6f, 0, 0));
    auto* pipes = spawner->AddComponent<PipeManager>();
    pipes->pipe = PipePairTemplate();
    pipes->spawnTrans = spawnPoint->transform();
    pipes->spawnRate = kSpawnRate;
}

// The clips are synthesized from short tone lists, so these sounds need no recordings. The first
// string of an entry is the name it is listed under.
void BuildSounds() {
    auto* audio = SceneObject::Create("WTAudioManager")->AddComponent<WTAudioManager>();
    audio->sounds.push_back(
        {"Wing", AudioClip::Synth("Wing", {SynthTone{Waveform::Square, 420, 820, 0.07f, 0.18f}}), 0.6f});
    audio->sounds.push_back({"Point",
                             AudioClip::Synth("Point", {SynthTone{Waveform::Sine, 988, 988, 0.06f, 0.4f},
                                                        SynthTone{Waveform::Sine, 1319, 1319, 0.14f, 0.4f}}),
                             0.8f});
    audio->sounds.push_back({"Hit",
                             AudioClip::Synth("Hit", {SynthTone{Waveform::Noise, 600, 200, 0.08f, 0.5f},
                                                      SynthTone{Waveform::Square, 220, 70, 0.25f, 0.3f}}),
                             0.9f});
}

// The score label and the views get separate canvases, with sort values 0 and 1, so a view covers
// the score instead of the other way round.
void BuildInterface() {
    Canvas* hud = UiFactory::MakeCanvas("CanvasScore", 0);
    Text* label =
        UiFactory::MakeText("textScore", hud->transform(), Vector2(0.5f, 1), Vector2(0, kBelowBanner - 22),
                            Vector2(200, 70), "0", 56, Palette::kText);
    label->fontStyle = FontStyle::Bold;
    auto* shadow = label->sceneObject()->AddComponent<Shadow>();
    shadow->effectColor = Color(0.2f, 0.15f, 0.1f, 0.8f);
    shadow->effectDistance = Vector2(3, -3);
    auto* score = SceneObject::Create("ScoreBird")->AddComponent<ScoreBird>();
    score->textScore = label;

    Canvas* views = UiFactory::MakeCanvas("Canvas", 1);
    RectTransform* root = UiFactory::MakeFill("UIsManager", views->transform());
    root->sceneObject()->AddComponent<UIsManager>()->level = 0;

    auto* maker = SceneObject::Create("KVXInitView")->AddComponent<KVXUIManagerV2::KVXInitView>();
    // The table's addresses must lead to the templates that RegisterWingtapViews has put in place.
    maker->ViewInfoSystem = KVXUIManagerV2::KVXViewInfoSystem::Load(kViewTable);
    SceneObject::Create("KVXPoolingGameManager")->AddComponent<KVXPoolingGameManager>();
}

}  // namespace

// Registration comes first, so the view templates stand at their paths before BuildInterface
// creates the view maker and loads its table.
void BuildWingtapScene() {
    RegisterWingtapViews();
    SceneObject::Create("AdsGameManager")->AddComponent<AdsGameManager>();
    SceneObject::Create("GameManagerBird")->AddComponent<GameManagerBird>();
    BuildSounds();
    BuildWorld();
    SceneObject::Create("InputManagerBird")->AddComponent<InputManagerBird>();
    BuildInterface();
}

}  // namespace Wingtap

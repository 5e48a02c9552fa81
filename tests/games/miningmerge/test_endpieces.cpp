// Pieces of the fight's end and of the wall that stand on their own: the crack overlay's stages,
// the cameras that ease or follow after the deepest broken block, the burst pool, and the reward bar's
// sweep, zones, claim (one request at a time, paid once on a watched video, free again after a
// skipped one) and no-thanks, and the end panel's late no-thanks button.
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/Log.h"
#include "engine/render/FollowCamera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/services/AdService.h"
#include "games/miningmerge/CameraFolloe.h"
#include "games/miningmerge/CrackEffect.h"
#include "games/miningmerge/LockCameraZ.h"
#include "games/miningmerge/ObjectPooler.h"
#include "games/miningmerge/RandomMatrial.h"
#include "games/miningmerge/SkyGradient.h"
#include "games/miningmerge/SmoothCameraFollow.h"
#include "games/miningmerge/SpinPrize.h"
#include "games/miningmerge/WinLosePanel.h"
#include "tests/games/miningmerge/MiningTestSupport.h"

using namespace digfuse_test;
using namespace engine;
using testing_support::BareEngine;
using testing_support::TestApp;

namespace {

// Builds a crack with the given number of stages. The fields are filled in after the component is
// added, so callers must run a frame only afterwards. The materials are named crack0, crack1 and
// so on, which lets a test tell from the renderer which stage is on show.
Digfuse::CrackEffect* MakeCrack(int stages) {
    SceneObject* go = SceneObject::Create("Crack");
    auto* crack = go->AddComponent<Digfuse::CrackEffect>();
    crack->Model = Ref<MeshRenderer>(go->AddComponent<MeshRenderer>(Material{}));
    for (int i = 0; i < stages; ++i) {
        Material m;
        m.name = "crack" + std::to_string(i);
        crack->materials.push_back(m);
    }
    return crack;
}

}  // namespace

TEST(CrackEffect, StagesDeepenAsTheBlockWeakensAndBelowAFifthTheLastOneStays) {
    BareEngine engine;
    Digfuse::CrackEffect* crack = MakeCrack(5);
    engine.Frames(1);
    EXPECT_FALSE(crack->Model->enabled()) << "hidden until the first hit";
    // The first stage's material is already in place while the overlay is hidden, so the first hit
    // only has to reveal it.
    EXPECT_EQ(crack->Model->material.name, "crack0");
    // The steps are not evenly spaced, and the table pins the values around them: 0.7 is still
    // stage 1 but 0.65 is 2, and 0.4 is still 3 but 0.3 is 4. Order matters for the last entries,
    // because below 0.2 the stage reached earlier is kept.
    const std::pair<float, int> steps[] = {{0.9f, 0}, {0.8f, 0}, {0.75f, 1}, {0.7f, 1}, {0.65f, 2}, {0.5f, 3},
                                           {0.4f, 3}, {0.3f, 4}, {0.2f, 4},  {0.1f, 4}, {0.0f, 4}};
    for (auto [value, stage] : steps) {
        crack->SetCrackProgress(value);
        EXPECT_EQ(crack->CrackValue, stage) << value;
        EXPECT_EQ(crack->Model->material.name, "crack" + std::to_string(stage)) << value;
        EXPECT_TRUE(crack->Model->enabled());
    }
    // The second argument is the current stage, returned unchanged for a value below a fifth: 3
    // stays 3, and 0 stays 0. A block that drops straight to 0.1 therefore does not jump to the
    // deepest stage.
    EXPECT_EQ(Digfuse::CrackEffect::StageFor(0.1f, 3), 3);
    EXPECT_EQ(Digfuse::CrackEffect::StageFor(0.1f, 0), 0);
}

TEST(CrackEffect, FewerThanFiveStagesLeaveTheOverlayHiddenWithOneWarning) {
    BareEngine engine;
    // Created before the crack so that it catches the warning whenever it is written.
    LogCapture log;
    Digfuse::CrackEffect* crack = MakeCrack(3);
    engine.Frames(1);
    // With five stages, 0.5 would select stage 3, an index past the end of a list of three
    // materials. The overlay refuses to show at all instead, and two hits still add up to a single
    // warning.
    crack->SetCrackProgress(0.5f);
    crack->SetCrackProgress(0.3f);
    EXPECT_FALSE(crack->Model->enabled());
    EXPECT_EQ(crack->CrackValue, 0);
    EXPECT_EQ(log.Count("Digfuse: a crack has 3 of its 5 stages; it is not shown"), 1);
}

TEST(SpinPrize, ZonesAndTheirEdges) {
    // The second argument, 7, is returned outside the zones; no zone pays 7, so it cannot be
    // confused with a real result. Boundaries belong to the zone on their right: 56.9 gives 5 and
    // 57 gives 4. The left limit -250 is inside the bar, while the right limit 250 is already
    // outside.
    const std::pair<float, int> cases[] = {{-250.0f, 2}, {-161.0f, 2}, {-160.0f, 3}, {-53.0f, 3},
                                           {-52.0f, 5},  {56.9f, 5},   {57.0f, 4},   {164.9f, 4},
                                           {165.0f, 2},  {249.9f, 2},  {250.0f, 7},  {-251.0f, 7}};
    for (auto [x, multi] : cases) EXPECT_EQ(Digfuse::SpinPrize::MultiplierAt(x, 7), multi) << x;
}

class RewardBar : public ::testing::Test {
  protected:
    void SetUp() override {
        app = std::make_unique<TestApp>(AtHub());
        // The ad behaviour is set before the loads so they finish at once, and the test decides
        // when a shown video ends.
        WaitingAds();
        AdService::LoadInterstitial();
        AdService::LoadRewardedVideo();
        ASSERT_TRUE(app->Until([] { return AdService::IsRewardedVideoAvailable(); }, 3));
        OpenBoard(*app);
        // Read after the board has opened, so the later comparisons measure only what the reward
        // bar pays.
        coins = Prefs::GetInt("coin");
        // Set before the bar is created, because the bar takes its earnings from here.
        Digfuse::UiManager::instance->total_coin_in_level = 120;
        SceneObject* bar = SceneObject::Create("RewardBar");
        prize = bar->AddComponent<Digfuse::SpinPrize>();
        // A child of the bar, so its local x starts at 0, the middle zone with multiplier 5.
        SceneObject* arrow = SceneObject::Create("arrow", bar->transform());
        prize->arrow = Ref<Transform>(arrow->transform());
        prize->coin_text =
            Ref<Text>(SceneObject::Create("coin_text", bar->transform())->AddComponent<Text>());
        // The arrow stands still unless a test gives it speed, which keeps the multiplier at 5 for
        // the claim tests.
        prize->speed_arrow = 0;
        app->Frames(1);
    }
    // Searches the scene, so it gives null once a reload has destroyed the bar. The prize pointer
    // below is not cleared by a reload and must not be used after one.
    Digfuse::SpinPrize* Prize() { return FindFirst<Digfuse::SpinPrize>(); }
    std::unique_ptr<TestApp> app;
    Digfuse::SpinPrize* prize = nullptr;
    int coins = 0;
};

TEST_F(RewardBar, TheArrowTurnsAtItsLimitsAndTheLabelShowsTheMultipliedEarnings) {
    // 120 earned times the middle zone's 5.
    EXPECT_EQ(prize->coin_text->text, "600$");
    EXPECT_EQ(prize->multi, 5);
    EXPECT_EQ(prize->total_earning, 120);
    // One step of 20 from 240 would reach 260, so the arrow is stopped at 250 and turned round.
    // 250 lies in no zone, which keeps the multiplier at 5. The next step brings it to 230, in the
    // zone that pays 2, and the label becomes 120 * 2 = 240.
    prize->arrow->SetLocalPosition(Vector3(240, 0, 0));
    prize->speed_arrow = 20.0f * 60.0f;  // twenty a frame
    app->Frames(1);
    EXPECT_FLOAT_EQ(prize->arrow->localPosition().x, 250.0f);
    EXPECT_EQ(prize->coin_text->text, "600$") << "past the last zone the multiplier stays";
    app->Frames(1);
    EXPECT_FLOAT_EQ(prize->arrow->localPosition().x, 230.0f);
    EXPECT_EQ(prize->coin_text->text, "240$");
    EXPECT_EQ(prize->multi, 2);
}

TEST_F(RewardBar, AWatchedClaimPaysTheEarningsAgainPerExtraMultiplierAndReloads) {
    // A baseline, so that the checks count only the calls this test causes.
    const int shows = AdService::CountCalls("showRewardedVideo");
    prize->button_Claim();
    // The second claim comes during the one-second wait and the third, further down, while the
    // video is open. Both must be dropped, or the reward could be paid more than once.
    prize->button_Claim();
    EXPECT_FALSE(prize->active);
    app->Seconds(0.9f);
    EXPECT_EQ(AdService::CountCalls("showRewardedVideo"), shows) << "the video waits a second";
    ASSERT_TRUE(app->Until([] { return AdService::showing() == AdKind::RewardedVideo; }, 1));
    prize->button_Claim();
    AdService::CloseAd();
    app->Frames(10);
    EXPECT_EQ(AdService::CountCalls("showRewardedVideo"), shows + 1) << "a repeated claim is ignored";
    // The claim pays the part above the plain earnings: 120 * (5 - 1) = 480.
    EXPECT_EQ(Prefs::GetInt("coin"), coins + 480);
    // From here on the bar is gone, so the check goes through Prize() and not the stored pointer.
    EXPECT_EQ(Prize(), nullptr) << "the game scene was loaded again";
    EXPECT_EQ(Scenes::GetActiveScene().buildIndex, kGameScene);
}

TEST_F(RewardBar, ASkippedClaimPaysNothingAndTheClaimWorksAgain) {
    prize->button_Claim();
    ASSERT_TRUE(app->Until([] { return AdService::showing() == AdKind::RewardedVideo; }, 2));
    AdService::SkipAd();
    app->Frames(10);
    EXPECT_EQ(Prefs::GetInt("coin"), coins);
    // A skipped video does not reload the scene, so the bar still exists and the stored pointer
    // stays valid for the next checks.
    ASSERT_NE(Prize(), nullptr);
    // The pending flag is what blocks repeated claims; clearing it after a failed answer is what
    // allows another try. The arrow stays stopped, so the multiplier on show does not change.
    EXPECT_FALSE(prize->claimPending());
    EXPECT_FALSE(prize->active) << "the bar stays stopped";
}

TEST_F(RewardBar, NoThanksAsksForAnInterstitialAndReloads) {
    const int shows = AdService::CountCalls("showInterstitial");
    prize->button_NoThanks();
    app->Frames(5);
    EXPECT_GE(AdService::CountCalls("showInterstitial"), shows + 1);
    // Declining pays nothing extra, although the scene is reloaded just as after a claim.
    EXPECT_EQ(Prefs::GetInt("coin"), coins);
    EXPECT_EQ(Prize(), nullptr);
}

TEST(SmoothCameraFollow, TheCameraClosesATwentiethOfTheGapToTheDeepestBrokenBlock) {
    BareEngine engine;
    auto* follow = SceneObject::Create("cam")->AddComponent<Digfuse::SmoothCameraFollow>();
    engine.Frames(1);
    EXPECT_EQ(follow->transform()->position(), Vector3::zero) << "nothing followed yet";
    SceneObject* deep = SceneObject::Create("deep");
    deep->transform()->SetPosition(Vector3(4, -10, 2));
    SceneObject* shallow = SceneObject::Create("shallow");
    shallow->transform()->SetPosition(Vector3(0, -2, 0));
    // The deeper block comes first and the higher one second, so the order of calls cannot explain
    // the result: -2 is above -10 and is ignored.
    follow->FollowIfDeeper(deep->transform());
    follow->FollowIfDeeper(shallow->transform());
    EXPECT_EQ(follow->FirstShovel.get(), deep->transform()) << "a higher block never takes over";
    engine.Frames(1);
    // The camera aims 3.5 above the block, at -10 + 3.5 = -6.5. A twentieth of that gap from 0 is
    // 0.325. Only y moves, although the block also lies off to the side at x 4 and z 2.
    EXPECT_NEAR(follow->transform()->position().y, -0.325f, 1e-5f);
    EXPECT_EQ(follow->transform()->position().x, 0.0f);
    EXPECT_EQ(follow->transform()->position().z, 0.0f);
    // Each frame leaves 95% of the gap, so after 600 frames what remains is far below the
    // tolerance.
    engine.Frames(600);
    EXPECT_NEAR(follow->transform()->position().y, -6.5f, 1e-3f);
}

TEST(ObjectPooler, HiddenCopiesHandedOutUntilAllAreInUse) {
    BareEngine engine;
    const Template burst = Template::Define("Burst", [] { return SceneObject::Create("Burst"); });
    auto* pool = SceneObject::Create("Pool")->AddComponent<Digfuse::ObjectPooler>();
    pool->objectToPool = burst;
    pool->amountToPool = 3;
    // The shared instance is set as soon as the component is added, but the copies are made in the
    // first frame. The template and the amount therefore have to be assigned before that frame.
    EXPECT_EQ(Digfuse::ObjectPooler::SharedInstance, pool);
    engine.Frames(1);
    ASSERT_EQ(pool->pooledObjects.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SceneObject* copy = pool->GetPooledObject();
        ASSERT_NE(copy, nullptr) << i;
        EXPECT_EQ(copy, pool->pooledObjects[static_cast<std::size_t>(i)].get());
        // The pool hands out the first inactive copy and does not activate it. Without this call
        // the next request would return the same copy again.
        copy->SetActive(true);
    }
    EXPECT_EQ(pool->GetPooledObject(), nullptr) << "the pool never grows";
    // Hiding a copy is all it takes to give it back; the pool finds it again at its old place.
    pool->pooledObjects[1]->SetActive(false);
    EXPECT_EQ(pool->GetPooledObject(), pool->pooledObjects[1].get());
    // The frame lets the destruction take effect. The shared pointer must be cleared with it, so
    // that later users see null and not a destroyed pool.
    Destroy(pool->sceneObject());
    engine.Frames(1);
    EXPECT_EQ(Digfuse::ObjectPooler::SharedInstance, nullptr);
}

TEST(LockCameraZ, TheVirtualCameraKeepsItsXAtTenWhileFollowingTheNewPoint) {
    BareEngine engine;
    // The renderer is installed headless and gets a temporary folder for its screenshots, so the
    // test needs no window.
    testing_support::TempFolder folder;
    AppOptions options;
    options.headless = true;
    options.screenshotDir = folder.path().string();
    Renderer::Install(options);
    SceneObject* cam = SceneObject::Create("cam");
    // The tag makes this the main camera, the object the virtual camera moves.
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    SceneObject* virtualCamera = SceneObject::Create("CM vcam");
    virtualCamera->AddComponent<FollowCamera>()->followOffset = Vector3(0, 3, -12);
    virtualCamera->AddComponent<Digfuse::LockCameraZ>();
    auto* folloe = virtualCamera->AddComponent<Digfuse::CameraFolloe>();
    engine.Frames(1);
    EXPECT_EQ(cam->transform()->position(), Vector3::zero) << "nothing to follow yet";
    SceneObject* block = SceneObject::Create("block");
    block->transform()->SetPosition(Vector3(-2, -8, 0));
    folloe->ChangeFirstShovel(block->transform());
    engine.Frames(1);
    // The block at (-2, -8, 0) plus the offset (0, 3, -12) gives (-2, -5, -12), and the lock then
    // replaces x with 10. Despite the component's name, z simply follows.
    EXPECT_EQ(cam->transform()->position(), Vector3(10, -5, -12));
}

TEST(WinLosePanel, NoThanksAppearsOneAndAHalfSecondsAfterThePanel) {
    BareEngine engine;
    SceneObject* panel = SceneObject::Create("winpanel");
    SceneObject* noThanks = SceneObject::Create("NoThanks", panel->transform());
    panel->AddComponent<Digfuse::WinLosePanel>()->no_thanks_btn = Ref<SceneObject>(noThanks);
    // The button starts active; the panel hides it in its first frame.
    engine.Frames(1);
    EXPECT_FALSE(noThanks->activeSelf());
    engine.Seconds(1.4f);
    EXPECT_FALSE(noThanks->activeSelf());
    // 1.4 and 0.15 seconds add up to 1.55, just past the delay of one and a half seconds.
    engine.Seconds(0.15f);
    EXPECT_TRUE(noThanks->activeSelf());
}

namespace {

TEST(Sky, EachLevelDrawsAHorizonColourAndTheBackdropFadesToItFromTheTop) {
    BareEngine engine;
    LogCapture log;
    SceneObject* go = SceneObject::Create("Sky");
    Material look;
    look.color = Color(0.5f, 0.8f, 1.0f, 1);
    auto* renderer = go->AddComponent<MeshRenderer>(Mesh::Quad({10, 4}), look);
    go->AddComponent<Digfuse::SkyGradient>();
    auto* colours = SceneObject::Create("RandomMatrial")->AddComponent<RandomMatrial>();
    colours->sky = Ref<MeshRenderer>(renderer);
    // A single colour to draw from makes the random choice predictable.
    colours->Colors = {Color(1.0f, 0.4f, 0.5f, 1)};
    // This second one has neither a renderer nor colours, and it is the source of the one expected
    // warning.
    SceneObject::Create("NoColours")->AddComponent<RandomMatrial>();
    engine.Frames(1);
    EXPECT_EQ(renderer->material.GetColor("_Color2"), Color(1.0f, 0.4f, 0.5f, 1));
    EXPECT_EQ(log.Count("Digfuse: the sky has no material or no colours; it keeps its own"), 1);
    const Mesh& mesh = *renderer->mesh;
    ASSERT_EQ(mesh.colors.size(), mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        // The renderer multiplies the vertex colour by the material colour, so the vertices hold a
        // ratio: at the bottom (1.0 / 0.5, 0.4 / 0.8, 0.5 / 1.0) = (2, 0.5, 0.5), and white at the
        // top. Limiting vertex colours to 1 would spoil the red of the horizon.
        const Color drawn = mesh.colors[i] * look.color;
        const Color expected = mesh.vertices[i].y > 0 ? look.color : Color(1.0f, 0.4f, 0.5f, 1);
        EXPECT_NEAR(drawn.r, expected.r, 1e-4f) << i;
        EXPECT_NEAR(drawn.g, expected.g, 1e-4f) << i;
        EXPECT_NEAR(drawn.b, expected.b, 1e-4f) << i;
    }
}

}  // namespace

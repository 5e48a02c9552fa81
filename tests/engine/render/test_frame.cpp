// The frame as drawn: sprites where the camera puts them, sorting, overlays, screenshots.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Frame.h"
#include "engine/runner/Script.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using namespace render_test;

namespace {

const Color32 kRed(255, 0, 0, 255);
const Color32 kBlue(0, 0, 255, 255);
const Color32 kBlack(0, 0, 0, 255);

// The renderer is installed headless, with named shots going to a temporary folder, so a test gets
// a picture only by asking for one with Draw, Screenshot or Shot.
class FrameTest : public ::testing::Test {
protected:
    FrameTest() {
        options_.headless = true;
        options_.screenshotDir = folder_.path().string();
        Renderer::Install(options_);
    }
    testing_support::BareEngine engine_;
    testing_support::TempFolder folder_;
    AppOptions options_;
};

TEST_F(FrameTest, ScreenshotShowsARedBoxAtTheCentre) {
    MakeCamera();
    MakeBox("Box", {0, 0, 0}, {2, 2}, Color::red);
    const std::string path = (folder_.path() / "centre.png").string();
    ASSERT_TRUE(Renderer::Screenshot(path));
    const Image image = LoadPng(path);
    ASSERT_EQ(image.width, 360);
    ASSERT_EQ(image.height, 640);
    // Size 5 shows 10 units over 640 pixels: the 2-unit box spans 128 pixels around the centre.
    EXPECT_TRUE(Near(image.At(180, 320), kRed));
    // Half of 128 is 64, so 60 pixels off the centre is still red and 70 is past the edge.
    EXPECT_TRUE(Near(image.At(180 - 60, 320 + 60), kRed));
    EXPECT_TRUE(Near(image.At(180 - 70, 320), kBlack));
    EXPECT_TRUE(Near(image.At(5, 5), kBlack));
}

TEST_F(FrameTest, WorldPositionsMapToScreenPixelsWithYUp) {
    MakeCamera();
    // A box up and to the right: 2 units right of centre is 128 pixels; 3 units up is 192 rows up.
    MakeBox("Box", {2, 3, 0}, {0.5f, 0.5f}, Color::blue);
    const Framebuffer frame = Draw();
    // Rows count down from the top, so world up is subtracted: column 308, row 128.
    EXPECT_TRUE(Near(frame.At(180 + 128, 320 - 192), kBlue));
    EXPECT_TRUE(Near(frame.At(180 - 128, 320 + 192), kBlack));
}

TEST_F(FrameTest, SortingLayerThenOrderThenDepthDecideWhatIsOnTop) {
    // The list runs from back to front, so Front covers Default and Default covers Background.
    SortingLayer::SetOrder({"Background", "Default", "Front"});
    MakeCamera();
    struct Case {
        const char* name;
        const char* redLayer;
        int redOrder;
        float redZ;
        const char* blueLayer;
        int blueOrder;
        float blueZ;
        Color32 expected;
    };
    const Case cases[] = {
        {"higher order wins", "Default", 1, 0, "Default", 0, 0, kRed},
        {"lower order loses", "Default", -1, 0, "Default", 0, 0, kBlue},
        {"layer beats order", "Front", -50, 0, "Default", 50, 0, kRed},
        {"lower layer loses", "Background", 50, 0, "Default", 0, 0, kBlue},
        {"same order: nearer wins", "Default", 0, -1, "Default", 0, 1, kRed},
        {"same order: farther loses", "Default", 0, 2, "Default", 0, 1, kBlue},
    };
    for (const Case& c : cases) {
        // Red is made before blue, and at equal keys the newer box covers the older, so the red
        // results can't come from creation order.
        auto* red = MakeBox("Red", {0, 0, c.redZ}, {2, 2}, Color::red, c.redOrder);
        auto* blue = MakeBox("Blue", {0, 0, c.blueZ}, {2, 2}, Color::blue, c.blueOrder);
        red->SetSortingLayerName(c.redLayer);
        blue->SetSortingLayerName(c.blueLayer);
        const Framebuffer frame = Draw();
        EXPECT_TRUE(Near(frame.At(180, 320), c.expected)) << c.name;
        // The boxes have to go at once, or the next case would draw them too.
        DestroyImmediate(red->sceneObject());
        DestroyImmediate(blue->sceneObject());
    }
}

TEST_F(FrameTest, EqualKeysDrawInCreationOrder) {
    MakeCamera();
    MakeBox("First", {0, 0, 0}, {2, 2}, Color::red);
    MakeBox("Second", {0, 0, 0}, {2, 2}, Color::blue);
    EXPECT_TRUE(Near(Draw().At(180, 320), kBlue));
}

TEST_F(FrameTest, CamerasDrawInDepthOrderAndHonourCullingMasks) {
    Camera* back = MakeCamera();
    back->depth = 0;
    MakeBox("Red", {0, 0, 0}, {2, 2}, Color::red);
    // One unit is 64 pixels, so blue reaches 32 from the centre and red 64. At 50 only red can
    // show.
    auto* blue = MakeBox("Blue", {0, 0, 0}, {1, 1}, Color::blue, 10);
    blue->sceneObject()->layer = 8;
    // All layers but 8, so this camera doesn't paint the blue box.
    back->cullingMask = ~(1 << 8);
    // A second camera on top that only draws layer 8 and keeps what the first one drew.
    SceneObject* go = SceneObject::Create("Overlay Camera");
    go->transform()->SetPosition({0, 0, -10});
    auto* front = go->AddComponent<Camera>();
    front->depth = 1;
    front->clearFlags = ClearMode::Depth;
    front->cullingMask = 1 << 8;
    const Framebuffer frame = Draw();
    EXPECT_TRUE(Near(frame.At(180, 320), kBlue));
    EXPECT_TRUE(Near(frame.At(180 + 50, 320), kRed));
    // Its blue is then lost for good, as the other camera's mask keeps blue out.
    front->depth = -1;
    // Now the first camera clears over the second one's drawing.
    EXPECT_TRUE(Near(Draw().At(180, 320), kRed));
}

TEST_F(FrameTest, InactiveAndDisabledRenderersAreNotDrawn) {
    MakeCamera();
    auto* box = MakeBox("Box", {0, 0, 0}, {2, 2}, Color::red);
    box->SetEnabled(false);
    EXPECT_TRUE(Near(Draw().At(180, 320), kBlack));
    // Enabled again, so only the inactive object can hide the box in the second check.
    box->SetEnabled(true);
    box->sceneObject()->SetActive(false);
    EXPECT_TRUE(Near(Draw().At(180, 320), kBlack));
}

TEST_F(FrameTest, WithoutACameraTheScreenIsBlackAndOverlaysStillPaint) {
    Renderer::AddOverlay(0, [](Painter& p) { p.FillRect({0, 0, 10, 10}, Color::red); });
    const Framebuffer frame = Draw();
    // Painter y runs up from the bottom while frame rows run down from the top: row 635 of 640 is
    // a y of about 5, inside the 10 by 10 square.
    EXPECT_TRUE(Near(frame.At(5, 635), kRed));
    EXPECT_TRUE(Near(frame.At(180, 320), kBlack));
}

TEST_F(FrameTest, OverlaysPaintAfterCamerasInAscendingOrder) {
    MakeCamera(5, Color::green);
    // Added first but with the higher order, so it has to end on top. It fills painter y 0 to 320,
    // the lower half: row 400 is about y = 240 and red, row 40 is about y = 600 and blue.
    const int top = Renderer::AddOverlay(10, [](Painter& p) { p.FillRect({0, 0, 360, 320}, Color::red); });
    Renderer::AddOverlay(5, [](Painter& p) { p.FillRect({0, 0, 360, 640}, Color::blue); });
    Framebuffer frame = Draw();
    EXPECT_TRUE(Near(frame.At(180, 40), kBlue));
    EXPECT_TRUE(Near(frame.At(180, 400), kRed));
    Renderer::RemoveOverlay(top);
    frame = Draw();
    EXPECT_TRUE(Near(frame.At(180, 400), kBlue));
}

TEST_F(FrameTest, HeadlessFramesDrawNothingUntilAShotIsAsked) {
    MakeCamera();
    engine_.Frames(5);
    // framesDrawn counts drawn frames, not engine frames, so five quiet frames leave it at 0.
    EXPECT_EQ(Renderer::framesDrawn(), 0);
    // Only files a request; the next frame draws and writes it.
    ASSERT_TRUE(ScriptHandlers::Shot("first"));
    // The shot is taken when the frame draws, after the frame's updates.
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "first.png"));
    engine_.Frames(1);
    EXPECT_EQ(Renderer::framesDrawn(), 1);
    EXPECT_TRUE(std::filesystem::exists(folder_.path() / "first.png"));
    engine_.Frames(3);
    // The one request was used up by the frame that served it.
    EXPECT_EQ(Renderer::framesDrawn(), 1);
}

TEST_F(FrameTest, ShotNamesMustBePlainFileNames) {
    LogCapture log;
    // Two dots in a row are refused even without a slash, as in x..y, and so is the empty name.
    for (const char* bad : {"../escape", "a/b", "a\\b", "..", "", "x..y"}) {
        EXPECT_FALSE(Renderer::Shot(bad)) << bad;
    }
    EXPECT_EQ(log.texts(LogLevel::Error).size(), 6u);
    engine_.Frames(1);
    // A refused name leaves no request behind that would make a frame draw.
    EXPECT_EQ(Renderer::framesDrawn(), 0);
    EXPECT_TRUE(Renderer::Shot("plain-name_1"));
    engine_.Frames(1);
    EXPECT_TRUE(std::filesystem::exists(folder_.path() / "plain-name_1.png"));
}

TEST_F(FrameTest, ScreenshotIntoAMissingFolderCreatesIt) {
    MakeCamera();
    const auto path = folder_.path() / "deeper" / "shot.png";
    EXPECT_TRUE(Renderer::Screenshot(path.string()));
    EXPECT_EQ(LoadPng(path.string()).width, 360);
}

TEST_F(FrameTest, AScaledFrameKeepsThePicture) {
    MakeCamera();
    MakeBox("Box", {0, 0, 0}, {2, 2}, Color::red);
    // 360 x 640 times 1.5 is 540 x 960. The box's half width grows from 64 to 96 pixels, so 100
    // off the centre is black.
    const Framebuffer frame = Draw(1.5f);
    EXPECT_EQ(frame.width(), 540);
    EXPECT_EQ(frame.height(), 960);
    EXPECT_TRUE(Near(frame.At(270, 480), kRed));
    EXPECT_TRUE(Near(frame.At(270 - 100, 480), kBlack));
}

TEST_F(FrameTest, LandscapeScreenTurnsTheFrame) {
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    MakeCamera();
    MakeBox("Box", {0, 0, 0}, {2, 2}, Color::red);
    const Framebuffer frame = Draw();
    EXPECT_EQ(frame.width(), 640);
    EXPECT_EQ(frame.height(), 360);
    // Size 5 over 360 rows: one unit is 36 pixels.
    EXPECT_TRUE(Near(frame.At(320 + 30, 180), kRed));
    // The camera size still covers the height, now 360 rows for 10 units, so the box reaches 36
    // pixels from the centre: 30 is in, 40 is out.
    EXPECT_TRUE(Near(frame.At(320 + 40, 180), kBlack));
}

}  // namespace

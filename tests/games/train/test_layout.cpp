// The train game's screens as a player reads them, through the real scenes: every label fits its box
// on one line, and nothing on a panel lies over its neighbour (the intro's panel once it has grown,
// the cab's slider captions, the menu's title lines).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/SoftwarePainter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/games/train/TrainTestSupport.h"

using namespace engine;
using testing_support::TestApp;

namespace {

TestApp::Settings Opening(const char* scene) {
    TestApp::Settings settings;
    settings.options.scene = scene;
    settings.options.seed = 3;
    settings.options.now = train_test::kAfterUnlock;
    return settings;
}

// The screen rectangle an object covers, as drawn.
Rect Covered(const SceneObject* object) {
    std::array<Vector3, 4> corners;
    static_cast<const RectTransform*>(object->transform())->GetWorldCorners(corners);
    return Rect(corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y);
}

// Overlap of more than half a pixel both ways.
bool Overlap(const Rect& a, const Rect& b) {
    const float across = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float down = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return across > 0.5f && down > 0.5f;
}

// A UI object by name, shown or not.
SceneObject* Named(const char* name) {
    for (RectTransform* rect : FindAll<RectTransform>(true))
        if (rect->sceneObject()->name == name) return rect->sceneObject();
    return nullptr;
}

// Labels under `root` that need more than their box's width on one line, in the UI font.
std::vector<std::string> LabelsTooWide(const SceneObject* root) {
    Framebuffer target(8, 8);
    SoftwarePainter painter(target, 1.0f);
    std::vector<std::string> wide;
    for (const Text* label : root->GetComponentsInChildren<Text>(true)) {
        if (label->text.empty()) continue;
        TextStyle style;
        style.size = label->fontSize;
        style.style = label->fontStyle;
        const float need = painter.MeasureText(label->text, style, 0).x;
        const float room = static_cast<const RectTransform*>(label->transform())->rect().width;
        if (need > room + 0.5f)
            wide.push_back(label->sceneObject()->name + " '" + label->text + "': " + std::to_string(need) +
                           " in " + std::to_string(room));
    }
    return wide;
}

// Children of `panel` whose drawn rectangles cross, as "A / B".
std::vector<std::string> CrossingChildren(const SceneObject* panel) {
    std::vector<const SceneObject*> children;
    for (int i = 0; i < panel->transform()->childCount(); ++i)
        children.push_back(panel->transform()->GetChild(i)->sceneObject());
    std::vector<std::string> crossing;
    for (std::size_t i = 0; i < children.size(); ++i)
        for (std::size_t j = i + 1; j < children.size(); ++j)
            if (Overlap(Covered(children[i]), Covered(children[j])))
                crossing.push_back(children[i]->name + " / " + children[j]->name);
    return crossing;
}

using Names = std::vector<std::string>;

}  // namespace

TEST(TrainLayout, EveryMenuPanelsLabelsFitAndItsPartsStayApart) {
    TestApp app(Opening("MainMenuRumbleton"));
    app.Frames(3);
    for (const char* name : {"MainHomePanel", "NewGamePanel", "SettingsPanel", "InfoPanel"}) {
        SCOPED_TRACE(name);
        SceneObject* panel = Named(name);
        ASSERT_NE(panel, nullptr);
        panel->SetActive(true);
        app.Frames(1);
        EXPECT_EQ(LabelsTooWide(panel), Names{});
        EXPECT_EQ(CrossingChildren(panel), Names{});
        panel->SetActive(false);
    }
}

TEST(TrainLayout, TheIntroPanelLeavesSkipClearOnceItHasGrown) {
    TestApp app(Opening("GamePlayRumbleton"));
    SceneObject* panel = Named("ComePanel");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(app.Until([panel] { return panel->transform()->localScale().x >= 1.0f; }, 19.5f));
    app.Seconds(0.3f);
    const SceneObject* skip = SceneObject::Find("SKIP");
    ASSERT_NE(skip, nullptr);
    EXPECT_FALSE(Overlap(Covered(panel), Covered(skip)));
    EXPECT_EQ(LabelsTooWide(panel->transform()->parent()->sceneObject()), Names{});
    EXPECT_EQ(CrossingChildren(panel->transform()->parent()->sceneObject()), Names{});
}

TEST(TrainLayout, TheRoundsHudPauseAndGameOverLabelsFitAndStayApart) {
    TestApp app(Opening("GamePlayRumbleton"));
    app.Frames(2);
    ASSERT_TRUE(app.Press("SKIP"));
    app.Frames(2);
    for (const char* name : {"TrainHUD", "GamePanel", "PausePanel", "GameOver"}) {
        SCOPED_TRACE(name);
        SceneObject* panel = Named(name);
        ASSERT_NE(panel, nullptr);
        const bool shown = panel->activeSelf();
        panel->SetActive(true);
        app.Frames(1);
        EXPECT_EQ(LabelsTooWide(panel), Names{});
        EXPECT_EQ(CrossingChildren(panel), Names{});
        panel->SetActive(shown);
    }
}

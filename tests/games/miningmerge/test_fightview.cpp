// What the player sees of the fight: as the camera eases down into the wall, the diggers at work
// stay below the top bar (coin box, buttons, level label), and a hit's coin label floats clear of the
// unit's level badge.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/WorldText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenQuad.h"
#include "games/miningmerge/DigfuseArt.h"
#include "games/miningmerge/ManageLevel.h"
#include "games/miningmerge/Monster.h"
#include "games/miningmerge/SmoothCameraFollow.h"
#include "games/miningmerge/Warrior.h"
#include "tests/games/miningmerge/MiningTestSupport.h"

using namespace digfuse_test;
using namespace engine;
using testing_support::TestApp;

namespace {

// One block row of the wall.
constexpr float kRow = 1.8f;

// The lowest screen height (y up) the top bar's boxes and labels reach.
float TopBarBottom() {
    float bottom = static_cast<float>(Screen::height());
    for (const char* name : {"CoinBox", "buttonHomeMain", "level_nbr_txt"}) {
        const SceneObject* o = SceneObject::Find(name);
        EXPECT_NE(o, nullptr) << name;
        if (o == nullptr) continue;
        const auto* rect = dynamic_cast<const RectTransform*>(o->transform());
        bottom = std::min(bottom, ScreenQuad::Of(*rect).bounds().y);
    }
    return bottom;
}

float BadgeOnScreen(const SceneObject* unit) {
    const Transform* badge = unit->transform()->Find("Badge");
    return Camera::main()->WorldToScreenPoint(badge->position()).y;
}

TEST(FightView, DiggersAtWorkNearTheDeepestBreakStayBelowTheTopBar) {
    TestApp app(AtHub());
    OpenBoard(app, [] {
        Prefs::SetInt("level_general", 6);
        SaveBoard({6, 6, 6, 6, 6, 5, 0, 5, 0, 5, -4, 0, -4, 0, -4});
    });
    const float bar = TopBarBottom();
    ASSERT_TRUE(app.Press("btn_fight"));
    auto* follow = Camera::main()->GetComponent<Digfuse::SmoothCameraFollow>();
    int checked = 0;
    for (int frame = 0; frame < 12 * 60 && Board()->game_run; ++frame) {
        app.Frames(1);
        const Transform* point = follow->FirstShovel.get();
        // Once the camera is within a row of its height over the deepest break, every digger up to
        // two rows above that break is in view under the bar.
        if (point == nullptr || Camera::main()->transform()->position().y >
                                    point->position().y + Digfuse::SmoothCameraFollow::kHeightAbove + kRow)
            continue;
        for (const auto& digger : Side()->list_active_monsters) {
            const SceneObject* unit = digger->sceneObject();
            if (unit->transform()->position().y > point->position().y + 2 * kRow) continue;
            ++checked;
            ASSERT_LT(BadgeOnScreen(unit), bar)
                << unit->name << " at " << unit->transform()->position().y << ", deepest break at "
                << point->position().y << ", frame " << frame;
        }
    }
    EXPECT_GT(checked, 100);
}

// The level's two archers stand wholly on screen, health bars included, on the board and once the
// fight's camera has eased down to the wall's top.
TEST(FightView, TheLevelsArchersStandWhollyOnScreen) {
    TestApp app(AtHub());
    OpenBoard(app);
    const auto inView = [](const char* when) {
        const auto* level = FindFirst<Digfuse::ManageLevel>();
        ASSERT_EQ(level->list_warrior.size(), 2u);
        for (const auto& archer : level->list_warrior) {
            const Transform* t = archer->transform();
            for (const Vector3 offset : {Vector3(-0.5f, 0, 0), Vector3(0.5f, 0, 0), Vector3(-0.5f, 2.0f, 0),
                                         Vector3(0.5f, 2.0f, 0)}) {
                const Vector3 s = Camera::main()->WorldToScreenPoint(t->position() + offset);
                EXPECT_GT(s.x, 0.0f) << when;
                EXPECT_LT(s.x, static_cast<float>(Screen::width())) << when;
            }
        }
    };
    inView("on the board");
    ASSERT_TRUE(app.Press("btn_fight"));
    app.Seconds(3);
    inView("in the fight");
}

// The coin label of every unit kind sits above its level badge, by more than the two texts' half
// heights, so the number and the coins never overlap.
TEST(FightView, ACoinLabelFloatsAboveTheUnitsLevelBadge) {
    TestApp app(AtHub());
    app.Frames(2);
    std::vector<SceneObject*> units;
    for (int level = 1; level <= 10; ++level) units.push_back(Instantiate(Digfuse::Art::Digger(level)));
    for (int level = 1; level <= 9; ++level) units.push_back(Instantiate(Digfuse::Art::Archer(level)));
    for (SceneObject* unit : units) {
        const Template* pref = nullptr;
        if (auto* m = unit->GetComponent<Digfuse::Monster>()) pref = &m->text_pref;
        if (auto* w = unit->GetComponent<Digfuse::Warrior>()) pref = &w->text_pref;
        ASSERT_NE(pref, nullptr) << unit->name;
        SceneObject* label = Instantiate(*pref, unit->transform(), false);
        const auto* badgeText = unit->transform()->Find("Badge")->sceneObject()->GetComponent<WorldText>();
        const auto* labelText = label->GetComponentInChildren<WorldText>(true);
        const float gap = label->transform()->position().y - unit->transform()->Find("Badge")->position().y;
        const float clear = 0.5f * (badgeText->worldFontHeight() + labelText->worldFontHeight());
        EXPECT_GT(gap, clear) << unit->name;
    }
}

}  // namespace

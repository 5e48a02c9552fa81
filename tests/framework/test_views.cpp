/*
 * Checks how windows and views show, stack, hide and close one another. ShowSubView takes a view's
 * full type name, KVXViewInfoSystem turns it into an address, KVXInitView gets an object from the
 * template there through the pool, and the view is pushed onto the caller's _history. Hide returns
 * a view to the pool but leaves that history alone, while Back removes entries from it. The
 * fixture therefore needs a pool, a view maker with a table, and registered templates before a
 * view is shown. Destroyed objects are gone only after a frame has run.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "framework/DemoView1.h"
#include "framework/DemoView2.h"
#include "framework/KVXInitView.h"
#include "framework/KVXPoolingGameManager.h"
#include "framework/KVXView.h"
#include "framework/KVXWindow.h"
#include "framework/TemplateResources.h"
#include "tests/support/TestApp.h"

using namespace engine;
using namespace KVXUIManagerV2;

namespace ViewsTest {

// The address table looks views up by full type name, such as "ViewsTest.Panel", so these classes
// sit in a named namespace. Renaming the namespace or a class means changing the table in SetUp as
// well.
class Panel : public KVXView {
  public:
    int inits = 0;
    void Init() override { ++inits; }
};
class Other : public KVXView {
  public:
    void Init() override {}
};

}  // namespace ViewsTest

using ViewsTest::Other;
using ViewsTest::Panel;

namespace {

template <class V>
Template ViewTemplate(const char* name) {
    // The lambda keeps the pointer and not a copy of the text, and it runs later, when an object
    // is made. The name must therefore outlive the template, as a string literal does.
    return Template::Define(name, [name] {
        SceneObject* go = SceneObject::Create(name);
        go->AddComponent<V>();
        return go;
    });
}

class Views : public ::testing::Test {
  protected:
    void SetUp() override {
        pool_ = SceneObject::Create("Pool")->AddComponent<KVXPoolingGameManager>();
        maker_ = SceneObject::Create("InitView")->AddComponent<KVXInitView>();
        // Each table address must match one registered below. "Views/Plain" leads to an object
        // with no view component, which the tests for failed views use.
        maker_->ViewInfoSystem = std::make_shared<KVXViewInfoSystem>(std::vector<KVXViewInfo>{
            {"ViewsTest.Panel", "Views/Panel"},
            {"ViewsTest.Other", "Views/Other"},
            {"KVXUIManagerV2.DemoView1", "Views/DemoView1"},
            {"KVXUIManagerV2.DemoView2", "Views/DemoView2"},
            {"Plain", "Views/Plain"},
        });
        TemplateResources::Register("Views/Panel", ViewTemplate<Panel>("Panel"));
        TemplateResources::Register("Views/Other", ViewTemplate<Other>("Other"));
        TemplateResources::Register("Views/DemoView1", ViewTemplate<DemoView1>("DemoView1"));
        TemplateResources::Register("Views/DemoView2", ViewTemplate<DemoView2>("DemoView2"));
        TemplateResources::Register("Views/Plain",
                                    Template::Define("Plain", [] { return SceneObject::Create("Plain"); }));
        window_ = MakeWindow("Window", 0);
    }
    static KVXWindow* MakeWindow(const char* name, int level) {
        SceneObject* go = SceneObject::Create(name);
        auto* window = go->AddComponent<KVXWindow>();
        // The level is set after the component has been added, so the search for the top window
        // has to go by the level at the time of the call.
        window->level = level;
        return window;
    }
    // Counts the objects waiting in the pool for reuse.
    std::size_t FreeItems() const { return pool_->hashSet.size(); }

    testing_support::BareEngine engine_;
    LogCapture log_;
    KVXPoolingGameManager* pool_ = nullptr;
    KVXInitView* maker_ = nullptr;
    KVXWindow* window_ = nullptr;
};

TEST_F(Views, TheTopWindowIsTheHighestLevelAndTheFirstRegisteredOnATie) {
    // The fixture's own window is removed first, so the registry is empty and the order of
    // registration is the test's own.
    Destroy(window_->sceneObject());
    engine_.Frames(1);
    EXPECT_EQ(KVXWindow::FindTopWindow(), nullptr);
    EXPECT_TRUE(KVXWindow::windows().empty());

    KVXWindow* firstTwo = MakeWindow("A", 2);
    KVXWindow* secondTwo = MakeWindow("B", 2);
    MakeWindow("C", 1);
    EXPECT_EQ(KVXWindow::FindTopWindow(), firstTwo);
    firstTwo->sceneObject()->SetActive(false);
    EXPECT_EQ(KVXWindow::FindTopWindow(), firstTwo) << "a deactivated window stays registered";
    // Unlike deactivation, destruction takes the window off the list. "B" then leads with level 2,
    // and "C" with level 1 is the other one left.
    Destroy(firstTwo->sceneObject());
    engine_.Frames(1);
    EXPECT_EQ(KVXWindow::FindTopWindow(), secondTwo);
    EXPECT_EQ(KVXWindow::windows().size(), 2u);
}

TEST_F(Views, ShowingTwiceWithoutAHideShowsTwoInstancesNewestLast) {
    Panel* a = window_->ShowSubView<Panel>();
    // The first panel is still in use, so the pool can't hand it out again and a second object is
    // made.
    Panel* b = window_->ShowSubView<Panel>();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    ASSERT_EQ(window_->_history.size(), 2u);
    EXPECT_EQ(window_->LastView(), b);
    EXPECT_EQ(window_->IndexOf(a), 0);
    EXPECT_EQ(a->parentView.get(), window_);
    EXPECT_TRUE(a->sceneObject()->activeSelf());
    EXPECT_EQ(a->inits, 1);
    EXPECT_TRUE(a->isInit);
    EXPECT_EQ(window_->transform()->GetChild(window_->transform()->childCount() - 1), b->transform())
        << "the newest view is drawn on top";
    EXPECT_TRUE(log_.Contains("VIEW: ViewsTest.Panel"));
}

TEST_F(Views, AHiddenViewIsReusedWithoutASecondInitAndListedTwice) {
    Panel* a = window_->ShowSubView<Panel>();
    // The offset is there to be undone: a reused view must come back at zero and not where it was
    // last left.
    a->transform()->SetLocalPosition({3, 4, 0});
    a->Hide();
    EXPECT_FALSE(a->sceneObject()->activeSelf());
    EXPECT_EQ(a->transform()->parent(), pool_->transform());
    EXPECT_EQ(a->parentView.get(), window_) << "a hide keeps the parent";
    EXPECT_EQ(window_->_history.size(), 1u) << "a hide leaves the history as it is";

    // The same object is pushed again, so both history entries point to it. Code that walks the
    // history can't assume that entries are distinct.
    Panel* again = window_->ShowSubView<Panel>();
    EXPECT_EQ(again, a);
    EXPECT_EQ(a->inits, 1);
    EXPECT_EQ(a->transform()->localPosition(), Vector3::zero);
    ASSERT_EQ(window_->_history.size(), 2u);
    EXPECT_EQ(window_->_history[0].get(), a);
    EXPECT_EQ(window_->_history[1].get(), a);
}

TEST_F(Views, BackClosesTheNewestEntryOrGoesThroughTheParent) {
    // This makes a chain of three: the window holds the panel, and the panel holds the child. Each
    // Back below closes one link, from the inside out.
    Panel* panel = window_->ShowSubView<Panel>();
    Other* child = panel->ShowSubView<Other>();
    ASSERT_NE(child, nullptr);

    panel->Back();
    EXPECT_TRUE(panel->_history.empty());
    EXPECT_FALSE(child->sceneObject()->activeSelf());

    panel->Back();
    EXPECT_TRUE(window_->_history.empty()) << "an empty history asks the parent, which closes this view";
    EXPECT_FALSE(panel->sceneObject()->activeSelf());

    // A Ref turns empty when its object is destroyed, so it can still be tested after the frame,
    // which window_ itself can't.
    Ref<KVXWindow> window = window_;
    window_->Back();
    engine_.Frames(1);
    EXPECT_FALSE(window) << "no history and no parent: the view hides itself, and a view the pool did not "
                            "make is destroyed";
}

TEST_F(Views, BackOverAnEntryThatGameCodeHidAlreadyLeavesThePoolAsItWas) {
    Panel* panel = window_->ShowSubView<Panel>();
    panel->Hide();
    // The count is taken after the hide, so it already includes the panel. Back must drop the
    // entry without returning the same object to the pool a second time.
    const std::size_t free = FreeItems();
    window_->Back();
    EXPECT_TRUE(window_->_history.empty());
    EXPECT_EQ(FreeItems(), free);
    EXPECT_TRUE(window_->sceneObject()->activeSelf());
}

TEST_F(Views, BackToAnIndexClosesFromThereToTheNewest) {
    struct Case {
        int index;
        std::size_t left;
        bool warns;
    };
    // With three views shown, index 1 closes entries 1 and 2 and leaves one. An index at or past
    // the end, such as 3 or 7, closes nothing. A negative index logs a warning and closes just the
    // newest, which leaves two.
    for (const Case c : {Case{3, 3, false}, Case{7, 3, false}, Case{2, 2, false}, Case{1, 1, false},
                         Case{0, 0, false}, Case{-1, 2, true}}) {
        SCOPED_TRACE(c.index);
        window_->_history.clear();
        std::vector<Panel*> shown;
        for (int i = 0; i < 3; ++i) shown.push_back(window_->ShowSubView<Panel>());
        // Messages from showing the panels are dropped, so a warning found below can only come
        // from Back.
        log_.Clear();
        window_->Back(c.index);
        EXPECT_EQ(window_->_history.size(), c.left);
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(shown[i]->sceneObject()->activeSelf(), i < c.left) << "entry " << i;
        EXPECT_EQ(!log_.texts(LogLevel::Warning).empty(), c.warns);
        // Panels that Back left open are returned here, so the next round can reuse them. Clearing
        // the history alone would leave them active.
        for (Panel* p : shown) p->Hide();
    }
    window_->_history.clear();
    window_->Back(0);
    EXPECT_TRUE(window_->sceneObject()->activeSelf()) << "an empty history closes nothing";
}

TEST_F(Views, IndexOfAViewNotListedIsMinusOne) {
    Panel* listed = window_->ShowSubView<Panel>();
    // GetView stops short of showing: the view is made but stays inactive, isn't initialised and
    // doesn't enter the history.
    Panel* loose = window_->GetView<Panel>();
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(window_->IndexOf(listed), 0);
    EXPECT_EQ(window_->IndexOf(loose), -1);
    EXPECT_EQ(window_->IndexOf(nullptr), -1);
    EXPECT_FALSE(loose->sceneObject()->activeSelf()) << "GetView makes the view without pushing it";
    EXPECT_FALSE(loose->isInit);
}

TEST_F(Views, AViewThatIsNotTheAskedClassIsPushedButReturnedAsNone) {
    // The table sends the name Panel to a template that carries Other. The view is made and pushed
    // before its class is checked, so the caller gets null although the history has grown, and a
    // null result doesn't prove that nothing was shown.
    maker_->ViewInfoSystem =
        std::make_shared<KVXViewInfoSystem>(std::vector<KVXViewInfo>{{"ViewsTest.Panel", "Views/Other"}});
    EXPECT_EQ(window_->ShowSubView<Panel>(), nullptr);
    ASSERT_EQ(window_->_history.size(), 1u);
    EXPECT_NE(dynamic_cast<Other*>(window_->LastView()), nullptr);
    EXPECT_EQ(window_->GetView<Panel>(), nullptr);
}

TEST_F(Views, UnmakeableViewsGiveNoneAndALogLine) {
    maker_->ViewInfoSystem = std::make_shared<KVXViewInfoSystem>(std::vector<KVXViewInfo>{
        {"ViewsTest.Panel", "Views/Nowhere"},
        {"ViewsTest.Other", "Views/Plain"},
    });
    struct Case {
        const char* name;
        const char* error;
    };
    // The cases fail one stage further each: no address for the name, no template at the address,
    // and an object without a view. The "VIEW:" line appears in all three, so it tells of a
    // request and not of a success.
    for (const Case c :
         {Case{"Missing.View", "KVXViewInfoSystem: no address for view \"Missing.View\""},
          Case{"ViewsTest.Panel",
               "KVXInitView: no view template at \"Views/Nowhere\" for \"ViewsTest.Panel\""},
          Case{"ViewsTest.Other", "KVXInitView: the template at \"Views/Plain\" carries no view"}}) {
        SCOPED_TRACE(c.name);
        log_.Clear();
        EXPECT_EQ(window_->ShowSubView(c.name), nullptr);
        EXPECT_TRUE(log_.Contains(std::string("VIEW: ") + c.name));
        EXPECT_TRUE(log_.Contains(c.error)) << testing::PrintToString(log_.texts());
        EXPECT_TRUE(window_->_history.empty());
    }
    // Only the last case got as far as making an object, hence a single free item.
    EXPECT_EQ(FreeItems(), 1u) << "an object without a view goes back to the pool";
}

TEST_F(Views, ATableWithANameTwiceKeepsTheFirstAddress) {
    KVXViewInfoSystem table({{"A.View", "Views/First"}, {"A.View", "Views/Second"}});
    EXPECT_EQ(table.GetStringAddress("A.View"), "Views/First");
    EXPECT_EQ(log_.Count("KVXViewInfoSystem: view \"A.View\" is listed twice; the first address is kept"), 1);
    // The second lookup logs nothing new, because the duplicate is noticed while the table is
    // built and not while it is searched.
    EXPECT_EQ(table.GetStringAddress("A.View"), "Views/First");
    EXPECT_EQ(log_.Count("KVXViewInfoSystem: view \"A.View\" is listed twice; the first address is kept"), 1)
        << "the table is built once";
}

TEST_F(Views, NoViewMakerOrPoolGivesNone) {
    Destroy(maker_->sceneObject());
    engine_.Frames(1);
    EXPECT_EQ(window_->ShowSubView<Panel>(), nullptr);
    EXPECT_TRUE(log_.Contains("KVXInitView: the scene has no view maker; cannot make \"ViewsTest.Panel\""));

    // A missing view maker is reported before a missing pool, so a new maker with its own table
    // has to stand in before the pool's absence can show.
    auto* second = SceneObject::Create("InitView2")->AddComponent<KVXInitView>();
    second->ViewInfoSystem =
        std::make_shared<KVXViewInfoSystem>(std::vector<KVXViewInfo>{{"ViewsTest.Panel", "Views/Panel"}});
    Destroy(pool_->sceneObject());
    engine_.Frames(1);
    EXPECT_EQ(window_->ShowSubView<Panel>(), nullptr);
    EXPECT_TRUE(log_.Contains("KVXInitView: no object pool in the scene; cannot make \"ViewsTest.Panel\""));
}

TEST_F(Views, DestroyingAViewClearsItsParentAndRunsItsDestroyEvent) {
    Panel* panel = window_->ShowSubView<Panel>();
    int fired = 0;
    panel->destroyEvent += [&fired] { ++fired; };
    Ref<Panel> ref = panel;
    Destroy(panel->sceneObject());
    engine_.Frames(1);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(ref);
    // The entry is still in the history but refers to a destroyed object, so LastView gives null
    // even though the list isn't empty. Callers must check the result.
    EXPECT_EQ(window_->LastView(), nullptr);
    window_->Back();
    EXPECT_TRUE(window_->_history.empty()) << "a destroyed entry still leaves the history on Back";
}

TEST_F(Views, DemoViewsOpenTheNextView) {
    DemoView2* second = window_->ShowSubView<DemoView2>();
    ASSERT_NE(second, nullptr);
    // The new view is opened under the view that asked for it, not under the window, so it is
    // looked up in the history of "second".
    second->Next();
    auto* first = dynamic_cast<DemoView1*>(second->LastView());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(log_.Contains("VIEW: KVXUIManagerV2.DemoView1"));
    first->Next();
    EXPECT_TRUE(log_.Contains("VIEW: KVXUIManagerV2.KVXPickerWheelPopUp"));
    EXPECT_TRUE(first->_history.empty()) << "no popup in this table: nothing is pushed";
}

TEST(ViewTable, LoadsRecordsFromAResourceOnce) {
    testing_support::BareEngine engine;
    const auto demo = KVXViewInfoSystem::Load("views/demo");
    ASSERT_EQ(demo->ViewInfos.size(), 4u);
    EXPECT_EQ(demo->ViewInfos[3].ViewName, "KVXUIManagerV2.KVXDailyRewardPopUp");
    EXPECT_EQ(demo->ViewInfos[1].ViewName, "KVXUIManagerV2.DemoView2");
    EXPECT_EQ(demo->GetStringAddress(FullTypeName<DemoView1>()), "Views/DemoView1");
    // A repeated Load returns the same shared table and not an equal copy, so a change made to it
    // is seen by every holder.
    EXPECT_EQ(KVXViewInfoSystem::Load("views/demo"), demo);

    LogCapture log;
    // A missing resource still gives a table, only an empty one, so the result can be used without
    // a null check.
    EXPECT_TRUE(KVXViewInfoSystem::Load("views/none")->ViewInfos.empty());
    EXPECT_TRUE(log.Contains("KVXViewInfoSystem: no view address table at \"views/none\""));
}

TEST(ViewTable, ParsesRecordsAndSkipsBadOnes) {
    LogCapture log;
    const auto infos = KVXViewInfoSystem::Parse(
        R"([{"ViewName":"A.B"}, {"ViewName":"C.D","Address":"Views/CD"}, 7, {"Address":"x"},
            {"ViewName":"E","Address":3}])",
        "t");
    // The number 7, the record without a ViewName and the one with a numeric Address are dropped,
    // with one error each.
    ASSERT_EQ(infos.size(), 2u);
    // A record without an Address is kept and gets the bare prefix "Views/".
    EXPECT_EQ(infos[0].Address, "Views/");
    EXPECT_EQ(infos[1].Address, "Views/CD");
    EXPECT_EQ(log.texts(LogLevel::Error).size(), 3u);
    // Text that isn't JSON and a single record outside an array both give an empty list.
    EXPECT_TRUE(KVXViewInfoSystem::Parse("{not json", "t").empty());
    EXPECT_TRUE(KVXViewInfoSystem::Parse(R"({"ViewName":"A"})", "t").empty());
}

}  // namespace

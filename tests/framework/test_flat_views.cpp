// The flat view manager: one current view, a history to go back through, views that are gone.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "framework/KVXUIManager/DemoView.h"
#include "framework/KVXUIManager/KVXResourceView.h"
#include "framework/KVXUIManager/KVXViewManagement.h"
#include "framework/TemplateResources.h"
#include "tests/support/TestApp.h"

using namespace engine;
using namespace KVXUIManager;

namespace FlatViewsTest {

// Counts its InitView calls, which lets the tests show that a view is set up once however often it
// is shown.
class Page : public KVXView {
  public:
    int inits = 0;
    void InitView() override { ++inits; }
};
// No object carries this class or Absent, so a lookup by either class finds no match in the
// manager's list.
class Other : public KVXView {
  public:
    void InitView() override {}
};
class Absent : public KVXView {
  public:
    void InitView() override {}
};

}  // namespace FlatViewsTest

using FlatViewsTest::Page;

namespace {

class FlatViews : public ::testing::Test {
  protected:
    // The view list and the starting view are filled in before the first frame, in which the
    // manager sets up and shows a_. Every test therefore begins with a_ current, b_ hidden and
    // nothing in the history.
    void SetUp() override {
        SceneObject* root = SceneObject::Create("Manager");
        manager_ = root->AddComponent<KVXViewManagement>();
        a_ = MakePage("A", root);
        b_ = MakePage("B", root);
        manager_->_views = {a_, b_};
        manager_->_startingView = a_;
        engine_.Frames(1);
    }
    static Page* MakePage(const char* name, SceneObject* root) {
        SceneObject* go = SceneObject::Create(name, root->transform());
        // Deactivated before the component is added, so a page that is active later was activated
        // by the manager.
        go->SetActive(false);
        return go->AddComponent<Page>();
    }
    KVXView* Current() const { return manager_->_currentView.get(); }

    testing_support::BareEngine engine_;
    // Created with the fixture, before SetUp runs, so it also catches the line logged for the
    // starting view.
    LogCapture log_;
    KVXViewManagement* manager_ = nullptr;
    Page* a_ = nullptr;
    Page* b_ = nullptr;
};

TEST_F(FlatViews, TheStartingViewIsSetUpOnceShownAndCurrentWithAnEmptyHistory) {
    EXPECT_EQ(Current(), a_);
    EXPECT_EQ(a_->inits, 1);
    EXPECT_TRUE(a_->sceneObject()->activeSelf());
    EXPECT_FALSE(b_->sceneObject()->activeSelf());
    EXPECT_TRUE(manager_->_history.empty());
    EXPECT_EQ(log_.Count("Show"), 1);
}

TEST_F(FlatViews, ShowThenShowLastComesBackWithAnEmptyHistory) {
    KVXViewManagement::Show(b_);
    EXPECT_EQ(Current(), b_);
    EXPECT_FALSE(a_->sceneObject()->activeSelf());
    ASSERT_EQ(manager_->_history.size(), 1u);
    // Going back takes the entry for a_ out and does not record b_ in its place, so the history
    // ends empty. Returning to a_ does not set it up again.
    KVXViewManagement::ShowLast();
    EXPECT_EQ(Current(), a_);
    EXPECT_TRUE(a_->sceneObject()->activeSelf());
    EXPECT_FALSE(b_->sceneObject()->activeSelf());
    EXPECT_TRUE(manager_->_history.empty());
    EXPECT_EQ(a_->inits, 1);
    EXPECT_EQ(b_->inits, 1);
}

TEST_F(FlatViews, AShowThatDoesNotRememberLeavesNothingToGoBackTo) {
    // With false as the second argument the view being left is not recorded, and ShowLast then has
    // nothing to return to and keeps b_.
    KVXViewManagement::Show(b_, false);
    KVXViewManagement::ShowLast();
    EXPECT_EQ(Current(), b_);
    EXPECT_TRUE(b_->sceneObject()->activeSelf());
}

TEST_F(FlatViews, ShowByClassShowsEachMatchAndNothingWithoutOne) {
    KVXViewManagement::Show<FlatViewsTest::Absent>();
    EXPECT_EQ(Current(), a_);
    EXPECT_TRUE(manager_->_history.empty());
    KVXViewManagement::Show<Page>();
    EXPECT_EQ(Current(), b_) << "each page is shown in turn; the last stays current";
    // Page matches a_ and b_, so there are two shows and two entries, even though a_ was already
    // current at the first.
    EXPECT_EQ(manager_->_history.size(), 2u);
    // The first match in list order is returned, not the current view, which is b_ here.
    EXPECT_EQ(KVXViewManagement::GetView<Page>(), a_);
    EXPECT_EQ(KVXViewManagement::GetView<FlatViewsTest::Other>(), nullptr);
}

TEST_F(FlatViews, ADestroyedViewIsSkippedWithAWarning) {
    KVXViewManagement::Show(b_);
    // Both the history and _views still refer to a_ when it is destroyed. Going back, showing the
    // dead entry and showing by class must each leave b_ current.
    Destroy(a_->sceneObject());
    engine_.Frames(1);
    KVXViewManagement::ShowLast();
    EXPECT_EQ(Current(), b_);
    KVXViewManagement::Show(manager_->_views[0].get());
    EXPECT_EQ(Current(), b_);
    EXPECT_TRUE(log_.Contains("KVXViewManagement: no view to show"));
    KVXViewManagement::Show<Page>();
    EXPECT_EQ(Current(), b_);
    EXPECT_TRUE(log_.Contains("KVXViewManagement: a view of the manager is gone; skipped"));
}

TEST_F(FlatViews, ASecondManagerRemovesItself) {
    SceneObject::Create("Second")->AddComponent<KVXViewManagement>();
    // The extra manager is gone only after a frame has been stepped, so the count is taken after
    // it.
    engine_.Frames(1);
    EXPECT_EQ(KVXViewManagement::_instance(), manager_);
    EXPECT_EQ(FindAll<KVXViewManagement>().size(), 1u);
}

TEST_F(FlatViews, AResourceViewLoadsItsTemplateOrKeepsNone) {
    TemplateResources::Register("Views/Thing",
                                Template::Define("Thing", [] { return SceneObject::Create("Thing"); }));
    auto* found = SceneObject::Create("Found")->AddComponent<KVXResourceView>();
    // The path must be set before InitIfNeed, which uses it to look up the template.
    found->pathResource = "Views/Thing";
    found->InitIfNeed();
    EXPECT_TRUE(found->view.valid());
    auto* missing = SceneObject::Create("Missing")->AddComponent<KVXResourceView>();
    missing->pathResource = "Views/Nothing";
    missing->InitIfNeed();
    EXPECT_FALSE(missing->view.valid());
    // isInit is set even though no template was found, so it does not tell whether there is a
    // view; view.valid() does.
    EXPECT_TRUE(missing->isInit);
    EXPECT_TRUE(log_.Contains("KVXResourceView: no template at \"Views/Nothing\""));
}

}  // namespace

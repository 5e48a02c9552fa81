/*
 * Runs pooled scene objects through hand-out, return and reuse, checking both the objects and the
 * pool's own lists. GenerateObject hands out the oldest free item of a template or makes a new
 * one; DestroyObject switches the item off, moves it under the pool and files it in CategoryList
 * by template id. The KVXPoolingGameItem on a pooled object carries its key, its in-use flag and
 * any pending delayed return. Delays pass only while the engine is stepped, so the tests advance
 * time themselves before looking at the result.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "framework/KVXPoolingGameManager.h"
#include "tests/support/TestApp.h"

using namespace engine;

class Pool : public ::testing::Test {
  protected:
    void SetUp() override {
        pool_ = SceneObject::Create("Pool")->AddComponent<KVXPoolingGameManager>();
        view_ = Template::Define("View", [] { return SceneObject::Create("View"); });
        other_ = Template::Define("Other", [] { return SceneObject::Create("Other"); });
        parent_ = SceneObject::Create("Window")->transform();
    }
    // The lists are keyed by the template id as decimal text. A template without a list counts as
    // zero, so this can be called before anything has been returned.
    std::size_t FreeCount(const Template& t) {
        const auto it = pool_->CategoryList.find(std::to_string(static_cast<int>(t.id())));
        return it == pool_->CategoryList.end() ? 0 : it->second.size();
    }
    static KVXPoolingGameItem* ItemOf(SceneObject* go) { return go->GetComponent<KVXPoolingGameItem>(); }

    testing_support::BareEngine engine_;
    KVXPoolingGameManager* pool_ = nullptr;
    Template view_;
    Template other_;
    Transform* parent_ = nullptr;
};

TEST_F(Pool, ALaterPoolDestroysItsOwnObject) {
    EXPECT_EQ(KVXPoolingGameManager::Instance(), pool_);
    // Held through a Ref because it turns false once the object is destroyed, whereas a raw
    // pointer could not be checked.
    Ref<SceneObject> second = SceneObject::Create("Pool2");
    second->AddComponent<KVXPoolingGameManager>();
    EXPECT_EQ(KVXPoolingGameManager::Instance(), pool_);
    engine_.Frames(1);
    EXPECT_FALSE(second);
    Destroy(pool_->sceneObject());
    engine_.Frames(1);
    EXPECT_EQ(KVXPoolingGameManager::Instance(), nullptr);
    // With the old pool gone, the next one created takes over as the instance instead of
    // destroying itself.
    auto* third = SceneObject::Create("Pool3")->AddComponent<KVXPoolingGameManager>();
    EXPECT_EQ(KVXPoolingGameManager::Instance(), third) << "a destroyed pool counts as none";
}

TEST_F(Pool, FreeItemsAreHandedOutOldestFirstPerTemplate) {
    SceneObject* a = pool_->GenerateObject(view_, parent_);
    SceneObject* b = pool_->GenerateObject(view_, parent_);
    SceneObject* c = pool_->GenerateObject(other_, parent_);
    ASSERT_NE(a, b);
    EXPECT_TRUE(ItemOf(a)->isUsing);
    EXPECT_EQ(ItemOf(a)->key, static_cast<int>(view_.id()));
    EXPECT_EQ(a->transform()->parent(), parent_);

    // The return order decides the reuse order: a goes back before b and so comes out first. The
    // item of the other template has a list of its own and does not disturb this.
    pool_->DestroyObject(a);
    pool_->DestroyObject(b);
    pool_->DestroyObject(c);
    EXPECT_EQ(FreeCount(view_), 2u);
    EXPECT_EQ(FreeCount(other_), 1u);
    // hashSet holds the free items of all templates together: 2 + 1 = 3 here, and 1 after a and b
    // have been handed out again.
    EXPECT_EQ(pool_->hashSet.size(), 3u);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(ItemOf(a)->isUsing);
    EXPECT_EQ(a->transform()->parent(), pool_->transform());

    EXPECT_EQ(pool_->GenerateObject(view_, parent_), a);
    EXPECT_EQ(pool_->GenerateObject(view_, parent_), b);
    EXPECT_EQ(FreeCount(view_), 0u);
    EXPECT_EQ(pool_->hashSet.size(), 1u);
    EXPECT_TRUE(a->activeSelf());
    // The list for this template is empty now, so a new object has to be made.
    SceneObject* fresh = pool_->GenerateObject(view_, parent_);
    EXPECT_NE(fresh, a);
    EXPECT_NE(fresh, b);
}

TEST_F(Pool, AHandedOutItemHasItsLocalPlacementReset) {
    // The parent is scaled and moved so that local and world placement differ. Local zero then
    // lies at world (5, 0, 0), and a mix-up of the two would show.
    parent_->SetLocalScale({2, 2, 2});
    parent_->SetPosition({5, 0, 0});
    SceneObject* a = pool_->GenerateObject(view_, parent_);
    EXPECT_EQ(a->transform()->localPosition(), Vector3::zero);
    // Leaves every part of the local placement changed, so the values checked after reuse can only
    // come from the reset.
    a->transform()->SetLocalPosition({1, 2, 3});
    a->transform()->SetLocalScale({4, 4, 4});
    a->transform()->SetLocalEulerAngles({0, 0, 30});
    pool_->DestroyObject(a);
    Transform* other = SceneObject::Create("Other parent")->transform();
    ASSERT_EQ(pool_->GenerateObject(view_, other), a);
    EXPECT_EQ(a->transform()->parent(), other);
    EXPECT_EQ(a->transform()->localPosition(), Vector3::zero);
    EXPECT_EQ(a->transform()->localScale(), Vector3::one);
    EXPECT_EQ(a->transform()->localRotation(), Quaternion::identity);

    pool_->DestroyObject(a);
    // This overload takes a world position. Under a parent at x = 5 with scale 2 it corresponds to
    // local (-1, 2, 0), so storing it as the local position would fail the check.
    const Vector3 at(3, 4, 0);
    ASSERT_EQ(pool_->GenerateObject(view_, at, Quaternion::Euler(0, 0, 90), parent_), a);
    EXPECT_EQ(a->transform()->position(), at) << "a reused item is placed like a new one";
    SceneObject* fresh = pool_->GenerateObject(view_, at, Quaternion::identity, parent_);
    EXPECT_EQ(fresh->transform()->position(), at);
}

TEST_F(Pool, ADelayedReturnHappensOnceAfterItsGameTime) {
    SceneObject* a = pool_->GenerateObject(view_, parent_);
    pool_->DestroyObject(a, 1.0f);
    EXPECT_TRUE(ItemOf(a)->isWaitingForDestroy);
    // Two seconds pass with the time scale at 0, which adds nothing to the wait. The 0.9 s after
    // that is still short of 1 s, and the next 0.2 s passes it.
    Time::SetTimeScale(0.0f);
    engine_.Seconds(2.0f);
    EXPECT_TRUE(ItemOf(a)->isUsing) << "the wait is in scaled time";
    Time::SetTimeScale(1.0f);
    engine_.Seconds(0.9f);
    EXPECT_TRUE(ItemOf(a)->isUsing);
    engine_.Seconds(0.2f);
    EXPECT_FALSE(ItemOf(a)->isUsing);
    engine_.Seconds(2.0f);
    EXPECT_EQ(FreeCount(view_), 1u);
    SceneObject* first = pool_->GenerateObject(view_, parent_);
    // If the item had been returned twice, it would be in the free list twice and both calls would
    // hand out a.
    SceneObject* second = pool_->GenerateObject(view_, parent_);
    EXPECT_EQ(first, a);
    EXPECT_NE(second, a);
    EXPECT_FALSE(ItemOf(first)->isWaitingForDestroy);
}

TEST_F(Pool, AnEarlyReturnDropsThePendingDelayedOneAndAnotherCallReplacesIt) {
    SceneObject* a = pool_->GenerateObject(view_, parent_);
    pool_->DestroyObject(a, 1.0f);
    pool_->DestroyObject(a);
    pool_->DestroyObject(a);
    EXPECT_EQ(FreeCount(view_), 1u) << "returning a free item changes nothing";
    ASSERT_EQ(pool_->GenerateObject(view_, parent_), a);
    // Longer than the dropped 1 s wait. If that wait were still running, it would take back an
    // item that is in use again.
    engine_.Seconds(2.0f);
    EXPECT_TRUE(ItemOf(a)->isUsing) << "the dropped wait does not return it later";
    EXPECT_EQ(FreeCount(view_), 0u);

    ItemOf(a)->DestroyAfter(1.0f);
    engine_.Seconds(0.5f);
    // Restarts the wait at 0.5 s, moving its end from 1.0 s to 1.5 s. The item is therefore still
    // out at 1.2 s and back at 1.7 s.
    ItemOf(a)->DestroyAfter(1.0f);
    engine_.Seconds(0.7f);
    EXPECT_TRUE(ItemOf(a)->isUsing) << "the newer call replaced the first";
    engine_.Seconds(0.5f);
    EXPECT_FALSE(ItemOf(a)->isUsing);
    EXPECT_EQ(FreeCount(view_), 1u);
}

TEST_F(Pool, AReturnedParentTakesItsWaitingPooledChildrenAlong) {
    SceneObject* parent = pool_->GenerateObject(view_, parent_);
    SceneObject* waiting = pool_->GenerateObject(other_, parent->transform());
    SceneObject* staying = pool_->GenerateObject(other_, parent->transform());
    ItemOf(waiting)->DestroyAfter(5.0f);
    // Returning the parent also returns pooled children with a pending delay, without waiting out
    // the 5 s. A child without one stays attached and is merely hidden by its inactive parent.
    pool_->DestroyObject(parent);
    EXPECT_FALSE(ItemOf(parent)->isUsing);
    EXPECT_FALSE(ItemOf(waiting)->isUsing);
    EXPECT_EQ(waiting->transform()->parent(), pool_->transform());
    EXPECT_TRUE(ItemOf(staying)->isUsing) << "a child that does not wait stays inside its parent";
    EXPECT_EQ(staying->transform()->parent(), parent->transform());
    EXPECT_FALSE(staying->activeInHierarchy());
    EXPECT_EQ(FreeCount(other_), 1u);

    // Only the parent itself is returned when children are left out.
    SceneObject* again = pool_->GenerateObject(view_, parent_);
    ASSERT_EQ(again, parent);
    // Reuses the object of waiting, the only free item of this template.
    SceneObject* child = pool_->GenerateObject(other_, again->transform());
    ItemOf(child)->DestroyAfter(5.0f);
    pool_->DestroyObject(ItemOf(again), false);
    EXPECT_TRUE(ItemOf(child)->isUsing);
    // The parent was just returned and is inactive, so its waiting child is not found and stays in
    // use.
    ItemOf(again)->DestroyAllChildIfNeed();
    EXPECT_TRUE(ItemOf(child)->isUsing) << "inactive descendants are not searched";
}

TEST_F(Pool, WaitingItemsComeBackThroughDestroyIfNeed) {
    SceneObject* parent = pool_->GenerateObject(view_, parent_);
    SceneObject* child = pool_->GenerateObject(other_, parent->transform());
    ItemOf(child)->DestroyIfNeed();
    EXPECT_TRUE(ItemOf(child)->isUsing) << "not waiting: nothing to do";
    ItemOf(child)->DestroyAfter(3.0f);
    // Ends the 3 s wait at once for children that have one pending. The parent is not returned by
    // this call.
    ItemOf(parent)->DestroyAllChildIfNeed();
    EXPECT_FALSE(ItemOf(child)->isUsing);
    EXPECT_TRUE(ItemOf(parent)->isUsing);
}

TEST_F(Pool, ObjectsThePoolDidNotMakeAreDestroyed) {
    Ref<SceneObject> plain = SceneObject::Create("plain");
    pool_->DestroyObject(plain.get());
    engine_.Frames(1);
    EXPECT_FALSE(plain);

    // The delay also applies to objects without a pool item: still there after 0.3 s, destroyed by
    // 0.7 s. They are not filed for reuse, so CategoryList stays empty.
    Ref<SceneObject> later = SceneObject::Create("later");
    pool_->DestroyObject(later.get(), 0.5f);
    engine_.Seconds(0.3f);
    EXPECT_TRUE(later);
    engine_.Seconds(0.4f);
    EXPECT_FALSE(later);
    EXPECT_TRUE(pool_->CategoryList.empty());

    LogCapture log;
    // A default-made Template gives null and a log line instead of an object, so callers have to
    // expect null.
    EXPECT_EQ(pool_->GenerateObject(Template(), parent_), nullptr);
    EXPECT_TRUE(log.Contains("KVXPoolingGameManager.GenerateObject: no template given."));
}

TEST_F(Pool, AFreeItemDestroyedByOtherCodeIsSkipped) {
    SceneObject* a = pool_->GenerateObject(view_, parent_);
    SceneObject* b = pool_->GenerateObject(view_, parent_);
    pool_->DestroyObject(a);
    pool_->DestroyObject(b);
    // a is the oldest free item and its entry is still in the pool's list. The next request has to
    // pass over the dead entry and hand out b.
    Destroy(a);
    engine_.Frames(1);
    EXPECT_EQ(pool_->GenerateObject(view_, parent_), b);
}

// The colour-gate pool on a bare engine: preallocation, handing out and taking back, the trim in
// halves, the hard limit and the fallback for templates without a bin.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "games/colourgate/pool/TrashMan.h"
#include "tests/support/TestApp.h"

using namespace engine;
using Lumora::Modules::Orbshift::TrashMan;
using Lumora::Modules::Orbshift::TrashManRecycleBin;

namespace {

// The factory keeps its own copy of the name, because it can run after this function has returned.
Template Piece(const std::string& name) {
    return Template::Define(name, [name] { return SceneObject::Create(name); });
}

// The scope stays open until the return, so the interval and the bins are in place before the pool
// starts. When the caller gets the pool, its bins are already filled.
TrashMan* MakePool(std::vector<TrashManRecycleBin> bins, float cullInterval = 0) {
    BuildScope scope;
    SceneObject* object = SceneObject::Create("TrashMan");
    auto* pool = object->AddComponent<TrashMan>();
    pool->cullExcessObjectsInterval = cullInterval;
    // Each bin is moved into the pool, so tests reach the live one through recycleBinForTemplate
    // and not through the variable they built.
    for (auto& bin : bins) pool->recycleBinCollection.push_back(std::move(bin));
    return pool;
}

// Limits and trimming keep their defaults here; a test that needs them sets them before handing
// the bin to MakePool.
TrashManRecycleBin Bin(const Template& piece, int preallocate) {
    TrashManRecycleBin bin;
    bin.templateObject = piece;
    bin.instancesToPreallocate = preallocate;
    return bin;
}

}  // namespace

TEST(TrashMan, CopiesCarryTheTemplateNameAndComeBackLastInFirstOut) {
    testing_support::BareEngine engine;
    const Template piece = Piece("Gate");
    MakePool({Bin(piece, 2)});
    TrashManRecycleBin* bin = TrashMan::recycleBinForTemplate(piece);
    ASSERT_NE(bin, nullptr);
    EXPECT_EQ(bin->idleCount(), 2);

    SceneObject* first = TrashMan::spawn(piece, Vector3(1, 2, 0), Quaternion::identity);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "Gate");
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->transform()->parent(), nullptr);
    EXPECT_EQ(first->transform()->position(), Vector3(1, 2, 0));
    // A copy handed out belongs to the scene being played, not to the pool kept across loads.
    EXPECT_NE(first->sceneHandle(), World::kPersistentScene);
    EXPECT_EQ(bin->spawnedCount(), 1);

    TrashMan::despawn(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->transform()->parent(), TrashMan::instance()->transform());
    // The second preallocated copy is idle too, so getting the first one back shows that the last
    // copy returned is the next one out.
    EXPECT_EQ(TrashMan::spawn(piece, Vector3::zero, Quaternion::identity), first);
}

// One copy is preallocated and none is returned, so the bin has to make four more to reach its
// limit of five. The refusal is a null result, which callers must expect.
TEST(TrashMan, AnEmptyBinMakesMoreAndAHardLimitRefusesTheSixth) {
    testing_support::BareEngine engine;
    const Template piece = Piece("Bar");
    TrashManRecycleBin bin = Bin(piece, 1);
    bin.imposeHardLimit = true;
    bin.hardLimit = 5;
    MakePool({std::move(bin)});
    for (int i = 0; i < 5; ++i) EXPECT_NE(TrashMan::spawn(piece, Vector3::zero, Quaternion::identity), nullptr) << i;
    EXPECT_EQ(TrashMan::spawn(piece, Vector3::zero, Quaternion::identity), nullptr);
}

// With 12 idle and 5 to keep, the excess is 7: half rounded down is 3, plus one is 4, leaving 8.
// The next pass has an excess of 3 and destroys 1 plus 1, leaving 6.
TEST(TrashMan, EachTrimDestroysHalfTheExcessPlusOne) {
    testing_support::BareEngine engine;
    const Template piece = Piece("Ring");
    TrashManRecycleBin bin = Bin(piece, 12);
    bin.cullExcessCopies = true;
    bin.instancesToMaintainInPool = 5;
    bin.cullInterval = 10;
    MakePool({std::move(bin)}, 10);
    TrashManRecycleBin* live = TrashMan::recycleBinForTemplate(piece);
    // The first pass runs as the pool starts: the bin has never been trimmed.
    EXPECT_EQ(live->idleCount(), 8);
    // Half a second beyond the interval of ten lets exactly one more pass run.
    engine.Seconds(10.5f);
    EXPECT_EQ(live->idleCount(), 6);
}

// A template can still be copied without a bin, with a logged message. A bare name gives the pool
// nothing to copy from, so that spawn returns null.
TEST(TrashMan, TemplatesWithoutABinFallBackOrGiveNone) {
    testing_support::BareEngine engine;
    LogCapture log;
    MakePool({});
    const Template stray = Piece("Stray");
    SceneObject* copy = TrashMan::spawn(stray, Vector3(0, 3, 0), Quaternion::identity);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(log.Contains("attempted to spawn go (Stray) but there is no recycle bin setup for it. Falling back "
                             "to Instantiate"));
    EXPECT_EQ(TrashMan::spawn(std::string("Stray"), Vector3::zero, Quaternion::identity), nullptr);
    // An object the pool does not know is destroyed, not kept.
    TrashMan::despawn(copy);
    // A frame runs first, so that a destruction put off to the end of the frame has taken effect.
    engine.Frames(1);
    EXPECT_EQ(SceneObject::Find("Stray(Clone)"), nullptr);
}

TEST(TrashMan, ASecondPoolDestroysItselfAndStartsNoTrim) {
    testing_support::BareEngine engine;
    const Template piece = Piece("Cross");
    TrashMan* first = MakePool({Bin(piece, 1)});
    TrashManRecycleBin extra = Bin(piece, 9);
    extra.cullExcessCopies = true;
    extra.instancesToMaintainInPool = 1;
    // A Ref turns false once its object is destroyed, where a plain pointer would be left
    // dangling.
    Ref<TrashMan> second = MakePool({std::move(extra)}, 1);
    engine.Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(TrashMan::instance(), first);
    // One idle copy means that the second pool's nine were not added to the first pool's bin for
    // the same template.
    EXPECT_EQ(TrashMan::recycleBinForTemplate(piece)->idleCount(), 1);
}

/*
 * Covers two object pools with different rules. The first is keyed by string, hands back the most
 * recently released copy, caps its idle copies and refuses a double release. The second holds one
 * component type, works as a queue, can be fixed in size and does not check for double returns.
 * Both put returned objects back under their root, deactivate them, and pass over entries
 * destroyed while idle.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/assets/SceneInstancePoolManager.h"
#include "core/assets/SceneObjectPool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"

namespace hw::core {
namespace {

using platform::GameObject;
using platform::Template;

// Records which template built an object, so a test can tell a chair from a lamp.
class Marker : public platform::Component {
  public:
    std::string kind;
};

std::shared_ptr<const Template> MakeTemplate(const std::string& kind) {
    // The kind is captured by value, since the builder runs long after the parameter has gone.
    return std::make_shared<Template>(
        kind, [kind](GameObject& root, const nlohmann::json*) { root.AddComponent<Marker>().kind = kind; });
}

class InstancePoolTest : public ::testing::Test {
  protected:
    InstancePoolTest() : pools_(GameObject::Create("Pools").AddComponent<SceneInstancePoolManager>()) {}

    // Declared before pools_, so the loop and the log capture exist by the time the manager's
    // object is created, and outlive the reference to it.
    platform::FrameLoop loop_;
    platform::ScopedLogCapture log_;
    SceneInstancePoolManager& pools_;
    std::shared_ptr<const Template> chair_ = MakeTemplate("chair");
};

// Released as a then b, the copies come back as b then a: last in, first out.
TEST_F(InstancePoolTest, GetGivesActiveInstancesUnderTheRootAndReusesTheLastGivenBack) {
    GameObject* a = pools_.Get("chair", chair_);
    GameObject* b = pools_.Get("chair", chair_);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform().parent(), &pools_.transform());

    auto& room = GameObject::Create("Room");
    // Moves the copy away from the pool's root to show that Release brings it back.
    a->transform().SetParent(&room.transform());
    pools_.Release("chair", a);
    pools_.Release("chair", b);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform().parent(), &pools_.transform());
    EXPECT_EQ(pools_.Get("chair", chair_), b);
    EXPECT_EQ(pools_.Get("chair", chair_), a);
    EXPECT_TRUE(a->activeSelf());
}

// The 101 copies are all taken before the first is released; otherwise Get would reuse one instead
// of making more. The first hundred releases (indexes 0 to 99) are kept and the last, index 100,
// is destroyed.
TEST_F(InstancePoolTest, KeepsAtMostAHundredInactivePerKey) {
    std::vector<GameObject*> spawned;
    for (int i = 0; i < 101; ++i) spawned.push_back(pools_.Get("chair", chair_));
    for (GameObject* obj : spawned) pools_.Release("chair", obj);
    EXPECT_EQ(pools_.InactiveCount("chair"), 100);
    EXPECT_TRUE(spawned.back()->IsDestroyed());
    EXPECT_FALSE(spawned[99]->IsDestroyed());
}

// A second entry for the same object would hand it to two users at once. The second Get therefore
// has to yield a different object.
TEST_F(InstancePoolTest, ReleasingTwiceIsRefusedWithAnError) {
    GameObject* a = pools_.Get("chair", chair_);
    pools_.Release("chair", a);
    pools_.Release("chair", a);
    EXPECT_EQ(pools_.InactiveCount("chair"), 1);
    EXPECT_TRUE(log_.Contains("already in the pool for key chair"));
    EXPECT_EQ(pools_.Get("chair", chair_), a);
    EXPECT_NE(pools_.Get("chair", chair_), a);
}

TEST_F(InstancePoolTest, InstancesDestroyedWhilePooledAreSkipped) {
    GameObject* a = pools_.Get("chair", chair_);
    GameObject* b = pools_.Get("chair", chair_);
    pools_.Release("chair", a);
    pools_.Release("chair", b);
    // Covers both ways of dying: Destroy only marks the object until a later tick, while
    // DestroyImmediate removes it now. No tick runs here, so the pool meets one entry of each
    // kind.
    GameObject::Destroy(a);
    GameObject::DestroyImmediate(b);
    GameObject* fresh = pools_.Get("chair", chair_);
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->IsDestroyed());
    EXPECT_TRUE(fresh->activeSelf());
    // The dead entries were discarded on the way to the fresh copy and no longer count as idle.
    EXPECT_EQ(pools_.InactiveCount("chair"), 0);
}

TEST_F(InstancePoolTest, AKeyKeepsTheTemplateOfItsFirstGet) {
    GameObject* obj = pools_.Get("chair", chair_);
    pools_.Release("chair", obj);
    // This gets the pooled chair back, which leaves the pool empty. The next Get has to build a
    // copy, and it too is a chair because the lamp template passed in is ignored.
    GameObject* other = pools_.Get("chair", MakeTemplate("lamp"));
    GameObject* extra = pools_.Get("chair", MakeTemplate("lamp"));
    EXPECT_EQ(other->GetComponent<Marker>()->kind, "chair");
    EXPECT_EQ(extra->GetComponent<Marker>()->kind, "chair");
}

// Clearing reaches only the idle copies. One still in use survives until it is released, when it
// finds no pool under its key and is destroyed with a log message.
TEST_F(InstancePoolTest, ClearedKeysDestroyTheirPooledCopiesAndLateReturns) {
    GameObject* pooled = pools_.Get("chair", chair_);
    GameObject* live = pools_.Get("chair", chair_);
    pools_.Release("chair", pooled);
    pools_.ClearPoolForKey("chair");
    EXPECT_TRUE(pooled->IsDestroyed());
    EXPECT_FALSE(live->IsDestroyed());
    EXPECT_FALSE(pools_.HasPool("chair"));

    pools_.Release("chair", live);
    EXPECT_TRUE(live->IsDestroyed());
    EXPECT_TRUE(log_.ContainsExactly("Pool for key chair not found. Destroying object."));
}

TEST_F(InstancePoolTest, DestroyingTheManagerClearsEveryPool) {
    GameObject* a = pools_.Get("chair", chair_);
    GameObject* b = pools_.Get("lamp", MakeTemplate("lamp"));
    pools_.Release("chair", a);
    pools_.Release("lamp", b);
    // A raw pointer could not be examined after the tick has freed the object; the weak reference
    // can.
    platform::WeakRef<GameObject> weakA(a);
    GameObject::Destroy(&pools_.gameObject());
    loop_.Tick();
    EXPECT_FALSE(weakA.IsAlive());
}

TEST_F(InstancePoolTest, NothingForAnEmptyTemplateOrInstance) {
    EXPECT_EQ(pools_.Get("none", nullptr), nullptr);
    EXPECT_FALSE(pools_.HasPool("none"));
    // No pool exists for this key, yet nothing is logged, so the null check comes before the
    // search for the pool.
    pools_.Release("chair", nullptr);
    EXPECT_TRUE(log_.Entries().empty());
}

// ---- Typed scene pool ----

class ButtonView : public platform::Component {};

class SceneObjectPoolTest : public ::testing::Test {
  protected:
    platform::FrameLoop loop_;
    platform::ScopedLogCapture log_;
    Template button_{"BuyButton",
                     [](GameObject& root, const nlohmann::json*) { root.AddComponent<ButtonView>(); }};
};

TEST_F(SceneObjectPoolTest, WithoutARootItMakesAPersistentOneNamedAfterTheType) {
    // Two copies are built up front, inactive, under a root that the pool creates because it was
    // given none.
    SceneObjectPool<ButtonView> pool(button_, nullptr, 2, true);
    platform::Transform* root = pool.Root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->gameObject().name(), "Pool_ButtonView");
    EXPECT_EQ(root->childCount(), 2);
    EXPECT_FALSE(root->GetChild(0)->gameObject().activeSelf());

    SceneObjectPool<ButtonView> second(button_, nullptr, 0, true);
    EXPECT_NE(second.Root(), root);  // each pool has its own

    // Serves as a control: this ordinary object dies with the old scene, which proves that the
    // scene change took place and that the pool's root really outlived it.
    platform::WeakRef<GameObject> sceneObject(&GameObject::Create("SceneObject"));
    platform::WeakRef<platform::Transform> weakRoot(root);
    platform::SceneManager::RegisterScene(1, "Next", [](platform::Scene&) {});
    platform::SceneManager::LoadScene(1);
    loop_.RunFrames(2);
    EXPECT_FALSE(sceneObject.IsAlive());
    EXPECT_TRUE(weakRoot.IsAlive());
    EXPECT_EQ(pool.InactiveCount(), 2);
}

TEST_F(SceneObjectPoolTest, TakesInOrderGrowsOnDemandAndQueuesReturns) {
    auto& holder = GameObject::Create("Holder");
    SceneObjectPool<ButtonView> pool(button_, &holder.transform(), 2, true);
    ButtonView* first = pool.Get();
    ButtonView* second = pool.Get();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first, holder.transform().GetChild(0)->GetComponent<ButtonView>());
    EXPECT_TRUE(first->gameObject().activeSelf());
    // Both prepared copies are out, so this third Get has to build one; it is placed under the
    // same root, giving three children.
    ButtonView* grown = pool.Get();
    ASSERT_NE(grown, nullptr);
    EXPECT_TRUE(grown->gameObject().activeSelf());
    EXPECT_EQ(holder.transform().childCount(), 3);

    auto& canvas = GameObject::Create("Canvas");
    second->transform().SetParent(&canvas.transform());
    pool.Return(second);
    pool.Return(first);
    EXPECT_FALSE(second->gameObject().activeSelf());
    EXPECT_EQ(second->transform().parent(), &holder.transform());
    EXPECT_EQ(pool.Get(), second);  // first in, first out
    EXPECT_EQ(pool.Get(), first);
}

TEST_F(SceneObjectPoolTest, AFixedPoolWarnsWhenEmptyAndSkipsDestroyedItems) {
    auto& holder = GameObject::Create("Holder");
    SceneObjectPool<ButtonView> pool(button_, &holder.transform(), 2, false);
    ButtonView* first = pool.Get();
    pool.Return(first);
    pool.Return(first);  // not checked: queued twice
    // One copy was never taken and the other was returned twice, so the queue reads: second copy,
    // first, first. The count is of entries, not of distinct objects.
    EXPECT_EQ(pool.InactiveCount(), 3);

    // Child 1 is the copy never taken, now at the head of the queue, so the next Get meets a
    // destroyed item first.
    ButtonView* queued = holder.transform().GetChild(1)->GetComponent<ButtonView>();
    GameObject::Destroy(&queued->gameObject());
    // Get skips the destroyed item, gives the first copy twice and then returns null, which ends
    // the loop; the set folds the two into one. Auto-expansion must be off here, or the loop would
    // never end.
    std::set<ButtonView*> taken;
    while (ButtonView* item = pool.Get()) taken.insert(item);
    EXPECT_EQ(taken, (std::set<ButtonView*>{first}));
    EXPECT_TRUE(log_.ContainsExactly("[Holder]Pool of ButtonView is empty and AutoExpand is false!"));
}

}  // namespace
}  // namespace hw::core

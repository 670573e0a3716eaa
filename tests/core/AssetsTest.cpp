/*
 * Checks how assets are loaded, counted, shared and freed, from the handle cache up to the
 * services that spawn objects. Three layers are watched together: the platform's AssetService, the
 * cache that keeps its own count for each key, and AddressableService, which records keys under
 * scopes and reuses despawned instances through pools. Tasks are started by hand and finish as the
 * frame loop ticks, so a test can release or cancel between the two. Counts and log messages then
 * show which layer acted.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/assets/AddressableInstance.h"
#include "core/assets/AddressableService.h"
#include "core/assets/GenericAssetHandleCache.h"
#include "core/assets/SceneInstancePoolManager.h"
#include "core/assets/ScopedAddressableService.h"
#include "platform/engine/AssetService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Task.h"

namespace hw::core {
namespace {

using platform::AssetObject;
using platform::GameObject;
using platform::Task;
using platform::Template;
using platform::Vector3;

struct Tag {
    std::string name;
};
// A type under which nothing is registered, for requests that ask for the wrong one.
struct OtherType {};

// Matches whole messages and counts them, to show that something was logged once and not merely at
// some point.
int CountExactly(const platform::ScopedLogCapture& log, const std::string& message) {
    int count = 0;
    for (const auto& entry : log.Entries()) count += entry.message == message ? 1 : 0;
    return count;
}

// The cache over a private asset service whose keys count their builds and can be told to fail.
class AssetsFixture : public ::testing::Test {
  protected:
    void RegisterTag(const std::string& key) {
        assets_.Register<Tag>(key, [this, key]() -> std::shared_ptr<Tag> {
            // Counted before the failure check, so a failed build counts as well.
            ++builds_[key];
            // Read when the asset is built, not when it is registered, so a test can switch a key
            // between failing and working. A key that was not set reads as false.
            if (failing_[key]) return nullptr;
            return std::make_shared<Tag>(Tag{key});
        });
    }
    // A template whose root sits away from its parent's origin, so placement is visible.
    void RegisterTemplate(const std::string& key) {
        assets_.Register<Template>(key, [this, key] {
            ++builds_[key];
            return std::make_shared<Template>(key, [](GameObject& root, const nlohmann::json*) {
                root.transform().SetLocalPosition(Vector3{3, 4, 5});
                root.transform().SetLocalRotation(platform::Quaternion::Euler(0, 45, 0));
            });
        });
    }

    template <class T>
    T Run(Task<T> task) {
        // The task makes no progress until it is started; the loop then ticks until it completes,
        // with 1.0 as the limit on the wait.
        task.Start();
        loop_.RunUntil([&] { return task.IsCompleted(); }, 1.0);
        return task.GetResult();
    }

    platform::FrameLoop loop_;
    platform::ScopedLogCapture log_;
    platform::AssetService assets_;
    // Built on assets_, so it has to be declared after it: members are created in this order and
    // destroyed in reverse.
    GenericAssetHandleCache cache_{assets_};
    std::map<std::string, int> builds_;
    std::map<std::string, bool> failing_;
};

// ---- Handle cache ----

using HandleCacheTest = AssetsFixture;

TEST_F(HandleCacheTest, ConcurrentLoadsShareOneLoadAndTheLastReleaseFreesIt) {
    RegisterTag("sofa");
    Task<std::shared_ptr<Tag>> first = cache_.LoadAssetAsync<Tag>("sofa");
    Task<std::shared_ptr<Tag>> second = cache_.LoadAssetAsync<Tag>("sofa");
    first.Start();
    second.Start();
    // Starting both requests is not enough: the load finishes in the next frame, so both are
    // waiting on it here.
    EXPECT_FALSE(cache_.IsLoaded("sofa"));
    loop_.Tick();
    ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
    std::shared_ptr<Tag> a = first.GetResult();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name, "sofa");
    EXPECT_EQ(a, second.GetResult());
    EXPECT_EQ(builds_["sofa"], 1);
    EXPECT_EQ(cache_.RefCount("sofa"), 2);
    EXPECT_EQ(assets_.ReferenceCount("sofa"), 1);  // one platform load under the game's own counts

    // The count goes from 2 to 1, which keeps the asset; the next release brings it to 0 and frees
    // it in both layers.
    cache_.ReleaseAsset("sofa");
    EXPECT_TRUE(cache_.IsLoaded("sofa"));
    cache_.ReleaseAsset("sofa");
    cache_.ReleaseAsset("sofa");  // no handle any more: nothing
    EXPECT_FALSE(cache_.IsLoaded("sofa"));
    EXPECT_FALSE(assets_.IsLoaded("sofa"));
    EXPECT_EQ(CountExactly(log_, "[GenericHandleCache] Asset released from memory: sofa"), 1);
}

TEST_F(HandleCacheTest, AFailedLoadLeavesNothingAndTheNextRequestLoadsAfresh) {
    RegisterTag("lamp");
    // Both requests share a single failing build. The total of 2 builds at the end is that one
    // plus the successful retry, so the cache does not hold on to a failure.
    failing_["lamp"] = true;
    Task<AssetObject> first = cache_.LoadAssetObjectAsync("lamp");
    Task<AssetObject> waiter = cache_.LoadAssetObjectAsync("lamp");
    first.Start();
    waiter.Start();
    loop_.Tick();
    EXPECT_FALSE(first.GetResult());
    EXPECT_FALSE(waiter.GetResult());
    EXPECT_TRUE(log_.ContainsExactly("[GenericHandleCache] Failed to load asset: lamp"));
    EXPECT_TRUE(log_.ContainsExactly("[GenericHandleCache] Previously failed asset requested again: lamp"));
    EXPECT_FALSE(cache_.IsLoaded("lamp"));
    EXPECT_EQ(cache_.RefCount("lamp"), 0);

    failing_["lamp"] = false;
    EXPECT_EQ(Run(cache_.LoadAssetAsync<Tag>("lamp"))->name, "lamp");
    EXPECT_EQ(builds_["lamp"], 2);
    EXPECT_EQ(cache_.RefCount("lamp"), 1);
}

TEST_F(HandleCacheTest, WrongTypeCountsItsReferenceAndLoadedReadsTakeNone) {
    RegisterTag("rug");
    EXPECT_EQ(cache_.GetLoadedAsset<Tag>("rug"), nullptr);
    // The asset itself loads, but not as the type asked for: the caller gets null and still holds
    // a reference that it would have to release.
    EXPECT_EQ(Run(cache_.LoadAssetAsync<OtherType>("rug")), nullptr);
    EXPECT_EQ(cache_.RefCount("rug"), 1);
    EXPECT_EQ(cache_.GetLoadedAsset<OtherType>("rug"), nullptr);
    ASSERT_NE(cache_.GetLoadedAsset<Tag>("rug"), nullptr);
    EXPECT_EQ(cache_.RefCount("rug"), 1);
    // Already loaded: a further request completes without waiting a frame.
    Task<std::shared_ptr<Tag>> again = cache_.LoadAssetAsync<Tag>("rug");
    again.Start();
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_EQ(cache_.RefCount("rug"), 2);
}

TEST_F(HandleCacheTest, ForceReleaseDropsTheAssetWhateverTheCount) {
    RegisterTag("bed");
    Run(cache_.LoadAssetAsync<Tag>("bed"));
    Run(cache_.LoadAssetAsync<Tag>("bed"));
    // Two references are held at this point, and a single forced release drops the asset all the
    // same.
    cache_.ForceReleaseAsset("bed");
    EXPECT_FALSE(cache_.IsLoaded("bed"));
    EXPECT_FALSE(assets_.IsLoaded("bed"));
    EXPECT_TRUE(log_.ContainsExactly("[GenericHandleCache] Force released asset: bed"));
    cache_.ReleaseAsset("bed");  // the other holder's later release does nothing
    cache_.ForceReleaseAsset("bed");
    EXPECT_FALSE(log_.Contains("Asset released from memory"));
    EXPECT_EQ(CountExactly(log_, "[GenericHandleCache] Force released asset: bed"), 1);
}

TEST_F(HandleCacheTest, ReleaseWhileLoadingGivesTheWaitingRequestsNothing) {
    RegisterTag("desk");
    Task<std::shared_ptr<Tag>> pending = cache_.LoadAssetAsync<Tag>("desk");
    pending.Start();
    // Takes back the one reference while the load is still under way. The waiting task then
    // completes with null, and this is not logged as a failure.
    cache_.ReleaseAsset("desk");
    loop_.Tick();
    ASSERT_TRUE(pending.IsCompleted());
    EXPECT_EQ(pending.GetResult(), nullptr);
    EXPECT_FALSE(cache_.IsLoaded("desk"));
    EXPECT_FALSE(log_.Contains("Failed to load"));
    // The early release leaves no trace on the key: a new request loads it as usual.
    EXPECT_EQ(Run(cache_.LoadAssetAsync<Tag>("desk"))->name, "desk");
}

// ---- Asset service ----

class AddressableServiceTest : public AssetsFixture {
  protected:
    AddressableServiceTest() {
        auto& host = GameObject::Create("Pools");
        // An aliasing shared_ptr over an empty one points at the component without owning it, so
        // nothing is deleted when it goes. The component belongs to its game object, and below the
        // cache is likewise a member of the fixture; an owning pointer would destroy them a second
        // time.
        pools_ = std::shared_ptr<SceneInstancePoolManager>(std::shared_ptr<void>{},
                                                           &host.AddComponent<SceneInstancePoolManager>());
        service_ = std::make_shared<AddressableService>(
            std::shared_ptr<IGenericAssetHandleCache>(std::shared_ptr<void>{}, &cache_), pools_);
    }

    GameObject* Spawn(const std::string& key, platform::Transform* parent = nullptr, std::string scope = {}) {
        return Run(service_->SpawnAsync(AssetReference(key), parent, {}, std::move(scope)));
    }
    // Returns void because ASSERT_TRUE needs that. A failed assertion leaves just this helper, and
    // the calling test goes on.
    void Preload(const std::string& scope, std::vector<AssetReference> refs) {
        Task<> preload = service_->PreloadScopeAsync(scope, std::move(refs));
        preload.Start();
        loop_.RunUntil([&] { return preload.IsCompleted(); }, 1.0);
        ASSERT_TRUE(preload.IsCompleted());
    }

    std::shared_ptr<SceneInstancePoolManager> pools_;
    std::shared_ptr<AddressableService> service_;
};

TEST_F(AddressableServiceTest, PreloadTakesOneReferencePerKeyPerScope) {
    RegisterTemplate("chair");
    // Three mentions of one key and one blank reference come down to a single reference and a
    // single recorded key.
    Preload("A",
            {AssetReference("chair"), AssetReference("chair"), AssetReference(), AssetReference("chair")});
    EXPECT_EQ(cache_.RefCount("chair"), 1);
    Preload("B", {AssetReference("chair")});
    EXPECT_EQ(cache_.RefCount("chair"), 2);
    EXPECT_EQ(service_->ScopeKeys("A"), std::vector<std::string>{"chair"});

    // Gives back A's reference alone: the count goes from 2 to 1, and B still keeps the asset
    // loaded.
    service_->UnloadScope("A");
    EXPECT_TRUE(cache_.IsLoaded("chair"));
    service_->UnloadScope("B");
    EXPECT_FALSE(cache_.IsLoaded("chair"));
    service_->UnloadScope("B");  // gone: nothing
}

TEST_F(AddressableServiceTest, AFailedPreloadLoadKeepsItsKeyInTheScope) {
    RegisterTag("broken");
    failing_["broken"] = true;
    // One key builds to null and the other was not registered at all. Both stay listed in the
    // scope, in the order they were asked for.
    Preload("A", {AssetReference("broken"), AssetReference("missing")});
    EXPECT_EQ(service_->ScopeKeys("A"), (std::vector<std::string>{"broken", "missing"}));
    EXPECT_TRUE(log_.ContainsExactly("[GenericHandleCache] Failed to load asset: missing"));
}

TEST_F(AddressableServiceTest, SpawnOfAPreloadedKeyTakesNoReferenceAndSurvivesTheUnload) {
    RegisterTemplate("table");
    Preload("RoomObjects_Preload", {AssetReference("table")});
    // The key is already loaded for the preload scope, so the scope named here records nothing and
    // the count stays at 1. Freeing the asset is therefore up to the preload scope alone, even
    // while this instance is in use.
    GameObject* table = Spawn("table", nullptr, "Farm");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(cache_.RefCount("table"), 1);
    EXPECT_TRUE(service_->ScopeKeys("Farm").empty());

    service_->UnloadScope("RoomObjects_Preload");
    EXPECT_FALSE(cache_.IsLoaded("table"));
    EXPECT_FALSE(table->IsDestroyed());
    // Its pool went with the scope, so giving it back destroys it.
    service_->Despawn(table);
    EXPECT_TRUE(table->IsDestroyed());
    EXPECT_TRUE(log_.ContainsExactly("Pool for key table not found. Destroying object."));
}

TEST_F(AddressableServiceTest, NewLoadsGoToTheGivenScopeOrDefault) {
    RegisterTemplate("plant");
    RegisterTemplate("clock");
    // Without a scope the key is recorded under "Default".
    ASSERT_NE(Spawn("plant"), nullptr);
    ASSERT_NE(Spawn("clock", nullptr, "Farm"), nullptr);
    EXPECT_EQ(service_->ScopeKeys("Default"), std::vector<std::string>{"plant"});
    EXPECT_EQ(service_->ScopeKeys("Farm"), std::vector<std::string>{"clock"});
    EXPECT_EQ(cache_.RefCount("plant"), 1);
}

TEST_F(AddressableServiceTest, DespawnedInstancesAreReusedUntilTheScopeIsUnloaded) {
    RegisterTemplate("tv");
    GameObject* first = Spawn("tv", nullptr, "Farm");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->GetComponent<AddressableInstance>(), nullptr);
    EXPECT_EQ(first->GetComponent<AddressableInstance>()->AssetKey, "tv");
    // The first copy is still in use, so a second one has to be made.
    GameObject* live = Spawn("tv", nullptr, "Farm");
    ASSERT_NE(live, first);

    service_->Despawn(first);
    EXPECT_FALSE(first->activeSelf());
    // The pool hands back the very same object, and the next check shows that reuse does not add a
    // second AddressableInstance marker to it.
    EXPECT_EQ(Spawn("tv", nullptr, "Farm"), first);
    EXPECT_EQ(first->GetComponents<AddressableInstance>().size(), 1u);
    service_->Despawn(first);

    // One copy lies in the pool and one is in use. The unload destroys the pooled one and spares
    // the other, which is destroyed on its own despawn as there is no pool left to take it.
    service_->UnloadScope("Farm");
    EXPECT_TRUE(first->IsDestroyed());  // pooled copies go with the scope
    EXPECT_FALSE(live->IsDestroyed());
    service_->Despawn(live);
    EXPECT_TRUE(live->IsDestroyed());
}

TEST_F(AddressableServiceTest, SpawnsSitAtTheParentsOriginWithIdentityRotation) {
    RegisterTemplate("vase");
    auto& shelf = GameObject::Create("Shelf");
    // The shelf is moved and turned, so a spawn placed in world space instead of relative to its
    // parent would not end up with a zero local pose.
    shelf.transform().SetPosition(Vector3{10, 0, -2});
    shelf.transform().SetRotation(platform::Quaternion::Euler(0, 90, 0));

    GameObject* vase = Spawn("vase", &shelf.transform());
    ASSERT_NE(vase, nullptr);
    EXPECT_EQ(vase->transform().parent(), &shelf.transform());
    EXPECT_EQ(vase->transform().localPosition(), (Vector3{0, 0, 0}));
    // The template turns its root by 45 degrees, so an angle near 0 shows that the spawn replaced
    // that rotation; the tolerance allows for rounding.
    EXPECT_NEAR(
        platform::Quaternion::Angle(vase->transform().localRotation(), platform::Quaternion::Identity()), 0.f,
        1e-3f);

    GameObject* loose = Spawn("vase");
    ASSERT_NE(loose, nullptr);
    // A spawn without a parent goes under the pool manager's own transform, not to the top of the
    // scene.
    EXPECT_EQ(loose->transform().parent(), &pools_->transform());
    EXPECT_EQ(loose->transform().localPosition(), (Vector3{0, 0, 0}));
}

TEST_F(AddressableServiceTest, SpawnOfAMissingAssetYieldsNothingAndTriesAgainNextTime) {
    RegisterTag("ghost");
    failing_["ghost"] = true;
    EXPECT_EQ(Spawn("ghost"), nullptr);
    EXPECT_TRUE(log_.ContainsExactly("[GenericHandleCache] Failed to load asset: ghost"));
    EXPECT_EQ(Spawn("ghost"), nullptr);
    // One build for each attempt, so the failure of the first spawn does not block the second.
    EXPECT_EQ(builds_["ghost"], 2);
    EXPECT_EQ(Spawn(""), nullptr);

    // This asset loads well but is a Tag, not a Template, so there is nothing to make an instance
    // from.
    RegisterTag("notATemplate");
    EXPECT_EQ(Spawn("notATemplate"), nullptr);
}

TEST_F(AddressableServiceTest, ACancelledSpawnYieldsNothingButKeepsTheLoadRecorded) {
    RegisterTemplate("piano");
    platform::CancellationTokenSource cancel;
    Task<GameObject*> spawn = service_->SpawnAsync(AssetReference("piano"), nullptr, cancel.Token(), "Farm");
    spawn.Start();
    // Comes after the load has begun and before the frame that finishes it. The load still
    // completes and is recorded under Farm, so unloading that scope can release it; just the
    // instance and its pool are not made.
    cancel.Cancel();
    loop_.Tick();
    ASSERT_TRUE(spawn.IsCompleted());
    EXPECT_EQ(spawn.GetResult(), nullptr);
    EXPECT_TRUE(cache_.IsLoaded("piano"));
    EXPECT_EQ(service_->ScopeKeys("Farm"), std::vector<std::string>{"piano"});
    EXPECT_FALSE(pools_->HasPool("piano"));
}

TEST_F(AddressableServiceTest, DespawnOfAnUnmarkedObjectDestroysIt) {
    auto& stray = GameObject::Create("Stray");
    // Without an AddressableInstance there is no key to lead to a pool, so the object is destroyed
    // directly.
    service_->Despawn(&stray);
    EXPECT_TRUE(stray.IsDestroyed());
    service_->Despawn(nullptr);
}

TEST_F(AddressableServiceTest, TheScopedServiceUsesItsOwnScopeForEverything) {
    RegisterTemplate("crop");
    RegisterTemplate("fence");
    ScopedAddressableService farm(service_, "Farm");
    Task<> preload = farm.PreloadScopeAsync({AssetReference("crop")});
    preload.Start();
    loop_.Tick();
    // No scope is passed in: the wrapper adds "Farm", and the key joins the preloaded one in the
    // same list.
    GameObject* fence = Run(farm.SpawnAsync(AssetReference("fence"), nullptr, {}));
    ASSERT_NE(fence, nullptr);
    EXPECT_EQ(service_->ScopeKeys("Farm"), (std::vector<std::string>{"crop", "fence"}));

    // The fence goes back to its pool first, so the unload has a pooled copy to destroy as well as
    // the two assets to free.
    farm.Despawn(fence);
    EXPECT_TRUE(pools_->HasPool("fence"));
    farm.UnloadLocationScope();
    EXPECT_TRUE(service_->ScopeKeys("Farm").empty());
    EXPECT_FALSE(cache_.IsLoaded("crop"));
    EXPECT_FALSE(cache_.IsLoaded("fence"));
    EXPECT_TRUE(fence->IsDestroyed());
}

}  // namespace
}  // namespace hw::core

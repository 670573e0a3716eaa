/*
 * Exercises AssetService: loads are requested by key, finish in a later FrameLoop frame, and are
 * kept alive by a reference count per key. The tests register builders or file providers, ask for
 * handles, tick the loop and then read status and result, so no result can be expected before a
 * tick. References go back either one by one through Release or together through UnloadScope, and
 * the last one unloads the asset. Failures are checked as a table of cases that share one test
 * body, and log output is captured for comparison.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/engine/AssetService.h"
#include "platform/engine/ContentPaths.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Task.h"

namespace hw::test_assets {

struct Template {
    std::string name;
    int cost = 0;
};
// Lists the fields by name for JSON reading; the file provider test relies on this to fill a
// Template from catalogue.json.
HW_JSON_RECORD(Template, name, cost)

struct Other {};

}  // namespace hw::test_assets

namespace hw::platform {
namespace {

using test_assets::Other;
using test_assets::Template;

class AssetsTest : public ::testing::Test {
  protected:
    // Registers `key` with a builder that counts its runs and lets the test watch the asset's lifetime.
    void RegisterCounted(const std::string& key) {
        // The builder captures `this`, so it may only run while the fixture is alive. It stores
        // just a weak_ptr in alive_, because a shared_ptr there would keep the asset alive and
        // hide whether the service let go of it.
        assets_.Register<Template>(key, [this, key] {
            ++builds_;
            auto asset = std::make_shared<Template>(Template{key, 1});
            alive_[key] = asset;
            return asset;
        });
    }
    // A key that was never built gets an empty weak_ptr inserted by operator[], which counts as
    // expired, so the answer is false.
    bool Alive(const std::string& key) { return !alive_[key].expired(); }

    // The loop is declared before the service, so it is destroyed after it and is still there
    // while the service shuts down.
    FrameLoop loop_;
    ScopedLogCapture log_;
    AssetService assets_;
    int builds_ = 0;
    std::map<std::string, std::weak_ptr<Template>> alive_;
};

// The key is taken by value so that the coroutine owns its copy across the suspension. The
// service, `out` and `frame` are references and must outlive the load. The handle is dropped
// without Release, which leaves its reference counted.
Task<> AwaitLoad(AssetService& assets, std::string key, std::shared_ptr<Template>& out, int& frame) {
    AssetHandle<Template> handle = assets.LoadAssetAsync<Template>(key);
    co_await handle.Completion();
    out = handle.Result();
    frame = static_cast<int>(FrameLoop::Main().FrameCount());
}

TEST_F(AssetsTest, LoadCompletesInTheNextFrameAndCanBeAwaited) {
    RegisterCounted("room");
    std::shared_ptr<Template> result;
    int frame = -1;
    AwaitLoad(assets_, "room", result, frame).Forget();
    // The coroutine has run as far as its co_await, so the handle exists but nothing has been
    // written to `result` yet.
    EXPECT_FALSE(result);
    loop_.Tick();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->name, "room");
    EXPECT_EQ(frame, 1);

    // Started inside a frame (already loaded, even), it still finishes only in the following frame.
    AssetHandle<Template> inFrame;
    // The IsValid check lets the hook start one load only. The hook captures the local handle by
    // reference, so it is removed before the test ends.
    FrameLoop::HookId id = loop_.AddHook(FramePhase::Update, [&] {
        if (!inFrame.IsValid()) inFrame = assets_.LoadAssetAsync<Template>("room");
    });
    loop_.Tick();
    // The request was made during frame 2, so it is still pending when that tick returns; frame 3
    // completes it.
    EXPECT_FALSE(inFrame.IsDone());
    EXPECT_EQ(inFrame.Status(), AsyncOperationStatus::None);
    loop_.RemoveHook(id);
    loop_.Tick();
    EXPECT_EQ(inFrame.Status(), AsyncOperationStatus::Succeeded);
    // The reference taken in AwaitLoad was never given back, so the asset stayed loaded and the
    // second request did not run the builder again.
    EXPECT_EQ(builds_, 1);
}

TEST_F(AssetsTest, ResultIsTypeCheckedByTheCaller) {
    RegisterCounted("room");
    AssetHandle<> untyped = assets_.LoadAssetAsync("room");
    // The requested type does not take part in the load itself. The load succeeds, and the
    // mismatch shows only when the result is read, as a null pointer.
    AssetHandle<Other> wrong = assets_.LoadAssetAsync<Other>("room");
    loop_.Tick();
    EXPECT_TRUE(untyped.Result().Is<Template>());
    EXPECT_EQ(wrong.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(wrong.Result(), nullptr);
    EXPECT_EQ(assets_.ReferenceCount("room"), 2);  // a wrong type still holds its reference
    EXPECT_EQ(assets_.GetLoadedAsset<Other>("room"), nullptr);
    EXPECT_EQ(assets_.GetLoadedAsset<Template>("room")->name, "room");
}

TEST_F(AssetsTest, ReferencesAreCountedPerKeyAndTheLastReleaseUnloads) {
    RegisterCounted("room");
    AssetHandle<> a = assets_.LoadAssetAsync("room");
    AssetHandle<> b = assets_.LoadAssetAsync("room");
    loop_.Tick();
    EXPECT_EQ(builds_, 1);  // one load shared by both
    EXPECT_EQ(assets_.ReferenceCount("room"), 2);

    // Count for "room": 2 after both loads, 1 after the first Release, and still 1 after the
    // second Release and after releasing a copy of the spent handle.
    a.Release();
    a.Release();  // a handle gives its reference back once
    AssetHandle<> copyOfA = a;
    copyOfA.Release();
    EXPECT_FALSE(a.IsValid());
    EXPECT_TRUE(assets_.IsLoaded("room"));
    EXPECT_EQ(assets_.ReferenceCount("room"), 1);

    b.Release();
    EXPECT_FALSE(assets_.IsLoaded("room"));
    EXPECT_FALSE(assets_.GetLoadedAsset("room"));
    EXPECT_FALSE(Alive("room"));  // the service holds nothing any more

    // Loading after the unload starts from nothing, so the builder runs a second time and builds_
    // becomes 2.
    AssetHandle<> again = assets_.LoadAssetAsync("room");
    loop_.Tick();
    EXPECT_EQ(again.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(builds_, 2);
}

TEST_F(AssetsTest, ReleaseBeforeTheLoadFinishesDropsIt) {
    RegisterCounted("room");
    AssetHandle<> h = assets_.LoadAssetAsync("room");
    // Giving back the only reference before the tick cancels the load: the builder never runs, and
    // the handle ends as Failed instead of staying pending forever.
    h.Release();
    loop_.Tick();
    EXPECT_TRUE(h.IsDone());
    EXPECT_EQ(h.Status(), AsyncOperationStatus::Failed);
    EXPECT_FALSE(assets_.IsLoaded("room"));
    EXPECT_EQ(builds_, 0);
}

TEST_F(AssetsTest, UnloadScopeReleasesEverythingLoadedIntoIt) {
    for (const char* key : {"a", "b", "c"}) RegisterCounted(key);
    // These handles are discarded at once, yet their references remain, held on behalf of the
    // scope. Key "a" ends up with two references from "Farm" and one from `outside`, which makes
    // 3.
    assets_.LoadAssetAsync("a", "Farm");
    assets_.LoadAssetAsync("a", "Farm");
    assets_.LoadAssetAsync("b", "Farm");
    AssetHandle<> outside = assets_.LoadAssetAsync("a");
    AssetHandle<> other = assets_.LoadAssetAsync("c", "RoomObjects_Preload");
    loop_.Tick();
    EXPECT_EQ(assets_.ReferenceCount("a"), 3);

    AssetHandle<> released = assets_.LoadAssetAsync("b", "Farm");
    released.Release();  // already given back: the scope must not give it back twice
    loop_.Tick();

    // Gives back the two "Farm" references on "a", leaving the one held by `outside`, and the
    // remaining one on "b", which unloads it. Key "c" belongs to another scope and is not touched.
    assets_.UnloadScope("Farm");
    EXPECT_EQ(assets_.ReferenceCount("a"), 1);
    EXPECT_TRUE(assets_.IsLoaded("a"));
    EXPECT_FALSE(assets_.IsLoaded("b"));
    EXPECT_FALSE(Alive("b"));
    EXPECT_TRUE(assets_.IsLoaded("c"));

    assets_.UnloadScope("Farm");  // forgotten: nothing happens
    assets_.UnloadScope("Nowhere");
    EXPECT_EQ(assets_.ReferenceCount("a"), 1);
    EXPECT_TRUE(outside.IsValid());
}

// One way for a load to fail: `setup` prepares the key "broken", `log` is text that the captured
// log must contain, and `name` becomes the test name suffix, so it must be a valid GoogleTest
// name.
struct FailureCase {
    const char* name;
    std::function<void(AssetService&)> setup;
    const char* log;
};

class AssetFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(AssetFailureTest, FailsCleanlyAndTheNextLoadTriesAgain) {
    FrameLoop loop;
    ScopedLogCapture log;
    AssetService assets;
    GetParam().setup(assets);
    // One request is in a scope and one is not, so the failure is seen by both kinds of holder of
    // the same load.
    AssetHandle<Template> first = assets.LoadAssetAsync<Template>("broken", "Farm");
    AssetHandle<Template> second = assets.LoadAssetAsync<Template>("broken");
    loop.Tick();
    for (auto* h : {&first, &second}) {
        EXPECT_TRUE(h->IsDone());
        EXPECT_EQ(h->Status(), AsyncOperationStatus::Failed);
        EXPECT_EQ(h->Result(), nullptr);
    }
    EXPECT_TRUE(log.Contains(GetParam().log)) << (log.Entries().empty() ? "" : log.Entries()[0].message);
    EXPECT_FALSE(assets.IsLoaded("broken"));
    EXPECT_EQ(assets.ReferenceCount("broken"), 0);
    // The failed load left the count at 0, so neither this Release nor the scope unload may take a
    // reference away from the retry below.
    first.Release();
    assets.UnloadScope("Farm");

    // Registers a working builder under the same key, replacing the failing provider where there
    // was one. The final count of 1 shows that the two failed requests left no references behind.
    assets.Register<Template>("broken", [] { return std::make_shared<Template>(); });
    AssetHandle<Template> retry = assets.LoadAssetAsync<Template>("broken");
    loop.Tick();
    EXPECT_EQ(retry.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(assets.ReferenceCount("broken"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AssetFailureTest,
    ::testing::Values(
        FailureCase{"UnknownKey", [](AssetService&) {}, "[Assets] Unknown asset key: broken"},
        FailureCase{"BuilderGivesNothing",
                    [](AssetService& a) { a.Register("broken", [] { return AssetObject(); }); },
                    "[Assets] Failed to load asset: broken"},
        FailureCase{"BuilderThrows",
                    [](AssetService& a) {
                        // The return type has to be spelled out: the body only throws, so the
                        // lambda would otherwise be deduced to return void.
                        a.Register("broken", []() -> AssetObject { throw std::runtime_error("no disk"); });
                    },
                    "[Assets] Failed to load asset broken: no disk"},
        FailureCase{"MissingJsonFile",
                    [](AssetService& a) { a.RegisterJsonFile<Template>("broken", "assets/absent.json"); },
                    "[Content] Missing file: "}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(AssetsTest, FileProvidersReadOnceAndServeFromMemory) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("hw-assets-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "assets");
    std::filesystem::copy_file(std::filesystem::path(HW_SOURCE_DIR) / "tests/data/assets/catalogue.json",
                               dir / "assets/catalogue.json");
    std::filesystem::copy_file(std::filesystem::path(HW_SOURCE_DIR) / "tests/data/assets/names.txt",
                               dir / "assets/names.txt");
    // The relative paths registered below are resolved against this root, so it has to be in place
    // before the files are read.
    ScopedContentRoot root(dir);
    assets_.RegisterJsonFile<Template>("starter", "assets/catalogue.json");
    assets_.RegisterJsonFile("raw", "assets/catalogue.json");
    assets_.RegisterTextFile("names", "assets/names.txt");
    EXPECT_TRUE(assets_.HasKey("names"));
    EXPECT_FALSE(assets_.HasKey("nothing"));

    auto typed = assets_.LoadAssetAsync<Template>("starter");
    auto raw = assets_.LoadAssetAsync<Json>("raw");
    auto names = assets_.LoadAssetAsync<TextAsset>("names");
    loop_.Tick();
    ASSERT_TRUE(typed.Result());
    EXPECT_EQ(typed.Result()->name, "Starter");
    EXPECT_EQ(typed.Result()->cost, 40);
    EXPECT_EQ((*raw.Result())["cost"], 40);
    EXPECT_EQ(names.Result()->text, "Ada\nBram\nCora\n");

    // This was the only reference to "starter", so the next request is a real second load and not
    // a hit on an asset that is still loaded.
    typed.Release();
    std::filesystem::remove_all(dir);  // a later load must not need the file again
    auto again = assets_.LoadAssetAsync<Template>("starter");
    loop_.Tick();
    ASSERT_TRUE(again.Result());
    EXPECT_EQ(again.Result()->cost, 40);
}

TEST(AssetServiceLifetime, PendingLoadsFailWhenTheServiceGoesAway) {
    FrameLoop loop;
    AssetHandle<> handle;
    {
        AssetService assets;
        assets.Register<Template>("room", [] { return std::make_shared<Template>(); });
        // The handle is declared outside the block and outlives the service. No tick happens in
        // between, so it is the service's destruction that must complete the pending load as
        // Failed.
        handle = assets.LoadAssetAsync("room");
    }
    EXPECT_TRUE(handle.IsDone());
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
    handle.Release();  // harmless after the service is gone
    loop.Tick();
}

}  // namespace
}  // namespace hw::platform

/*
 * Drives the popup service through its real installer and container, with a fake asset service and
 * a counting controller standing in at the edges. The fixture builds the registry and container
 * once per test, and a test then starts a show, steps the frame loop by hand until the task ends,
 * and reads the outcome from the handle, the service, the captured log and two sets of counters.
 * Spawn and despawn counts tell whether an instance was reused or given back; the tally tells how
 * far each controller got in its life. No popup appears unless frames are run, because spawning
 * waits for one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/assets/IAddressableService.h"
#include "game/PopupInstaller.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/ContainerBuilder.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/LifetimeScope.h"
#include "platform/runtime/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiFactory.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/IPopupService.h"
#include "ui/popups/PopupController.h"
#include "ui/popups/PopupControllerMap.h"
#include "ui/popups/PopupRegistry.h"
#include "ui/views/CanvasGroupShowable.h"

namespace hw::core {
namespace {

using platform::GameObject;
using platform::Task;
using HandlePtr = ui::IPopupService::HandlePtr;

// A power of two, so the step is exact in binary and adding frames up brings no rounding error: 32
// frames make exactly 0.5.
constexpr float kFrame = 1.0f / 64;

// Spawns popup templates one frame after the request; "bare" templates carry no BasePopup.
class FakeAddressables final : public IAddressableService {
  public:
    // Finishes at once, so preloading a scope costs no frame and leaves both counters alone.
    Task<> PreloadScopeAsync(std::string, std::vector<AssetReference>) override { co_return; }
    void UnloadScope(const std::string&) override {}
    Task<GameObject*> SpawnAsync(AssetReference assetRef, platform::WeakRef<platform::Transform> parent,
                                 platform::CancellationToken cancellation, std::string) override {
        // The suspension opens the window in which an id counts as loading; without it two shows
        // could never overlap in these tests.
        co_await platform::NextFrame();
        // Checked before the counter, so a cancelled request does not show up as a spawn.
        if (cancellation.IsCancellationRequested()) co_return nullptr;
        ++spawned;
        // The node takes the asset key as its name, which lets a test tell from the name which
        // config was used.
        GameObject& obj = platform::UiFactory::CreateNode(assetRef.AssetGUID(), parent.Get()).gameObject();
        // Still counted as spawned and returned non-null, so the failure arises in the code that
        // looks for the popup component, and the instance has to be given back.
        if (assetRef.AssetGUID() == "bare") co_return &obj;
        auto& popup = obj.AddComponent<ui::BasePopup>();
        auto& fade = obj.AddComponent<ui::CanvasGroupShowable>();
        fade.canvasGroup = &obj.AddComponent<platform::CanvasGroup>();
        popup.showable = &fade;
        co_return &obj;
    }
    void Despawn(GameObject* instance) override {
        ++despawned;
        GameObject::Destroy(instance);
    }
    int spawned = 0;
    int despawned = 0;
};

// One instance is shared by every controller the container makes, so the numbers are sums over all
// of them and stay readable after a controller is gone.
struct Tally {
    int created = 0, opened = 0, closed = 0, disposed = 0;
};

class CountingController : public ui::PopupController<ui::BasePopup> {
  public:
    using Inject = platform::Deps<Tally>;
    // The container supplies the tally from the instance the fixture registers; the type list
    // above has to match this parameter.
    explicit CountingController(std::shared_ptr<Tally> tally) : tally_(std::move(tally)) {}
    void OnOpened() override { ++tally_->opened; }
    void OnClosed() override { ++tally_->closed; }
    void Dispose() override {
        ++tally_->disposed;
        PopupController::Dispose();
    }
    ui::BasePopup* BoundView() const { return View; }

  protected:
    // Counted apart from opening, since a cached popup is opened again without its view being
    // created again.
    void OnViewCreated() override { ++tally_->created; }

  private:
    std::shared_ptr<Tally> tally_;
};

std::shared_ptr<const ui::PopupConfig> Config(ui::PopupId id, std::string key, bool cache,
                                              bool legacy = false) {
    auto config = std::make_shared<ui::PopupConfig>();
    config->Id = id;
    config->AssetReference = AssetReference(std::move(key));
    config->Cache = cache;
    config->IsLegacy = legacy;
    return config;
}

// Completion is kept apart from the handle because a show may end normally with a null handle; the
// handle alone could not tell that from a show still running.
struct ShowResult {
    bool done = false;
    HandlePtr handle;
};

// Both parameters are taken by value so the coroutine frame owns them across the suspension. If
// the show throws, the lines after the await are skipped and done stays false.
Task<> Capture(Task<HandlePtr> show, std::shared_ptr<ShowResult> out) {
    HandlePtr handle = co_await std::move(show);
    out->handle = std::move(handle);
    out->done = true;
}

class PopupServiceTest : public ::testing::Test {
  protected:
    PopupServiceTest() {
        // The list mixes in awkward entries on purpose: a null config, Settings twice under
        // different keys, and Confirm pointing at the template without a popup component. Shop is
        // left out so that a lookup can miss.
        auto registry =
            std::make_shared<ui::PopupRegistry>(std::vector<std::shared_ptr<const ui::PopupConfig>>{
                Config(ui::PopupId::Goals, "goals", false),
                Config(ui::PopupId::Achievement, "achievement", true), nullptr,
                Config(ui::PopupId::Settings, "settings", false, true),
                Config(ui::PopupId::Confirm, "bare", false),
                Config(ui::PopupId::Settings, "settings-duplicate", false),
                Config(ui::PopupId::Energy, "energy", false)});
        platform::ContainerBuilder builder;
        builder.RegisterInstance<IAddressableService>(assets_);
        builder.RegisterInstance(tally_);
        game::PopupInstaller::RegisterPopupSystem(builder, registry, &root_.transform());
        game::PopupInstaller::RegisterPopupController<CountingController>(builder, ui::PopupId::Goals);
        game::PopupInstaller::RegisterPopupController<CountingController>(builder, ui::PopupId::Achievement);
        scope_ = builder.Build();
        service_ = scope_->Resolve<ui::IPopupService>();
    }
    // Runs before the members are destroyed, so the loop, the root node and the fake assets still
    // exist while the container tears its objects down.
    ~PopupServiceTest() override { scope_->Dispose(); }

    // Begins the show without running a frame. Tests that need overlapping or failing shows use
    // this and step the loop themselves.
    std::shared_ptr<ShowResult> Start(ui::PopupId id, ui::IPopupService::Configure configure = nullptr,
                                      platform::IObjectResolver* scope = nullptr) {
        auto result = std::make_shared<ShowResult>();
        Capture(service_->ShowAsync(id, scope, std::move(configure)), result).Forget();
        return result;
    }
    // Steps the loop until the show completes or the limit of 1.0 is reached. The check inside
    // does not stop the test, so callers assert on the handle before using it.
    HandlePtr Show(ui::PopupId id, ui::IPopupService::Configure configure = nullptr,
                   platform::IObjectResolver* scope = nullptr) {
        auto result = Start(id, std::move(configure), scope);
        loop_.RunUntil([&] { return result->done; }, 1.0, kFrame);
        EXPECT_TRUE(result->done);
        return result->handle;
    }
    // The lambda captures nothing, because captures would die with the temporary lambda while the
    // coroutine still waits. Its parameters are references, so the caller's handle and flag must
    // outlive the wait. The flag turns true only once the wait has resumed.
    static bool Closes(const HandlePtr& handle, bool& flag) {
        [](const HandlePtr& h, bool& f) -> Task<> {
            co_await h->WaitUntilClosedAsync();
            f = true;
        }(handle, flag)
                                               .Forget();
        return flag;
    }

    platform::FrameLoop loop_;
    // Has to be declared ahead of the constructor's work: the registry warns about the duplicate
    // while the fixture is being built, and a test reads that warning.
    platform::ScopedLogCapture log_;
    GameObject& root_ = platform::UiFactory::CreateNode("Popups").gameObject();
    std::shared_ptr<FakeAddressables> assets_ = std::make_shared<FakeAddressables>();
    std::shared_ptr<Tally> tally_ = std::make_shared<Tally>();
    std::shared_ptr<platform::LifetimeScope> scope_;
    std::shared_ptr<ui::IPopupService> service_;
};

TEST_F(PopupServiceTest, AnOpenIdYieldsItsHandleAgainWithoutASecondInstanceOrConfigure) {
    int configured = 0;
    HandlePtr first = Show(ui::PopupId::Goals, [&](ui::BasePopup&) { ++configured; });
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->View()->gameObject().activeSelf());
    EXPECT_EQ(first->View()->transform().parent(), &root_.transform());

    // The id is still open, so the same handle comes back and the second callback is not run:
    // configured stays at 1.
    HandlePtr again = Show(ui::PopupId::Goals, [&](ui::BasePopup&) { ++configured; });
    EXPECT_EQ(again, first);
    EXPECT_EQ(configured, 1);
    EXPECT_EQ(assets_->spawned, 1);
    EXPECT_EQ(tally_->opened, 1);
    EXPECT_EQ(service_->ActivePopupCount(), 1);
}

TEST_F(PopupServiceTest, ASecondShowWhileLoadingYieldsNothingAndTheIdIsFreeAfterwards) {
    auto first = Start(ui::PopupId::Goals);
    // Requested before any frame has run, so the first show is still waiting for its spawn. This
    // one ends with a null handle instead of queueing, and only one instance is made.
    auto second = Start(ui::PopupId::Goals);
    loop_.RunFrames(3, kFrame);
    ASSERT_TRUE(first->done && second->done);
    EXPECT_TRUE(first->handle);
    EXPECT_FALSE(second->handle);
    EXPECT_EQ(assets_->spawned, 1);
}

TEST_F(PopupServiceTest, MissingConfigOrMissingBasePopupYieldsNothingWithTheLoggedReason) {
    EXPECT_FALSE(Show(ui::PopupId::Shop));
    EXPECT_TRUE(log_.ContainsExactly("[PopupService] No config found for PopupId: Shop"));

    // Here the asset does spawn and is then given back, unlike Shop, which stops at the config
    // lookup and spawns nothing.
    EXPECT_FALSE(Show(ui::PopupId::Confirm));
    EXPECT_TRUE(log_.ContainsExactly("[PopupFactory] Prefab for Confirm has no BasePopup component."));
    EXPECT_EQ(assets_->despawned, 1);
    EXPECT_FALSE(Show(ui::PopupId::Confirm));  // not stuck as loading
    // One spawn per Confirm attempt. Had the first failure left the id marked as loading, the
    // count would have stayed at 1.
    EXPECT_EQ(assets_->spawned, 2);
    EXPECT_FALSE(service_->HasActivePopup().Value());
}

TEST_F(PopupServiceTest, DuplicateIdsKeepTheFirstConfigWithAWarning) {
    EXPECT_TRUE(log_.Contains("[PopupRegistry] Duplicate PopupId: Settings"));
    HandlePtr handle = Show(ui::PopupId::Settings);
    ASSERT_TRUE(handle);
    // The two Settings entries have different keys, so the node name shows that the first one won.
    EXPECT_EQ(handle->View()->gameObject().name(), "settings");
    EXPECT_EQ(handle->Controller(), nullptr);  // legacy
}

TEST_F(PopupServiceTest, ACachedPopupReusesItsInstanceAndController) {
    HandlePtr first = Show(ui::PopupId::Achievement);
    ASSERT_TRUE(first);
    ui::BasePopup* view = first->View();
    // Passing true finishes the hide within the call, so the checks below need no frames.
    service_->Hide(first, true);
    EXPECT_TRUE(first->IsClosed());
    EXPECT_FALSE(view->gameObject().activeSelf());
    EXPECT_EQ(service_->GetCachedView<ui::BasePopup>(ui::PopupId::Achievement), view);

    HandlePtr second = Show(ui::PopupId::Achievement);
    ASSERT_TRUE(second);
    // A handle stands for one showing, not for the instance: the closed one is not revived, though
    // view and controller are the same objects.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->View(), view);
    EXPECT_EQ(second->Controller(), first->Controller());
    EXPECT_EQ(assets_->spawned, 1);
    EXPECT_EQ(tally_->created, 1);
    EXPECT_EQ(tally_->opened, 2);
    EXPECT_EQ(tally_->disposed, 0);
}

TEST_F(PopupServiceTest, APopupFromASceneContainerIsGivenBackEvenWhenCached) {
    // An empty child container is enough; what matters is that the popup is resolved from a scope
    // other than the root.
    auto scene = scope_->CreateChild([](platform::ContainerBuilder&) {});
    HandlePtr handle = Show(ui::PopupId::Achievement, nullptr, scene.get());
    ASSERT_TRUE(handle);
    service_->Hide(handle, true);
    // Achievement is configured to be cached, yet the instance is despawned and its controller
    // disposed, so nothing tied to the scene container outlives it in the cache.
    EXPECT_EQ(assets_->despawned, 1);
    EXPECT_EQ(tally_->disposed, 1);
    EXPECT_EQ(service_->GetCachedView<ui::BasePopup>(ui::PopupId::Achievement), nullptr);
    scene->Dispose();
}

TEST_F(PopupServiceTest, APreloadedPopupShownInASceneContainerIsMadeAgain) {
    bool preloaded = false;
    // The service is passed by value to keep it alive across the await, while the flag is a
    // reference to the local that the loop polls below.
    [](std::shared_ptr<ui::IPopupService> service, bool& done) -> Task<> {
        co_await service->PreloadAsync(ui::PopupId::Goals);
        done = true;
    }(service_, preloaded)
                                                                      .Forget();
    loop_.RunUntil([&] { return preloaded; }, 1.0, kFrame);
    // Goals is not configured for caching, but preloading still leaves an inactive instance to be
    // found here.
    ui::BasePopup* cached = service_->GetCachedView<ui::BasePopup>(ui::PopupId::Goals);
    ASSERT_NE(cached, nullptr);
    EXPECT_FALSE(cached->gameObject().activeSelf());

    auto scene = scope_->CreateChild([](platform::ContainerBuilder&) {});
    HandlePtr handle = Show(ui::PopupId::Goals, nullptr, scene.get());
    ASSERT_TRUE(handle);
    EXPECT_NE(handle->View(), cached);
    // One spawn for the preload and one for the scene. The preloaded instance is passed over and
    // stays inactive.
    EXPECT_EQ(assets_->spawned, 2);
    EXPECT_FALSE(cached->gameObject().activeSelf());
    scene->Dispose();
}

TEST_F(PopupServiceTest, HideAllClosesEveryPopupAndTheFlagFallsWithTheLast) {
    std::vector<bool> flags;
    auto sub = service_->HasActivePopup().Subscribe([&](bool v) { flags.push_back(v); });
    HandlePtr goals = Show(ui::PopupId::Goals);
    HandlePtr achievement = Show(ui::PopupId::Achievement);
    HandlePtr settings = Show(ui::PopupId::Settings);
    EXPECT_EQ(service_->CurrentPopup(), settings->View());
    // Removing a popup from beneath the top one leaves the current popup unchanged; showing Goals
    // again then puts it on top.
    service_->Hide(ui::PopupId::Goals, true);  // below the top
    EXPECT_EQ(service_->CurrentPopup(), settings->View());
    goals = Show(ui::PopupId::Goals);
    EXPECT_EQ(service_->CurrentPopup(), goals->View());

    bool c1 = false, c2 = false, c3 = false;
    Closes(goals, c1);
    Closes(achievement, c2);
    Closes(settings, c3);
    service_->HideAllImmediately();
    // Gives the three waiting coroutines frames in which to resume and set their flags.
    loop_.RunFrames(2, kFrame);

    EXPECT_EQ(service_->ActivePopupCount(), 0);
    EXPECT_EQ(service_->CurrentPopup(), nullptr);
    EXPECT_TRUE(c1 && c2 && c3);
    // The first false arrives on subscribing, true with the first popup, and the last false when
    // none is left. Hiding and reshowing Goals while others were open adds no entry.
    EXPECT_EQ(flags, (std::vector<bool>{false, true, false}));
    // The callback writes to the local vector by reference, so the subscription ends while that
    // vector is still alive.
    sub.Dispose();
}

TEST_F(PopupServiceTest, ControllerCloseHidesWithAnimationAndTheCloseTaskFollowsTheHide) {
    HandlePtr handle = Show(ui::PopupId::Goals);
    ASSERT_TRUE(handle);
    loop_.RunFor(0.5, kFrame);
    auto controller = handle->GetController<CountingController>();
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->BoundView(), handle->View());
    std::shared_ptr<CountingController> active;
    EXPECT_TRUE(service_->TryGetActiveController(ui::PopupId::Goals, active));

    bool closed = false;
    Closes(handle, closed);
    controller->Close();
    loop_.RunFor(0.1, kFrame);
    // The hide animation is still running after 0.1, so the popup counts as active and the waiter
    // has not resumed; by 0.4 in total both have changed.
    EXPECT_FALSE(closed);
    EXPECT_TRUE(service_->HasActivePopup().Value());
    loop_.RunFor(0.3, kFrame);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(service_->HasActivePopup().Value());
    EXPECT_EQ(tally_->closed, 1);
    EXPECT_EQ(tally_->disposed, 1);  // not cached: given back with its controller
    EXPECT_EQ(assets_->despawned, 1);
    EXPECT_FALSE(service_->TryGetActiveController(ui::PopupId::Goals, active));
}

// Put in the controller map by the test but never registered with a container builder, so the type
// is known for the id while the container has no way to make it.
class UnregisteredController : public ui::PopupController<ui::BasePopup> {};

TEST_F(PopupServiceTest, AControllerTheContainerCannotMakeFailsTheShowAndFreesTheId) {
    scope_->Resolve<ui::PopupControllerMap>()->Register<UnregisteredController>(ui::PopupId::Energy);
    // The second round proves the id was released: each attempt gets as far as spawning, giving 2,
    // before the controller lookup throws.
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto result = Start(ui::PopupId::Energy);
        loop_.RunFrames(3, kFrame);
        EXPECT_FALSE(result->done);  // the task failed
    }
    EXPECT_EQ(assets_->spawned, 2);
    EXPECT_TRUE(log_.Contains(
        "[Task] Unhandled exception: [PopupFactory] No registration for the controller of Energy"));
    EXPECT_FALSE(service_->HasActivePopup().Value());
}

TEST_F(PopupServiceTest, SceneControllerBindingsLastAsLongAsTheirContainer) {
    auto scene = scope_->CreateChild([](platform::ContainerBuilder& builder) {
        game::PopupInstaller::RegisterPopupController<CountingController>(builder, ui::PopupId::Settings);
    });
    // Resolved from the root scope, yet it holds the binding made while the child was built, so
    // both scopes share one map. Disposing the child must therefore remove its own entry and leave
    // the root's Goals entry in place.
    auto map = scope_->Resolve<ui::PopupControllerMap>();
    EXPECT_NE(map->TryGetControllerType(ui::PopupId::Settings), nullptr);
    scene->Dispose();
    EXPECT_EQ(map->TryGetControllerType(ui::PopupId::Settings), nullptr);
    EXPECT_NE(map->TryGetControllerType(ui::PopupId::Goals), nullptr);
}

}  // namespace
}  // namespace hw::core

#include "core/composition/GlobalLifetimeScope.h"

#include "core/assets/AddressableService.h"
#include "core/assets/GenericAssetHandleCache.h"
#include "core/assets/RoomObjectLoader.h"
#include "core/assets/SceneInstancePoolManager.h"
#include "core/assets/SkinMaterialsService.h"
#include "core/audio/SoundsManager.h"
#include "core/composition/GlobalEntryPoint.h"
#include "core/composition/SceneComponents.h"
#include "core/economy/MoneyController.h"
#include "core/feedback/HapticManager.h"
#include "core/feedback/UIButtonManager.h"
#include "core/loading/LoadingContext.h"
#include "core/loading/LoadingPipelineFactory.h"
#include "core/loading/LoadingSessionIntent.h"
#include "events/CategoryGroupsLoader.h"
#include "house/CustomizeHousesRegistrySO.h"
#include "house/HouseConfig.h"
#include "house/HouseService.h"
#include "house/HousesContainer.h"
#include "house/ICustomizeLibraryService.h"
#include "house/RoomGuidsContainer.h"
#include "people/ResetGameplayController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/runtime/ContainerBuilder.h"
#include "platform/runtime/ContainerException.h"
#include "platform/runtime/Log.h"
#include "services/ads/BannerController.h"
#include "services/analytics/AnalyticsController.h"
#include "services/config/ConfigService.h"

namespace hw::core {

using namespace hw::platform;

namespace {

struct GlobalState {
    std::shared_ptr<LifetimeScope> root;
    WeakRef<GameObject> tree;
};

GlobalState& State() {
    static GlobalState state;
    return state;
}

// The persistent objects the global scope finds its scene components in.
GameObject& BuildTree() {
    GameObject& tree = GameObject::Create("[Global]");
    GameObject::DontDestroyOnLoad(&tree);
    GameObject::Create("SoundsManager", &tree.transform()).AddComponent<SoundsManager>();
    return tree;
}

void Configure(ContainerBuilder& builder, GameObject& tree) {
    auto houseConfig = house::HouseConfig::Load();
    builder.RegisterInstance(houseConfig);

    // The asset system: handle cache, pools on a persistent object of their own, the asset service and
    // the skin materials.
    builder.Register<GenericAssetHandleCache>(Lifetime::Singleton).As<IGenericAssetHandleCache>();
    GameObject& pools = GameObject::Create("Pool_SceneInstancePoolManager");
    GameObject::DontDestroyOnLoad(&pools);
    builder.RegisterComponent(&pools.AddComponent<SceneInstancePoolManager>()).As<IInstancePoolManager>();
    builder.Register<AddressableService>(Lifetime::Singleton).As<IAddressableService>();
    builder.RegisterInstance(std::make_shared<house::CustomizeHousesRegistrySO>());
    builder.Register<SkinMaterialsService>(Lifetime::Singleton).As<ISkinMaterialsService>();

    builder.Register<RoomObjectLoader>(Lifetime::Singleton);
    builder.Register<house::HouseService>(Lifetime::Singleton);
    builder.Register<house::HousesContainer>(Lifetime::Singleton);

    // The services over the outside SDKs.
    builder.Register<services::AnalyticsController>(Lifetime::Singleton);
    builder.Register<services::ConfigService>(Lifetime::Singleton).AsSelf().As<services::IConfigService>();
    builder.Register<services::BannerController>(Lifetime::Singleton);
    builder.Register<events::CategoryGroupsLoader>(Lifetime::Singleton);

    builder.Register<MoneyController>(Lifetime::Singleton);
    builder.Register<HapticManager>(Lifetime::Singleton);
    builder.Register<UIButtonManager>(Lifetime::Singleton);
    builder.Register<people::ResetGameplayController>(Lifetime::Singleton);

    builder.Register<LoadingContext>(Lifetime::Singleton);
    builder.Register<LoadingSessionIntent>(Lifetime::Singleton).As<ILoadingSessionIntent>();
    builder.RegisterFactory<ILoadingPipelineFactory>(
        [houseConfig](IObjectResolver& r) {
            return std::make_shared<LoadingPipelineFactory>(
                r.Resolve<ILoadingSessionIntent>(), houseConfig, r.Resolve<house::HouseService>(),
                r.Resolve<events::CategoryGroupsLoader>(), r.Resolve<IAddressableService>(),
                r.Resolve<ISkinMaterialsService>(), r.TryResolve<house::ICustomizeLibraryService>(),
                r.TryResolve<house::RoomGuidsContainer>());
        },
        Lifetime::Singleton);

    RegisterTreeComponent<SoundsManager>(builder, tree, "SoundsManager");

    builder.RegisterEntryPoint<GlobalEntryPoint>();
}

}  // namespace

bool GlobalLifetimeScope::Build() {
    GlobalState& state = State();
    if (state.root && !state.root->IsDisposed()) return false;
    GameObject& tree = BuildTree();
    state.tree = WeakRef<GameObject>(&tree);
    ContainerBuilder builder;
    Configure(builder, tree);
    try {
        state.root = builder.Build();
    } catch (const ContainerException& e) {
        Log::Error(std::string("[GlobalLifetimeScope] ") + e.what());
        return false;
    }
    return true;
}

std::shared_ptr<LifetimeScope> GlobalLifetimeScope::Root() {
    return State().root;
}

GameObject* GlobalLifetimeScope::Tree() {
    return State().tree.Get();
}

void GlobalLifetimeScope::Dispose() {
    GlobalState& state = State();
    if (state.root) state.root->Dispose();
    state.root.reset();
    if (GameObject* tree = state.tree.Get()) GameObject::Destroy(tree);
    state.tree = WeakRef<GameObject>();
}

std::shared_ptr<LifetimeScope> GlobalLifetimeScope::CreateSceneScope(
    Scene& scene, const std::function<void(ContainerBuilder&)>& configure) {
    auto root = Root();
    if (!root) {
        Log::Error("[LifetimeScope] The global scope is not built; scene '" + scene.name() +
                   "' has no container.");
        return nullptr;
    }
    std::shared_ptr<LifetimeScope> child;
    try {
        child = root->CreateChild(configure);
    } catch (const ContainerException& e) {
        Log::Error("[LifetimeScope] Scene '" + scene.name() + "': " + e.what());
        return nullptr;
    }
    scene.AddDisposable(child);
    return child;
}

}  // namespace hw::core

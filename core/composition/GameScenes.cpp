/*
 * Builds the two game scenes in code and starts or stops the whole game. StartGame registers the
 * scene builders and the house templates, builds the global container and then loads scene 0. Each
 * scene builder creates its objects, wires them together by raw pointer and finishes by opening a
 * scene container. Those containers are children of the global one, which therefore has to exist
 * before a scene is loaded. StopGame disposes the global container and then resets the scene
 * manager.
 */
#include "core/composition/GameScenes.h"

#include "core/assets/IAddressableService.h"
#include "core/assets/ISkinMaterialsService.h"
#include "core/composition/GlobalLifetimeScope.h"
#include "core/composition/HouseSceneEntryPoint.h"
#include "core/composition/HouseServicesInstaller.h"
#include "core/composition/SceneComponents.h"
#include "core/economy/MoneyController.h"
#include "core/feedback/HapticManager.h"
#include "core/loading/LoadingOrchestrator.h"
#include "core/loading/LoadingScreenView.h"
#include "farm/orders/tutorial/IFarmTutorialHudCurrencyShopGate.h"
#include "house/BuildableAreasContainer.h"
#include "house/HouseTemplates.h"
#include "house/HousesContainer.h"
#include "platform/engine/AssetService.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/EnergyController.h"
#include "progression/TrophyRoadController.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/CameraEffects.h"
#include "ui/camera/FollowCameraHandler.h"
#include "ui/camera/FreeCameraHandler.h"
#include "ui/hud/EnergyViewController.h"
#include "ui/hud/MoneyViewController.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenManager.h"

namespace hw::core {

using namespace hw::platform;

namespace {

// The box is always 600 by 80, so callers choose only the position. The returned component belongs
// to the new object under parent, which is why callers can keep its address after this function
// returns.
Text& AddLabel(const std::string& name, Transform& parent, const std::string& text, Vector2 position) {
    RectTransform& rect = UiFactory::CreateNode(name, &parent);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta({600, 80});
    Text& label = rect.gameObject().AddComponent<Text>();
    label.SetText(text);
    return label;
}

void BuildLoadingScene(Scene& scene) {
    Canvas& canvas = UiFactory::CreateCanvas("LoadingScreen");
    Transform& root = canvas.transform();
    UiFactory::Stretch(*root.gameObject().GetComponent<RectTransform>());
    LoadingScreenView& view = root.gameObject().AddComponent<LoadingScreenView>();

    RectTransform& bar = UiFactory::CreateNode("ProgressBar", &root);
    bar.SetAnchoredPosition({0, -300});
    bar.SetSizeDelta({800, 40});
    bar.gameObject().AddComponent<Image>();
    Slider& slider = bar.gameObject().AddComponent<Slider>();
    // The slider only displays progress; with interaction off, the player cannot drag it.
    slider.SetInteractable(false);
    view.loadingSlider = &slider;
    view.loadingLabel = &AddLabel("Progress", root, "", {0, -360});
    view.versionLabel = &AddLabel("Version", root, "", {0, -860});

    RectTransform& failure = UiFactory::CreateNode("Failure", &root);
    UiFactory::Stretch(failure);
    failure.gameObject().AddComponent<Image>();  // covers the bar while it is shown
    AddLabel("Message", failure, "Loading failed", {0, 100});
    RectTransform& retry = UiFactory::CreateNode("Retry", &failure);
    retry.SetSizeDelta({400, 120});
    retry.gameObject().AddComponent<Image>();
    view.retryButton = &retry.gameObject().AddComponent<Button>();
    AddLabel("Label", retry, "Retry", {0, 0});
    // Hidden only after its children exist. Message and Retry are children of this panel, so the
    // view can show or hide them together through failurePanel.
    failure.gameObject().SetActive(false);
    view.failurePanel = &failure.gameObject();

    LoadingOrchestrator& orchestrator =
        GameObject::Create("LoadingOrchestrator").AddComponent<LoadingOrchestrator>();
    // The view is set before the scope is created, so the orchestrator already has it when the
    // container takes over the component.
    orchestrator._view = &view;
    GlobalLifetimeScope::CreateSceneScope(
        scene, [&orchestrator](ContainerBuilder& builder) { builder.RegisterComponent(&orchestrator); });
}

// The camera stands 15 up and 15 back with a pitch of 45 degrees. Equal height and distance make a
// 45-degree slope, so it looks at the origin.
void BuildCameraRoot() {
    GameObject& root = GameObject::Create("CameraRoot");
    Camera& camera = GameObject::Create("SceneCamera", &root.transform()).AddComponent<Camera>();
    camera.SetTaggedMain(true);
    camera.transform().SetPosition({0, 15, -15});
    camera.transform().SetRotation(Quaternion::Euler(45, 0, 0));
    auto& freeCamera = root.AddComponent<ui::FreeCameraHandler>();
    auto& follow = root.AddComponent<ui::FollowCameraHandler>();
    auto& effects = root.AddComponent<ui::CameraEffects>();
    auto& controller = root.AddComponent<ui::CameraController>();
    // The free and follow handlers point at each other, so both must exist before either is wired.
    // All four components share one object and therefore one lifetime.
    freeCamera.SetFollowCameraHandler(&follow);
    follow.SetFreeCameraHandler(&freeCamera);
    controller.SetSceneCamera(&camera);
    controller.SetFreeCameraHandler(&freeCamera);
    controller.SetFollowCameraHandler(&follow);
    controller.SetCameraEffects(&effects);
}

// The camera root comes first because the scope's configuration registers the CameraController out
// of this scene.
void BuildGameScene(Scene& scene) {
    BuildCameraRoot();
    GlobalLifetimeScope::CreateSceneScope(scene, [&scene](ContainerBuilder& builder) {
        RegisterSceneComponent<ui::CameraController>(builder, scene, "CameraController");
        // Registered in the scene's scope rather than the global one, so these two end with the
        // scene although the HUD itself is persistent.
        builder.Register<ui::EnergyViewController>(Lifetime::Singleton);
        builder.Register<ui::MoneyViewController>(Lifetime::Singleton);
        InstallHouseSceneServices(builder, scene);
        builder.RegisterEntryPoint<HouseSceneEntryPoint>();
    });
}

}  // namespace

void RegisterGameScenes() {
    SceneManager::RegisterScene(0, "Loading", BuildLoadingScene);
    SceneManager::RegisterScene(1, "Game", BuildGameScene);
}

// Returns false without loading a scene when the global scope is already alive or its container
// cannot be built. The scenes and templates are registered before that check.
bool StartGame() {
    RegisterGameScenes();
    house::RegisterHouseTemplates(TemplateRegistry::Global(), AssetService::Default());
    if (!GlobalLifetimeScope::Build()) return false;
    SceneManager::LoadScene(0);
    return true;
}

void StopGame() {
    // The services let go of their objects first; then the scenes and the persistent objects go.
    GlobalLifetimeScope::Dispose();
    SceneManager::Reset();
}

}  // namespace hw::core

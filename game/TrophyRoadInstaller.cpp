#include "game/TrophyRoadInstaller.h"

#include "core/progression/ITrophyRoadPopupOpener.h"
#include "platform/runtime/ContainerBuilder.h"
#include "platform/runtime/IObjectResolver.h"
#include "progression/ITrophyRoadHudPort.h"
#include "progression/TrophyRoadController.h"
#include "progression/trophy_road/TrophyRoadButtonHudAdapter.h"
#include "progression/trophy_road/TrophyRoadButtonViewController.h"
#include "progression/trophy_road/TrophyRoadPopupOpener.h"
#include "ui/popups/IPopupService.h"
#include "ui/screens/ScreenManager.h"

namespace hw::game {

namespace TrophyRoadInstaller {

void InstallGlobal(platform::ContainerBuilder& builder) {
    builder.Register<progression::TrophyRoadButtonHudAdapter>(platform::Lifetime::Singleton)
        .As<progression::ITrophyRoadHudPort>();
}

void InstallScene(platform::ContainerBuilder& builder) {
    builder.Register<progression::TrophyRoadButtonViewController>(platform::Lifetime::Singleton);
    // Made with the scene, so the screens of the whole game (the clothes popup) find it for a locked item.
    builder.Register<progression::TrophyRoadPopupOpener>(platform::Lifetime::Singleton)
        .As<core::ITrophyRoadPopupOpener>();
    builder.RegisterBuildCallback(
        [](platform::IObjectResolver& resolver) { resolver.Resolve<core::ITrophyRoadPopupOpener>(); });
    // The button listens, then the trophy road shows its progress and badge on it.
    builder.RegisterBuildCallback([](platform::IObjectResolver& resolver) {
        resolver.Resolve<progression::TrophyRoadButtonViewController>()->Initialize();
        if (auto road = resolver.TryResolve<progression::TrophyRoadController>())
            road->PostGoalsInitialized();
    });
}

}  // namespace TrophyRoadInstaller

}  // namespace hw::game

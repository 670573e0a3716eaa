#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ease.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/CancellationToken.h"
#include "platform/runtime/Inject.h"

namespace hw::platform {
class Animator;
class GameObject;
class Transform;
}  // namespace hw::platform
namespace hw::ui {
class CameraController;
class IGameScreenViewGateway;
class ViewsHudActivityService;
}  // namespace hw::ui

namespace hw::farm {

class FarmPeopleRegistry;
class GameScreenHudOrchestrator;

// The intro's viewpoints and timings, on the cutscene object of the farm scene.
class FarmIntroCutsceneConfig : public platform::Component {
  public:
    platform::Transform* camera2PointA = nullptr;  // required
    platform::Transform* camera2PointB = nullptr;  // required
    float camera2FadeInDuration = 0.3f;
    float camera2FadeOutDuration = 0.3f;
    float camera2Duration = 2;
    platform::Ease camera2Ease = platform::Ease::Linear;
    platform::Animator* truckAnimator = nullptr;  // optional: triggered "Return"
};

// The cutscene object the farm scope hands the controller.
struct FarmIntroCutsceneObject {
    platform::GameObject* object = nullptr;
};

class IFarmIntroCutsceneController {
  public:
    virtual ~IFarmIntroCutsceneController() = default;
    // Plays the intro and calls back once at its end, or at once when it cannot play.
    virtual void Play(std::function<void()> onComplete) = 0;
};

// The first visit's camera sequence: black, a jump to the first viewpoint, the truck's trigger, a glide
// to the second while the picture comes back; the HUD and the household member are hidden meanwhile. A
// camera move or fade that never calls back (no camera, no fade material) is waited for no longer than
// its own time and a second, so the farm always gets its HUD back and its set-up.
class FarmIntroCutsceneController final : public IFarmIntroCutsceneController {
  public:
    static constexpr const char* kTruckTrigger = "Return";

    using Inject =
        platform::Deps<FarmIntroCutsceneObject, ui::CameraController, FarmPeopleRegistry,
                       GameScreenHudOrchestrator, ui::IGameScreenViewGateway, ui::ViewsHudActivityService>;
    FarmIntroCutsceneController(std::shared_ptr<FarmIntroCutsceneObject> cutscene,
                                std::shared_ptr<ui::CameraController> camera,
                                std::shared_ptr<FarmPeopleRegistry> people,
                                std::shared_ptr<GameScreenHudOrchestrator> hud,
                                std::shared_ptr<ui::IGameScreenViewGateway> gameScreen,
                                std::shared_ptr<ui::ViewsHudActivityService> hudActivity);
    ~FarmIntroCutsceneController() override;

    void Play(std::function<void()> onComplete) override;

  private:
    platform::GameObject* cutscene_;
    std::shared_ptr<ui::CameraController> camera_;
    std::shared_ptr<FarmPeopleRegistry> people_;
    std::shared_ptr<GameScreenHudOrchestrator> hud_;
    std::shared_ptr<ui::IGameScreenViewGateway> gameScreen_;
    std::shared_ptr<ui::ViewsHudActivityService> hudActivity_;
    platform::CancellationTokenSource cancellation_;
    std::shared_ptr<bool> running_ = std::make_shared<bool>(false);
};

}  // namespace hw::farm

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "people/person/PersonAnimationType.h"
#include "platform/engine/WeakRef.h"

namespace hw::people {
class Person;
}

namespace hw::farm {

class FarmPlotsService;
class ICharacterWorkPoint;
class IFarmIdlePointsProvider;

// What a loop of the household member shares with the walks and animations it waits for, which may end
// after the loop's owner is gone.
struct FarmLoopState {
    bool actionCompleted = false;
    bool running = false;
    bool stopped = false;
    bool alive = true;
};

// The household member working at growing plots: walk to a work point of one of them, play a farm-work
// animation, again, until nothing grows (then onNoWorkAvailable) or the loop is stopped.
class FarmWorkController {
  public:
    static constexpr float kFade = 0.25f;

    FarmWorkController(people::Person& person, std::shared_ptr<FarmPlotsService> plots,
                       const std::vector<people::PersonAnimationType>& workAnimationTypes);
    ~FarmWorkController();
    FarmWorkController(const FarmWorkController&) = delete;
    FarmWorkController& operator=(const FarmWorkController&) = delete;

    void RunWorkLoop(std::function<void()> onNoWorkAvailable);
    void Stop();
    void Resume() { state_->stopped = false; }
    bool IsRunning() const { return state_->running; }
    const std::vector<people::PersonAnimationType>& WorkAnimationTypes() const { return workAnimationTypes_; }

  private:
    platform::WeakRef<people::Person> person_;
    std::shared_ptr<FarmPlotsService> plots_;
    std::vector<people::PersonAnimationType> workAnimationTypes_;
    std::shared_ptr<FarmLoopState> state_ = std::make_shared<FarmLoopState>();
    std::shared_ptr<ICharacterWorkPoint*> currentWorkPoint_ = std::make_shared<ICharacterWorkPoint*>(nullptr);
};

// The household member strolling between the idle points and playing each point's animation, until stopped.
class FarmIdleController {
  public:
    FarmIdleController(people::Person& person, std::shared_ptr<IFarmIdlePointsProvider> idlePoints);
    ~FarmIdleController();
    FarmIdleController(const FarmIdleController&) = delete;
    FarmIdleController& operator=(const FarmIdleController&) = delete;

    void RunIdleLoop();
    void Stop();
    void Resume() { state_->stopped = false; }
    bool IsRunning() const { return state_->running; }

  private:
    platform::WeakRef<people::Person> person_;
    std::shared_ptr<IFarmIdlePointsProvider> idlePoints_;
    std::shared_ptr<FarmLoopState> state_ = std::make_shared<FarmLoopState>();
};

}  // namespace hw::farm

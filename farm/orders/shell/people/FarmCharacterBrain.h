#pragma once

#include <memory>
#include <vector>

#include "people/person/PersonAnimationType.h"
#include "platform/engine/Component.h"
#include "platform/runtime/Disposable.h"

namespace hw::people {
class Person;
}

namespace hw::farm {

class FarmIdleController;
class FarmPlotsService;
class FarmWorkController;
class IFarmIdlePointsProvider;

// The household member's choice between working at growing plots and strolling between idle points; a
// plot that starts or stops growing makes it choose again. Stopped by a tap-to-walk and by the intro.
class FarmCharacterBrain : public platform::Component {
  public:
    people::Person* person = nullptr;
    std::vector<people::PersonAnimationType> workAnimationTypes;  // empty: the five farm-work animations

    FarmCharacterBrain();
    ~FarmCharacterBrain() override;

    void Construct(std::shared_ptr<IFarmIdlePointsProvider> idlePoints,
                   std::shared_ptr<FarmPlotsService> plots);
    void Stop();
    void Resume();
    bool IsStopped() const { return stopped_; }
    bool IsWorking() const;
    bool IsIdling() const;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void StartFarmAI();
    void OnNoWorkAvailable();

    std::shared_ptr<IFarmIdlePointsProvider> idlePointsProvider_;
    std::shared_ptr<FarmPlotsService> plotsService_;
    std::unique_ptr<FarmIdleController> idleController_;
    std::unique_ptr<FarmWorkController> workController_;
    platform::CompositeDisposable growingBedsSubscription_;
    bool stopped_ = false;
};

}  // namespace hw::farm

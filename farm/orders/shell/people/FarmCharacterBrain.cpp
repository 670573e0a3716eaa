/*
 * Alternates a farm character between work and idling. StartFarmAI ends the idling and runs the
 * work loop, whose no-work callback starts the idle loop; a change in the growing beds sends the
 * character back to look for work. The stopped_ flag gates all of these paths until Resume.
 */
#include "farm/orders/shell/people/FarmCharacterBrain.h"

#include "farm/fields/plots/FarmPlotsService.h"
#include "farm/orders/shell/people/FarmIdlePoints.h"
#include "farm/orders/shell/people/FarmWorkControllers.h"
#include "people/person/Person.h"
#include "platform/engine/GameObject.h"

namespace hw::farm {

FarmCharacterBrain::FarmCharacterBrain() = default;

FarmCharacterBrain::~FarmCharacterBrain() {
    growingBedsSubscription_.Dispose();
}

void FarmCharacterBrain::Construct(std::shared_ptr<IFarmIdlePointsProvider> idlePoints,
                                   std::shared_ptr<FarmPlotsService> plots) {
    idlePointsProvider_ = std::move(idlePoints);
    plotsService_ = std::move(plots);
}

// Construct has to come first, as both controllers take their services here. Without a Person
// neither is created, and the later calls do nothing.
void FarmCharacterBrain::Start() {
    if (!person) person = GetComponent<people::Person>();
    if (!person) return;
    idleController_ = std::make_unique<FarmIdleController>(*person, idlePointsProvider_);
    workController_ = std::make_unique<FarmWorkController>(*person, plotsService_, workAnimationTypes);
    if (plotsService_)
        plotsService_->OnGrowingBedsChanged()
            .Subscribe([this](platform::Unit) {
                if (!stopped_) StartFarmAI();
            })
            .AddTo(growingBedsSubscription_);
    StartFarmAI();
}

void FarmCharacterBrain::OnDestroy() {
    growingBedsSubscription_.Dispose();
    Stop();
}

void FarmCharacterBrain::StartFarmAI() {
    if (stopped_ || !idleController_ || !workController_) return;
    idleController_->Stop();
    workController_->RunWorkLoop([this] { OnNoWorkAvailable(); });
}

void FarmCharacterBrain::OnNoWorkAvailable() {
    if (stopped_ || !idleController_) return;
    // StartFarmAI stopped the idle controller, so it is resumed before its loop is run again.
    idleController_->Resume();
    idleController_->RunIdleLoop();
}

void FarmCharacterBrain::Stop() {
    // Set before the controllers are stopped, so that a no-work callback arriving meanwhile cannot
    // start idling.
    stopped_ = true;
    if (idleController_) idleController_->Stop();
    if (workController_) workController_->Stop();
}

void FarmCharacterBrain::Resume() {
    stopped_ = false;
    // Only the work controller is resumed here; the idle one waits until no work is found. Before
    // Start there are no controllers, and clearing the flag is all that happens.
    if (workController_) workController_->Resume();
    StartFarmAI();
}

bool FarmCharacterBrain::IsWorking() const {
    return workController_ && workController_->IsRunning();
}

bool FarmCharacterBrain::IsIdling() const {
    return idleController_ && idleController_->IsRunning();
}

}  // namespace hw::farm

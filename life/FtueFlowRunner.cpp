#include "life/FtueFlowRunner.h"

#include <utility>

#include "core/house/HouseIndexContainer.h"
#include "life/hudflow/IFtueStep.h"
#include "progression/TrophyRoadController.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"

namespace hw::life {

using hw::platform::Preferences;

namespace {

// The trophy-road feature that ends the sequence early.
constexpr auto kWorkCareer = static_cast<core::TrophyRoadUnlockFeatureType>(17);

}  // namespace

FtueFlowRunner::FtueFlowRunner(Steps steps, std::shared_ptr<ui::ScreenManager> screenManager,
                               std::shared_ptr<progression::TrophyRoadController> trophyRoad)
    : steps_(std::move(steps)), screenManager_(std::move(screenManager)), trophyRoad_(std::move(trophyRoad)) {
    std::erase(steps_, nullptr);
}

FtueFlowRunner::~FtueFlowRunner() {
    *alive_ = false;
}

bool FtueFlowRunner::IsCompleted() const {
    if (core::HouseIndexContainer::Instance().HouseIndex() != 0) return true;
    if (SavedIndex() >= static_cast<int>(steps_.size())) return true;
    return trophyRoad_ && trophyRoad_->IsFeatureUnlocked(kWorkCareer);
}

void FtueFlowRunner::Run(std::function<void()> callback) {
    const int index = SavedIndex();
    if (index >= static_cast<int>(steps_.size())) {
        if (callback) callback();
        return;
    }
    callback_ = std::move(callback);
    // A sequence resumed past the event button needs the HUD the earlier steps had shown.
    const int goButton = FirstGoButtonIndex();
    if (goButton >= 0 && goButton < index && screenManager_) {
        ui::BaseScreen* current = screenManager_->CurrentScreen();
        if (!current || current != screenManager_->GetScreen<ui::GameScreen>())
            screenManager_->ShowScreen<ui::GameScreen>();
    }
    ActivateStep(index < 0 ? 0 : index);
}

void FtueFlowRunner::ActivateStep(int index) {
    if (index >= static_cast<int>(steps_.size())) {
        if (auto callback = std::exchange(callback_, nullptr)) callback();
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    auto done = std::make_shared<bool>(false);
    ++activating_;
    steps_[static_cast<std::size_t>(index)]->Activate([this, alive, done, index] {
        auto token = alive.lock();
        // A step that reports twice must not skip the next one.
        if (!token || !*token || *done) return;
        *done = true;
        Preferences& prefs = Preferences::Current();
        prefs.SetInt(kStepKey, index + 1);
        // Steps that end as they start (no frame passes) are written together, in one transaction, once
        // the run reaches a step that waits; a step that ends later is written at once.
        if (activating_ > 0)
            stepUnsaved_ = true;
        else
            prefs.Save();
        ActivateStep(index + 1);
    });
    // A step may have ended the scene, and the runner with it.
    if (auto token = alive.lock(); !token || !*token) return;
    if (--activating_ == 0 && std::exchange(stepUnsaved_, false)) Preferences::Current().Save();
}

int FtueFlowRunner::FirstGoButtonIndex() const {
    for (std::size_t i = 0; i < steps_.size(); ++i)
        if (steps_[i] && steps_[i]->IsGoButtonStep()) return static_cast<int>(i);
    return -1;
}

}  // namespace hw::life

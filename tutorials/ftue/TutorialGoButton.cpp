#include "tutorials/ftue/TutorialGoButton.h"

#include <utility>

#include "core/events/IGraphActivity.h"
#include "progression/EnergyController.h"

namespace hw::tutorials {

TutorialGoButton::TutorialGoButton(std::shared_ptr<progression::EnergyController> energy,
                                   std::shared_ptr<core::IGraphActivity> graphs)
    : energy_(std::move(energy)), graphs_(std::move(graphs)) {}

TutorialGoButton::~TutorialGoButton() {
    // Left before the free event ended: the energy is paid again from the next press on.
    EndFreeStory();
}

void TutorialGoButton::Activate(std::function<void()> callback) {
    EndFreeStory();
    if (energy_ && graphs_) {
        energy_->ToggleFreeStory(true);
        freeStory_ = true;
        eventPlaying_ = false;
        // The watch replays the current flag: an event already under way is the one that ends it.
        eventWatch_ = graphs_->IsGraphActive().Subscribe([this](const bool& active) {
            if (active) {
                eventPlaying_ = true;
            } else if (eventPlaying_) {
                EndFreeStory();
            }
        });
    }
    if (callback) callback();
}

void TutorialGoButton::EndFreeStory() {
    eventWatch_.Dispose();
    if (!std::exchange(freeStory_, false)) return;
    eventPlaying_ = false;
    if (energy_) energy_->ToggleFreeStory(false);
}

}  // namespace hw::tutorials

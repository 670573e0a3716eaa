/*
 * Shows what one event costs in energy and, once at start, picks the authored look: legacy objects
 * with the energy feature off, default ones with it on. With the feature on, two subscriptions
 * held in disposables_ keep the free mode and the enough or not-enough look current until the view
 * is destroyed.
 */
#include "hud/StartEventButtonEnergyView.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "progression/EnergyController.h"

namespace hw::hud {

void StartEventButtonEnergyView::ToggleFree(bool free) {
    if (energyVisuals) energyVisuals->SetActive(!free);
}

void StartEventButtonEnergyView::Start() {
    if (!energyController_) return;
    // Read once: the labels and the comparison below keep this cost.
    const std::int32_t cost = energyController_->EnergyPerStory();
    for (platform::Text* label : {energyCounterLabel1, energyCounterLabel2})
        if (label) label->SetText(std::to_string(cost));

    const bool enabled = energyController_->IsFeatureEnabled();
    // The looks first: the free mode then hides the cost over them.
    for (platform::GameObject* go : legacyVisuals)
        if (go) go->SetActive(!enabled);
    for (platform::GameObject* go : defaultVisuals)
        if (go) go->SetActive(enabled);
    if (enabled) {
        ToggleFree(energyController_->IsFree().Value());
        energyController_->Energy()
            .Subscribe([this, cost](std::int32_t energy) {
                // Exactly the cost is enough: at cost 10, energy 10 passes and 9 doesn't.
                const bool enough = energy >= cost;
                if (availableGo) availableGo->SetActive(enough);
                if (unavailableGo) unavailableGo->SetActive(!enough);
            })
            .AddTo(disposables_);
        energyController_->IsFree().Subscribe([this](bool free) { ToggleFree(free); }).AddTo(disposables_);
    }
}

}  // namespace hw::hud

#pragma once

#include "life/hudflow/IHouseEntryStep.h"

namespace hw::life {

// Greets a returning player with the welcome-back reward. Until the reward's tiers exist no tier is ever
// found for a visit, so the step never runs.
class WelcomeBackHouseEntryStep final : public IHouseEntryStep {
  public:
    bool CanRun() const override { return false; }
    void Run(std::function<void()> onComplete) override {
        if (onComplete) onComplete();
    }
};

}  // namespace hw::life

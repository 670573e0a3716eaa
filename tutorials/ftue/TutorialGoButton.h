#pragma once

#include <functional>
#include <memory>

#include "life/hudflow/IFtueStep.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Subscription.h"

namespace hw::core {
class IGraphActivity;
}
namespace hw::progression {
class EnergyController;
}

namespace hw::tutorials {

// The step that first sends the player to the event button. That first event costs no energy: the
// free-story mode is on from the step's start until the first event played since then has ended (or
// until the step goes away with the scene). The guidance of the steps after it is not built yet, so it
// hands the sequence on at once; its free event lasts all the same.
class TutorialGoButton final : public life::IFtueStep {
  public:
    using Inject = platform::Deps<progression::EnergyController, core::IGraphActivity>;
    explicit TutorialGoButton(std::shared_ptr<progression::EnergyController> energy = nullptr,
                              std::shared_ptr<core::IGraphActivity> graphs = nullptr);
    ~TutorialGoButton() override;
    TutorialGoButton(const TutorialGoButton&) = delete;
    TutorialGoButton& operator=(const TutorialGoButton&) = delete;

    void Activate(std::function<void()> callback) override;
    bool IsGoButtonStep() const override { return true; }

    // Whether the step's free event is still to end.
    bool IsFreeStoryOn() const { return freeStory_; }

  private:
    void EndFreeStory();

    std::shared_ptr<progression::EnergyController> energy_;
    std::shared_ptr<core::IGraphActivity> graphs_;
    platform::Subscription eventWatch_;
    bool freeStory_ = false;
    bool eventPlaying_ = false;
};

}  // namespace hw::tutorials

#pragma once

#include <functional>
#include <memory>

#include "platform/runtime/Inject.h"
#include "platform/runtime/Subscription.h"
#include "tutorials/ftue/FtueGuidedStep.h"

namespace hw::core {
class IGraphActivity;
}
namespace hw::progression {
class EnergyController;
}

namespace hw::tutorials {

// The step that first sends the player to the event button: the hand points at it until it is pressed.
// That first event costs no energy: the free-story mode is on from the step's start until the first event
// played since then has ended (or until the step goes away with the scene), so it outlasts the step.
class TutorialGoButton final : public FtueGuidedStep {
  public:
    using Inject =
        platform::Deps<progression::EnergyController, core::IGraphActivity, platform::IObjectResolver>;
    explicit TutorialGoButton(std::shared_ptr<progression::EnergyController> energy = nullptr,
                              std::shared_ptr<core::IGraphActivity> graphs = nullptr,
                              std::shared_ptr<platform::IObjectResolver> scene = nullptr);
    ~TutorialGoButton() override;
    TutorialGoButton(const TutorialGoButton&) = delete;
    TutorialGoButton& operator=(const TutorialGoButton&) = delete;

    bool IsGoButtonStep() const override { return true; }

    // Whether the step's free event is still to end.
    bool IsFreeStoryOn() const { return freeStory_; }

  protected:
    void Play() override;

  private:
    void EndFreeStory();

    std::shared_ptr<progression::EnergyController> energy_;
    std::shared_ptr<core::IGraphActivity> graphs_;
    platform::Subscription eventWatch_;
    bool freeStory_ = false;
    bool eventPlaying_ = false;
};

}  // namespace hw::tutorials

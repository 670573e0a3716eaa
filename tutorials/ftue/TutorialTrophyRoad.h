#pragma once

#include <memory>

#include "platform/runtime/Inject.h"
#include "platform/runtime/Task.h"
#include "tutorials/ftue/FtueGuidedStep.h"

namespace hw::ui {
class ScenePopups;
}

namespace hw::tutorials {

// The hand points at the trophy-road button until it is pressed; the road that opens then shows the first
// house's milestone (its list glides there and the milestone's card pulses) before the step ends.
class TutorialTrophyRoad final : public FtueGuidedStep {
  public:
    // The popup's opening and its showcase are waited for at most this long each.
    static constexpr double kShowcaseSeconds = 10.0;

    using Inject = platform::Deps<platform::IObjectResolver>;
    explicit TutorialTrophyRoad(std::shared_ptr<platform::IObjectResolver> scene = nullptr);
    ~TutorialTrophyRoad() override;
    TutorialTrophyRoad(const TutorialTrophyRoad&) = delete;
    TutorialTrophyRoad& operator=(const TutorialTrophyRoad&) = delete;

  protected:
    void Play() override;

  private:
    platform::Task<> ShowMilestone();

    bool showcaseDone_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::tutorials

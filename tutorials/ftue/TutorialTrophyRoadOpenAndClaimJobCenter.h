#pragma once

#include <memory>
#include <string>

#include "platform/runtime/Inject.h"
#include "tutorials/ftue/FtueGuidedStep.h"

namespace hw::progression {
class TrophyRoadController;
}

namespace hw::tutorials {

// The hand points at the trophy-road button; in the road the focus window lies over the claim of the
// job center's card (the point whose free reward opens the work career) and then over the close button.
// A job center not yet reached, or already claimed, leaves only the close.
class TutorialTrophyRoadOpenAndClaimJobCenter final : public FtueGuidedStep {
  public:
    using Inject = platform::Deps<platform::IObjectResolver>;
    explicit TutorialTrophyRoadOpenAndClaimJobCenter(
        std::shared_ptr<platform::IObjectResolver> scene = nullptr);

    // The claim button of the free card of the point, in the open road.
    static std::string FreeCardButton(int pointIndex);
    // The point whose free reward opens the work career; -1 for none.
    static int JobCenterIndex(const progression::TrophyRoadController& road);

  protected:
    void Play() override;

  private:
    void ClaimOrClose();
    void Close();
};

}  // namespace hw::tutorials

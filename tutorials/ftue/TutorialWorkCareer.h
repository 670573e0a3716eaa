#pragma once

#include <memory>

#include "platform/runtime/Inject.h"
#include "tutorials/ftue/FtueGuidedStep.h"

namespace hw::work {
class WorkPopupController;
}

namespace hw::tutorials {

// The last step: the focus window over the work button; once the work popup is open the work-career
// explanation (TutorialWorkPopup) opens over it and the step ends when it is closed. The change-person
// hint of the work popup is let through first when the house has more than one person, held back while
// the step leads to the work button, and allowed again at the end.
class TutorialWorkCareer final : public FtueGuidedStep {
  public:
    static constexpr double kPopupSeconds = 10.0;
    // The explanation is read at leisure, but not waited for for ever.
    static constexpr double kReadSeconds = 600.0;

    using Inject = platform::Deps<platform::IObjectResolver>;
    explicit TutorialWorkCareer(std::shared_ptr<platform::IObjectResolver> scene = nullptr);

  protected:
    void Play() override;

  private:
    void Explain();
    void Finish();
};

}  // namespace hw::tutorials

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "life/hudflow/INewCharacterTutorialStep.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/ReactiveProperty.h"
#include "tutorials/feature/FeatureTutorial.h"
#include "tutorials/feature/HandHint.h"

namespace hw::tutorials {

// The id of the person who joined the household last (the one the tour introduces); 0 before anyone did.
class NewCharacterTour {
  public:
    static int& JoinedPersonId() {
        static int id = 0;
        return id;
    }
};

// The places the tour's hint steps point at, in the order of the tour.
struct NewCharacterHint {
    const char* name;
    const char* target;
};
inline constexpr NewCharacterHint kNewCharacterHints[] = {
    {"NewCharacterTutorialHighlightPersonDataButtonViewStep", "GameScreen/PersonButton"},
    {"NewCharacterTutorialHighlightFamilyMembersSectionStep",
     "Popups/SelectPersonPopup/Body/Members/Rows/Member"},
    {"NewCharacterTutorialHighlightCharacterInfoSectionStep", "Popups/SelectPersonPopup/Close"},
};

// A step of the tour that points at one place of the HUD, the family popup or the person menu.
template <int Index>
class NewCharacterHintStep final : public life::INewCharacterTutorialStep {
  public:
    void Activate(std::function<void()> callback) override {
        hint_.Show(kNewCharacterHints[Index].name, kNewCharacterHints[Index].target, std::move(callback));
    }

  private:
    HandHint hint_;
};

using NewCharacterTutorialHighlightPersonDataButtonViewStep = NewCharacterHintStep<0>;
using NewCharacterTutorialHighlightFamilyMembersSectionStep = NewCharacterHintStep<1>;
using NewCharacterTutorialHighlightCharacterInfoSectionStep = NewCharacterHintStep<2>;

// Opens the person-to-person menu on the person who joined, as a tap on them would.
class NewCharacterTutorialLiveBalanceTapOnOtherCharacterStep final : public life::INewCharacterTutorialStep {
  public:
    void Activate(std::function<void()> callback) override;
};

// Points at the select-person button of the open person-to-person menu.
class NewCharacterTutorialSelectOtherCharacterStep final : public life::INewCharacterTutorialStep {
  public:
    void Activate(std::function<void()> callback) override;

  private:
    HandHint hint_;
};

// The tour a person who joins the household gets, once: the family button, the family popup, and the
// person-to-person menu on the newcomer. Kept under "Tutorial_NewPerson_Done" once shown.
class TutorialNewPerson final : public life::IHouseFlowTutorial {
  public:
    using Steps = std::vector<std::shared_ptr<life::INewCharacterTutorialStep>>;
    using Inject = platform::Deps<Steps>;
    explicit TutorialNewPerson(Steps steps);
    ~TutorialNewPerson() override;
    TutorialNewPerson(const TutorialNewPerson&) = delete;
    TutorialNewPerson& operator=(const TutorialNewPerson&) = delete;

    static constexpr const char* kName = "NewPerson";

    platform::ReactiveProperty<bool>& IsReady() override { return isReady_; }
    void SetupCheckReadiness() override;
    void Run(std::function<void()> callback) override;

  private:
    void RunStep(std::size_t index);

    Steps steps_;
    platform::ReactiveProperty<bool> isReady_{false};
    std::function<void()> callback_;
    std::uint64_t addListener_ = 0;
    bool listening_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::tutorials

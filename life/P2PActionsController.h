#pragma once

#include <optional>

#include "core/house/IP2PActionsController.h"

namespace hw::people {
class Person;
}

namespace hw::life {

// Person-to-person actions. Until they exist there is nothing running to cancel, nobody takes part in one,
// and a tap on a person only records what was asked.
class P2PActionsController : public core::IP2PActionsController {
  public:
    struct ActivationTouch {
        people::Person* person = nullptr;
        bool isBusyPerson = false;
    };

    // Cancels every running person-to-person action.
    void DisposePeopleActions() override {}

    // A tap on a person; busy when the selected or the tapped person cannot take part now.
    virtual void HandleActivationTouch(people::Person* clickedPerson, bool isBusyPerson) {
        lastActivationTouch_ = ActivationTouch{clickedPerson, isBusyPerson};
    }
    virtual bool IsPersonInPlayerP2PAction(const people::Person* /*person*/) const { return false; }

    // The last tap handed over, for the menu that will answer it.
    const std::optional<ActivationTouch>& LastActivationTouch() const { return lastActivationTouch_; }

  private:
    std::optional<ActivationTouch> lastActivationTouch_;
};

}  // namespace hw::life

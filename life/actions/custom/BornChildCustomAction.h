#pragma once

#include "life/actions/custom/MarriedCustomAction.h"
#include "platform/engine/WeakRef.h"

namespace hw::life {

// The birth: the couple's scene, with the child (the third person) put at its point and kept out of
// sight until the scene's time is over.
class BornChildCustomAction : public MarriedCustomAction {
  public:
    // Authored.
    people::PersonAnimationType childAnimationType = people::PersonAnimationType::Idle;
    platform::Transform* childPoint = nullptr;

  protected:
    void Stage(const std::vector<people::Person*>& people) override;
    void Unstage() override;

  private:
    platform::WeakRef<people::Person> child_;
};

}  // namespace hw::life

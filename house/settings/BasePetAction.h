#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace hw::house {

class IPetActionUser;

// One pet spot of the house: where a pet goes and what it does there. A spot serves one pet at a time.
class BasePetAction : public platform::Component {
  public:
    platform::Transform* actionPoint = nullptr;
    bool IsActionActive = false;

    platform::Transform* ActionPoint() const { return actionPoint; }

    // Takes the spot for the pet and sends it to the point; on arrival the spot's Activate runs.
    void StartAction(IPetActionUser& pet, std::function<void()> callback);
    // The pet is done here: its callback first (it picks its next spot while this one is still taken),
    // then the spot is free.
    void Complete();
    // Frees the spot without calling back.
    virtual void Dispose();

    // What the pet does once it arrived; a bare spot keeps it until something else moves it.
    virtual void Activate() {}

  protected:
    void OnDestroy() override { Dispose(); }

  private:
    IPetActionUser* pet_ = nullptr;
    std::function<void()> callback_;
};

}  // namespace hw::house

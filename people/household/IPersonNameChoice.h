#pragma once

#include <functional>
#include <string>

#include "people/types/GenderType.h"

namespace hw::people {

// Asks the player for a person's name, a random one of the gender offered first; onClosed gets the name
// chosen once the question has closed. The HUD answers it; absent without a HUD.
class IPersonNameChoice {
  public:
    virtual ~IPersonNameChoice() = default;

    virtual void AskName(GenderType genderType, std::function<void(const std::string& name)> onClosed) = 0;

    static IPersonNameChoice* Instance() { return instance_; }

  protected:
    static void Publish(IPersonNameChoice* choice) { instance_ = choice; }
    static void Withdraw(IPersonNameChoice* choice) {
        if (instance_ == choice) instance_ = nullptr;
    }

  private:
    static inline IPersonNameChoice* instance_ = nullptr;
};

}  // namespace hw::people

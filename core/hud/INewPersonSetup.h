#pragma once

#include <functional>
#include <string>

namespace hw::core {

// The set-up of a person a scripted event creates: gender, skin and name, chosen by the player. The HUD
// implements it; the event waits for onClosed, which hands over the name to store.
class INewPersonSetup {
  public:
    virtual ~INewPersonSetup() = default;

    // A set-up still open when another starts is finished first, with the name it holds.
    virtual void Open(int personId, std::function<void(const std::string& name)> onClosed) = 0;

    static INewPersonSetup* Instance() { return instance_; }

  protected:
    static void Publish(INewPersonSetup* setup) { instance_ = setup; }
    static void Withdraw(INewPersonSetup* setup) {
        if (instance_ == setup) instance_ = nullptr;
    }

  private:
    static inline INewPersonSetup* instance_ = nullptr;
};

}  // namespace hw::core

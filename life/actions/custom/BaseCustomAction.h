#pragma once

#include <functional>
#include <vector>

#include "core/model/CustomActionType.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace hw::people {
class Person;
}

namespace hw::life {

// A short staged scene of the house: it takes the people who play it off what they were doing, and lets
// them go back to it when it ends. Visual only: it saves nothing.
class BaseCustomAction : public platform::Component {
  public:
    using Callback = std::function<void()>;

    // Authored.
    core::CustomActionType customActionType = core::CustomActionType::None;

    // Starts the scene; each kind calls this first.
    virtual void Initialize(std::vector<people::Person*> people, Callback callback);
    // Ends it: the people resume in list order, then the callback runs.
    void Complete();

  protected:
    // The people still alive, in list order (an entry for each, nullptr when gone).
    std::vector<people::Person*> People() const;

  private:
    std::vector<platform::WeakRef<people::Person>> people_;
    Callback callback_;
};

}  // namespace hw::life

#pragma once

namespace hw::people {
class Person;
}
namespace hw::house {
class InteractiveObject;
}

namespace hw::life {

// The player's action menu on a piece of furniture. Until it exists the menu never opens and nobody
// carries out an action the player ordered.
class PersonInteractiveActionsController {
  public:
    PersonInteractiveActionsController() { instance_ = this; }
    ~PersonInteractiveActionsController() {
        if (instance_ == this) instance_ = nullptr;
    }
    PersonInteractiveActionsController(const PersonInteractiveActionsController&) = delete;
    PersonInteractiveActionsController& operator=(const PersonInteractiveActionsController&) = delete;

    // Absent until the menu is built.
    static PersonInteractiveActionsController* Instance() { return instance_; }

    // The menu is open.
    bool IsActive() const { return false; }
    bool IsInteractivePerson(const people::Person* /*person*/) const { return false; }
    // Opens the menu for the object.
    void Activate(house::InteractiveObject* /*interactiveObject*/) {}

  private:
    static inline PersonInteractiveActionsController* instance_ = nullptr;
};

}  // namespace hw::life

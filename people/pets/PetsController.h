#pragma once

#include "core/IdleController.h"

#include <algorithm>
#include <vector>

#include "core/model/PetType.h"

namespace hw::people {

// The household's pets. Set up with the other global controllers. Pets are not spawned in the house yet:
// until they are, a pet an event gives is kept in memory for the rest of the session only.
class PetsController : public core::IdleController {
  public:
    PetsController() { s_instance = this; }
    ~PetsController() {
        if (s_instance == this) s_instance = nullptr;
    }
    PetsController(const PetsController&) = delete;
    PetsController& operator=(const PetsController&) = delete;

    // Absent in tests that build no global container.
    static PetsController* Instance() { return s_instance; }

    void AddPet(core::PetType petType) {
        if (petType != core::PetType::None && !TryGetPet(petType)) petTypes_.push_back(petType);
    }
    bool TryGetPet(core::PetType petType) const {
        return std::find(petTypes_.begin(), petTypes_.end(), petType) != petTypes_.end();
    }
    // Called when an event ends; there is no pet record to write yet.
    void Save() {}

  private:
    static inline PetsController* s_instance = nullptr;
    std::vector<core::PetType> petTypes_;
};

}  // namespace hw::people

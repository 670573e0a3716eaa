#pragma once

#include <memory>

#include "people/person/BasePersonController.h"

namespace hw::people {

class PersonDataContainer;
struct PersonAgeInfo;

// Puts the person in its age group and swaps in that group's model when the group changes.
class PersonAgingController : public BasePersonController {
  public:
    void Initialize(Person& person, int id) override;
    void DisableRefreshModelOnSpawn() { refreshModelOnSpawn_ = false; }
    // Swaps the model only when the resolved age group differs from the current one.
    void TryRefreshAgeModel();
    // The provider's group when it gives one, else the group of the recorded age and gender.
    const PersonAgeInfo* GetPersonAgeInfo() const;

    const PersonAgeInfo* CurrentAgeInfo() const { return currentAgeInfo_; }

  private:
    void ShareAgeInfo(const PersonAgeInfo* ageInfo);

    const PersonAgeInfo* currentAgeInfo_ = nullptr;
    std::shared_ptr<PersonDataContainer> personDataContainer_;
    bool refreshModelOnSpawn_ = true;
};

}  // namespace hw::people

#pragma once

#include <memory>
#include <vector>

#include "people/clothes/PersonClothData.h"
#include "people/types/GenderType.h"
#include "platform/engine/EngineEvent.h"
#include "platform/runtime/Inject.h"

namespace hw::people {

class AllPeopleDataContainer;
class PersonModel;
struct PersonMainData;

// What each person wears ("PersonClothData", one entry per person in the order first saved): dresses a
// model from it, draws random outfits of free clothes, and takes a model's clothes into it. Nothing is
// written while a rent visit is shown.
class PeopleCurrentClothContainer {
  public:
    static constexpr const char* kPersonClothDataKey = "PersonClothData";
    static constexpr int HeadWearProbability = 25;
    static constexpr int AccessoriesProbability = 15;

    using Inject = platform::Deps<AllPeopleDataContainer>;
    explicit PeopleCurrentClothContainer(std::shared_ptr<AllPeopleDataContainer> people);
    ~PeopleCurrentClothContainer();
    PeopleCurrentClothContainer(const PeopleCurrentClothContainer&) = delete;
    PeopleCurrentClothContainer& operator=(const PeopleCurrentClothContainer&) = delete;

    static PeopleCurrentClothContainer* Instance() { return instance_; }

    void Setup();
    void Dispose() {}

    bool HasSaveData(int personId) const { return Find(personId) != nullptr; }
    void SetupModelInCloth(int personId, PersonModel& personModel);
    // A seed of -1 draws a fresh one. Stores nothing.
    void SetupModelInRandCloth(PersonModel& personModel, GenderType genderType, int seed,
                               bool updateSkinColor, bool allClothes);
    void SavePersonCloth(int personId, const PersonModel& modelToTakeClothes);
    void RemovePersonCloth(int personId);
    // -1 when the person or the piece has no entry.
    int TryGetClothColorIndex(int personId, std::string_view clothName) const;
    platform::EngineEvent<int>& OnRefreshClothes() { return onRefreshClothes_; }

    const std::vector<PersonClothData>& Entries() const { return entries_; }
    // From the person's main record; Male and skin 0 for an id the person store does not know.
    GenderType GenderOf(int personId) const;
    int SkinIndexOf(int personId) const;

  private:
    const PersonClothData* Find(int personId) const;
    const PersonMainData* MainData(int personId) const;
    void Save() const;

    static inline PeopleCurrentClothContainer* instance_ = nullptr;
    std::shared_ptr<AllPeopleDataContainer> people_;
    std::vector<PersonClothData> entries_;
    platform::EngineEvent<int> onRefreshClothes_;
};

}  // namespace hw::people

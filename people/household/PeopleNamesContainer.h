#pragma once

#include <string>
#include <vector>

#include "people/types/GenderType.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Random.h"

namespace hw::people {

// The name lists of the text asset: first names by gender and surnames.
struct PeopleNameData {
    std::vector<std::string> femaleNames;
    std::vector<std::string> maleNames;
    std::vector<std::string> surnames;
};
HW_JSON_RECORD(PeopleNameData, femaleNames, maleNames, surnames)

// Random first names and surnames for new people, read from content/people/names.json.
class PeopleNamesContainer {
  public:
    static constexpr const char* kTextAsset = "people/names.json";

    PeopleNamesContainer() { s_instance = this; }
    ~PeopleNamesContainer() {
        if (s_instance == this) s_instance = nullptr;
    }
    PeopleNamesContainer(const PeopleNamesContainer&) = delete;
    PeopleNamesContainer& operator=(const PeopleNamesContainer&) = delete;
    static PeopleNamesContainer* Instance() { return s_instance; }

    // Parses the text asset into the three lists (logged and left empty when it cannot be read).
    void Setup();
    void Dispose() {}
    bool IsSetUp() const { return isSetUp_; }

    // A uniformly random entry of the female list for Female, of the male list otherwise; "" when empty.
    std::string GetRandomName(GenderType genderType) const;
    // The same list, the entry at seedRandom.Next(count): a caller can recreate a name from a seed.
    std::string GetRandomName(GenderType genderType, platform::SeededRandom& seedRandom) const;
    std::string GetRandomSurname() const;

    const PeopleNameData& Names() const { return names_; }

  private:
    const std::vector<std::string>& FirstNames(GenderType genderType) const;

    PeopleNameData names_;
    bool isSetUp_ = false;
    static inline PeopleNamesContainer* s_instance = nullptr;
};

}  // namespace hw::people

/*
 * Builds a new person's bundle from a setup template and renders a bundle as text for logs. Each
 * record gets an object of its own, so the bundle can be edited in place.
 */
#include "people/records/AllPersonData.h"

#include "platform/runtime/TextFormat.h"

namespace hw::people {
namespace {

// A bundle may hold unset records, so a null one yields an empty text instead of being
// dereferenced.
template <class Record>
std::string TextOf(const std::shared_ptr<Record>& record) {
    return record ? record->ToString() : std::string();
}

}  // namespace

// Five records are taken from the template, the relationship one through CopyOf instead of its
// copy constructor. Family links and childhood have no template and start from their defaults.
AllPersonData::AllPersonData(const PersonSetupData& setupData)
    : personMainData(std::make_shared<PersonMainData>(setupData.personMainData)),
      personStatsData(std::make_shared<PersonStatsData>(setupData.personStatsData)),
      personRealtionshipData(std::make_shared<PersonRelationshipData>(
          PersonRelationshipData::CopyOf(setupData.personRelationshipData))),
      personEducationData(std::make_shared<PersonEducationData>(setupData.personEducationData)),
      personWorkData(std::make_shared<PersonWorkData>(setupData.personWorkData)),
      personConnectPeopleData(std::make_shared<PersonConnectPeopleData>()),
      personChildHoodData(std::make_shared<PersonChildHoodData>()) {}

// An unset record leaves its block empty but keeps its line break, so the order of blocks never
// shifts.
std::string AllPersonData::ToString() const {
    return platform::Format("{0}\n{1}\n{2}\n{3}\n{4}\n{5}", TextOf(personMainData), TextOf(personStatsData),
                            TextOf(personRealtionshipData), TextOf(personEducationData),
                            TextOf(personWorkData), TextOf(personConnectPeopleData));
}

}  // namespace hw::people

#pragma once

#include <memory>
#include <string>

#include "people/household/PersonSetupData.h"
#include "people/records/PersonChildHoodData.h"
#include "people/records/PersonConnectPeopleData.h"
#include "people/records/PersonEducationData.h"
#include "people/records/PersonMainData.h"
#include "people/records/PersonRelationshipData.h"
#include "people/records/PersonStatsData.h"
#include "people/records/PersonWorkData.h"

namespace hw::people {

// One person's seven records, shared by everything that reads or edits that person: callers edit the
// records in place and hand the bundle to the person store to save. The records are held by reference so
// that the record controllers and every holder of the bundle see the same objects. Never stored whole.
struct AllPersonData {
    std::shared_ptr<PersonMainData> personMainData;
    std::shared_ptr<PersonStatsData> personStatsData;
    std::shared_ptr<PersonRelationshipData> personRealtionshipData;
    std::shared_ptr<PersonEducationData> personEducationData;
    std::shared_ptr<PersonWorkData> personWorkData;
    std::shared_ptr<PersonConnectPeopleData> personConnectPeopleData;
    std::shared_ptr<PersonChildHoodData> personChildHoodData;

    // Every record unset; the person's record set fills them when it loads.
    AllPersonData() = default;
    // A new person: copies of the template's records, no family, childhood at its start.
    explicit AllPersonData(const PersonSetupData& setupData);

    // Main, stats, relationship, education, work and family, one block after another (no childhood).
    std::string ToString() const;
};

}  // namespace hw::people

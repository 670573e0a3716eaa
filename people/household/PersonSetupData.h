#pragma once

#include "people/records/PersonEducationData.h"
#include "people/records/PersonMainData.h"
#include "people/records/PersonRelationshipData.h"
#include "people/records/PersonStatsData.h"
#include "people/records/PersonWorkData.h"
#include "platform/runtime/Json.h"

namespace hw::people {

// The authored records a new person starts from. Family links and childhood always start empty.
struct PersonSetupData {
    PersonMainData personMainData;
    PersonWorkData personWorkData;
    PersonEducationData personEducationData;
    PersonStatsData personStatsData;
    PersonRelationshipData personRelationshipData;
};
HW_JSON_RECORD(PersonSetupData, personMainData, personWorkData, personEducationData, personStatsData,
               personRelationshipData)

}  // namespace hw::people

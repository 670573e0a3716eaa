#pragma once

#include "people/PersonEducationData.h"
#include "people/PersonMainData.h"
#include "people/PersonRelationshipData.h"
#include "people/PersonStatsData.h"
#include "people/PersonWorkData.h"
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

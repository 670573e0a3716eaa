/*
 * Reads an age through the person's record; a record without main data gives 0, like a missing
 * one.
 */
#include "life/actions/P2PPeople.h"

#include "life/house_events/PersonRecord.h"
#include "people/records/AllPersonData.h"
#include "people/records/PersonMainData.h"

namespace hw::life {

int AgeOf(const people::Person& person) {
    auto record = PersonRecord(person);
    return record && record->personMainData ? record->personMainData->age : 0;
}

}  // namespace hw::life

#pragma once

#include <memory>

namespace hw::people {
struct AllPersonData;
class Person;
}  // namespace hw::people

namespace hw::life {

// The stored record of a person of the household, with its id; nullptr (and -1) when the person has none.
std::shared_ptr<people::AllPersonData> PersonRecord(const people::Person& person, int* personId = nullptr);

}  // namespace hw::life

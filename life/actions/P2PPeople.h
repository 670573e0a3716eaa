#pragma once

namespace hw::people {
class Person;
}

namespace hw::life {

// A person's age in years from the household's records; 0 without a record.
int AgeOf(const people::Person& person);

}  // namespace hw::life

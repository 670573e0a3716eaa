#pragma once

namespace hw::people {
class Person;
}

namespace hw::work {

// The made-up family a let house shows on a visit. Every draw comes from one generator seeded with the
// given seed, in a fixed order, so one seed always gives the same family; the real household is changed
// in memory only (nothing is saved during a visit, and the saved people are reloaded when it ends).
class RentTenantFamily {
  public:
    // `selected` becomes the first tenant; the rest of the house makes up between 0 and 2 more, with
    // new people brought in when the house has too few. The pets are swapped for 0 to 2 others.
    static void Build(int seed, people::Person* selected);
};

}  // namespace hw::work

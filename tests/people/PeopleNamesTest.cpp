/*
 * Checks that random names come from the list that fits the gender, that equal seeds repeat them,
 * and that a container without names copes.
 */
#include "people/household/PeopleNamesContainer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/runtime/Log.h"

using namespace hw::people;

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

TEST(PeopleNames, NamesComeFromTheListOfTheGenderAndSeedsRepeatThem) {
    hw::platform::ScopedLogCapture quiet;
    PeopleNamesContainer names;
    names.Setup();
    const auto& lists = names.Names();
    ASSERT_FALSE(lists.femaleNames.empty());
    ASSERT_FALSE(lists.maleNames.empty());
    ASSERT_FALSE(lists.surnames.empty());
    // The draws are random, so each list is sampled many times; a single draw could hit the right
    // list by luck.
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(Contains(lists.femaleNames, names.GetRandomName(GenderType::Female)));
        EXPECT_TRUE(Contains(lists.maleNames, names.GetRandomName(GenderType::Male)));
        EXPECT_TRUE(
            Contains(lists.maleNames, names.GetRandomName(static_cast<GenderType>(7))));  // any other value
        EXPECT_TRUE(Contains(lists.surnames, names.GetRandomSurname()));
    }
    // Two generators with the same seed advance in step, so each pair of draws must match.
    hw::platform::SeededRandom a(11), b(11);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(names.GetRandomName(GenderType::Female, a), names.GetRandomName(GenderType::Female, b));
    EXPECT_EQ(PeopleNamesContainer::Instance(), &names);
}

TEST(PeopleNames, EmptyListsGiveNoName) {
    // Both the seeded and the unseeded form must notice an empty list before they pick an index.
    PeopleNamesContainer names;  // not set up: every list is empty
    hw::platform::SeededRandom seed(1);
    EXPECT_EQ(names.GetRandomName(GenderType::Female), "");
    EXPECT_EQ(names.GetRandomName(GenderType::Male, seed), "");
    EXPECT_EQ(names.GetRandomSurname(), "");
}

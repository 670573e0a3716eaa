/*
 * Checks how an age and a gender are turned into a model name, which ages an action's group list
 * accepts, and how stored people age as the day changes. The lookup and restriction tests fill a
 * PersonAgeInfoContainer by hand with groups built by Group(), while the content test reads the
 * shared instance and compares its model names with the registered templates. The last test drives
 * PeopleGrowUpController from a fake day clock and reads the result back through a second people
 * store. That test and the content test touch process-wide state, so they reset it before they
 * end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "people/household/PeopleGrowUpController.h"
#include "people/household/PeopleSetupDataContainer.h"
#include "people/household/PersonAgeInfoContainer.h"
#include "people/person/PersonTemplates.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "tests/support/FakeDayClock.h"

using namespace hw::people;

namespace {

// A group with an info per listed gender; a gender listed as "entry without info" gets an unset entry.
AgeGroup Group(const char* name, int min, int max,
               std::vector<GenderType> withInfo = {GenderType::Male, GenderType::Female},
               std::vector<GenderType> withoutInfo = {}) {
    // Both bounds belong to the group when a model is looked up: with Child 0 to 12 and Teen 13 to
    // 17, age 12 gives Child and 13 gives Teen.
    AgeGroup group{name, {min, max}, {}};
    for (GenderType gender : withInfo) {
        PersonAgeInfo info;
        // The single model is named after group and gender, such as "Child_Male", so the expected
        // string tells which group and which gender's entry the lookup settled on.
        info.modelPrefabs = {std::string(name) + "_" + std::string(EnumName(gender))};
        group.genderSpecificData.push_back({gender, info});
    }
    // The gender is listed but its info is empty, which is a different state from an entry with
    // info. The lookup has to step past it to another group or to the other gender.
    for (GenderType gender : withoutInfo) group.genderSpecificData.push_back({gender, std::nullopt});
    return group;
}

// "" when no info is found.
std::string ModelFor(PersonAgeInfoContainer& ages, int age, GenderType gender) {
    // A null result is turned into an empty string, so the case without groups can be compared
    // like the others.
    const PersonAgeInfo* info = ages.GetAgeDataInfo(age, gender);
    return info ? info->GetModelPrefab(0) : std::string();
}

// One row of the lookup table. The name becomes the test's suffix, so it must be unique and made
// of letters, digits or underscores; an empty model means that no info is expected.
struct LookupCase {
    const char* name;
    std::vector<AgeGroup> groups;
    int age;
    GenderType gender;
    std::string model;
};

class AgeLookupTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(AgeLookupTest, PicksTheExactGroupOrTheFallback) {
    PersonAgeInfoContainer ages;
    ages.ageGroups = GetParam().groups;
    ages.Initialize();
    EXPECT_EQ(ModelFor(ages, GetParam().age, GetParam().gender), GetParam().model);
}

// The three ranges touch without a gap, so an age from 0 to 60 has exactly one group here. Cases
// that need a gap or an overlap build their own groups.
const std::vector<AgeGroup> kThree = {Group("Child", 0, 12), Group("Teen", 13, 17), Group("Adult", 18, 60)};
constexpr GenderType M = GenderType::Male;
constexpr GenderType F = GenderType::Female;

// Outside every range the last group that has started is used: 20 lies between Child (ends at 12)
// and Elder (starts at 40), so Child answers. Below all groups, as at -1, the first one answers.
// Gender comes before age: a woman of 30 whose Adult entry is empty takes Child_Female rather than
// Adult_Male, and the opposite gender is used only when no group has info for her own.
INSTANTIATE_TEST_SUITE_P(
    Cases, AgeLookupTest,
    ::testing::Values(
        LookupCase{"ChildTop", kThree, 12, M, "Child_Male"},
        LookupCase{"TeenBottom", kThree, 13, M, "Teen_Male"},
        LookupCase{"AdultTop", kThree, 60, F, "Adult_Female"},
        LookupCase{"AboveAll", kThree, 61, M, "Adult_Male"},
        LookupCase{"BelowAll", kThree, -1, M, "Child_Male"},
        LookupCase{"GapFallsBackToLastStarted",
                   {Group("Child", 0, 12), Group("Elder", 40, 90)},
                   20,
                   M,
                   "Child_Male"},
        LookupCase{"GapAt30", {Group("Child", 0, 12), Group("Elder", 40, 90)}, 30, F, "Child_Female"},
        LookupCase{"MissingGenderTakesOpposite", {Group("Adult", 18, 60, {M}, {F})}, 30, F, "Adult_Male"},
        LookupCase{"RightGenderBeatsRightAge",
                   {Group("Child", 0, 12, {F}), Group("Adult", 18, 60, {M}, {F})},
                   30,
                   F,
                   "Child_Female"},
        LookupCase{"FirstAuthoredOverlapWins", {Group("A", 0, 20), Group("B", 10, 30)}, 15, M, "A_Male"},
        LookupCase{"NoGroups", {}, 20, M, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The restriction is stricter than the lookup at the top end: 60 still finds the Adult model, but
// is refused here, while 59 passes. There is no fallback either, so 12 fails although it is only
// one year below Teen.
TEST(AgeRestrictionTest, UpperBoundIsExclusiveAndUnknownGroupsFail) {
    PersonAgeInfoContainer ages;
    ages.ageGroups = kThree;
    const struct {
        int age;
        bool accepted;
    } cases[] = {{13, true}, {59, true}, {60, false}, {12, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(ages.DoesSatisfyAgeRestriction({"Teen", "Adult"}, c.age), c.accepted) << c.age;
    }
    // The capture has to exist before the calls whose messages it collects.
    hw::platform::ScopedLogCapture log;
    // Age 15 is inside Teen, yet the answer is false: one unknown name fails the whole list,
    // whatever the known names would say.
    for (int age : {0, 15, 30}) EXPECT_FALSE(ages.DoesSatisfyAgeRestriction({"Teen", "Elder"}, age));
    EXPECT_TRUE(log.Contains("Age group 'Elder' not found."));
}

// The index wraps by the number of models, so 5 with three models gives 5 % 3 = 2, which is "c".
// The later checks compare addresses, not contents: ages 3 and 11 must give the very same Child
// info, and 13 another one.
TEST(PersonAgeInfoTest, ModelIndexWrapsAndTheSameGroupGivesTheSameInfo) {
    PersonAgeInfo info;
    info.modelPrefabs = {"a", "b", "c"};
    EXPECT_EQ(info.GetModelPrefab(5), "c");
    EXPECT_EQ(info.GetModelPrefab(0), "a");

    PersonAgeInfoContainer ages;
    ages.ageGroups = kThree;
    EXPECT_EQ(ages.GetAgeDataInfo(3, M), ages.GetAgeDataInfo(11, M));
    EXPECT_NE(ages.GetAgeDataInfo(11, M), ages.GetAgeDataInfo(13, M));
}

// The authored groups name model templates that exist, one set per group.
TEST(AgeContentTest, AuthoredGroupsNameRegisteredModels) {
    // The instance is shared by the whole process, so one left behind by another test is dropped
    // first, and the reset at the end keeps this one from leaking onwards.
    PersonAgeInfoContainer::ResetForTests();
    PersonAgeInfoContainer& ages = PersonAgeInfoContainer::Instance();
    ASSERT_TRUE(PersonAgeInfoContainer::IsLoaded());
    // A registry of its own holds just what RegisterPersonTemplates adds, so templates registered
    // elsewhere can't hide a wrong name.
    hw::platform::TemplateRegistry registry;
    RegisterPersonTemplates(registry);
    std::vector<std::string> seen;
    for (int age : {6, 15, 30, 70}) {
        for (GenderType gender : {M, F}) {
            const PersonAgeInfo* info = ages.GetAgeDataInfo(age, gender);
            ASSERT_NE(info, nullptr) << age;
            for (const std::string& model : info->modelPrefabs)
                EXPECT_TRUE(registry.Contains(model)) << model;
            seen.push_back(info->GetModelPrefab(0));
        }
    }
    // Four ages by two genders give eight first models. std::unique only compares neighbours, so
    // the names are sorted first; it returns the end exactly when no two of them are equal.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end());
    PersonAgeInfoContainer::ResetForTests();
}

// Every known person ages by the days the clock moved, and each is saved.
TEST(PeopleGrowUpTest, AddsTheDayDifferenceToEveryAgeAndSaves) {
    using hw::platform::Preferences;
    Preferences::SetCurrent(Preferences::CreateInMemory());
    // A default setup container supplies the MainPersonSetupData from which both people are built
    // below.
    PeopleSetupDataContainer::SetInstanceForTests(std::make_shared<PeopleSetupDataContainer>());
    auto people = std::make_shared<AllPeopleDataContainer>();
    people->Setup();
    for (int age : {20, 40}) {
        auto data = std::make_shared<AllPersonData>(PeopleSetupDataContainer::Instance().MainPersonSetupData);
        data->personMainData->age = age;
        // AddNewPerson hands back the id under which the data is then saved. The two people get
        // ids 1 and 2, which the checks below rely on.
        people->SavePersonData(people->AddNewPerson(data), data);
    }
    people->Save();
    auto days = std::make_shared<hw::test::FakeDayClock>();
    // The day is set before Setup, because day 7 is the base from which the first difference is
    // counted.
    days->SetDay(7);
    PeopleGrowUpController growUp(days, nullptr, people);
    growUp.Setup();

    // From day 7 to 9 adds 2, so 20 and 40 become 22 and 42. A second refresh on day 9 adds 0, and
    // going back to day 8 takes 1 off again, so the difference is signed and counted from the last
    // refresh, not from the start.
    const struct {
        int day;
        int first;
        int second;
    } steps[] = {{9, 22, 42}, {9, 22, 42}, {8, 21, 41}};
    for (const auto& step : steps) {
        days->SetDay(step.day);
        days->OnRefresh().Invoke();
        // A fresh store reads what was saved.
        AllPeopleDataContainer reloaded;
        reloaded.Setup();
        EXPECT_EQ(reloaded.GetPersonDataContainer(1)->AllPersonData()->personMainData->age, step.first)
            << step.day;
        EXPECT_EQ(reloaded.GetPersonDataContainer(2)->AllPersonData()->personMainData->age, step.second)
            << step.day;
        reloaded.Dispose();
    }
    // After Dispose the refresh no longer reaches the controller: the jump from day 8 to 20 would
    // otherwise make the first person 33 instead of 21.
    growUp.Dispose();
    days->SetDay(20);
    days->OnRefresh().Invoke();
    EXPECT_EQ(people->GetPersonDataContainer(1)->AllPersonData()->personMainData->age, 21);
    people.reset();
    PeopleSetupDataContainer::ResetForTests();
    Preferences::SetCurrent(nullptr);
}

}  // namespace

/*
 * Checks the records kept for one person: how they start from the setup template, are stored as
 * JSON text under one key per record, and are read back, clamped, replaced by the template or
 * deleted. A PersonDataContainer hands out a bundle of shared records; tests edit it in place,
 * save it, and compare the stored text or a second container loaded for the same id. The
 * preferences and the template are process-wide, so the fixture installs fresh ones before each
 * test and clears them afterwards. Other tests cover key parsing, stat arithmetic, relations, log
 * texts and the shipped template.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "people/household/PeopleSetupDataContainer.h"
#include "people/records/AllPersonData.h"
#include "people/records/PersonChildHoodDataController.h"
#include "people/records/PersonConnectPeopleDataController.h"
#include "people/records/PersonDataContainer.h"
#include "people/records/PersonEducationDataController.h"
#include "people/records/PersonMainDataController.h"
#include "people/records/PersonRelationshipDataController.h"
#include "people/records/PersonStatsDataController.h"
#include "people/records/PersonWorkDataController.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"

using namespace hw::people;
using hw::core::StatType;
using hw::platform::Preferences;
using hw::platform::ScopedLogCapture;

namespace {

// Every record gets values that differ from zero, so a person loaded from the template can't be
// confused with one loaded from an empty record. The relationship ends in 5, yet a new person is
// expected to start with a hotLevel of 0.
PersonSetupData MakeTemplate() {
    PersonSetupData setup;
    setup.personMainData = {"Sam", "Miller", 22, GenderType::Female, true, 2, 1};
    setup.personWorkData = {hw::core::WorkType::Chef, 3, WorkStatusType::Junior, 40};
    setup.personEducationData = {hw::core::EducationType::High, 2};
    setup.personStatsData = {80, 50, 70};
    setup.personRelationshipData = {hw::core::RelationshipType::Dating, 4, 5};
    return setup;
}

// A fresh store and a known template for every test.
class PersonRecordsTest : public ::testing::Test {
  protected:
    // The template has to be in place before the first Load, because a person with nothing stored
    // is built from it.
    PersonRecordsTest() {
        Preferences::SetCurrent(nullptr);
        auto asset = std::make_shared<PeopleSetupDataContainer>();
        asset->MainPersonSetupData = MakeTemplate();
        PeopleSetupDataContainer::SetInstanceForTests(asset);
    }
    ~PersonRecordsTest() override {
        PeopleSetupDataContainer::ResetForTests();
        Preferences::SetCurrent(nullptr);
    }

    static Preferences& Prefs() { return Preferences::Current(); }
    static const PersonSetupData& Template() {
        return PeopleSetupDataContainer::Instance().MainPersonSetupData;
    }

    // Each call builds a separate container, so loading an id again shows what was stored and not
    // a bundle some other container still holds in memory.
    static std::shared_ptr<PersonDataContainer> Load(int personId) {
        auto container = std::make_shared<PersonDataContainer>();
        container->Initialize(personId);
        return container;
    }

    // Every record away from its template and zero values.
    static std::shared_ptr<AllPersonData> FullPerson() {
        // The records are created from the template and then overwritten through their pointers.
        // The relatives' ids are all different, so a list stored under the wrong name would show
        // up in the text.
        auto data = std::make_shared<AllPersonData>(MakeTemplate());
        *data->personMainData = {"Dana", "Levi", 31, GenderType::Female, true, 7, 3};
        *data->personWorkData = {hw::core::WorkType::Painter, 2, WorkStatusType::Lead, 15};
        *data->personEducationData = {hw::core::EducationType::Graduate, 6};
        *data->personStatsData = {11, 22, 33};
        *data->personRealtionshipData = {hw::core::RelationshipType::Married, 8, 9};
        data->personConnectPeopleData->partnerId = 4;
        *data->personConnectPeopleData->parentsIds = {1, 2};
        *data->personConnectPeopleData->childIds = {6};
        *data->personConnectPeopleData->brothersSistersIds = {5, 8};
        data->personChildHoodData->childHoodLevel = 12;
        return data;
    }

    // Comparisons with this result depend on Entries listing keys in sorted order: the round-trip
    // test stores "Unrelated" first and still expects it last.
    static std::vector<std::string> Keys() {
        std::vector<std::string> keys;
        for (const auto& entry : Prefs().Entries()) keys.push_back(entry.key);
        return keys;
    }
};

// Spelled out instead of built with Key, so a renamed record type fails here. Records saved under
// the old key would no longer be found after such a rename.
const std::vector<std::string> kKeysOfPerson3 = {
    "Gameplay.PersonSystem.Data.ChildHood.PersonChildHoodDataController_id3",
    "Gameplay.PersonSystem.Data.ConnectPeople.PersonConnectPeopleDataController_id3",
    "Gameplay.PersonSystem.Data.Education.PersonEducationDataController_id3",
    "Gameplay.PersonSystem.Data.Main.PersonMainDataController_id3",
    "Gameplay.PersonSystem.Data.Relationship.PersonRelationshipDataController_id3",
    "Gameplay.PersonSystem.Data.Stats.PersonStatsDataController_id3",
    "Gameplay.PersonSystem.Data.Work.PersonWorkDataController_id3",
};

TEST_F(PersonRecordsTest, APersonWithNothingStoredStartsFromTheTemplateWithoutTouchingIt) {
    auto first = Load(3);
    const AllPersonData& data = *first->AllPersonData();
    EXPECT_EQ(first->PersonId(), 3);
    EXPECT_EQ(data.personMainData->name, "Sam");
    EXPECT_EQ(data.personMainData->genderType, GenderType::Female);
    EXPECT_EQ(data.personMainData->skinIndex, 1);
    EXPECT_EQ(data.personWorkData->workStatusType, WorkStatusType::Junior);
    EXPECT_EQ(data.personWorkData->statusScoreCount, 40);
    EXPECT_EQ(data.personEducationData->educationLevel, 2);
    EXPECT_EQ(data.personStatsData->happiness, 70);
    // The relationship carries its stage and level but starts cold.
    EXPECT_EQ(data.personRealtionshipData->relationshipType, hw::core::RelationshipType::Dating);
    EXPECT_EQ(data.personRealtionshipData->relationshipLevel, 4);
    EXPECT_EQ(data.personRealtionshipData->hotLevel, 0);
    EXPECT_EQ(data.personConnectPeopleData->partnerId, 0);
    EXPECT_TRUE(data.personConnectPeopleData->parentsIds->empty());
    EXPECT_TRUE(data.personConnectPeopleData->childIds->empty());
    EXPECT_TRUE(data.personConnectPeopleData->brothersSistersIds->empty());
    EXPECT_EQ(data.personChildHoodData->childHoodLevel, 0);

    // These edits go straight into the first person's records. If a record were shared with the
    // template, person 4 would load with the name "Changed" and a health of 80 - 50 = 30.
    data.personMainData->name = "Changed";
    data.personStatsData->AddHealth(-50);
    data.personConnectPeopleData->childIds->push_back(9);
    EXPECT_EQ(Template().personMainData.name, "Sam");
    auto second = Load(4);
    EXPECT_EQ(second->AllPersonData()->personMainData->name, "Sam");
    EXPECT_EQ(second->AllPersonData()->personStatsData->health, 80);
    EXPECT_TRUE(second->AllPersonData()->personConnectPeopleData->childIds->empty());
    // Checked after the edits as well as the loads: changing a record in place reaches the
    // preferences only through a save.
    EXPECT_TRUE(Keys().empty()) << "loading writes nothing";
}

TEST_F(PersonRecordsTest, SavedRecordsRoundTripUnderTheirSevenKeys) {
    Prefs().SetString("Unrelated", "keep");
    auto container = Load(3);
    // Counts the stored keys at the moment of the event. Seven records and "Unrelated" make 8; a
    // smaller number would mean that listeners were told before the last record was written.
    std::vector<std::size_t> keysSeenOnSave;
    std::vector<int> saved;
    auto subscription = container->OnSave().Subscribe([&](int id) {
        saved.push_back(id);
        keysSeenOnSave.push_back(Keys().size());
    });
    auto data = FullPerson();
    container->SavePersonData(data);

    EXPECT_EQ(saved, std::vector<int>{3});
    EXPECT_EQ(keysSeenOnSave, std::vector<std::size_t>{8}) << "raised once, after the last write";
    // Compares pointers, not values: the container adopts the caller's bundle, so later edits
    // through data are edits to the container's person too.
    EXPECT_EQ(container->AllPersonData(), data) << "the saved bundle becomes the person's";
    // The single controllers must switch to the new records as well, or they would go on serving
    // the ones they loaded.
    EXPECT_EQ(container->GetDataController<PersonStatsDataController>()->Data(), data->personStatsData);
    std::vector<std::string> expected = kKeysOfPerson3;
    expected.push_back("Unrelated");
    EXPECT_EQ(Keys(), expected);
    // The exact text pins the field names, their order and the numbers behind the enumerations.
    // Female is stored as 1, so renumbering that enumeration would change the meaning of saves
    // that already exist.
    EXPECT_EQ(Prefs().GetString("Gameplay.PersonSystem.Data.Main.PersonMainDataController_id3"),
              R"({"name":"Dana","surName":"Levi","age":31,"genderType":1,"wasRevived":true,"modelIndex":7,)"
              R"("skinIndex":3})");
    EXPECT_EQ(
        Prefs().GetString("Gameplay.PersonSystem.Data.ConnectPeople.PersonConnectPeopleDataController_id3"),
        R"({"partnerId":4,"parentsIds":[1,2],"childIds":[6],"brothersSistersIds":[5,8]})");
    // Here Painter is stored as 14 and Lead as 5, and the same rule holds: the numbers are part of
    // the save format.
    EXPECT_EQ(Prefs().GetString("Gameplay.PersonSystem.Data.Work.PersonWorkDataController_id3"),
              R"({"workType":14,"workLevel":2,"workStatusType":5,"statusScoreCount":15})");

    auto reloaded = Load(3);
    EXPECT_EQ(reloaded->AllPersonData()->ToString(), data->ToString());
    EXPECT_EQ(reloaded->AllPersonData()->personRealtionshipData->hotLevel, 9);
    // Needs its own check because the bundle's ToString leaves the childhood record out, so the
    // text comparison above would not notice its loss.
    EXPECT_EQ(reloaded->AllPersonData()->personChildHoodData->childHoodLevel, 12);

    reloaded->DeleteAllData();
    // Deletion is limited to this person's seven keys; a key of another owner stays.
    EXPECT_EQ(Keys(), std::vector<std::string>{"Unrelated"});
    subscription.Dispose();
}

TEST_F(PersonRecordsTest, AnUnsetRecordInASavedBundleLeavesTheStoredOneAlone) {
    auto container = Load(3);
    container->SavePersonData(FullPerson());
    auto partial = FullPerson();
    // Unsets the pointer in the bundle, which is different from a record full of zeros: there is
    // nothing to write, so the save has to pass over it.
    partial->personStatsData.reset();
    // Proves that the second save did run for the other records: 40 must replace the 31 of the
    // first save.
    partial->personMainData->age = 40;
    // Opened after the first, complete save, so the captured message can only come from saving the
    // partial bundle or later.
    ScopedLogCapture capture;
    container->SavePersonData(partial);
    EXPECT_TRUE(capture.Contains("PersonStatsDataController_id3"));
    auto reloaded = Load(3);
    EXPECT_EQ(reloaded->AllPersonData()->personMainData->age, 40);
    // 22 is the value from the first save. The template would give 50 and an emptied record 0, so
    // this tells all three outcomes apart.
    EXPECT_EQ(reloaded->AllPersonData()->personStatsData->intellect, 22);
}

// A save after a save writes what the bundle holds then, whatever changed in between: a field edited in
// place, a shared id list grown or swapped, the stored text lost or replaced, or nothing at all.
struct SecondSave {
    const char* what;  // the test name
    // Runs between the two saves and gets both the live bundle and the store, so a case can alter
    // either side. As a plain function pointer it takes lambdas only if they capture nothing.
    void (*change)(AllPersonData& data, Preferences& prefs);
};

// TestWithParam derives from Test itself, so joining it to the fixture would give two Test bases;
// WithParamInterface adds the parameter alone.
class SecondSaveTest : public PersonRecordsTest, public ::testing::WithParamInterface<SecondSave> {};

TEST_P(SecondSaveTest, WritesWhatTheBundleHoldsNow) {
    auto container = Load(3);
    auto data = FullPerson();
    container->SavePersonData(data);
    // The first save has already stored this very bundle. A save that skips records it takes for
    // unchanged must still notice the edit made here, whether it lies in a record, in a list or in
    // the store.
    GetParam().change(*data, Prefs());
    container->SavePersonData(data);

    // The expected texts are dumped from the live records after the second save, so a new case
    // needs only its change and no expected values.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {PersonMainDataController::Key(3), hw::platform::Dump(*data->personMainData)},
        {PersonWorkDataController::Key(3), hw::platform::Dump(*data->personWorkData)},
        {PersonEducationDataController::Key(3), hw::platform::Dump(*data->personEducationData)},
        {PersonStatsDataController::Key(3), hw::platform::Dump(*data->personStatsData)},
        {PersonRelationshipDataController::Key(3), hw::platform::Dump(*data->personRealtionshipData)},
        {PersonConnectPeopleDataController::Key(3), hw::platform::Dump(*data->personConnectPeopleData)},
        {PersonChildHoodDataController::Key(3), hw::platform::Dump(*data->personChildHoodData)},
    };
    for (const auto& [key, text] : expected) EXPECT_EQ(Prefs().GetString(key), text) << key;
    auto reloaded = Load(3);
    // Reads the texts back too, so that a text which is written as expected but can't be loaded
    // also fails.
    EXPECT_EQ(reloaded->AllPersonData()->ToString(), data->ToString());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SecondSaveTest,
    ::testing::Values(
        SecondSave{"Nothing", [](AllPersonData&, Preferences&) {}},
        SecondSave{"AName", [](AllPersonData& d, Preferences&) { d.personMainData->name = "Dina"; }},
        // The same letters, split differently between the two names.
        SecondSave{"ANameBoundary",
                   [](AllPersonData& d, Preferences&) {
                       // "Dana" + "Levi" and "Dan" + "aLevi" both join to "DanaLevi". Change
                       // detection that runs the fields together without a separator would miss
                       // this edit.
                       d.personMainData->name = "Dan";
                       d.personMainData->surName = "aLevi";
                   }},
        SecondSave{"AnAge", [](AllPersonData& d, Preferences&) { d.personMainData->age = 32; }},
        SecondSave{"AGender",
                   [](AllPersonData& d, Preferences&) { d.personMainData->genderType = GenderType::Male; }},
        SecondSave{"AFlag", [](AllPersonData& d, Preferences&) { d.personMainData->wasRevived = false; }},
        SecondSave{"AWorkStatus",
                   [](AllPersonData& d, Preferences&) {
                       // Moves the status from Lead to Junior while the score stays at 15, so the
                       // enumeration is the only difference in the record.
                       d.personWorkData->workStatusType = WorkStatusType::Junior;
                   }},
        SecondSave{"AStat", [](AllPersonData& d, Preferences&) { d.personStatsData->AddHealth(5); }},
        SecondSave{"AGrownIdList",
                   [](AllPersonData& d, Preferences&) { d.personConnectPeopleData->childIds->push_back(7); }},
        SecondSave{"ASwappedIdList",
                   [](AllPersonData& d, Preferences&) {
                       // A new vector with the same two ids in reverse order: the length and the
                       // sum stay equal, so only the order of the contents shows the change.
                       d.personConnectPeopleData->parentsIds = std::make_shared<std::vector<int>>(
                           std::vector<int>{2, 1});
                   }},
        SecondSave{"AChildhoodLevel",
                   [](AllPersonData& d, Preferences&) { d.personChildHoodData->childHoodLevel = 13; }},
        SecondSave{"AStoredTextDeleted",
                   [](AllPersonData&, Preferences& p) { p.DeleteKey(PersonStatsDataController::Key(3)); }},
        SecondSave{"AStoredTextReplaced",
                   [](AllPersonData&, Preferences& p) { p.SetString(PersonMainDataController::Key(3), "{}"); }},
        SecondSave{"NewRecordsWithTheSameValues",
                   [](AllPersonData& d, Preferences&) {
                       d.personMainData = std::make_shared<PersonMainData>(*d.personMainData);
                       // Refers into the record that the last assignment of this case replaces, so
                       // it must not be read after that assignment.
                       const PersonConnectPeopleData& links = *d.personConnectPeopleData;
                       // Copying the record copies only the pointers to its id lists, so the
                       // parent and child lists are cloned separately below; the sibling list
                       // stays shared with the old record.
                       auto copy = std::make_shared<PersonConnectPeopleData>(links);
                       copy->parentsIds = std::make_shared<std::vector<int>>(*links.parentsIds);
                       copy->childIds = std::make_shared<std::vector<int>>(*links.childIds);
                       d.personConnectPeopleData = copy;
                   }}),
    [](const ::testing::TestParamInfo<SecondSave>& info) { return std::string(info.param.what); });

struct StoredText {
    // Null means that the key is never written, while "" is stored as an empty text. Both load the
    // template, but only the second leaves a key behind.
    const char* text;
    bool hasData;      // what HasDataForPerson answers
    const char* name;  // the name that loads
    int age;           // the age that loads
    bool logsError;
};

class StoredMainRecordTest : public PersonRecordsTest, public ::testing::WithParamInterface<StoredText> {};

TEST_P(StoredMainRecordTest, IsReadOrStandsInForTheTemplate) {
    const StoredText& c = GetParam();
    const std::string key = PersonMainDataController::Key(5);
    if (c.text) Prefs().SetString(key, c.text);
    // Opened before HasDataForPerson, so logsError covers a message from that question as well as
    // one from the load.
    ScopedLogCapture capture;
    // Asked before the load and has to agree with it: false goes with the template's name and age,
    // true with the stored text's own values.
    EXPECT_EQ(PersonMainDataController::HasDataForPerson(5), c.hasData);
    auto container = Load(5);
    EXPECT_EQ(container->AllPersonData()->personMainData->name, c.name);
    EXPECT_EQ(container->AllPersonData()->personMainData->age, c.age);
    EXPECT_EQ(capture.Contains(key), c.logsError);
    EXPECT_EQ(Prefs().HasKey(key), c.text != nullptr) << "a bad text is kept, not overwritten";
}

// A text that parses as an object counts as a record even if a field is unusable:
// {"name":"Ana","age":"old"} loads as Ana with age 0, and the template's 22 is not mixed in. A
// text that is cut off, or one holding an array, gives the whole template, Sam at 22, and logs an
// error.
INSTANTIATE_TEST_SUITE_P(
    Texts, StoredMainRecordTest,
    ::testing::Values(StoredText{nullptr, false, "Sam", 22, false},  // absent: the template
                      StoredText{"", false, "Sam", 22, false},       // empty: the template
                      StoredText{"{}", true, "", 0, false},          // a record at its zero values
                      StoredText{R"({"age":5,"height":180})", true, "", 5, false},  // unknown keys ignored
                      StoredText{R"({"name":"Ana","age":"old"})", true, "Ana", 0,
                                 true},                                  // wrong type: field kept
                      StoredText{"{\"name\":", false, "Sam", 22, true},  // cut off
                      StoredText{"[1,2]", false, "Sam", 22, true}));     // not a record

// A stored stat outside 0..100 (a damaged or hand-edited save) is pulled into it as it loads, with a
// warning naming the record; the views and the stat goals then never see a rise of billions.
TEST_F(PersonRecordsTest, StoredStatsOutsideTheirRangeAreClampedAtLoad) {
    const std::string key = PersonStatsDataController::Key(5);
    // The first two values are the largest and smallest 32-bit integers, so they show that the
    // clamp works at the ends of the type and not just near the range: the results are 100 and 0.
    Prefs().SetString(key, R"({"health":2147483647,"intellect":-2147483648,"happiness":-1000})");
    ScopedLogCapture capture;
    auto container = Load(5);
    const PersonStatsData& stats = *container->AllPersonData()->personStatsData;
    EXPECT_EQ(stats.health, 100);
    EXPECT_EQ(stats.intellect, 0);
    EXPECT_EQ(stats.happiness, 0);
    EXPECT_TRUE(capture.Contains(key));

    // 0 and 100 belong to the range and must load unchanged and without a warning.
    Prefs().SetString(key, R"({"health":100,"intellect":0,"happiness":55})");
    ScopedLogCapture inRange;
    auto reloaded = Load(5);
    const PersonStatsData& kept = *reloaded->AllPersonData()->personStatsData;
    EXPECT_EQ(kept.health, 100);
    EXPECT_EQ(kept.intellect, 0);
    EXPECT_EQ(kept.happiness, 55);
    // The entire log has to be empty, so the person's other six records, which are not stored
    // here, must also fall back to their defaults silently.
    EXPECT_TRUE(inRange.Entries().empty());
}

struct KeyCase {
    std::string key;
    // Empty when the key doesn't belong to this record type or its id part is not one the record
    // would write.
    std::optional<int> personId;
};

class PersonIdOfKeyTest : public ::testing::TestWithParam<KeyCase> {};

// The inverse of Key, which rebuilding a family from its stored records leans on.
TEST_P(PersonIdOfKeyTest, ReadsOnlyTheKeysTheRecordWrites) {
    EXPECT_EQ(PersonMainDataController::PersonIdOfKey(GetParam().key), GetParam().personId) << GetParam().key;
}

const std::string kMain = PersonMainDataController::kTypeName;

// 2147483647 still fits an int; one more must be refused, not wrapped into a wrong id. Ids start
// at 1, so 0 and -5 are refused. "_id07" is refused because person 7 is stored under "_id7";
// accepting both would give one person two keys. A stats key is refused even though its id part is
// valid.
INSTANTIATE_TEST_SUITE_P(
    Keys, PersonIdOfKeyTest,
    ::testing::Values(KeyCase{PersonMainDataController::Key(1), 1},
                      KeyCase{PersonMainDataController::Key(42), 42},
                      KeyCase{kMain + "_id2147483647", 2147483647},
                      KeyCase{kMain + "_id2147483648", std::nullopt}, KeyCase{kMain + "_id0", std::nullopt},
                      KeyCase{kMain + "_id-5", std::nullopt}, KeyCase{kMain + "_id07", std::nullopt},
                      KeyCase{kMain + "_id7x", std::nullopt}, KeyCase{kMain + "_id", std::nullopt},
                      KeyCase{PersonStatsDataController::Key(3), std::nullopt},
                      KeyCase{"AllPersonDataIds", std::nullopt}));

struct StatCase {
    StatType kind;
    int add;
    // Happiness comes before intellect here, unlike in the record itself, so the last two numbers
    // must not be copied across in order.
    int health, happiness, intellect;  // after the add, from 40 / 50 / 60
};

class StatsTest : public ::testing::TestWithParam<StatCase> {};

TEST_P(StatsTest, AddClampsToZeroAndHundredAndIgnoresOtherKinds) {
    const StatCase& c = GetParam();
    // The record's order is health, intellect, happiness: this sets intellect to 60 and happiness
    // to 50.
    PersonStatsData stats{40, 60, 50};
    stats.AddStat(c.kind, c.add);
    EXPECT_EQ(stats.health, c.health);
    EXPECT_EQ(stats.happiness, c.happiness);
    EXPECT_EQ(stats.intellect, c.intellect);
    // For a kind that is not a personal stat, such as HardCurrency, GetStat answers 0.
    EXPECT_EQ(stats.GetStat(c.kind), c.kind == StatType::Health      ? c.health
                                     : c.kind == StatType::Happiness ? c.happiness
                                     : c.kind == StatType::Intellect ? c.intellect
                                                                     : 0);
}

// 40 - 150 = -110 ends at 0, 40 + 70 = 110 ends at 100, and 60 + 5 = 65 stays. 40 + INT_MAX
// doesn't fit an int, so the addition has to be limited before it can wrap to a negative number
// and come out as 0.
INSTANTIATE_TEST_SUITE_P(Kinds, StatsTest,
                         ::testing::Values(StatCase{StatType::Health, -150, 0, 50, 60},
                                           StatCase{StatType::Health, 70, 100, 50, 60},
                                           StatCase{StatType::Health, INT_MAX, 100, 50, 60},
                                           StatCase{StatType::Happiness, INT_MIN, 40, 0, 60},
                                           StatCase{StatType::Intellect, 5, 40, 50, 65},
                                           StatCase{StatType::HardCurrency, 10, 40, 50, 60},
                                           StatCase{StatType::None, 10, 40, 50, 60}));

TEST(PersonConnectPeopleDataTest, RelationIsDecidedByParentsThenChildrenThenSiblings) {
    // Ids 2 and 5 each stand in two lists to expose the order of the checks: 2 is parent and child
    // and answers Parent, 5 is child and sibling and answers Child. Ids 3 and 0 are in no list.
    PersonConnectPeopleData family;
    *family.parentsIds = {1, 2};
    *family.childIds = {2, 5};
    *family.brothersSistersIds = {5, 7};
    const std::vector<std::pair<int, RelativeType>> cases = {
        {1, RelativeType::Parent},  {2, RelativeType::Parent}, {5, RelativeType::Child},
        {7, RelativeType::Sibling}, {3, RelativeType::None},   {0, RelativeType::None}};
    for (const auto& [id, expected] : cases) EXPECT_EQ(family.GetRelativeType(id), expected) << id;
}

TEST(PersonConnectPeopleDataTest, ACopySharesTheIdLists) {
    PersonConnectPeopleData source;
    source.partnerId = 3;
    PersonConnectPeopleData copy(source);
    // The lists are held by shared pointers, so this also adds 8 to the source's children, while
    // partnerId is a plain value and stays 3 there. Code that needs an independent copy has to
    // clone the lists as well.
    copy.childIds->push_back(8);
    copy.partnerId = 0;
    EXPECT_EQ(*source.childIds, std::vector<int>{8});
    EXPECT_EQ(source.partnerId, 3);
    EXPECT_NE(PersonConnectPeopleData().childIds, source.childIds) << "a new record has its own lists";
}

TEST_F(PersonRecordsTest, LogTextsNameEnumerationsAndListSiblingsBeforeChildren) {
    auto data = FullPerson();
    // Log text uses words where the stored JSON uses numbers or lower case: Female instead of 1,
    // True instead of true.
    EXPECT_EQ(data->personMainData->ToString(),
              "name: Dana\nsurName: Levi\nage: 31\ngenderType: Female\nwasRevived: True\nmodelIndex: "
              "7\nskinIndex: 3");
    // Each id is followed by a space, even the last one on a line, so the trailing spaces are part
    // of the expected text.
    EXPECT_EQ(data->personConnectPeopleData->ToString(),
              "partnerId: 4\nparents: id: 1 id: 2 \nbro/sis: id: 5 id: 8 \nchildren: id: 6 ");
    // Fixes the order of the parts: main, stats, relationship, education, work, connections. The
    // childhood level doesn't appear, so two bundles that differ only there give the same text.
    EXPECT_EQ(data->ToString(),
              data->personMainData->ToString() + "\n" + data->personStatsData->ToString() + "\n" +
                  "relationshipType: Married\nrelationshipLevel: 8\nhotLevel: 9\n" +
                  "educationType: Graduate\neducationLevel: 6\n" +
                  "workType: Painter\nworkLevel: 2\nworkStatusType: Lead\nstatusScoreCount: 15\n" +
                  data->personConnectPeopleData->ToString());
}

TEST(PeopleSetupDataAssetTest, TheShippedTemplateIsAUsableFirstPerson) {
    // Drops any template installed by an earlier test, so that the Instance call below has to load
    // the shipped one.
    PeopleSetupDataContainer::ResetForTests();
    // Must be open before Instance is called, because the load happens in that call and its
    // messages would otherwise be missed.
    ScopedLogCapture capture;
    const PersonSetupData& setup = PeopleSetupDataContainer::Instance().MainPersonSetupData;
    EXPECT_TRUE(PeopleSetupDataContainer::IsLoaded());
    EXPECT_TRUE(capture.Entries().empty());
    EXPECT_FALSE(setup.personMainData.name.empty());
    // Only lower limits are checked, so the shipped values can be retuned without touching this
    // test, as long as the person has a name, an age and some health.
    EXPECT_GT(setup.personMainData.age, 0);
    EXPECT_GT(setup.personStatsData.health, 0);
    PeopleSetupDataContainer::ResetForTests();
}

}  // namespace

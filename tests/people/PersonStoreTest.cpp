/*
 * Checks the store that holds all people: the ids it gives out, how it reads the saved id list,
 * which events it raises, and when something reaches the preferences. The list has one key and
 * each person's records have their own; SavePersonData writes records at once, while the list and
 * the deletion of removed people's records wait for Save. Start imitates a restart by building a
 * new store over the existing preferences, with a journal listening to its events. Tests then
 * compare the journal, the ids in memory and the stored text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/house/HouseIndexContainer.h"
#include "people/household/PeopleSetupDataContainer.h"
#include "people/records/AllPeopleDataContainer.h"
#include "people/records/PersonMainDataController.h"
#include "people/records/PersonStatsDataController.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/TextFormat.h"
#include "tests/support/FakeRentVisit.h"

using namespace hw::people;
using hw::platform::Format;
using hw::platform::Preferences;
using hw::platform::ScopedLogCapture;

namespace {

// Key of the saved list, a JSON array of ids such as "[1,2]".
constexpr const char* kIds = "AllPersonDataIds";

// A fresh preferences store, a known template, and a journal of the store's events.
class PersonStoreTest : public ::testing::Test {
  protected:
    PersonStoreTest() {
        Preferences::SetCurrent(nullptr);
        auto asset = std::make_shared<PeopleSetupDataContainer>();
        asset->MainPersonSetupData.personMainData.name = "Sam";
        asset->MainPersonSetupData.personStatsData.health = 80;
        PeopleSetupDataContainer::SetInstanceForTests(asset);
    }
    // The order matters: subscriptions go before the store they listen to, and the store goes
    // before the template and preferences it works with.
    ~PersonStoreTest() override {
        for (auto& subscription : subscriptions_) subscription.Dispose();
        store_.reset();
        PeopleSetupDataContainer::ResetForTests();
        Preferences::SetCurrent(nullptr);
    }

    static Preferences& Prefs() { return Preferences::Current(); }

    // Stores a person's main record (what makes a listed id loadable) with a telling name.
    static void StorePerson(int id) {
        // The doubled braces are literal ones for Format, so id 3 gives {"name":"P3"}. No other
        // record is stored.
        Prefs().SetString(PersonMainDataController::Key(id), Format(R"({{"name":"P{0}"}})", id));
    }
    // Writes a saved list and the main records of its ids.
    static void SavedPeople(const std::vector<int>& ids) {
        std::string list = "[";
        for (std::size_t i = 0; i < ids.size(); ++i) {
            StorePerson(ids[i]);
            // The comma comes before every id but the first, so {3, 7} becomes "[3,7]".
            list += (i ? "," : "") + std::to_string(ids[i]);
        }
        Prefs().SetString(kIds, list + "]");
    }

    // A new process: a new store set up over the preferences as they are.
    AllPeopleDataContainer& Start() {
        for (auto& subscription : subscriptions_) subscription.Dispose();
        subscriptions_.clear();
        // Without this reset the new store would be constructed while the old one still exists,
        // since an assignment destroys the old object last. Instance() can name only one of them.
        store_.reset();
        store_ = std::make_unique<AllPeopleDataContainer>();
        // Runs before the subscriptions are made, so the journal holds no events from loading.
        store_->Setup();
        subscriptions_.push_back(store_->OnAddPerson().Subscribe(
            [this](int id) { journal_.push_back("add " + std::to_string(id)); }));
        subscriptions_.push_back(store_->OnRemovePerson().Subscribe(
            [this](int id) { journal_.push_back("remove " + std::to_string(id)); }));
        subscriptions_.push_back(store_->OnSavePersonData().Subscribe(
            [this](int id) { journal_.push_back("save " + std::to_string(id)); }));
        // The reference is valid until the next Start; tests that restart go on through store_.
        return *store_;
    }

    // Adds the person to the store in memory and returns the new id; writing the records takes a
    // separate SavePersonData.
    int AddPerson(const std::string& name) {
        auto data = std::make_shared<AllPersonData>(PeopleSetupDataContainer::Instance().MainPersonSetupData);
        data->personMainData->name = name;
        return store_->AddNewPerson(data);
    }
    std::string NameOf(int id) const {
        // The container is null for an unknown id, so a failed check shows a readable text instead
        // of ending in a crash.
        auto container = store_->GetPersonDataContainer(id);
        return container ? container->AllPersonData()->personMainData->name : "<not in the store>";
    }
    static int KeyCount() { return static_cast<int>(Prefs().Entries().size()); }

    std::unique_ptr<AllPeopleDataContainer> store_;
    // Start doesn't clear this, so the journal runs on across restarts.
    std::vector<std::string> journal_;
    std::vector<hw::platform::Subscription> subscriptions_;
};

TEST_F(PersonStoreTest, AnEmptyStoreGivesOutOneFirst) {
    auto& store = Start();
    EXPECT_EQ(AllPeopleDataContainer::Instance(), &store);
    EXPECT_TRUE(store.GetAllPeopleIds().empty());
    EXPECT_EQ(AddPerson("A"), 1);
    EXPECT_EQ(AddPerson("B"), 2);
    // Adding raises both events although no key is written, so "save" in the journal is no proof
    // that something was stored.
    EXPECT_EQ(journal_, (std::vector<std::string>{"add 1", "save 1", "add 2", "save 2"}));
    EXPECT_EQ(KeyCount(), 0) << "adding writes nothing";
    EXPECT_EQ(NameOf(2), "B");
}

struct NextIdCase {
    std::vector<int> saved;
    std::vector<int> removed;
    int nextId;
};

class NextIdTest : public PersonStoreTest, public ::testing::WithParamInterface<NextIdCase> {};

TEST_P(NextIdTest, IsOneAboveTheHighestIdPresent) {
    SavedPeople(GetParam().saved);
    auto& store = Start();
    for (int id : GetParam().removed) store.RemovePersonData(id);
    EXPECT_EQ(AddPerson("New"), GetParam().nextId);
}

// With {3, 7} saved, removing 7 leaves 3 as the highest, so 4 comes next and 7 is not reserved.
// Removing 3 leaves a gap that isn't filled, so 8 follows. With both removed, counting starts
// again at 1.
INSTANTIATE_TEST_SUITE_P(Cases, NextIdTest,
                         ::testing::Values(NextIdCase{{3, 7}, {}, 8}, NextIdCase{{3, 7}, {7}, 4},
                                           NextIdCase{{3, 7}, {3}, 8}, NextIdCase{{7, 3}, {}, 8},
                                           NextIdCase{{3, 7}, {3, 7}, 1}));

TEST_F(PersonStoreTest, ANewcomerTakesTheLastFreedPlaceAndSaveDeletesTheRemovedRecords) {
    SavedPeople({1, 2, 3, 4});
    auto& store = Start();
    // Gives person 2 a second record, so the check after Save covers more than the main one.
    Prefs().SetString(PersonStatsDataController::Key(2), R"({"health":5})");
    store.RemovePersonData(2);
    store.RemovePersonData(3);
    EXPECT_TRUE(Prefs().HasKey(PersonMainDataController::Key(2))) << "kept until Save";
    EXPECT_EQ(AddPerson("Five"), 5);
    EXPECT_EQ(AddPerson("Six"), 6);
    // From [1,2,3,4], removing 2 and then 3 frees two places. Five takes the place of 3, the last
    // one freed, and Six takes the place of 2, which gives [1,6,5,4]. The order of the list is
    // therefore not the order of the ids.
    EXPECT_EQ(store.GetAllPeopleIds(), (std::vector<int>{1, 6, 5, 4}));
    EXPECT_FALSE(store.HasPersonId(2));

    store.Save();
    EXPECT_EQ(Prefs().GetString(kIds), "[1,6,5,4]");
    for (int removed : {2, 3}) {
        EXPECT_FALSE(Prefs().HasKey(PersonMainDataController::Key(removed)));
        EXPECT_FALSE(Prefs().HasKey(PersonStatsDataController::Key(removed)));
    }
    EXPECT_TRUE(Prefs().HasKey(PersonMainDataController::Key(1)));
    EXPECT_EQ(journal_,
              (std::vector<std::string>{"remove 2", "remove 3", "add 5", "save 5", "add 6", "save 6"}));
}

TEST_F(PersonStoreTest, ARemovedPersonsIdGivenToANewcomerKeepsTheNewcomersRecords) {
    SavedPeople({1, 2});
    auto& store = Start();
    // Leaves 1 as the highest id, so the newcomer gets 2 while the old person's records are still
    // waiting to be deleted.
    store.RemovePersonData(2);
    int id = AddPerson("Newcomer");
    ASSERT_EQ(id, 2);
    EXPECT_EQ(NameOf(2), "Newcomer") << "the given bundle wins over the old records";
    // Overwrites the old records under the same keys. The Save that follows has to drop the
    // pending deletion of id 2, or it would delete what was just written.
    store.SavePersonData(id, store.GetPersonDataContainer(id)->AllPersonData());
    store.Save();
    Start();
    EXPECT_EQ(store_->GetAllPeopleIds(), (std::vector<int>{1, 2}));
    EXPECT_EQ(NameOf(2), "Newcomer");
}

TEST_F(PersonStoreTest, OnlySaveMakesAPersonKnownAfterARestart) {
    SavedPeople({1});
    Start();
    int id = AddPerson("Unsaved");
    // Writes the records but not the list, so after the restart the key for id 2 exists and nobody
    // refers to it.
    store_->SavePersonData(id, store_->GetPersonDataContainer(id)->AllPersonData());
    EXPECT_TRUE(Prefs().HasKey(PersonMainDataController::Key(id)));
    Start();
    EXPECT_EQ(store_->GetAllPeopleIds(), std::vector<int>{1});

    // Gets id 2 as well, because the highest id the restarted store knows is 1.
    AddPerson("Listed");
    store_->Save();
    Start();
    EXPECT_EQ(store_->GetAllPeopleIds(), (std::vector<int>{1, 2}));
}

TEST_F(PersonStoreTest, SaveWritesNothingWithoutAnAddOrRemove) {
    // The space after the comma gives a rewrite away: the store itself would write "[1,2]".
    Prefs().SetString(kIds, "[1, 2]");
    StorePerson(1);
    StorePerson(2);
    auto& store = Start();
    store.GetPersonDataContainer(1)->AllPersonData()->personStatsData->AddHealth(10);
    // This does write the person's records; what must stay untouched by the Save below is the
    // list.
    store.SavePersonData(1, store.GetPersonDataContainer(1)->AllPersonData());
    store.Save();
    EXPECT_EQ(Prefs().GetString(kIds), "[1, 2]");
    EXPECT_EQ(journal_, std::vector<std::string>{"save 1"});
}

TEST_F(PersonStoreTest, SavesAreSkippedWhileARentVisitIsShown) {
    hw::platform::FrameLoop loop;
    SavedPeople({1});
    auto& store = Start();
    auto& house = hw::core::HouseIndexContainer::Instance();
    // Kept so that the end of the test can put the house back.
    const int shown = house.HouseIndex();
    // The index differs from the one in the preferences, so the house shown is not the saved one
    // while the visit lasts.
    house.SetHouseIndex(hw::core::HouseIndexContainer::PrefsHouseIndex() + 1);
    auto rent = std::make_unique<hw::test::FakeRentVisit>();

    auto data = store.GetPersonDataContainer(1)->AllPersonData();
    data->personMainData->name = "Edited in rent";
    const std::string before = Prefs().GetString(PersonMainDataController::Key(1));
    store.SavePersonData(1, data);
    EXPECT_EQ(Prefs().GetString(PersonMainDataController::Key(1)), before);
    EXPECT_FALSE(Prefs().HasKey(PersonStatsDataController::Key(1)));
    // A skipped save is silent too: unlike a normal one, it raises no event.
    EXPECT_TRUE(journal_.empty());
    // Tenants come and go: the list of ids and the records stay as they were.
    const std::string ids = Prefs().GetString(kIds);
    // Adding and removing still work in memory during the visit, which the check for the tenant
    // after the reload relies on; only the writing is held back.
    const int tenant = store.AddNewPerson(
        std::make_shared<AllPersonData>(PeopleSetupDataContainer::Instance().MainPersonSetupData));
    store.RemovePersonData(1);
    store.Save();
    EXPECT_EQ(Prefs().GetString(kIds), ids);
    EXPECT_EQ(Prefs().GetString(PersonMainDataController::Key(1)), before);

    // Leaving the visit reloads the store, dropping what was edited in it and what a later save would have
    // written of the tenants.
    rent.reset();
    house.SetHouseIndex(shown);
    EXPECT_FALSE(hw::core::IRentVisit::IsActive());
    // Reloads the same store object, so the subscriptions made in Start stay attached and the
    // journal can still record the last save.
    store.Setup();
    EXPECT_EQ(NameOf(1), "P1");
    EXPECT_FALSE(store.HasPersonId(tenant));
    // Must find nothing left to do: the removal of person 1 and the added tenant belong to the
    // visit and went with the reload.
    store.Save();
    EXPECT_EQ(Prefs().GetString(kIds), ids);
    EXPECT_EQ(Prefs().GetString(PersonMainDataController::Key(1)), before);
    journal_.clear();
    store.SavePersonData(1, store.GetPersonDataContainer(1)->AllPersonData());
    EXPECT_EQ(journal_, std::vector<std::string>{"save 1"});
}

TEST_F(PersonStoreTest, ListedIdsWithoutAReadableMainRecordAreDroppedButKeepTheirRecords) {
    SavedPeople({2, 5, 6});
    // Person 5 now has no main record and person 6 gets a broken one below. Either is enough to
    // drop an id from the list.
    Prefs().DeleteKey(PersonMainDataController::Key(5));
    Prefs().SetString(PersonStatsDataController::Key(5), R"({"health":3})");
    Prefs().SetString(PersonMainDataController::Key(6), "{broken");
    ScopedLogCapture capture;
    auto& store = Start();
    EXPECT_TRUE(capture.ContainsExactly("no data for id 5"));
    EXPECT_TRUE(capture.ContainsExactly("no data for id 6"));
    EXPECT_EQ(store.GetAllPeopleIds(), std::vector<int>{2});
    EXPECT_EQ(NameOf(2), "P2");

    // The dropped ids 5 and 6 don't count towards the highest id, so 3 follows 2.
    EXPECT_EQ(AddPerson("New"), 3);
    store.Save();
    EXPECT_EQ(Prefs().GetString(kIds), "[2,3]");
    // Dropping an id is not removing a person: nothing is queued for deletion, so Save shortens
    // the list and leaves these records alone.
    EXPECT_TRUE(Prefs().HasKey(PersonStatsDataController::Key(5)));
    EXPECT_EQ(Prefs().GetString(PersonMainDataController::Key(6)), "{broken");
}

// A list that names nobody who is stored (unreadable, or only unknown ids) gives back every person whose
// main record is readable; the empty text is a list of nobody.
TEST_F(PersonStoreTest, AnUnreadableOrRepeatingIdListIsSurvived) {
    // One stored id is enough for the list to stand: "[2]" gives just 2, although 1 is stored as
    // well. "[-5]" and "[]" name nobody and bring back both. "[1,1,2]" yields each person once.
    const std::vector<std::pair<std::string, std::vector<int>>> cases = {
        {"", {}},         {"not a list", {1, 2}}, {"abc", {1, 2}}, {R"({"ids":[1]})", {1, 2}}, {"{}", {1, 2}},
        {"[-5]", {1, 2}}, {"[]", {1, 2}},         {"[2]", {2}},    {"[1,1,2]", {1, 2}}};
    // Stored as 2 and then 1, yet the rebuilt list is expected in ascending order.
    StorePerson(2);
    StorePerson(1);
    StorePerson(7);
    Prefs().SetString(PersonMainDataController::Key(7), "{broken");
    // "_id01" is not a key that the main record writes, so it must not add a second person 1;
    // person 7 is left out because its text is broken.
    Prefs().SetString(std::string(PersonMainDataController::kTypeName) + "_id01", R"({"name":"no one"})");
    for (const auto& [text, ids] : cases) {
        Prefs().SetString(kIds, text);
        ScopedLogCapture capture;
        EXPECT_EQ(Start().GetAllPeopleIds(), ids) << text;
        EXPECT_EQ(Prefs().GetString(kIds), text) << "left for the next Save to replace";
    }
}

TEST_F(PersonStoreTest, ARebuiltFamilyIsWrittenByTheNextSave) {
    StorePerson(3);
    StorePerson(1);
    Prefs().SetInt(kIds, 5);  // not even text
    ScopedLogCapture capture;
    auto& store = Start();
    EXPECT_EQ(store.GetAllPeopleIds(), (std::vector<int>{1, 3}));
    EXPECT_TRUE(capture.ContainsExactly(
        "[AllPeopleDataContainer] AllPersonDataIds names nobody who is stored; the people are [1,3]"));
    EXPECT_EQ(NameOf(3), "P3");
    // A rebuilt list counts as a change, so it is written without an add or a remove, unlike a
    // list that was read as it stood.
    store.Save();
    EXPECT_EQ(Prefs().GetString(kIds), "[1,3]");
}

TEST_F(PersonStoreTest, WithNoReadableRecordAnUnreadableListLeavesNobody) {
    Prefs().SetString(PersonMainDataController::Key(1), "{broken");
    Prefs().SetString(kIds, "abc");
    ScopedLogCapture capture;
    auto& store = Start();
    EXPECT_TRUE(store.GetAllPeopleIds().empty());
    // The broken text under the key of person 1 doesn't reserve that id.
    EXPECT_EQ(AddPerson("New"), 1);
}

TEST_F(PersonStoreTest, RemovedPeopleNoLongerSpeakForTheStore) {
    SavedPeople({1, 2});
    auto& store = Start();
    // Keeps the container alive after the store has let go of it.
    auto removed = store.GetPersonDataContainer(2);
    store.RemovePersonData(2);
    // The store must have stopped listening to this container on removal, or the journal would
    // gain a "save 2".
    removed->SavePersonData(removed->AllPersonData());
    EXPECT_EQ(journal_, std::vector<std::string>{"remove 2"});
    ScopedLogCapture capture;
    store.RemovePersonData(2);
    store.SavePersonData(2, removed->AllPersonData());
    EXPECT_EQ(store.GetPersonDataContainer(2), nullptr);
    // One entry each for the repeated remove, the save and the lookup of id 2.
    EXPECT_EQ(capture.Entries().size(), 3u) << "each unknown id is logged";
}

TEST_F(PersonStoreTest, ALoseDeletesEverySavedPersonAndStartsAgainFromOne) {
    SavedPeople({1, 2});
    Prefs().SetString("MoneyCount", "keep");
    auto& store = Start();
    store.SavePersonData(1, store.GetPersonDataContainer(1)->AllPersonData());
    store.SavePersonData(2, store.GetPersonDataContainer(2)->AllPersonData());
    // Two people with seven records each make 14; the id list and "MoneyCount" bring it to 16.
    EXPECT_EQ(KeyCount(), 16);
    store.RemovePersonData(1);  // queued before the lose; must not take the next person 1 with it

    store.SetupLose();
    // Only "MoneyCount" is left: a lose clears the people and their list, not the rest of the
    // preferences.
    EXPECT_EQ(KeyCount(), 1);
    EXPECT_FALSE(Prefs().HasKey(kIds));
    EXPECT_TRUE(store.GetAllPeopleIds().empty());

    int id = AddPerson("After lose");
    EXPECT_EQ(id, 1);
    store.SavePersonData(id, store.GetPersonDataContainer(id)->AllPersonData());
    // Would delete the new person's records if the removal queued for the old person 1 had
    // survived the lose; the restart below shows that they are still there.
    store.Save();
    Start();
    EXPECT_EQ(store_->GetAllPeopleIds(), std::vector<int>{1});
    EXPECT_EQ(NameOf(1), "After lose");
}

TEST_F(PersonStoreTest, DebugAllLogsEachPersonWithItsRecords) {
    SavedPeople({4});
    auto& store = Start();
    // Opened after Start, so the single entry counted at the end comes from DebugAll and not from
    // loading.
    ScopedLogCapture capture;
    store.DebugAll();
    EXPECT_TRUE(
        capture.ContainsExactly("id: 4\n" + store.GetPersonDataContainer(4)->AllPersonData()->ToString()));
    EXPECT_EQ(capture.Entries().size(), 1u);
}

}  // namespace

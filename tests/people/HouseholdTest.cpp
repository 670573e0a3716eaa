/*
 * Tests how the people of a house are loaded, placed, aged, saved, chosen for the farm and drawn
 * as portraits. MakeWorld builds the shared world: in-memory preferences, injected age and setup
 * data, a house template with spawn points, the person store and the household container. A test
 * then fills the store with AddPeople, often plants a saved id list, and calls LoadAllPeople,
 * which turns ids into Person objects in the scene. The order matters, since each step reads what
 * the earlier ones left in the store or the preferences.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/house/HouseIndexContainer.h"
#include "house/House.h"
#include "house/settings/PeopleHousePointsContainer.h"
#include "people/household/FarmPersonChoice.h"
#include "people/household/HousePeopleContainer.h"
#include "people/household/HousePersonIdentityProvider.h"
#include "people/household/PeopleGrowUpController.h"
#include "people/household/PeopleSetupDataContainer.h"
#include "people/household/PersonAgeInfoContainer.h"
#include "people/household/SelectedPersonForFarmPersistence.h"
#include "people/person/Person.h"
#include "people/person/PersonAgingController.h"
#include "people/person/PersonIconDrawController.h"
#include "people/person/PersonModel.h"
#include "people/person/PersonModelController.h"
#include "people/person/PersonTemplates.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "tests/support/FakeDayClock.h"
#include "tests/support/TestHouse.h"

using namespace hw::people;
using hw::platform::GameObject;
using hw::platform::Preferences;
using hw::platform::TemplateRegistry;
using hw::platform::Vector3;

namespace {

// Each gender gets exactly one model, so age and gender alone decide which one a person wears and
// a test can name it: Group("Teen", 13, 17) yields PersonModel_Teen_Male_0 and
// PersonModel_Teen_Female_0.
AgeGroup Group(const char* name, int min, int max) {
    AgeGroup group{name, {min, max}, {}};
    for (GenderType gender : {GenderType::Male, GenderType::Female}) {
        PersonAgeInfo info;
        info.modelPrefabs = {std::string("PersonModel_") + name +
                             (gender == GenderType::Male ? "_Male_0" : "_Female_0")};
        group.genderSpecificData.push_back({gender, info});
    }
    return group;
}

// A house with spawn points, the person store, the three age groups and the household container.
class HouseholdTest : public ::testing::Test {
  protected:
    // Called by each test instead of running in SetUp, because the number of spawn points differs
    // between tests. It has to come before AddPeople, which needs the store and the setup data.
    void MakeWorld(int spawnPoints) {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        hw::core::HouseIndexContainer::ResetForTests();
        PeopleSetupDataContainer::SetInstanceForTests(std::make_shared<PeopleSetupDataContainer>());
        auto ages = std::make_shared<PersonAgeInfoContainer>();
        // The ranges meet without a gap: 12 is still a child, 13 a teen and 18 an adult. The
        // ageing and farm tests below are built around these limits.
        ages->ageGroups = {Group("Child", 0, 12), Group("Teen", 13, 17), Group("Adult", 18, 60)};
        PersonAgeInfoContainer::SetInstanceForTests(ages);
        RegisterPersonTemplates(TemplateRegistry::Global());
        // The registry is global, so the destructor unregisters this name again. The count is
        // captured by value because the builder stays registered after this function has returned.
        TemplateRegistry::Global().Register(
            "TestHouse", [spawnPoints](GameObject& root, const nlohmann::json*) {
                auto& house = root.AddComponent<hw::house::House>();
                auto& points = root.AddComponent<hw::house::PeopleHousePointsContainer>();
                for (int i = 0; i < spawnPoints; ++i) {
                    GameObject& point = GameObject::Create("Spawn", &root.transform());
                    // The points stand at x = 10, 20, 30 and so on. No two share a place and none
                    // is at the origin, so a person's x tells which point was used.
                    point.transform().SetPosition({static_cast<float>(10 * (i + 1)), 0, 0});
                    points.PeopleSpawnPoints.push_back(&point.transform());
                }
                GameObject& newcomer = GameObject::Create("NewPerson", &root.transform());
                // All the other points have z = 0, so z = -5 marks somebody who arrived as a
                // newcomer.
                newcomer.transform().SetPosition({0, 0, -5});
                points.NewPersonSpawnPoint = &newcomer.transform();
                house.peopleHousePointsContainer = &points;
            });
        testHouse_ = hw::testing::InstantiateTestHouse(loop_, "TestHouse");
        // A failed ASSERT returns from this function only, not from the test. household_ then
        // stays null, which is why the destructor checks it.
        ASSERT_NE(testHouse_.Current(), nullptr);

        people_ = std::make_shared<AllPeopleDataContainer>();
        people_->Setup();
        provider_ = std::make_shared<HousePersonIdentityProvider>(people_, nullptr);
        household_ = &GameObject::Create("Household").AddComponent<HousePeopleContainer>();
        household_->Construct(provider_);
    }
    // The people go first, while the store, the scene and the injected data still exist. The frame
    // run before those are released lets anything the deletion left for the next frame finish
    // while they are still there.
    ~HouseholdTest() override {
        if (household_) household_->DeleteAllPeople();
        household_ = nullptr;
        loop_.RunFrames(1, 0.02);
        testHouse_ = {};
        people_.reset();
        TemplateRegistry::Global().Unregister("TestHouse");
        hw::platform::SceneManager::Reset();
        hw::core::HouseIndexContainer::ResetForTests();
        PersonAgeInfoContainer::ResetForTests();
        PeopleSetupDataContainer::ResetForTests();
        Preferences::SetCurrent(nullptr);
    }

    // Adds people to the store with the given ages, ids 1, 2, ...
    void AddPeople(const std::vector<int>& ages) {
        for (int age : ages) {
            auto data =
                std::make_shared<AllPersonData>(PeopleSetupDataContainer::Instance().MainPersonSetupData);
            data->personMainData->age = age;
            // The store gives out the id, so the record can be saved under it only after it has
            // been added. A fresh store starts at 1 and counts up in the order of the ages.
            const int id = people_->AddNewPerson(data);
            people_->SavePersonData(id, data);
        }
        people_->Save();
    }
    // Neither this nor ModelOf checks for null, so the id must belong to somebody in the house.
    Vector3 PositionOf(int id) { return household_->GetPerson(id)->transform().position(); }
    std::string ModelOf(int id) {
        return household_->GetPerson(id)->GetPersonController<PersonModelController>()->ModelPrefab();
    }

    hw::platform::FrameLoop loop_;
    // Captures from the construction of the fixture, so messages logged while people are loading
    // are included.
    hw::platform::ScopedLogCapture log_;
    hw::testing::TestHouse testHouse_;
    std::shared_ptr<AllPeopleDataContainer> people_;
    std::shared_ptr<HousePersonIdentityProvider> provider_;
    // Not owned: the component belongs to its game object in the scene.
    HousePeopleContainer* household_ = nullptr;
};

// --- spawn points and names --------------------------------------------------------------------------------

struct SpawnCase {
    const char* saved;
    int points;
    // The ids expected in the house, in saved order with unknown ones left out; x runs parallel to
    // this list.
    std::vector<int> spawned;
    std::vector<float> x;  // spawn point i stands at x = 10 * (i + 1)
    bool logsUnknown8;
};

class HouseholdSpawnTest : public HouseholdTest, public ::testing::WithParamInterface<SpawnCase> {};

// Spawn points go by position in the saved list; an unknown id is skipped but still counts.
TEST_P(HouseholdSpawnTest, SpawnPointsAreDealtBySavedPosition) {
    const SpawnCase& c = GetParam();
    MakeWorld(c.points);
    AddPeople(std::vector<int>(9, 30));  // ids 1..9
    // Leaves 8 as an id that a saved list can name but the store no longer knows.
    people_->RemovePersonData(8);
    Preferences::Current().SetString(HousePeopleContainer::kSaveKey, c.saved);
    int loads = 0;
    household_->OnLoadPeople().Add([&] { ++loads; });
    household_->LoadAllPeople();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(household_->GetAllHousePeopleIds(), c.spawned);
    for (std::size_t i = 0; i < c.spawned.size(); ++i) EXPECT_FLOAT_EQ(PositionOf(c.spawned[i]).x, c.x[i]);
    EXPECT_EQ(log_.Contains("unknown id: 8"), c.logsUnknown8);
}

// With two points and three people the points wrap round: positions 0, 1, 2 use points 0, 1, 0,
// giving x = 10, 20, 10. In the second list the unknown 8 uses up position 1, so 9 stands at point
// 2, x = 30 and not 20.
INSTANTIATE_TEST_SUITE_P(Lists, HouseholdSpawnTest,
                         ::testing::Values(SpawnCase{"[4,9,2]", 2, {4, 9, 2}, {10, 20, 10}, false},
                                           SpawnCase{"[4,8,9]", 3, {4, 9}, {10, 30}, true}));

class HouseholdNamingNobodyTest : public HouseholdTest, public ::testing::WithParamInterface<const char*> {};

// A saved household that names nobody the store knows would leave a house where nothing can be played.
TEST_P(HouseholdNamingNobodyTest, IsEveryoneTheStoreKnows) {
    MakeWorld(3);
    AddPeople({30, 30, 30, 30});
    // Leaves 1, 3 and 4 in the store, with a gap, so the expected household cannot come from
    // simply counting up to its size.
    people_->RemovePersonData(2);
    people_->Save();
    // The null parameter leaves the key unwritten, which is a different case from storing an empty
    // text.
    if (GetParam()) Preferences::Current().SetString(HousePeopleContainer::kSaveKey, GetParam());
    household_->LoadAllPeople();
    EXPECT_EQ(household_->GetAllHousePeopleIds(), (std::vector<int>{1, 3, 4}));
    EXPECT_TRUE(log_.ContainsExactly(
        "HousePeopleContainer: the saved household names nobody known; it is now [1,3,4]"));
    household_->Save();
    EXPECT_EQ(Preferences::Current().GetString(HousePeopleContainer::kSaveKey), "[1,3,4]");
}

// Covers text that is not JSON, an id below zero, an object where a list belongs, an empty list,
// the removed person 2, an empty text and no key at all. Each has to end in the same household.
INSTANTIATE_TEST_SUITE_P(Lists, HouseholdNamingNobodyTest,
                         ::testing::Values("abc", "[-5]", "{}", "[]", "[2]", "", nullptr));

// --- ages, models and slots --------------------------------------------------------------------------------

TEST_F(HouseholdTest, ANewGameBeforeItsFirstPersonHasAnEmptyHouse) {
    MakeWorld(3);
    household_->LoadAllPeople();
    EXPECT_TRUE(household_->GetAllHousePeopleIds().empty());
    // With nobody in the house Save writes no key, not even an empty list.
    household_->Save();
    EXPECT_FALSE(Preferences::Current().HasKey(HousePeopleContainer::kSaveKey));
}

TEST_F(HouseholdTest, AnAgeAtTheLimitStaysThereWhenDaysPass) {
    MakeWorld(1);
    // The largest 32-bit signed value: adding the seven days that pass below would overflow, so
    // the age has to stop at the limit.
    AddPeople({2147483647});
    hw::test::FakeDayClock days;
    // Set before Setup, which takes the current day as the starting point; moving to day 10 then
    // makes seven days.
    days.SetDay(3);
    // The controller wants a shared pointer, but the clock is a local. The empty deleter keeps the
    // pointer from freeing it, and declaring the clock first makes it outlive the controller.
    PeopleGrowUpController growUp(std::shared_ptr<hw::test::FakeDayClock>(&days, [](auto*) {}), nullptr,
                                  people_);
    growUp.Setup();
    days.SetDay(10);
    days.OnRefresh().Invoke();
    EXPECT_EQ(people_->GetPersonDataContainer(1)->AllPersonData()->personMainData->age, 2147483647);
    growUp.Dispose();
}

TEST_F(HouseholdTest, EachPersonGetsTheModelOfItsAgeGroupAndSwapsWhenGrowingUp) {
    MakeWorld(3);
    AddPeople({5, 15, 40});
    // Written before LoadAllPeople, which reads the list; ages 5, 15 and 40 then fall into one age
    // group each.
    Preferences::Current().SetString(HousePeopleContainer::kSaveKey, "[1,2,3]");
    household_->LoadAllPeople();
    EXPECT_EQ(ModelOf(1), "PersonModel_Child_Male_0");
    EXPECT_EQ(ModelOf(2), "PersonModel_Teen_Male_0");
    EXPECT_EQ(ModelOf(3), "PersonModel_Adult_Male_0");
    PersonModel* model = household_->GetPerson(1)->GetPersonController<PersonModelController>()->Model();
    ASSERT_NE(model, nullptr);
    model->ChangeOutlineActivity(true);

    // Eight days on: the child (5 -> 13) becomes a teen, keeping its outline; the teen an adult.
    hw::test::FakeDayClock days;
    days.SetDay(3);
    PeopleGrowUpController growUp(std::shared_ptr<hw::test::FakeDayClock>(&days, [](auto*) {}), nullptr,
                                  people_);
    growUp.Setup();
    // Each day adds a year, and ageing runs when the refresh event is raised, so the day has to be
    // set first.
    days.SetDay(11);
    days.OnRefresh().Invoke();
    EXPECT_EQ(ModelOf(1), "PersonModel_Teen_Male_0");
    // 15 + 8 = 23 is past the adult limit of 18, while person 3 goes from 40 to 48 and stays in
    // the adult group with the same model.
    EXPECT_EQ(ModelOf(2), "PersonModel_Adult_Male_0");
    EXPECT_EQ(ModelOf(3), "PersonModel_Adult_Male_0");
    // Asks for the model afresh: growing up swapped it, so the pointer taken earlier no longer
    // stands for what the person wears.
    EXPECT_TRUE(
        household_->GetPerson(1)->GetPersonController<PersonModelController>()->Model()->IsOutlineEnabled());
    growUp.Dispose();
}

TEST_F(HouseholdTest, AddRemoveAndSaveFollowSlotOrder) {
    MakeWorld(2);
    AddPeople({30, 30, 30, 30});
    Preferences::Current().SetString(HousePeopleContainer::kSaveKey, "[1,2,3]");
    household_->LoadAllPeople();
    household_->Save();
    EXPECT_EQ(Preferences::Current().GetString(HousePeopleContainer::kSaveKey), "[1,2,3]");

    int added = 0;
    household_->OnAddPersonToHouse().Add([&](Person*) { ++added; });
    household_->AddHousePerson(2, true);  // already home: no event, no change
    EXPECT_EQ(added, 0);
    // With the key gone, a second Save shows whether anything counts as changed. Nothing has since
    // the last save, so Save writes nothing and the key stays missing.
    Preferences::Current().DeleteKey(HousePeopleContainer::kSaveKey);
    household_->Save();
    EXPECT_FALSE(Preferences::Current().HasKey(HousePeopleContainer::kSaveKey));

    std::vector<Person*> seenDuringRemoval;
    Person* removedDuringEvent = nullptr;
    Person* leaving = household_->GetPerson(2);
    // The event is raised in the middle of the removal: the leaving person is still among the
    // three in the list, and RemovedPerson names it just for that time. Listeners can therefore
    // still look the person up.
    household_->OnRemovePersonFromHouse().Add([&](Person* person) {
        seenDuringRemoval = household_->GetAllHousePeople();
        removedDuringEvent = household_->RemovedPerson();
        EXPECT_EQ(person, leaving);
    });
    household_->RemoveHousePerson(2);
    EXPECT_EQ(removedDuringEvent, leaving);
    EXPECT_EQ(seenDuringRemoval.size(), 3u);
    EXPECT_EQ(household_->RemovedPerson(), nullptr);
    EXPECT_FALSE(household_->IsPersonInHouse(2));
    EXPECT_EQ(household_->GetPersonId(*leaving), -1);

    household_->AddHousePerson(4, true);  // takes the freed place, at the new-person point
    EXPECT_EQ(added, 1);
    EXPECT_FLOAT_EQ(PositionOf(4).z, -5);
    household_->Save();
    // Person 4 takes the slot that 2 left and is not put at the end, so the list reads 1,4,3 and
    // the others keep their positions, on which their spawn points depend.
    EXPECT_EQ(Preferences::Current().GetString(HousePeopleContainer::kSaveKey), "[1,4,3]");

    // Losing empties the house and removes the saved list as well, so the old household cannot be
    // loaded again.
    household_->SetupLose();
    EXPECT_FALSE(Preferences::Current().HasKey(HousePeopleContainer::kSaveKey));
    EXPECT_TRUE(household_->GetAllHousePeople().empty());
}

TEST_F(HouseholdTest, IdentityProviderAnswersForAPersonOutsideTheHouse) {
    MakeWorld(1);
    AddPeople({8});
    Preferences::Current().SetString(HousePeopleContainer::kSaveKey, "[1]");
    household_->LoadAllPeople();
    Person* member = household_->GetPerson(1);
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(provider_->GetPersonId(*member), 1);
    // Compares pointers: the provider must hand out the very entry of the container, here the male
    // child group, as 8 lies within 0 to 12.
    EXPECT_EQ(provider_->GetPersonAgeInfo(*member),
              PersonAgeInfoContainer::Instance().GetAgeDataInfo(8, GenderType::Male));
    EXPECT_TRUE(provider_->ShouldApplyCloth(*member));

    // In neither the house nor the store. The provider must answer neutral values for such a
    // person: no id, male, no age data and no clothes.
    Person& stranger = GameObject::Create("Stranger").AddComponent<Person>();
    EXPECT_FALSE(provider_->GetPersonId(stranger).has_value());
    EXPECT_EQ(provider_->GetGenderType(stranger), GenderType::Male);
    EXPECT_EQ(provider_->GetPersonAgeInfo(stranger), nullptr);
    EXPECT_FALSE(provider_->HasSavedClothData(stranger));
    EXPECT_FALSE(provider_->ShouldApplyCloth(stranger));
    EXPECT_FALSE(provider_->GetModelPrefabAndSkin(*member).has_value());
}

// --- the person sent to the farm ---------------------------------------------------------------------------

struct FarmCase {
    std::vector<int> ages;    // ids 1, 2, ...
    int active;               // 0: nobody is controlled
    // Holds several ids where the choice is random, and -1 where nobody can be sent.
    std::vector<int> stored;  // the ids that may be stored
};

class FarmPersonTest : public HouseholdTest, public ::testing::WithParamInterface<FarmCase> {};

// The farm gets the controlled person, or an adult of the household in place of a child.
TEST_P(FarmPersonTest, TheControlledAdultOrARandomAdultIsStored) {
    MakeWorld(4);
    AddPeople(GetParam().ages);
    // No list was saved, so the household becomes everyone in the store and the ids match the
    // order of the ages.
    household_->LoadAllPeople();
    const Person* active = GetParam().active > 0 ? household_->GetPerson(GetParam().active) : nullptr;
    FarmPersonChoice(household_, people_.get()).SaveChoice(active);
    const int stored = SelectedPersonForFarmPersistence::GetSelectedPersonIdForFarm();
    // Checks membership and not equality, since with two adults either one may be picked.
    EXPECT_NE(std::find(GetParam().stored.begin(), GetParam().stored.end(), stored), GetParam().stored.end())
        << stored;
    EXPECT_EQ(SelectedPersonForFarmPersistenceService().GetSelectedPersonIdForFarm(), stored);
}

// At 18 the controlled person counts as an adult and goes; at 17 one of the adults 2 or 3 goes
// instead. Two children leave nobody, stored as -1, and so does having no controlled person, even
// with an adult of 30 at home.
INSTANTIATE_TEST_SUITE_P(Households, FarmPersonTest,
                         ::testing::Values(FarmCase{{18, 40}, 1, {1}}, FarmCase{{17, 40, 50}, 1, {2, 3}},
                                           FarmCase{{10, 8}, 1, {-1}}, FarmCase{{10, 35}, 1, {2}},
                                           FarmCase{{30}, 0, {-1}}));

TEST_F(HouseholdTest, NoStoredFarmPersonReadsAsNobody) {
    MakeWorld(1);
    EXPECT_EQ(SelectedPersonForFarmPersistence::GetSelectedPersonIdForFarm(), -1);
}

// --- portraits ---------------------------------------------------------------------------------------------

// Portraits of a household of three, the first one controlled, each camera with a target of its own.
class PortraitsTest : public HouseholdTest {
  protected:
    void SetUp() override {
        MakeWorld(3);
        AddPeople({30, 30, 30});
        household_->LoadAllPeople();
        GameObject& root = GameObject::Create("PersonIconDrawController");
        icons_ = &root.AddComponent<PersonIconDrawController>();
        icons_->copiesRoot = &GameObject::Create("Copies", &root.transform());
        // The binding holds the address of the controller's camera field, so assigning through it
        // fills the field. The sizes 256 and 128 differ so that a shot's width tells which camera
        // took it.
        for (auto [camera, size] :
             {std::pair{&icons_->camera, 256}, std::pair{&icons_->secondaryCamera, 128}}) {
            GameObject& eye = GameObject::Create("Camera", &root.transform());
            *camera = &eye.AddComponent<hw::platform::Camera>();
            (*camera)->SetTargetTexture(std::make_shared<hw::platform::RenderTexture>(
                hw::platform::RenderTexture{"Own", size, size, 24, 0}));
            (*camera)->SetEnabled(false);
        }
        // Looks person 1 up at each call, so no pointer is kept that could outlive the person.
        icons_->activePerson = [this] { return household_->GetPerson(1); };
        icons_->Setup(household_);
        icons_->PersonScreenShotSubject()
            .Subscribe([this](const PersonScreenShot& shot) {
                // The two vectors grow together: frames_[i] is the frame in which shots_[i]
                // arrived.
                shots_.push_back(shot);
                frames_.push_back(loop_.FrameCount());
            })
            .AddTo(subscriptions_);
    }
    // The callback writes to shots_ and frames_, which are gone by the time the base destructor
    // runs its last frame, so the subscription has to end here.
    void TearDown() override { subscriptions_.Dispose(); }

    PersonIconDrawController* icons_ = nullptr;
    std::vector<PersonScreenShot> shots_;
    std::vector<std::int64_t> frames_;
    hw::platform::CompositeDisposable subscriptions_;
};

TEST_F(PortraitsTest, OthersAreCapturedOneAFrameOnTheStreamAndTheControlledOneLive) {
    // For people who are not controlled this just queues a capture: the main camera stays off and
    // no shot arrives until frames run. The order of the two shots is left open, so the test asks
    // only that they differ.
    icons_->DrawPerson(2, false);
    icons_->DrawPerson(3, false);
    EXPECT_FALSE(icons_->camera->enabled());
    EXPECT_TRUE(shots_.empty());
    loop_.RunFrames(3, 0.02);
    ASSERT_EQ(shots_.size(), 2u);
    EXPECT_NE(shots_[0].PersonId, shots_[1].PersonId);
    EXPECT_NE(frames_[0], frames_[1]);
    ASSERT_NE(shots_[0].ScreenShot, nullptr);
    EXPECT_EQ(shots_[0].ScreenShot->width, 128);  // the secondary camera's own size

    // Person 1 is the controlled one, so the main camera comes on at once and draws live, without
    // waiting for a frame.
    icons_->DrawPerson(1, false);
    EXPECT_TRUE(icons_->camera->enabled());
    EXPECT_EQ(icons_->RenderTexture(), icons_->camera->targetTexture());
    // The size asked for is that of the returned picture; the camera's own target is 256 wide.
    auto picture = icons_->GetTextureFromCamera({64, 64});
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 64);
    EXPECT_EQ(icons_->camera->targetTexture()->name, "Own");  // the camera gets its own target back
    icons_->StopDraw();
    EXPECT_FALSE(icons_->camera->enabled());
    EXPECT_FALSE(icons_->copiesRoot->activeSelf());
}

TEST_F(PortraitsTest, ACopyIsReusedUntilARedrawIsForcedOrThePersonLeaves) {
    icons_->DrawPerson(2, false);
    loop_.RunFrames(2, 0.02);
    PersonModel* copy = icons_->CopyOf(2);
    ASSERT_NE(copy, nullptr);
    icons_->DrawPerson(2, false);
    loop_.RunFrames(2, 0.02);
    // The second draw keeps the same copy but still takes a new picture, hence two shots.
    EXPECT_EQ(icons_->CopyOf(2), copy);
    EXPECT_EQ(shots_.size(), 2u);

    // Forcing drops the copy at once, and a new one is made when the frames run, adding the third
    // shot.
    icons_->DrawPerson(2, true);
    EXPECT_FALSE(icons_->HasCopy(2));
    loop_.RunFrames(2, 0.02);
    EXPECT_TRUE(icons_->HasCopy(2));

    icons_->DrawPerson(3, false);  // pending when the person leaves: never captured
    household_->RemoveHousePerson(3);
    household_->RemoveHousePerson(2);
    loop_.RunFrames(2, 0.02);
    EXPECT_FALSE(icons_->HasCopy(2));
    EXPECT_FALSE(icons_->HasCopy(3));
    // Still three: the capture pending for person 3 was dropped when that person left.
    EXPECT_EQ(shots_.size(), 3u);
    // Asking for the picture of somebody who has left gives null and a log line.
    EXPECT_EQ(icons_->GetTextureFromCamera({0, 0}, 3), nullptr);
    EXPECT_TRUE(log_.ContainsExactly("No person"));
}

}  // namespace

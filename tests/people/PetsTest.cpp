/*
 * Runs the pets' controller with real pets in a small simulated house and checks which pets come
 * back from the stored list, when that list is written, how a pet takes and leaves its resting
 * spots, how it answers taps, and what a lose takes away. The tests share a fixture whose
 * constructor fills process-wide registries and whose destructor clears them again. A test that
 * spawns pets builds the house first, then calls Setup, then creates the pets. Time moves only
 * when a test steps the frame loop, so the waits below can be checked to fractions of a second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/audio/SoundsManager.h"
#include "core/house/HouseIndexContainer.h"
#include "core/progression/HouseTrophyRoadSettings.h"
#include "core/progression/TrophyRoadRewardPayloads.h"
#include "house/House.h"
#include "house/settings/HouseSettings.h"
#include "house/settings/PetChillAction.h"
#include "house/settings/PetHouseActionsContainer.h"
#include "house/settings/SettingsContainer.h"
#include "people/pets/Pet.h"
#include "people/pets/PetsController.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ClipPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NavMesh.h"
#include "platform/engine/NavMeshAgent.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "tests/support/TestHouse.h"

using namespace hw::people;
using hw::core::PetType;
using hw::platform::GameObject;
using hw::platform::Preferences;
using hw::platform::TemplateRegistry;

namespace {

// Looping, so that every source it played on stays to be counted.
constexpr const char* kTapSound = "Sounds/test/pet_tap";

// Stands in for a pet template: it adds the components and wires the pet's pointers to them by
// hand. The pet only points at its agent and clip player, which belong to the same game object. At
// speed 4 the five units from the house's start point to the first spot would take about 1.25 s,
// well within the 5 s a test allows for it.
void BuildTestPet(GameObject& root, PetType petType) {
    Pet& pet = root.AddComponent<Pet>();
    pet.PetType = petType;
    pet.idleClip = {"Idle", 1, true};
    pet.walkClip = {"Walk", 1, true};
    pet.chanceToSkipAudioClip = 1.1f;  // never the arrival sound
    pet.soundOnClick = {kTapSound, 1, true};
    auto& agent = root.AddComponent<hw::platform::NavMeshAgent>();
    agent.SetEnabled(false);
    agent.SetSpeed(4);
    pet.navmeshAgent = &agent;
    pet.animationPlayer = &root.AddComponent<hw::platform::ClipPlayer>();
}

// A house on a 20 x 20 floor with pet spots along the x axis (each a one-second rest), and the pets'
// controller with a cat and a dog template.
class PetsTest : public ::testing::Test {
  protected:
    // Preferences, nav mesh, templates and house index are process-wide, so each test starts by
    // putting its own in place. The names registered here must match those in petPrefabs, as the
    // controller finds a template by that name. The penguin is left out of both on purpose, and
    // the load cases rely on that.
    PetsTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        hw::core::HouseIndexContainer::ResetForTests();
        hw::platform::NavMesh::SetData(hw::platform::NavMeshData({{-10, -10, 10, 10, 0}}));
        TemplateRegistry::Global().Register(
            "TestPet_Cat", [](GameObject& root, const nlohmann::json*) { BuildTestPet(root, PetType::Cat); });
        TemplateRegistry::Global().Register(
            "TestPet_Dog", [](GameObject& root, const nlohmann::json*) { BuildTestPet(root, PetType::Dog); });
        pets_.petPrefabs = {{PetType::Cat, "TestPet_Cat"}, {PetType::Dog, "TestPet_Dog"}};
        pets_.resetVideoProgress = [this](std::string_view placement) { resets_.emplace_back(placement); };
        sounds_ = &GameObject::Create("Sounds").AddComponent<hw::core::SoundsManager>();
        sounds_->Setup();
    }
    // The pets go first and one frame runs before the house is let go. The house is emptied by
    // hand because members are destroyed only after this body, which would be too late for the
    // scene reset below. The registries and singletons outlive the fixture, so whatever stayed in
    // them would reach the next test.
    ~PetsTest() override {
        pets_.RemovePets();
        loop_.RunFrames(1, 0.02);
        house_ = {};
        TemplateRegistry::Global().Unregister("TestHouse");
        TemplateRegistry::Global().Unregister("TestPet_Cat");
        TemplateRegistry::Global().Unregister("TestPet_Dog");
        hw::platform::SceneManager::Reset();
        hw::platform::NavMesh::Clear();
        hw::house::SettingsContainer::ResetForTests();
        hw::core::HouseIndexContainer::ResetForTests();
        Preferences::SetCurrent(nullptr);
    }

    // Registers the template and instantiates it at once. The lambda takes the spot count by value
    // because the registry keeps it after this call returns. ASSERT_NE needs a function returning
    // void, and on failure it leaves only this helper, not the calling test.
    void MakeHouse(int spots) {
        TemplateRegistry::Global().Register("TestHouse", [spots](GameObject& root, const nlohmann::json*) {
            auto& house = root.AddComponent<hw::house::House>();
            auto& container = root.AddComponent<hw::house::PetHouseActionsContainer>();
            GameObject& start = GameObject::Create("PetStart", &root.transform());
            start.transform().SetPosition({0, 0, -5});
            container.PetInitPoint = &start.transform();
            for (int i = 0; i < spots; ++i) {
                GameObject& spot = GameObject::Create("Spot", &root.transform());
                auto& action = spot.AddComponent<hw::house::PetChillAction>();
                // Equal bounds leave nothing to chance, so the tests can rely on the length of a
                // rest.
                action.minMaxChillTime = {1, 1};
                GameObject& point = GameObject::Create("Point", &spot.transform());
                // Three spots lie at x = 0, 2 and 4. The floor ends at x = 10, so a sixth spot
                // would sit on its edge and a seventh beyond it.
                point.transform().SetPosition({static_cast<float>(2 * i), 0, 0});
                action.actionPoint = &point.transform();
                container.petActions.push_back(&action);
            }
            house.petHouseActionsContainer = &container;
        });
        house_ = hw::testing::InstantiateTestHouse(loop_, "TestHouse");
        ASSERT_NE(house_.Current(), nullptr);
    }
    hw::house::BasePetAction& Spot(int index) {
        return *house_.Current()->PetHouseActionsContainer()->petActions[static_cast<std::size_t>(index)];
    }
    // Keeps the controller's order and its duplicates, so a comparison checks both.
    std::vector<PetType> SpawnedKinds() const {
        std::vector<PetType> kinds;
        for (const Pet* pet : pets_.GetPets()) kinds.push_back(pet->PetType);
        return kinds;
    }
    // Counts the sources under the pet that hold the tap clip, not the calls that played it.
    // Whether a source is still playing is not looked at. A source may have no clip, so that is
    // checked before its name is read.
    static int TapSounds(const Pet& pet) {
        int count = 0;
        for (auto* source : pet.gameObject().GetComponentsInChildren<hw::platform::AudioSource>(true))
            if (source->clip() && source->clip()->name == kTapSound) ++count;
        return count;
    }

    hw::platform::FrameLoop loop_;
    hw::platform::ScopedLogCapture log_;
    hw::testing::TestHouse house_;
    hw::core::SoundsManager* sounds_ = nullptr;
    PetsController pets_;
    std::vector<std::string> resets_;
};

// In the stored list 1 is a cat, 2 a dog and 3 a penguin. Duplicates count and order is kept:
// "[1,1]" gives two cats and "[2,1]" a dog before a cat. Text that is no JSON list gives no pets
// and no failure.
struct StoredKinds {
    const char* stored;  // nullptr: no "PetTypes" at all
    std::vector<PetType> spawned;
};

class PetsLoadTest : public PetsTest, public ::testing::WithParamInterface<StoredKinds> {};

TEST_P(PetsLoadTest, OnePetSpawnsForEachStoredEntryThatNamesAKind) {
    MakeHouse(3);
    // With a null case the key stays absent, which is not the same as storing an empty text.
    if (GetParam().stored) Preferences::Current().SetString("PetTypes", GetParam().stored);
    pets_.Setup();
    pets_.CreatePets();
    EXPECT_EQ(SpawnedKinds(), GetParam().spawned);
}

INSTANTIATE_TEST_SUITE_P(
    Stored, PetsLoadTest,
    ::testing::Values(StoredKinds{nullptr, {}}, StoredKinds{"[1,1]", {PetType::Cat, PetType::Cat}},
                      StoredKinds{"[2,1]", {PetType::Dog, PetType::Cat}},
                      // 0 and 9 name no kind; the penguin has no template here and is kept but not spawned.
                      StoredKinds{"[0,9,3,2]", {PetType::Dog}}, StoredKinds{"cat", {}},
                      StoredKinds{"{\"a\":1}", {}}));

TEST_F(PetsTest, AddPetWritesNothingUntilSaveAndASecondSaveWritesNothing) {
    MakeHouse(2);
    pets_.Setup();
    Pet* dog = pets_.AddPet(PetType::Dog);
    ASSERT_NE(dog, nullptr);
    EXPECT_EQ(dog->transform().position(), (hw::platform::Vector3{0, 0, -5}));  // the house's start point
    EXPECT_FALSE(Preferences::Current().HasKey("PetTypes"));
    pets_.Save();
    EXPECT_EQ(Preferences::Current().GetString("PetTypes"), "[2]");
    // Deleting the key makes a second write visible: if Save wrote an unchanged list again, the
    // key would be back.
    Preferences::Current().DeleteKey("PetTypes");
    pets_.Save();
    EXPECT_FALSE(Preferences::Current().HasKey("PetTypes"));
    // A kind of None yields no pet and must not enter the list that a later Save would store.
    EXPECT_EQ(pets_.AddPet(PetType::None), nullptr);
    EXPECT_EQ(pets_.PetTypes(), std::vector<PetType>{PetType::Dog});
}

TEST_F(PetsTest, WithOneSpotAPetNeverTakesItsOwnSpotAgainAtOnce) {
    MakeHouse(1);
    pets_.Setup();
    Pet* cat = pets_.CreatePet(PetType::Cat, false);
    ASSERT_NE(cat, nullptr);
    // RunUntil stops as soon as the condition holds, so the times that follow count from the start
    // of the rest, and later from the start of the wait.
    ASSERT_TRUE(loop_.RunUntil([&] { return cat->CurrentActivity() == Pet::Activity::Resting; }, 5));
    EXPECT_TRUE(Spot(0).IsActionActive);
    // The rest of one second ends: the only spot was still taken when the cat looked for its next one.
    ASSERT_TRUE(loop_.RunUntil([&] { return cat->CurrentActivity() == Pet::Activity::Waiting; }, 2));
    EXPECT_FALSE(Spot(0).IsActionActive);
    // After 2.8 s the cat still waits, and 0.4 s later, at 3.2 s, it has the spot again. The pause
    // is thus about three seconds, and the margin on both sides absorbs the length of a frame.
    loop_.RunFor(2.8);
    EXPECT_EQ(cat->CurrentActivity(), Pet::Activity::Waiting);
    loop_.RunFor(0.4);
    EXPECT_TRUE(Spot(0).IsActionActive);
    EXPECT_EQ(cat->CurrentPetAction(), &Spot(0));
}

TEST_F(PetsTest, TapsWithinASecondAreIgnoredAndOnlyTheFirstOfCloseTapsMakesASound) {
    MakeHouse(2);
    pets_.Setup();
    // The camera the cat turns to.
    GameObject& eye = GameObject::Create("Camera");
    // The camera stands ten units up and ten back. From the spots at x = 0 and x = 2 the level
    // direction to it has a z of -1 and about -0.98, so the limit of -0.9 used below holds for
    // either.
    eye.transform().SetPosition({0, 10, -10});
    eye.AddComponent<hw::platform::Camera>().SetTaggedMain(true);
    Pet* cat = pets_.CreatePet(PetType::Cat, false);
    ASSERT_NE(cat, nullptr);
    loop_.RunFor(4);  // the pet's clocks start at 0: taps in the first seconds would make no sound

    cat->OnClick();
    EXPECT_EQ(cat->CurrentActivity(), Pet::Activity::Reacting);
    EXPECT_EQ(cat->CurrentPetAction(), nullptr);  // it left its spot
    loop_.RunFor(0.5);
    EXPECT_EQ(TapSounds(*cat), 1);  // the turn is over
    // It faces the camera, height aside.
    EXPECT_LT((cat->transform().rotation() * hw::platform::Vector3{0, 0, 1}).z, -0.9f);
    cat->OnClick();  // ignored: its own 2 s still count from the first tap
    // This is 2.2 s after the first tap, so the reaction is over. Had the tap at 0.5 s restarted
    // the two seconds, it would last until 2.5 s and the check would fail.
    loop_.RunFor(1.7);
    EXPECT_NE(cat->CurrentActivity(), Pet::Activity::Reacting);
    EXPECT_EQ(TapSounds(*cat), 1);

    cat->OnClick();
    loop_.RunFor(1.5);
    cat->OnClick();  // accepted: it turns again, silently, and waits 2 s from now
    // Now 2.5 s after the third tap but only 1.0 s after the fourth. The cat still reacts, which
    // shows that the fourth tap started the two seconds anew; 1.2 s later they have run out.
    loop_.RunFor(1.0);
    EXPECT_EQ(cat->CurrentActivity(), Pet::Activity::Reacting);
    loop_.RunFor(1.2);
    EXPECT_NE(cat->CurrentActivity(), Pet::Activity::Reacting);
    EXPECT_EQ(TapSounds(*cat), 1);  // the tap sound waits 3 s after the last turn
}

// The feature is set while the payload still has its concrete type, as the returned pointer is to
// a const interface.
std::shared_ptr<const hw::core::ITrophyRoadRewardPayload> Feature(hw::core::TrophyRoadUnlockFeatureType f) {
    auto payload = std::make_shared<hw::core::FeatureUnlockRewardPayload>();
    payload->featureType = f;
    return payload;
}

// The road hands out a shop, a dog and a cat. The shop belongs to no pet and must be passed over.
// Of the stored "[3,2,1]" the dog and the cat go, while the penguin stays because no reward gives
// it.
TEST_F(PetsTest, ALoseGivesUpTheKindsTheTrophyRoadHandsOut) {
    using F = hw::core::TrophyRoadUnlockFeatureType;
    auto container = std::make_shared<hw::house::SettingsContainer>();
    auto road = std::make_shared<hw::core::HouseTrophyRoadSettings>();
    for (F feature : {F::Shop, F::UnlockDogPet, F::UnlockCatPet}) {
        hw::core::TrophyRoadRewardItem item;
        item.freeTier.payload = Feature(feature);
        road->Rewards.push_back(item);
    }
    auto settings = std::make_shared<hw::house::HouseSettings>();
    settings->trophyRoadSettings.Set(road);
    container->houseSettings.emplace_back(settings);
    hw::house::SettingsContainer::SetInstanceForTests(container);

    pets_.SetupLose();  // no "PetTypes": nothing happens
    EXPECT_FALSE(Preferences::Current().HasKey("PetTypes"));
    EXPECT_TRUE(resets_.empty());

    Preferences::Current().SetString("PetTypes", "[3,2,1]");
    pets_.Setup();
    // SetupLose stores the shortened list itself, with no Save needed. It also resets the video
    // progress of each kind given up, under "pet_" and the kind's name.
    pets_.SetupLose();
    EXPECT_EQ(Preferences::Current().GetString("PetTypes"), "[3]");
    EXPECT_EQ(pets_.PetTypes(), std::vector<PetType>{PetType::Penguin});
    EXPECT_EQ(resets_, (std::vector<std::string>{"pet_Dog", "pet_Cat"}));
}

}  // namespace

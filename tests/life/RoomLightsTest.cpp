/*
 * Checks that rooms light up in one period of the day, and that doors open for the people standing
 * in their sensors. The fixture builds a clock, a light manager listening to it and one bedroom
 * light. Tests switch the period through the clock, then read the result from the light, from the
 * manager's lookups and from material properties. Furniture is bound to a light by area and
 * follows it through each change, while a person picks up a light by position when a move is
 * announced. The door test leaves the lighting alone and runs frames so that the sensor and the
 * door leaves can act.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/lighting/AdditionalLight.h"
#include "core/lighting/AdditionalLightController.h"
#include "life/AdditionalLightManager.h"
#include "life/DaySystemController.h"
#include "life/Door.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/AdditionalLightPersonController.h"
#include "people/person/Person.h"
#include "people/person/PersonModelController.h"
#include "people/person/PersonMovementController.h"
#include "people/person/PersonTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/NavMesh.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Preferences.h"
#include "services/analytics/AnalyticsController.h"
#include "tests/life/TapScene.h"

using namespace hw;
using platform::GameObject;
using platform::Vector3;

namespace {

// The day clock, the light manager lit in the afternoon, and the bedroom's light: a 6 x 5 box at (10, 0, 0).
class RoomLightsTest : public ::testing::Test {
  protected:
    // The order matters: preferences are in place before the clock is built, and the manager is
    // set up before the bedroom's light wakes, so the light finds a manager to register with.
    RoomLightsTest() {
        platform::Preferences::SetCurrent(platform::Preferences::CreateInMemory());
        clock_ =
            std::make_shared<life::DaySystemController>(std::make_shared<services::AnalyticsController>());
        clock_->Setup();
        manager_ = std::make_unique<life::AdditionalLightManager>(clock_);
        manager_->EnableLighting = core::DayTimeType::Afternoon;
        manager_->Setup();
        GameObject& room = GameObject::Create("Bedroom");
        room.transform().SetPosition({10, 0, 0});
        room.SetActive(false);  // a light registers when it wakes, as a built room's does, with its settings
        light_ = &room.AddComponent<core::AdditionalLight>();
        light_->layer = core::AreaType::H01BedRoom;
        // The centre is relative to the room, so with the room at x = 10 the box spans x 10 to 16
        // and z 0 to 5. The lookups at (12, 0, 4) and (17, 0, 4) rely on this.
        light_->center = {3, 0, 2.5f};
        light_->size = {6, 3, 5};
        light_->range = 6;
        light_->color = {1, 0.5f, 0.25f, 1};
        light_->intensity = 2;
        room.SetActive(true);
    }
    // One last frame lets pending destruction finish. The scene is then reset while the manager
    // and the clock still exist, since its lights are registered with them; the manager goes
    // before the clock it was built on, and the preferences go last.
    ~RoomLightsTest() override {
        loop_.RunFrames(1, 0.02);
        platform::SceneManager::Reset();
        manager_.reset();
        clock_.reset();
        platform::Preferences::SetCurrent(nullptr);
    }
    // Writes the period straight into the day data and raises the refresh event, so no game time
    // has to pass. Listeners react within the call: tests check lights and materials right after
    // it without running a frame.
    void SetPeriod(core::DayTimeType period) {
        clock_->DayData().DayTimeType = period;
        clock_->OnRefresh().Invoke();
    }

    platform::FrameLoop loop_;
    std::shared_ptr<life::DaySystemController> clock_;
    std::unique_ptr<life::AdditionalLightManager> manager_;
    // Owned by the bedroom's game object, so it dangles once a test has destroyed that object.
    core::AdditionalLight* light_ = nullptr;
};

TEST_F(RoomLightsTest, ARoomIsLitInItsPeriodAndItsFurnitureMaterialsFollow) {
    GameObject& bed = GameObject::Create("Bed");
    auto& renderer = GameObject::Create("Model", &bed.transform()).AddComponent<platform::MeshRenderer>();
    renderer.SetSharedMaterial(std::make_shared<platform::Material>("Standard", "Wood"));
    auto& lit = bed.AddComponent<core::AdditionalLightController>();
    lit.Initialize(core::AreaType::H01BedRoom);
    EXPECT_EQ(lit.BoundLight(), light_);
    // Taken once and read again after each period change, so the later checks prove that this same
    // material is updated in place.
    platform::Material& material = *renderer.material();
    // The vector holds the light object's own position and, as w, its range of 6. The box centre,
    // which would give (13, 0, 2.5), plays no part.
    EXPECT_EQ(material.GetVector(core::AdditionalLightController::kPositionProperty),
              (platform::Vector4{10, 0, 0, 6}));
    EXPECT_EQ(material.GetColor(core::AdditionalLightController::kColorProperty),
              (platform::Color{0, 0, 0, 1}));

    SetPeriod(core::DayTimeType::Afternoon);
    EXPECT_TRUE(light_->enableLight);
    // The colour is multiplied by the intensity of 2, alpha included: (1, 0.5, 0.25, 1) becomes
    // (2, 1, 0.5, 2). An unlit light gives black with alpha 1 instead.
    EXPECT_EQ(material.GetColor(core::AdditionalLightController::kColorProperty),
              (platform::Color{2, 1, 0.5f, 2}));
    EXPECT_EQ(manager_->GetAdditionLight(Vector3{12, 0, 4}), light_);
    EXPECT_EQ(manager_->GetAdditionLight(Vector3{17, 0, 4}), nullptr);  // outside the box

    SetPeriod(core::DayTimeType::Evening);
    EXPECT_FALSE(light_->enableLight);
    EXPECT_EQ(material.GetColor(core::AdditionalLightController::kColorProperty),
              (platform::Color{0, 0, 0, 1}));
    EXPECT_EQ(manager_->GetAdditionLight(Vector3{12, 0, 4}), nullptr);  // no lookups while unlit
}

TEST_F(RoomLightsTest, ALightLeavesTheRegistryWithItsSceneAndALaterOneIsLitAtOnce) {
    SetPeriod(core::DayTimeType::Afternoon);
    GameObject::Destroy(&light_->gameObject());
    // Destruction takes effect with the frame, so the registry is checked only after it.
    loop_.RunFrames(1, 0.02);
    EXPECT_EQ(manager_->GetAdditionLight(core::AreaType::H01BedRoom), nullptr);
    GameObject& later = GameObject::Create("Bedroom2");
    later.SetActive(false);
    auto& next = later.AddComponent<core::AdditionalLight>();
    next.layer = core::AreaType::H01BedRoom;
    later.SetActive(true);
    EXPECT_EQ(manager_->GetAdditionLight(core::AreaType::H01BedRoom), &next);
    // The period was last set before this light existed, so registering alone must have lit it.
    EXPECT_TRUE(next.enableLight);
}

// A person who moves into the lit room takes its light; the values stay once lighting goes off.
TEST_F(RoomLightsTest, APersonTakesTheLightOfTheRoomTheyMoveInto) {
    people::RegisterPersonTemplates(platform::TemplateRegistry::Global());
    platform::Preferences::Current().SetString("AllPeopleIds", "[1]");
    auto* household = life::test_support::TapScene::Build().household;
    people::Person& ann = life::test_support::TapScene::AddPerson(*household, 1, {0, 0, 0});
    auto* light = ann.GetComponent<people::AdditionalLightPersonController>();
    auto* movement = ann.GetPersonController<people::PersonMovementController>();
    ASSERT_NE(light, nullptr);
    ASSERT_NE(movement, nullptr);
    ann.GetPersonController<people::PersonModelController>()->SetModel("PersonModel_Adult_Female_0", 0);
    SetPeriod(core::DayTimeType::Afternoon);
    // The event is raised by hand because the test places the person through the transform and
    // runs no frames. At the origin she is outside the box, so even a lit room gives her no light.
    movement->OnMoved().Invoke();
    EXPECT_EQ(light->CurrentLight(), nullptr) << "outside the bedroom";

    ann.transform().SetPosition({12, 0, 4});
    movement->OnMoved().Invoke();
    EXPECT_EQ(light->CurrentLight(), light_);
    ASSERT_FALSE(light->renderers.empty()) << "the model's renderers";
    platform::Material* material = light->renderers.front()->material();
    EXPECT_EQ(material->GetColor(core::AdditionalLightController::kColorProperty),
              (platform::Color{2, 1, 0.5f, 2}));
    // The position lookup finds nothing in the evening, yet the person's material keeps its last
    // colour, whereas bound furniture turns black.
    SetPeriod(core::DayTimeType::Evening);
    movement->OnMoved().Invoke();
    EXPECT_EQ(material->GetColor(core::AdditionalLightController::kColorProperty),
              (platform::Color{2, 1, 0.5f, 2}))
        << "kept while lighting is off";
    household->DeleteAllPeople();
}

// A door opens for the first person in its sensor and closes when the last has left; a scene that switches
// the sensor off with a forced close shuts it.
TEST_F(RoomLightsTest, ADoorOpensForThePeopleInItsSensor) {
    people::RegisterPersonTemplates(platform::TemplateRegistry::Global());
    auto* household = life::test_support::TapScene::Build().household;
    GameObject& frame = GameObject::Create("FrontDoor");
    // Kept inactive until the sensor and both leaves are assigned, so the door wakes with its
    // parts in place.
    frame.SetActive(false);
    auto& sensor = frame.AddComponent<platform::BoxCollider>();
    sensor.SetIsTrigger(true);
    // Around (5, 0, 5) this covers x and z from 4 to 6, which leaves the person at the origin
    // outside.
    sensor.SetSize({2, 2, 2});
    auto& door = frame.AddComponent<life::Door>();
    door.leftDoorModel = &GameObject::Create("Left", &frame.transform()).transform();
    door.rightDoorModel = &GameObject::Create("Right", &frame.transform()).transform();
    frame.SetActive(true);
    frame.transform().SetPosition({5, 0, 5});
    people::Person& ann = life::test_support::TapScene::AddPerson(*household, 1, {0, 0, 0});
    loop_.RunFrames(2);
    EXPECT_FALSE(door.IsOpen());

    ann.transform().SetPosition({5, 0, 5});
    loop_.RunFor(0.5);
    EXPECT_TRUE(door.IsOpen());
    // A turn of 270 degrees is the same as -90, so the left leaf has swung a quarter turn.
    EXPECT_NEAR(door.leftDoorModel->localRotation().EulerAngles().y, 270, 0.5f);
    ann.transform().SetPosition({0, 0, 0});
    loop_.RunFor(0.5);
    EXPECT_FALSE(door.IsOpen());
    EXPECT_NEAR(door.leftDoorModel->localRotation().EulerAngles().y, 0, 0.5f);

    ann.transform().SetPosition({5, 0, 5});
    loop_.RunFor(0.5);
    // The person is still standing in the doorway. The forced close must show at once, before
    // another frame, and the half second that follows proves that her presence does not open the
    // door again.
    door.SetSensorEnabled(false, true);
    EXPECT_FALSE(door.IsOpen());
    EXPECT_FALSE(door.IsSensorEnabled());
    loop_.RunFor(0.5);
    EXPECT_FALSE(door.IsOpen()) << "a switched-off sensor sees nobody";
    household->DeleteAllPeople();
}

}  // namespace

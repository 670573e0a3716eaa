#include <gtest/gtest.h>

#include "core/model/PetType.h"
#include "game/GameScenes.h"
#include "life/interaction/IPetTaps.h"
#include "life/interaction/SelectInteractivePersonController.h"
#include "people/pets/Pet.h"
#include "people/pets/PetsController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Screen.h"
#include "platform/ui/UiRaycaster.h"
#include "tests/game/GameFixture.h"

using namespace hw;
using namespace hw::platform;

namespace {

class PetTapTest : public test::GameFixture {
  protected:
    // Where a tap reaches the pet: its body on screen, clear of the HUD.
    static bool TapPoint(const people::Pet& pet, Vector2& point) {
        const Collider* body = pet.gameObject().GetComponentInChildren<Collider>();
        if (body == nullptr) return false;
        const Vector3 screen = Camera::main()->WorldToScreenPoint(body->bounds().center);
        point = {screen.x, screen.y};
        return screen.z > 0 && screen.x > 0 && screen.y > 0 && screen.x < Screen::width() &&
               screen.y < Screen::height() && !UiRaycaster::IsPointerOverUI(point);
    }
};

// A tap on a pet in the house reaches the pet through the house taps, which hear of pets only while the
// house scene publishes them.
TEST_F(PetTapTest, ATapOnAPetTurnsItToThePlayer) {
    ASSERT_NE(BootToHud(), nullptr);
    people::PetsController* pets = people::PetsController::Instance();
    ASSERT_NE(pets, nullptr);
    people::Pet* dog = pets->AddPet(core::PetType::Dog);
    ASSERT_NE(dog, nullptr);
    ASSERT_NE(life::IPetTaps::Current(), nullptr);
    // Past the greeting and the first second, when a tap would be taken for a repeat of none.
    Vector2 point;
    ASSERT_TRUE(loop.RunUntil(
        [&] { return dog->CurrentActivity() == people::Pet::Activity::Walking && TapPoint(*dog, point); },
        30.0));

    life::SelectInteractivePersonController* taps = life::SelectInteractivePersonController::Instance();
    ASSERT_NE(taps, nullptr);
    taps->HandleTap(point);
    loop.RunFrames(1);
    EXPECT_EQ(dog->CurrentActivity(), people::Pet::Activity::Reacting);

    game::StopGame();
    EXPECT_EQ(life::IPetTaps::Current(), nullptr);
}

}  // namespace

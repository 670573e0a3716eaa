/*
 * Publishes itself for its own lifetime and looks for a pet from the hit object upward; false
 * leaves the tap to the caller.
 */
#include "game/HousePetTaps.h"

#include "people/pets/Pet.h"
#include "platform/engine/GameObject.h"

namespace hw::game {

HousePetTaps::HousePetTaps() {
    Publish(this);
}

HousePetTaps::~HousePetTaps() {
    Withdraw(this);
}

bool HousePetTaps::TryHandlePetClick(platform::GameObject& hitObject) {
    people::Pet* pet = hitObject.GetComponentInParent<people::Pet>();
    if (!pet) return false;
    pet->OnClick();
    return true;
}

}  // namespace hw::game

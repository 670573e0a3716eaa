/*
 * Spawns the people, hands each a brain with its services, then has the tap handler select the
 * first.
 */
#include "farm/orders/shell/people/FarmPeopleEntryPoint.h"

#include "farm/orders/shell/people/FarmCharacterBrain.h"
#include "farm/orders/shell/people/FarmPeopleSpawner.h"
#include "farm/orders/shell/people/FarmPersonClickHandler.h"
#include "people/person/Person.h"
#include "platform/engine/GameObject.h"

namespace hw::farm {

void FarmPeopleEntryPoint::Initialize() {
    if (!spawner_) return;
    for (people::Person* person : spawner_->SpawnAll()) {
        if (!person) continue;
        auto* brain = person->GetComponent<FarmCharacterBrain>();
        // A brain already on the template is kept and wired, never doubled.
        if (!brain) brain = &person->gameObject().AddComponent<FarmCharacterBrain>();
        brain->person = person;
        brain->Construct(idlePoints_, plots_);
        brain->SetEnabled(true);
    }
    // Comes after the spawn, because the handler selects the registry's first person.
    if (taps_) taps_->Initialize();
}

}  // namespace hw::farm

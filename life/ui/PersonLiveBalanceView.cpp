/*
 * Fills one member row in two steps: name and age at once from the person's records, the portrait
 * later, when the portrait controller publishes a picture of that person. The portrait_
 * subscription ties the two together and lasts until the next Setup or the row's end.
 */
#include "life/ui/PersonLiveBalanceView.h"

#include <string>

#include "people/person/PersonIconDrawController.h"
#include "people/records/AllPeopleDataContainer.h"
#include "people/records/AllPersonData.h"
#include "people/records/PersonDataContainer.h"
#include "people/records/PersonMainData.h"
#include "platform/engine/Camera.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace hw::life {

void PersonLiveBalanceView::OnDestroy() {
    portrait_.Dispose();
}

void PersonLiveBalanceView::Setup(int personId) {
    personId_ = personId;
    // Rows are reused for other people, so the former person's subscription must go first, or a
    // late picture of them could land here.
    portrait_.Dispose();
    if (people::PersonIconDrawController* portraits = people::PersonIconDrawController::Instance()) {
        portraits->DrawPerson(personId, false);
        // The callback goes through a weak reference, because a picture may arrive after the row
        // is gone.
        platform::WeakRef<PersonLiveBalanceView> self(this);
        portrait_ =
            portraits->PersonScreenShotSubject()
                .Where([personId](const people::PersonScreenShot& shot) { return shot.PersonId == personId; })
                .Subscribe([self](const people::PersonScreenShot& shot) {
                    PersonLiveBalanceView* view = self.Get();
                    if (view != nullptr && view->personIconImage != nullptr && shot.ScreenShot)
                        view->personIconImage->SetTexture(shot.ScreenShot->name);
                });
    }
    RefreshStatsView(personId);
}

void PersonLiveBalanceView::RefreshStatsView(int personId) {
    const people::AllPeopleDataContainer* people = people::AllPeopleDataContainer::Instance();
    auto container = people != nullptr ? people->GetPersonDataContainer(personId) : nullptr;
    auto data = container ? container->AllPersonData() : nullptr;
    // Without records the labels keep the text they had.
    if (!data || !data->personMainData) return;
    if (ageLabel != nullptr) ageLabel->SetText(std::to_string(data->personMainData->age));
    if (nameLabel != nullptr) nameLabel->SetText(data->personMainData->name);
}

}  // namespace hw::life

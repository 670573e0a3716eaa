/*
 * Adds to the ordinary reward card a details button, milestone counts, a title image and a
 * tutorial hand that points at the card. Start ties the hand to the parent popup: opening shows it
 * if the card asks for it, and the close button hides it. The hand is one shared view borrowed
 * from the tutorial, so its former parent is remembered and given back. Listeners and the delayed
 * attachment are released in OnDestroy.
 */
#include "progression/trophy_road/TrophyRoadFinishPointInfoView.h"

#include <memory>

#include "core/audio/SoundContainer.h"
#include "core/audio/SoundsManager.h"
#include "core/feedback/HapticManager.h"
#include "core/house/HouseIndexContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Observables.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "progression/TrophyRoadPopup.h"
#include "ui/tutorial/TutorialHandView.h"
#include "ui/tutorial/TutorialViewController.h"

namespace hw::progression {

void TrophyRoadFinishPointInfoView::SetState(TrophyRoadPointState state) {
    // A collected milestone no longer offers its details; the other states do.
    if (ExtraInfoButton) ExtraInfoButton->gameObject().SetActive(state != TrophyRoadPointState::Collected);
    ApplyState(state);
}

void TrophyRoadFinishPointInfoView::UpdateMilestoneDetails(const core::TrophyRoadMilestoneDetailsData& data) {
    details.Show(data, "+");
}

void TrophyRoadFinishPointInfoView::UpdateTitle(const std::string& image) {
    for (platform::Image* label : {labelBase, labelCurrent, labelCollected})
        if (label) label->SetSprite(image);
}

void TrophyRoadFinishPointInfoView::Start() {
    TrophyRoadPopup* popup = GetComponentInParent<TrophyRoadPopup>(true);
    // Outside a popup no listeners are made, and the hand appears only through direct calls to
    // ShowHand.
    if (!popup) return;
    platform::WeakRef<TrophyRoadFinishPointInfoView> self(this);
    const auto opened = popup->OnOpenEvent().Add([self] {
        // The flag is read at each opening, so it may be set after Start has run.
        if (TrophyRoadFinishPointInfoView* card = self.Get(); card && card->shouldShowHand) card->ShowHand();
    });
    platform::WeakRef<TrophyRoadPopup> shown(popup);
    // The removal is kept as a disposable for OnDestroy, with a weak reference because the popup
    // may be gone by then.
    popupListeners_.Add(std::make_shared<platform::Disposable>([shown, opened] {
        if (TrophyRoadPopup* open = shown.Get()) open->OnOpenEvent().Remove(opened);
    }));
    if (popup->CloseButton) {
        const auto closed = popup->CloseButton->onClick().AddListener([self] {
            if (TrophyRoadFinishPointInfoView* card = self.Get()) card->HideHand();
        });
        platform::WeakRef<platform::Button> close(popup->CloseButton);
        popupListeners_.Add(std::make_shared<platform::Disposable>([close, closed] {
            if (platform::Button* button = close.Get()) button->onClick().RemoveListener(closed);
        }));
    }
}

void TrophyRoadFinishPointInfoView::OnDestroy() {
    popupListeners_.Clear();
    pendingHand_.Dispose();
    TrophyRoadPointInfoView::OnDestroy();
}

void TrophyRoadFinishPointInfoView::ShowHand() {
    if (isHandActive_) return;
    ui::TutorialHandView* hand = ui::TutorialViewController::TutorialHandReversedView();
    if (!hand || !Button) return;
    // Set before the delay, so a second call during the wait does not start over or overwrite the
    // remembered parent.
    isHandActive_ = true;
    hand->gameObject().SetActive(true);
    hand->Hide(true);
    // Must be read before the timer moves the hand under the card's button, or HideHand could not
    // put it back.
    handParent_ = hand->transform().parent();
    pendingHand_.Dispose();
    platform::WeakRef<TrophyRoadFinishPointInfoView> self(this);
    pendingHand_ = platform::Observables::Timer(kHandDelay).Subscribe([self, hand](platform::Unit) {
        // The card or its button may have gone during the delay, so both are looked up again.
        TrophyRoadFinishPointInfoView* card = self.Get();
        if (!card || !card->Button) return;
        hand->transform().SetParent(&card->Button->transform(), false);
        hand->transform().SetLocalScale({1, 1, 1});
        hand->Activate(&card->Button->transform(), false);
    });
}

void TrophyRoadFinishPointInfoView::HideHand() {
    // The timer is cancelled first, otherwise a hand hidden within the delay would still attach
    // itself to the card.
    pendingHand_.Dispose();
    if (!isHandActive_) return;
    isHandActive_ = false;
    if (ui::TutorialHandView* hand = ui::TutorialViewController::TutorialHandReversedView()) {
        hand->Hide(true);
        if (handParent_) hand->transform().SetParent(handParent_, false);
    }
    handParent_ = nullptr;
}

void TrophyRoadFinishPointInfoView::Activate() {
    if (core::SoundsManager* sounds = core::SoundsManager::Instance())
        (void)sounds->PlaySound(core::SoundContainer::Instance().SpawnConfetti);
    if (core::HapticManager* haptics = core::HapticManager::Instance())
        haptics->PlayHaptic(core::HapticTypes::Success);
    // The index counts from zero, so the last house is left out: with a count of 3, index 1 gives
    // 2 < 3 and the button is shown, while index 2 gives 3 < 3 and it is not.
    if (core::HouseIndexContainer::Instance().HouseIndex() + 1 < core::HouseIndexContainer::HousesCount) {
        if (Button) Button->gameObject().SetActive(true);
        SetFocused(true);
    }
}

}  // namespace hw::progression

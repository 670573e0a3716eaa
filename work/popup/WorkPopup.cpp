/*
 * Runs the popup's row of person tabs and its job center offer block. Tabs are made once per
 * person id and kept in idsToSelectViews_: Hide hides them and CreatePeopleSelectors shows the
 * ones it needs again, so the map may hold people who are not in the current list. The offer block
 * is set up again at each Show, so SetJobOffer has to come before it for ownership to be read. A
 * press on the offer goes through click feedback to the take, and a successful take hides the
 * block.
 */
#include "work/popup/WorkPopup.h"

#include <string>
#include <utility>

#include "core/feedback/HapticTypes.h"
#include "core/feedback/UIButtonManager.h"
#include "platform/engine/Ease.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/Tween.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "ui/views/UIToolTipView.h"
#include "work/WorkJobOfferController.h"
#include "work/popup/IJobCenterOfferTake.h"
#include "work/popup/WorkCharacterSelectionView.h"

namespace hw::work {

void WorkPopup::CreatePeopleSelectors(std::vector<int>& peopleIds, int activePersonId,
                                      std::function<void(int)> onPersonSelected,
                                      const std::function<std::string(int)>& personName) {
    // The two people trade places and the rest stay put: {4, 7, 9} with 9 active becomes {9, 7,
    // 4}. An active id that is already first, or not in the list, changes nothing.
    if (peopleIds.size() > 1)
        for (std::size_t i = 1; i < peopleIds.size(); ++i)
            if (peopleIds[i] == activePersonId) std::swap(peopleIds[0], peopleIds[i]);
    // A tab from an earlier opening is shown again, and only an id without one uses the template.
    // If no tab can be made, that person is skipped and the others still get theirs.
    for (std::size_t i = 0; i < peopleIds.size(); ++i) {
        const int id = peopleIds[i];
        WorkCharacterSelectionView* tab = FindSelector(id);
        if (tab)
            tab->Show(true);
        else if (characterSelectionRoot && workCharacterSelectionViewTemplate) {
            tab = workCharacterSelectionViewTemplate(*characterSelectionRoot);
            if (tab == nullptr) continue;
            idsToSelectViews_[id] = tab;
            // Named after the person, so a script can press it.
            tab->gameObject().SetName("Tab" + std::to_string(id));
        }
        if (tab == nullptr) continue;
        // A tab's press shows it selected before the person's rows change.
        tab->Initialize(id, personName ? personName(id) : std::string(), i == 0,
                        [this, onPersonSelected](int chosen) {
                            SelectPerson(chosen);
                            if (onPersonSelected) onPersonSelected(chosen);
                        });
        // Puts the row in the list's order; a reused tab would otherwise keep its place from an
        // earlier opening. NextPersonButtonPoint relies on this when it takes child 1 as the
        // second tab.
        tab->transform().SetSiblingIndex(static_cast<int>(i));
    }
    SelectPerson(activePersonId);
}

void WorkPopup::SelectPerson(int personId) {
    // Goes over hidden tabs too, so no old selection survives on them. An id without a tab leaves
    // none selected. Selection changes a tab's size, which is why the row is laid out again
    // afterwards.
    for (auto& [id, tab] : idsToSelectViews_) tab->SetSelected(id == personId);
    RebuildSelectors();
}

void WorkPopup::SetupPersonButtonNotifications(int personId, int count) {
    if (WorkCharacterSelectionView* tab = FindSelector(personId)) tab->SetNotificationCount(count);
}

void WorkPopup::RebuildSelectors() {
    if (characterSelectionRoot)
        platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*characterSelectionRoot);
}

platform::Transform* WorkPopup::NextPersonButtonPoint() const {
    if (characterSelectionRoot == nullptr || characterSelectionRoot->childCount() < 2) return nullptr;
    platform::Transform* second = characterSelectionRoot->GetChild(1);
    // A tab left hidden from a larger household is no target.
    if (second == nullptr || !second->gameObject().activeSelf()) return nullptr;
    // Matching against the known tabs rules out any other object that sits under the root. A tab
    // without its own tooltip point offers its transform instead.
    for (const auto& [id, tab] : idsToSelectViews_)
        if (&tab->transform() == second) return tab->ToolTipPoint ? tab->ToolTipPoint : second;
    return nullptr;
}

WorkCharacterSelectionView* WorkPopup::FindSelector(int personId) const {
    // Uses find because operator[] would add a null entry for an unknown id, and the loops over
    // the map call each tab without a check.
    auto found = idsToSelectViews_.find(personId);
    return found == idsToSelectViews_.end() ? nullptr : found->second;
}

void WorkPopup::ShowLockedTabTooltip(ui::UIToolTipView& toolTip) {
    if (lockedTabTooltipPoint == nullptr) return;
    toolTip.ShowToolTip(localizedComingSoonLabel, lockedTabTooltipPoint, false,
                        ui::UIToolTipView::DirectionType::Down, lockedTabTooltipPoint,
                        kLockedTabTooltipSeconds, false);
}

void WorkPopup::SetJobOffer(std::shared_ptr<WorkJobOfferController> jobOffer,
                            std::shared_ptr<IJobCenterOfferTake> take) {
    jobOffer_ = std::move(jobOffer);
    jobOfferTake_ = std::move(take);
}

void WorkPopup::Show(bool immediately, Callback callback) {
    // Ownership is read afresh after the base popup's own Show, so an offer taken since the last
    // opening is gone from this one.
    ui::BasePopup::Show(immediately, std::move(callback));
    SetupJobOfferBlock();
}

void WorkPopup::SetupJobOfferBlock() {
    if (premiumJobOfferRoot == nullptr) return;
    // With no controller set the offer counts as not owned, and the block is shown.
    const bool owned = jobOffer_ && jobOffer_->IsPurchased().Value();
    premiumJobOfferRoot->SetActive(!owned);
    if (owned) return;
    if (premiumJobOfferEffect) premiumJobOfferEffect->SetActive(true);
    for (platform::Image* graphic : premiumJobOfferGraphics)
        if (graphic) graphic->SetColor({0, 0, 0, 1});
    if (premiumJobOfferButton) {
        // This runs at each Show while the offer is not owned; without the removal, one press
        // after several openings would start several takes.
        premiumJobOfferButton->onClick().RemoveAllListeners();
        premiumJobOfferButton->onClick().AddListener([this] { PurchaseOffer(); });
    }
}

void WorkPopup::PurchaseOffer() {
    static constexpr float kOfferPunch = 0.35f;
    if (premiumJobOfferButton == nullptr) return;
    // The take may run after the feedback, and its result may come later still, when the popup
    // could be gone. Each step therefore asks the weak reference again instead of capturing this,
    // and does nothing once the popup no longer exists.
    platform::WeakRef<WorkPopup> self(this);
    auto take = [self] {
        WorkPopup* popup = self.Get();
        if (popup == nullptr || !popup->jobOfferTake_) return;
        popup->jobOfferTake_->TakeJobCenterOffer([self](bool taken) {
            WorkPopup* shown = self.Get();
            // A take that did not go through leaves the block in place, so the button can be
            // pressed again.
            if (taken && shown && shown->premiumJobOfferRoot) shown->premiumJobOfferRoot->SetActive(false);
        });
    };
    // Without a feedback manager the take runs directly, so the press still counts.
    if (core::UIButtonManager* feedback = core::UIButtonManager::Instance())
        feedback->OnClick(*premiumJobOfferButton, take, core::HapticTypes::Selection, kOfferPunch);
    else
        take();
}

void WorkPopup::ShowLockedJobOffer() {
    // A hidden block, as when the offer is owned, has no button to draw the eye to.
    if (premiumJobOfferButton == nullptr || premiumJobOfferRoot == nullptr ||
        !premiumJobOfferRoot->activeSelf())
        return;
    // A punch still running ends first, so the button settles at its own scale.
    if (offerPunch_) offerPunch_->Complete();
    offerPunch_ = platform::TransformTweens::PunchScale(premiumJobOfferButton->transform(),
                                                        {0.12f, 0.25f, 0.12f}, 0.2f, 10, 1);
    offerPunch_->SetEase(platform::Ease::OutBack);
}

void WorkPopup::OnDestroy() {
    // A punch still running could otherwise go on scaling the button after the popup is destroyed.
    if (offerPunch_) offerPunch_->Kill();
    if (premiumJobOfferButton) premiumJobOfferButton->onClick().RemoveAllListeners();
}

void WorkPopup::Hide(bool immediately, Callback callback) {
    // The tabs are hidden but stay in the map, so a badge count that arrives while the popup is
    // closed still reaches its tab.
    ui::BasePopup::Hide(immediately, std::move(callback));
    // The next opening shows only the tabs it needs.
    for (auto& [id, tab] : idsToSelectViews_) tab->Hide();
}

}  // namespace hw::work

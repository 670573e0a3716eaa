/*
 * Lends the game screen's currency bar to a popup by reparenting the bar itself. ActivateSetup
 * records its parent and local position, and ResetSetup puts it back from that record; a set
 * currencyRoot_ marks the bar as borrowed. The backings are clones placed under the counters,
 * destroyed on reset or with the component.
 */
#include "hud/CurrencySetupInPopup.h"

#include "hud/AdsSkipTicketsView.h"
#include "hud/HardCurrencyView.h"
#include "hud/MoneyView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"

namespace hw::hud {

namespace {

ui::GameScreen* FindGameScreen() {
    ui::ScreenManager* screens = ui::ScreenManager::Instance();
    return screens ? screens->GetScreen<ui::GameScreen>() : nullptr;
}

}  // namespace

CurrencySetupInPopup& CurrencySetupInPopup::AddTo(platform::RectTransform& holder) {
    auto& setup = holder.gameObject().AddComponent<CurrencySetupInPopup>();
    setup.setupParent = &holder;
    return setup;
}

void CurrencySetupInPopup::ActivateSetup() {
    // A second show of the open popup would take the holder for the bar's home.
    if (currencyRoot_.Get() != nullptr) return;
    ui::GameScreen* gameScreen = FindGameScreen();
    if (gameScreen == nullptr || gameScreen->CurrencyRoot() == nullptr || setupParent == nullptr) return;
    platform::Transform* root = gameScreen->CurrencyRoot();
    currencyRoot_ = root;
    // Recorded before SetParent below, which changes the parent this has to remember.
    currencyOriginalData_ = {root->parent(), root->localPosition()};
    root->SetParent(setupParent, false);
    root->SetLocalPosition(platform::Vector3::Zero());

    // The bar has moved by now, so an empty template costs only the backings.
    if (!moneyAdditionalVisual.IsValid()) return;
    DestroyClones();
    const ui::BaseView* views[] = {gameScreen->GetView<hud::MoneyView>(),
                                   gameScreen->GetView<hud::AdsSkipTicketsView>(),
                                   gameScreen->GetView<HardCurrencyView>()};
    for (const ui::BaseView* view : views) {
        if (view == nullptr) continue;
        platform::GameObject* clone = moneyAdditionalVisual.Instantiate(&view->transform());
        if (clone == nullptr) continue;
        clone->transform().SetAsFirstSibling();  // drawn behind the counter
        if (auto* rect = dynamic_cast<platform::RectTransform*>(&clone->transform()))
            rect->SetAnchoredPosition(platform::Vector2::Zero());
        clone->SetActive(true);
        clones_.emplace_back(clone);
    }
}

void CurrencySetupInPopup::ResetSetup() {
    // Null when nothing was borrowed or the bar has been destroyed; then only the bookkeeping
    // below is cleared.
    if (platform::Transform* root = currencyRoot_.Get()) {
        root->SetParent(currencyOriginalData_.parent.Get(), false);
        root->SetLocalPosition(currencyOriginalData_.localPosition);
    }
    // Lets the next ActivateSetup past its guard, so the popup can borrow the bar again.
    currencyRoot_.Reset();
    DestroyClones();
}

void CurrencySetupInPopup::OnDestroy() {
    DestroyClones();
}

void CurrencySetupInPopup::DestroyClones() {
    // The references are weak because a clone sits under its counter and can be destroyed along
    // with it.
    for (const auto& clone : clones_)
        if (platform::GameObject* obj = clone.Get()) platform::GameObject::Destroy(obj);
    clones_.clear();
}

}  // namespace hw::hud

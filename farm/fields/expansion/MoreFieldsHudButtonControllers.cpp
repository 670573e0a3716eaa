/*
 * Ties each field-expansion button in the HUD to its offer and to the popup that sells it.
 * Initialize finds the view, sends its taps to the opener and subscribes to the offer's visibility
 * flag, which then shows or hides the button. FieldExpansionPopups is the opener that turns a
 * field type into a popup and hands that type on to the popup's controller.
 */
#include "farm/fields/expansion/MoreFieldsHudButtonControllers.h"

#include "farm/fields/FarmPopups.h"
#include "farm/fields/expansion/MoreFieldsHudButtonViews.h"
#include "farm/fields/expansion/MoreFieldsOfferController.h"
#include "farm/fields/expansion/PlotExpansionPopupController.h"
#include "platform/ui/Button.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/IGameScreenViewGateway.h"

namespace hw::farm {

void FieldExpansionPopups::OpenExpansion(core::PlotFieldType fieldType) {
    if (!popups_) return;
    // Any type other than IAPFlowers gets the vegetables popup.
    const ui::PopupId id = fieldType == core::PlotFieldType::IAPFlowers
                               ? ui::PopupId::PlotExpansionFlowers
                               : ui::PopupId::PlotExpansionVegetables;
    // The field type is captured by value, so the setup callback does not depend on this call
    // still being on the stack.
    popups_->Show<PlotExpansionPopupController>(
        id, [fieldType](PlotExpansionPopupController& controller) { controller.Setup(fieldType); });
}

template <class TView, core::PlotFieldType FieldType>
MoreFieldsHudButtonController<TView, FieldType>::MoreFieldsHudButtonController(
    std::shared_ptr<ui::IGameScreenViewGateway> gameScreen, std::shared_ptr<MoreFieldsOfferController> offer,
    std::shared_ptr<IFieldExpansionOpener> opener)
    : gameScreen_(std::move(gameScreen)), offer_(std::move(offer)), opener_(std::move(opener)) {}

template <class TView, core::PlotFieldType FieldType>
MoreFieldsHudButtonController<TView, FieldType>::~MoreFieldsHudButtonController() {
    // Disposed first, so that no change of the offer can reach the view while its button is being
    // unbound.
    subscriptions_.Dispose();
    // The view is the HUD's, which outlives the farm.
    if (view_ && view_->button) view_->button->onClick().RemoveAllListeners();
}

template <class TView, core::PlotFieldType FieldType>
void MoreFieldsHudButtonController<TView, FieldType>::Initialize() {
    view_ = gameScreen_ ? gameScreen_->GetView<TView>() : nullptr;
    // Without a view or an offer nothing is bound. Past this check gameScreen_ is known to be set,
    // since view_ came from it, which is why the callback below uses it unchecked.
    if (!view_ || !offer_) return;
    if (view_->button)
        view_->button->onClick().AddListener([this] {
            if (opener_) opener_->OpenExpansion(FieldType);
        });
    auto canShow = FieldType == core::PlotFieldType::IAPFlowers ? offer_->CanShowFlowersOffer()
                                                                : offer_->CanShowVegetablesOffer();
    canShow
        .Subscribe([this](bool show) {
            ui::GameScreen* screen = gameScreen_->GetGameScreen();
            if (!screen || !view_) return;
            if (show) {
                screen->RemoveIgnoreView(ui::ViewTypeOf<TView>());
                // While the screen's views are inactive the button only leaves the ignore list and
                // is not shown from here.
                if (screen->AreViewsActive()) view_->Show();
            } else {
                screen->AddIgnoreView(ui::ViewTypeOf<TView>());
                view_->Hide(true);
            }
        })
        .AddTo(subscriptions_);
}

// The template's bodies are in this .cpp, so each view and field type pair used elsewhere must be
// instantiated here or it will not link.
template class MoreFieldsHudButtonController<MoreFieldsFlowersHudButtonView, core::PlotFieldType::IAPFlowers>;
template class MoreFieldsHudButtonController<MoreFieldsVegetablesHudButtonView,
                                             core::PlotFieldType::IAPVegetables>;

}  // namespace hw::farm

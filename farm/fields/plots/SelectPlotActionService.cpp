/*
 * Opens one shared action menu over a plot and runs the action the player picks. ShowMenu
 * remembers the plot and its actions, the menu lays out the matching buttons, and a click comes
 * back through Choose, which closes the menu and executes. The buttons carry just a kind, so that
 * kind is what links a click to an action. The action pointers are not owned and must stay valid
 * while the menu is open.
 */
#include "farm/fields/plots/SelectPlotActionService.h"

#include <algorithm>

#include "farm/fields/plots/PlotActionMenuView.h"
#include "farm/fields/plots/PlotEntity.h"
#include "farm/fields/plots/PlotView.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/views/WorldToUIFollower.h"

namespace hw::farm {

PlotActionButtonView* PlotActionMenuView::ButtonOf(PlotActionKind kind) const {
    for (PlotActionButtonView* button : buttons)
        if (button && button->kind == kind) return button;
    return nullptr;
}

void PlotActionMenuView::ShowButtons(const std::vector<PlotActionKind>& kinds,
                                     const IPlotClickAction* hinted) {
    // y advances for shown buttons alone, so hidden ones leave no gap: from 0 with a step of 10,
    // showing the first and third of three buttons puts them at 0 and 10. The stacking order is
    // that of the menu's button list, not of kinds.
    float y = firstButtonY;
    for (PlotActionButtonView* button : buttons) {
        if (!button) continue;
        const bool shown = std::find(kinds.begin(), kinds.end(), button->kind) != kinds.end();
        button->gameObject().SetActive(shown);
        if (button->hint) button->hint->SetActive(shown && hinted && hinted->Kind() == button->kind);
        if (!shown) continue;
        if (auto* rect = button->gameObject().GetComponent<platform::RectTransform>())
            rect->SetAnchoredPosition({0, y});
        y += buttonStep;
    }
}

SelectPlotActionService::SelectPlotActionService(std::shared_ptr<PlotActionMenuView> menu,
                                                 std::shared_ptr<ui::WorldToUIFollower> follower)
    : menu_(menu.get()), follower_(std::move(follower)) {
    if (!menu) return;
    for (PlotActionButtonView* button : menu->buttons)
        if (button && button->button) {
            // The kind is copied into the handler, so a click reports the kind the button had at
            // construction.
            const PlotActionKind kind = button->kind;
            button->button->onClick().AddListener([this, kind] { Choose(kind); });
        }
    if (menu->blockerButton) menu->blockerButton->onClick().AddListener([this] { HideMenu(); });
}

// The handlers capture this service, so they must go before it does. A menu the scene has already
// destroyed needs no unhooking.
SelectPlotActionService::~SelectPlotActionService() {
    PlotActionMenuView* menu = menu_.Get();
    if (!menu) return;
    for (PlotActionButtonView* button : menu->buttons)
        if (button && button->button) button->button->onClick().RemoveAllListeners();
    if (menu->blockerButton) menu->blockerButton->onClick().RemoveAllListeners();
}

void SelectPlotActionService::ShowMenu(PlotEntity& plot, const std::vector<IPlotClickAction*>& actions) {
    PlotActionMenuView* menu = menu_.Get();
    if (!menu || actions.empty()) return;
    plot_ = plot.shared_from_this();
    actions_ = actions;
    std::vector<PlotActionKind> kinds;
    for (IPlotClickAction* action : actions)
        if (action) kinds.push_back(action->Kind());
    menu->ShowButtons(kinds, hint_);
    menu->SetFollowPoint(plot.View() ? &plot.View()->transform() : nullptr);
    if (follower_) follower_->AddFollowObject(*menu, false);
    if (menu->blocker) menu->blocker->SetActive(true);
    // Over the tags and timers of the plots around it.
    menu->transform().SetAsLastSibling();
    menu->Show(true);
    visible_ = true;
}

// The state is reset before the menu is fetched, so the service counts as closed even when the
// scene's menu is gone.
void SelectPlotActionService::HideMenu() {
    if (!visible_) return;
    visible_ = false;
    actions_.clear();
    plot_.reset();
    PlotActionMenuView* menu = menu_.Get();
    if (!menu) return;
    if (menu->blocker) menu->blocker->SetActive(false);
    menu->Hide(true);
}

PlotView* SelectPlotActionService::CurrentPlotWithMenu() const {
    auto plot = plot_.lock();
    return visible_ && plot ? plot->View() : nullptr;
}

// Succeeds just while the menu is open and the action's button is active; otherwise ui is left
// null.
bool SelectPlotActionService::TryGetActionUI(const IPlotClickAction* action, IPlotActionUI*& ui) const {
    ui = nullptr;
    PlotActionMenuView* menu = menu_.Get();
    if (!visible_ || !menu || !action) return false;
    PlotActionButtonView* button = menu->ButtonOf(action->Kind());
    if (!button || !button->gameObject().activeSelf()) return false;
    ui = button;
    return true;
}

void SelectPlotActionService::Choose(PlotActionKind kind) {
    // The plot and the action are taken into locals first because HideMenu clears both members;
    // the shared pointer also keeps the plot alive through Execute. If two actions share a kind,
    // the last one wins.
    std::shared_ptr<PlotEntity> plot = plot_.lock();
    IPlotClickAction* chosen = nullptr;
    for (IPlotClickAction* action : actions_)
        if (action && action->Kind() == kind) chosen = action;
    // Hiding comes before Execute, so a menu that the action opens itself is not closed again
    // here.
    HideMenu();
    // Availability is asked again because the plot may have changed since the menu opened.
    if (plot && chosen && chosen->IsAvailable(*plot)) chosen->Execute(*plot);
}

}  // namespace hw::farm

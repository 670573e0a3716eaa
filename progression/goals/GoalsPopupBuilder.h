#pragma once

namespace hw::ui {
class PopupManager;
}

namespace hw::progression {

// The achievements and the daily goals, a tab each, hidden under the popup canvas among the manager's
// popups.
void BuildGoalsPopup(ui::PopupManager& manager);

}  // namespace hw::progression

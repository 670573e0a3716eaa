#pragma once

#include <string>

namespace hw::platform {
class Transform;
}
namespace hw::ui {
class UIToolTipView;
}

namespace hw::events {

// What can pay for a video step now: an ad-skip ticket, or a rewarded video that is ready and not
// already playing.
bool TicketAvailable();
bool VideoAvailable();

// Why no rewarded video can be shown now, in the player's language.
std::string NoVideoReason();

// The HUD's tooltip at `at` (arrow down, one second) with the rewarded videos' reason why no video can
// be shown; nothing without the HUD. A popup that lies over the HUD passes a tooltip of its own.
void ShowNoVideoReason(platform::Transform* at, ui::UIToolTipView* over = nullptr);

}  // namespace hw::events

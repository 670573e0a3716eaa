#pragma once

#include <optional>

#include "platform/engine/ClipPlayer.h"
#include "ui/views/Showable.h"

namespace hw::ui {

// Plays a show clip and a hide clip on the view's clip player; acts at once without player or clip.
class AnimationShowable : public Showable {
  public:
    // Authored; each may be empty.
    platform::ClipPlayer* player = nullptr;
    std::optional<platform::AnimationClip> showClip;
    std::optional<platform::AnimationClip> hideClip;

    void Show(bool immediately, Callback callback) override;
    void Hide(bool immediately, Callback callback) override;
};

}  // namespace hw::ui

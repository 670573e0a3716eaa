#pragma once

#include <functional>
#include <string>

#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/LocalizedString.h"
#include "ui/views/UIToolTipView.h"

namespace hw::platform {
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace hw::platform

namespace hw::core {
class ITrophyRoadFeatureCatalog;
}

namespace hw::ui {

class GameScreen;

// The locked look of a feature button: half transparent, a lock icon, and an overlay button whose tap
// shows the HUD tooltip naming what opens the feature (a trophy-road step, or reaching a house). The
// feature's controller calls SetLocked and SetUnlocked.
class LockedFeatureView : public platform::Component {
  public:
    // Authored.
    bool useCustomText = false;
    core::TrophyRoadUnlockFeatureType featureType = core::TrophyRoadUnlockFeatureType::None;
    bool hideLabelWhenLocked = false;
    platform::Text* labelText = nullptr;
    int unlockedHouseIndex = 0;  // zero-based: the house whose reaching opens the feature
    platform::GameObject* iconLockedStatus = nullptr;
    platform::CanvasGroup* buttonCanvasGroup = nullptr;
    platform::Button* lockedButton = nullptr;  // over the feature button, catching taps while locked
    platform::Transform* viewPoint = nullptr;
    UIToolTipView::DirectionType tooltipDirection = UIToolTipView::DirectionType::Down;
    platform::LocalizedString customTextLocalized;
    platform::LocalizedString unlockTrophyRoadTooltip;
    platform::LocalizedString reachLocationTooltip;  // "{0}": the house number

    platform::Transform* TooltipPoint() const { return viewPoint; }

    // The locked look built on a feature button's node: an overlay over the button that catches its taps
    // while locked, with the UITable texts "locked_trophy_road" and "locked_reach_house". lockIcon and
    // fade (the button's own canvas group) may be empty; the tooltip points at the button.
    static LockedFeatureView& AddTo(platform::RectTransform& button,
                                    core::TrophyRoadUnlockFeatureType feature, int unlockedHouseIndex,
                                    UIToolTipView::DirectionType direction,
                                    platform::GameObject* lockIcon = nullptr,
                                    platform::CanvasGroup* fade = nullptr);

    void SetLocked();
    void SetUnlocked();

    // The tooltip a tap shows now, in the language in force.
    std::string TooltipText() const { return toolTipTextGetter_ ? toolTipTextGetter_() : std::string(); }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void RefreshTextGetter();
    void OnLockedClick();
    void Unsubscribe();
    void HookTap();
    void UnhookTap();

    GameScreen* gameScreen_ = nullptr;
    std::function<std::string()> toolTipTextGetter_;
    platform::EngineEvent<>::Id onTrophyRoadCatalogChanged_{};
    core::ITrophyRoadFeatureCatalog* subscribedCatalog_ = nullptr;
    bool tapHooked_ = false;
    platform::WeakRef<platform::Button> hookedButton_;
    std::uint64_t tapListener_ = 0;
};

}  // namespace hw::ui

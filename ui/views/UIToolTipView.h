#pragma once

#include <memory>
#include <string>

#include "platform/engine/EngineEvent.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "ui/views/BaseView.h"

namespace hw::platform {
class Image;
class LocalizedString;
class RectTransform;
class Text;
class Transform;
}  // namespace hw::platform

namespace hw::ui {

// The HUD's one tooltip: a word-wrapped hint with an arrow on one of eight sides, kept at a UI element or
// over a point of the house every frame, that hides itself after its show time. Every show replaces the
// one before at once.
class UIToolTipView : public BaseView {
  public:
    // The side of the box the arrow sits on: Down puts the box above its point.
    enum class DirectionType {
        Up = 0,
        Down = 1,
        Left = 2,
        Right = 3,
        DownLeft = 4,
        DownRight = 5,
        UpLeft = 6,
        UpRight = 7
    };

    // Authored.
    platform::Text* textTooltip = nullptr;
    int lineLength = 24;  // the wrap width in characters
    platform::Image* arrowDirectionDownImage = nullptr;
    platform::Image* arrowDirectionUpImage = nullptr;
    platform::Image* arrowDirectionLeftImage = nullptr;
    platform::Image* arrowDirectionRightImage = nullptr;
    platform::RectTransform* RectTransform = nullptr;

    // Raised when a tooltip hid itself at the end of its show time (never for a hide from outside).
    platform::EngineEvent<>& OnHideAfterShow() { return onHideAfterShow_; }

    // followPoint is a UI element whose position is copied, or with isScenePos an object of the house
    // projected into the interface; parentTransform is taken and has no effect.
    void ShowToolTip(const std::string& text, platform::Transform* followPoint, bool isScenePos,
                     DirectionType directionType, platform::Transform* parentTransform, float showDuration,
                     bool hideArrow);
    // The text in the current language, shown again if the language changes while it is up; an empty
    // reference shows nothing.
    void ShowToolTip(const platform::LocalizedString& text, platform::Transform* followPoint, bool isScenePos,
                     DirectionType directionType, platform::Transform* parentTransform, float showDuration,
                     bool hideArrow);
    void Hide(bool immediately = false, Callback callback = nullptr) override;
    // Hides at once (a house change, a tutorial step).
    void Reset() { Hide(true); }
    // Keeps the tooltip at this UI element from now on.
    void SetRefreshPoint(platform::Transform* followPoint) { StartRefreshPosition(followPoint, false); }

    // Each blank at or after lineLength characters from the last break becomes a line feed; a word is
    // never split.
    static std::string WrapText(std::string text, int lineLength);

    // The arrow shown for the direction (before hideArrow), or nullptr.
    platform::Image* ArrowFor(DirectionType directionType) const;

  protected:
    void OnDestroy() override;

  private:
    void StartRefreshPosition(platform::Transform* followPoint, bool worldProjection);
    void RefreshPosition(bool worldProjection);
    void ReleaseBindings();
    void PlaceArrow(DirectionType directionType, bool hideArrow);

    platform::EngineEvent<> onHideAfterShow_;
    platform::Disposable refreshPosDisposable_;
    std::shared_ptr<platform::IDisposable> localizationDisposable_;
    platform::WeakRef<platform::Transform> followPoint_;
};

}  // namespace hw::ui

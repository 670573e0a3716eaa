#pragma once

#include <functional>
#include <string>

#include "platform/engine/Math.h"
#include "ui/views/BaseView.h"

namespace hw::platform {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace hw::platform
namespace hw::ui {
class NotificationCounter;
class PersonPreviewView;
}  // namespace hw::ui

namespace hw::work {

// One person's tab over the work popup: the person, a badge with what waits for the player, and a press
// that shows that person. The selected tab is drawn larger and without the dimming mask.
class WorkCharacterSelectionView : public ui::BaseView {
  public:
    // Authored.
    ui::PersonPreviewView* personPreviewView = nullptr;
    platform::Text* personNameLabel = nullptr;  // stands for the portrait until portraits are drawn
    platform::Button* SelectButton = nullptr;
    platform::Transform* personPreviewRoot = nullptr;
    ui::NotificationCounter* notificationCounter = nullptr;
    platform::Vector2 defaultSize{150, 110};
    platform::Vector2 selectedSize{180, 130};
    std::string defaultTabSprite;
    std::string firstTabSprite;
    platform::GameObject* blackMask = nullptr;
    platform::Image* viewRectTransform = nullptr;  // the tab's background
    platform::Transform* ToolTipPoint = nullptr;

    // The select button's earlier listeners are replaced by one that gives click feedback and calls
    // onPersonSelected with personId.
    void Initialize(int personId, const std::string& personName, bool isFirst,
                    std::function<void(int)> onPersonSelected);
    void SetSelected(bool selected);
    void SetNotificationCount(int count);
    int PersonId() const { return personId_; }
    bool IsSelected() const { return selected_; }

  protected:
    void OnDestroy() override;

  private:
    int personId_ = -1;
    bool selected_ = false;
};

}  // namespace hw::work

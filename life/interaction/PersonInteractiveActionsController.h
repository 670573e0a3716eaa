#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "life/interaction/ActionMenuView.h"
#include "life/interaction/ActionTooltip.h"
#include "life/interaction/MenuCameraMove.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/ReactiveProperty.h"
#include "platform/runtime/Subscription.h"

namespace hw::platform {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace hw::platform
namespace hw::people {
class BaseLiveAction;
class Person;
}  // namespace hw::people
namespace hw::house {
class InteractiveObject;
}
namespace hw::ui {
class UIToolTipView;
}

namespace hw::life {

// The player's action menu on a piece of furniture: one button per live action of the tapped object,
// fanned out beside it, with the camera drawn half-way towards it. The chosen action is carried out by
// the controlled person (or another free one who can) as an order, with a progress bubble over the
// object; a person carrying out an order counts as busy.
class PersonInteractiveActionsController {
  public:
    static constexpr float kTooltipSeconds = 1.0f;
    // Button i of n sits at ((i - n/2) * 200 + 100, (i - n/2) * 150) from the object's anchor.
    static constexpr float kButtonStepX = 200;
    static constexpr float kButtonStepY = 150;
    static constexpr float kButtonShiftX = 100;

    PersonInteractiveActionsController();
    ~PersonInteractiveActionsController();
    PersonInteractiveActionsController(const PersonInteractiveActionsController&) = delete;
    PersonInteractiveActionsController& operator=(const PersonInteractiveActionsController&) = delete;

    // The house scene's menu; absent outside it.
    static PersonInteractiveActionsController* Instance() { return instance_; }

    // Called by the house scene's entry point once the house is built.
    void Setup();
    void Dispose();

    // The menu is open.
    platform::ReadOnlyReactiveProperty<bool> IsActiveProperty() const { return isActive_.AsReadOnly(); }
    bool IsActive() const { return isActive_.Value(); }
    // Opens the menu for the object; an object without actions closes it at once.
    void Activate(house::InteractiveObject* interactiveObject);
    bool IsInteractivePerson(const people::Person* person) const;
    // The open menu's button for the action; nullptr when the menu is closed.
    platform::Button* GetActionView(const people::BaseLiveAction* liveAction) const;
    // Lets the person carry the action out as a player order, with its progress bubble; the callback runs
    // if the person leaves the house before the end.
    void DoActionAndHandleProgress(people::BaseLiveAction* liveAction, people::Person* person,
                                   bool allowTeleport, std::function<void()> callback = nullptr);

    // A text in the tooltip for a second, pointing down at a screen point; or in the HUD's tooltip at a
    // point of the house, which goes behind the HUD's other views while it shows.
    void ShowTooltipOnUi(const platform::RectTransform& anchor, const std::string& text);
    void ShowTooltipOnScene(platform::Vector3 scenePoint, const std::string& text);

    // The offset of button `index` of `count` from the object's anchor.
    static platform::Vector2 ButtonOffset(int index, int count);

  private:
    struct MenuButton {
        platform::Button* button = nullptr;
        people::BaseLiveAction* action = nullptr;
    };
    struct Order {
        const people::Person* person = nullptr;
        platform::WeakRef<platform::GameObject> view;
        platform::Image* fill = nullptr;
        platform::Text* label = nullptr;
        int shownPercent = -1;
        std::shared_ptr<platform::CompositeDisposable> disposables;
    };

    void Choose(std::size_t index);
    void Close(people::BaseLiveAction* chosen, bool immediately);
    void SetButtonsInteractable(bool interactable);
    void CreateProgressView(Order& order, people::BaseLiveAction& action, bool isNeed);
    void ReleaseHudTooltip();
    void RemoveOrder(const people::Person* person);
    Order* FindOrder(const people::Person* person);
    platform::RectTransform* ViewRoot() const;

    static inline PersonInteractiveActionsController* instance_ = nullptr;

    platform::ReactiveProperty<bool> isActive_{false};
    platform::WeakRef<house::InteractiveObject> menuObject_;
    platform::WeakRef<people::Person> menuPerson_;
    ActionMenuView menu_;
    std::vector<MenuButton> buttons_;
    MenuCameraMove cameraMove_;
    platform::Subscription brokenWatch_;
    platform::CompositeDisposable menuWatches_;

    std::vector<Order> orders_;

    ActionTooltip tooltip_;
    platform::WeakRef<platform::GameObject> tooltipAnchor_;
    platform::WeakRef<ui::UIToolTipView> hudTooltip_;
    platform::EngineEvent<>::Id hudTooltipHidden_ = 0;
    int hudTooltipPlace_ = -1;  // the HUD tooltip's place among its siblings before a scene tooltip
};

}  // namespace hw::life

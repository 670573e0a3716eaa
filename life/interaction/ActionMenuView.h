#pragma once

#include <functional>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Subscription.h"

namespace hw::platform {
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace hw::platform

namespace hw::life {

// The buttons of a menu that hangs beside something in the house (a piece of furniture, a person), under
// the interface over the house: a catcher over the house takes a tap beside the buttons, and the buttons
// follow their anchor on the screen after every frame.
class ActionMenuView {
  public:
    ActionMenuView() = default;
    ~ActionMenuView() { Close(); }
    ActionMenuView(const ActionMenuView&) = delete;
    ActionMenuView& operator=(const ActionMenuView&) = delete;

    // False without the interface over the house.
    bool Open(const std::string& name, platform::Transform& anchor, std::function<void()> onBackTap);
    // A labelled button at an offset (screen units) from the anchor, with the icon when there is one;
    // greyed when inactive, on the distinct background when unique. onClick runs once the press feedback
    // has played.
    platform::Button& AddButton(const std::string& label, platform::Vector2 offset, bool inactive,
                                std::function<void()> onClick, const std::string& icon = {},
                                bool unique = false);
    void Close();
    bool IsOpen() const { return root_.IsAlive(); }
    // Where the buttons hang, for views of their own; null while closed.
    platform::RectTransform* ButtonsRoot() const { return buttons_; }

    // A text node filling the given node; its text.
    static platform::Text& AddLabel(platform::RectTransform& parent, const std::string& text, float fontSize);
    // Runs cancel when a scripted event starts or a popup opens, until the group is cleared.
    static void CancelOnEventOrPopup(platform::CompositeDisposable& watches,
                                     const std::function<void()>& cancel);

  private:
    void Refresh();

    platform::WeakRef<platform::GameObject> root_;
    platform::RectTransform* buttons_ = nullptr;
    platform::WeakRef<platform::Transform> anchor_;
    int count_ = 0;
    platform::Subscription follow_;
};

}  // namespace hw::life

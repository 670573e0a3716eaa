/*
 * Builds a menu under the world-to-screen follower's root and keeps it beside an anchor in the
 * house. Open creates the nodes and starts a late-update subscription, AddButton fills the menu,
 * and Close undoes it all. The root and the anchor are held weakly, so either may be destroyed
 * while the menu is open.
 */
#include "life/interaction/ActionMenuView.h"

#include <utility>

#include "core/events/IGraphActivity.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Observables.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "ui/popups/PopupManager.h"
#include "ui/views/InteractiveActionView.h"
#include "ui/views/UiBuilders.h"
#include "ui/views/WorldToUIFollower.h"

namespace hw::life {

using platform::RectTransform;
namespace UiBuilders = ui::UiBuilders;

namespace {

constexpr platform::Vector2 kButtonSize{180, 90};

}  // namespace

bool ActionMenuView::Open(const std::string& name, platform::Transform& anchor,
                          std::function<void()> onBackTap) {
    // Any earlier menu goes first, so it is closed even when this call then returns false.
    Close();
    ui::WorldToUIFollower* follower = ui::WorldToUIFollower::Instance();
    if (!follower || !follower->viewRoot) return false;
    RectTransform& root = platform::UiFactory::CreateNode(name, follower->viewRoot);
    platform::UiFactory::Stretch(root);
    // The full-size catcher is created before the buttons' node, so the buttons come after it
    // among the root's children.
    RectTransform& back = platform::UiFactory::CreateNode("Back", &root);
    platform::UiFactory::Stretch(back);
    UiBuilders::AddButton(back, "house/action_menu_back").onClick().AddListener(std::move(onBackTap));
    root_ = platform::WeakRef<platform::GameObject>(&root.gameObject());
    buttons_ = &UiBuilders::Node("Buttons", root, {}, {0, 0});
    anchor_ = platform::WeakRef<platform::Transform>(&anchor);
    count_ = 0;
    // Places the buttons at once instead of leaving them unplaced until the first late update.
    Refresh();
    follow_ = platform::Observables::EveryLateUpdate().Subscribe([this](std::int64_t) { Refresh(); });
    return true;
}

// Needs an open menu: buttons_ is dereferenced unchecked and is null before Open succeeds and
// after Close.
platform::Button& ActionMenuView::AddButton(const std::string& label, platform::Vector2 offset, bool inactive,
                                            std::function<void()> onClick, const std::string& icon,
                                            bool unique) {
    ui::InteractiveActionView& view = ui::InteractiveActionView::Create(*buttons_, offset, kButtonSize);
    // Names count up from Action0 in the order of adding, and start over with each Open.
    view.gameObject().SetName("Action" + std::to_string(count_++));
    view.Initialize(icon, label, unique, inactive);
    view.OnClick().AddListener(std::move(onClick));
    return *view.Button;
}

platform::Text& ActionMenuView::AddLabel(RectTransform& parent, const std::string& text, float fontSize) {
    RectTransform& node = platform::UiFactory::CreateNode("Label", &parent);
    platform::UiFactory::Stretch(node);
    platform::Text& label = UiBuilders::AddText(node, fontSize);
    label.SetText(text);
    return label;
}

void ActionMenuView::CancelOnEventOrPopup(platform::CompositeDisposable& watches,
                                          const std::function<void()>& cancel) {
    // Holds its own copy of cancel, so the caller's function need not outlive this call.
    auto onTrue = [cancel](bool started) {
        if (started) cancel();
    };
    // Skip(1) drops the state at the time of subscribing, so only a later change to true cancels;
    // an event already running does not close the menu at once.
    if (core::IGraphActivity* graphs = core::IGraphActivity::Current())
        graphs->IsGraphActive().Skip(1).Subscribe(onTrue).AddTo(watches);
    if (ui::PopupManager* popups = ui::PopupManager::Instance())
        popups->HasActivePopup().Skip(1).Subscribe(onTrue).AddTo(watches);
}

// May be called repeatedly or without an open menu, as Open and the destructor do. The follow
// subscription ends first because its callback captures this.
void ActionMenuView::Close() {
    follow_.Dispose();
    // Gone from the screen and the taps now; freed at the end of the frame.
    if (platform::GameObject* root = root_.Get()) {
        root->SetActive(false);
        platform::GameObject::Destroy(root);
    }
    root_.Reset();
    buttons_ = nullptr;
    anchor_.Reset();
}

void ActionMenuView::Refresh() {
    platform::Transform* anchor = anchor_.Get();
    ui::WorldToUIFollower* follower = ui::WorldToUIFollower::Instance();
    // With the anchor destroyed the menu stays open, and its buttons keep their last place.
    if (!anchor || !follower || !buttons_ || !root_.IsAlive()) return;
    follower->RefreshViewPosition(*buttons_, anchor->position());
}

}  // namespace hw::life

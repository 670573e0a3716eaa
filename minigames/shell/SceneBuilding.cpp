/*
 * Assembles canvases, labels, buttons and popups from the shared UI builders, taking texts from
 * one table. Label is the common piece: buttons and popups get their text through it. Each builder
 * returns what it made, so that the caller can wire it up. A popup then runs by its own
 * components, which start over whenever it is activated.
 */
#include "minigames/shell/SceneBuilding.h"

#include "minigames/shell/MinigameWidgets.h"
#include "minigames/shell/SceneHelpers.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "ui/views/UiBuilders.h"

namespace hw::minigames {

using platform::RectTransform;
using platform::Transform;
using platform::Vector2;

RectTransform& SceneBuilding::CanvasUnder(Transform& parent, const std::string& name, int sortingOrder) {
    platform::Canvas& canvas = platform::UiFactory::CreateCanvas(name, sortingOrder);
    // Parented before stretching, since the stretch is relative to the parent's rectangle; false
    // keeps the local values instead of the world placement.
    canvas.transform().SetParent(&parent, false);
    auto& rect = static_cast<RectTransform&>(canvas.transform());
    platform::UiFactory::Stretch(rect);
    return rect;
}

platform::Text& SceneBuilding::Label(Transform& parent, const std::string& name, Vector2 position,
                                     Vector2 size, float fontSize, const std::string& entry,
                                     platform::Color color) {
    RectTransform& node = ui::UiBuilders::Node(name, parent, position, size);
    platform::Text& text = ui::UiBuilders::AddStaticLabel(node, fontSize, entry, kTable);
    text.SetColor(color);
    return text;
}

platform::Button& SceneBuilding::LabelledButton(Transform& parent, const std::string& name, Vector2 anchor,
                                                Vector2 position, Vector2 size, const std::string& sprite,
                                                const std::string& entry, float fontSize) {
    RectTransform& node = ui::UiBuilders::AnchoredNode(name, parent, anchor, position, size);
    platform::Button& button = ui::UiBuilders::AddButton(node, sprite);
    // The label is as large as the button and centred on it, in the default white.
    Label(node, "Label", {0, 0}, size, fontSize, entry);
    return button;
}

platform::Animator& SceneBuilding::StatesAnimator(platform::GameObject& obj,
                                                  std::initializer_list<const char*> states, float length) {
    auto& animator = obj.AddComponent<platform::Animator>();
    // All states share one length, and the order of the list matters because the first is the
    // starting state.
    for (const char* state : states) animator.AddState({state, length, false, {}});
    return animator;
}

platform::GameObject& SceneBuilding::Popup(Transform& parent, const std::string& name,
                                           const std::string& entry, Vector2 position,
                                           core::HapticTypes haptic) {
    RectTransform& node = ui::UiBuilders::Node(name, parent, position, {760, 140});
    ui::UiBuilders::AddImage(node, "minigame/popup", false);
    // Centred in the 760 by 140 picture, the 740 by 130 text box leaves a margin of 10 at the
    // sides and 5 above and below.
    Label(node, "Label", {0, 0}, {740, 130}, 42, entry, kInk);
    node.gameObject().AddComponent<TimedHide>().duration = 1.2f;
    node.gameObject().AddComponent<HapticBit>()._type = haptic;
    // Left inactive so that showing it runs OnEnable on both components: TimedHide counts from 0
    // and HapticBit plays.
    node.gameObject().SetActive(false);
    return node.gameObject();
}

void ReplayAppearance(platform::GameObject* popup) {
    if (!popup) return;
    // Activating an object that is already active would not run OnEnable. Off and on again, a
    // popup 0.9 s into its 1.2 s gets the full 1.2 s and its haptic once more.
    popup->SetActive(false);
    popup->SetActive(true);
}

}  // namespace hw::minigames

/*
 * Builds and updates one choice of a house situation. Create makes the node tree in code and fills
 * the view's fields, and the setters then write into those parts. Each setter checks its parts for
 * null, so the same view works with or without the video parts.
 */
#include "ui/views/SituationActionView.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/views/UiBuilders.h"

namespace hw::ui {

SituationActionView& SituationActionView::Create(platform::Transform& parent, platform::Vector2 offset,
                                                 bool isRv) {
    platform::RectTransform& root =
        UiBuilders::Node(isRv ? "RvAction" : "StatAction", parent, offset, {260, 120});
    auto& view = root.gameObject().AddComponent<SituationActionView>();
    view.Button = &UiBuilders::AddButton(root, "house/action_button");
    view.statImage = &UiBuilders::AddImage(UiBuilders::Node("Stat", root, {-95, 15}, {56, 56}), "", false);
    view.label = &UiBuilders::AddText(UiBuilders::Node("Label", root, {25, 22}, {190, 56}), 28);
    view.chanceLabel = &UiBuilders::AddText(UiBuilders::Node("Chance", root, {25, -30}, {190, 44}), 26);
    // For the other kind these fields stay null, and SetRvAvailable then changes nothing on
    // screen.
    if (isRv) {
        platform::RectTransform& normal = UiBuilders::Node("Normal", root, {-95, -35}, {56, 56});
        view.normalState = &normal.gameObject();
        // A child of the normal state, so hiding that state hides the icon with it.
        view.rvImageRectTransform = &UiBuilders::Node("RvIcon", normal, {0, 0}, {44, 44});
        view.rvImage = &UiBuilders::AddImage(*view.rvImageRectTransform, "icon_rv", false);
        view.rvSprite = "icon_rv";
        view.adsSkipTicketSprite = "icon_ads_skip_ticket";
        // Takes the same place and size as the normal state; SetRvAvailable turns on exactly one
        // of the two.
        platform::RectTransform& none = UiBuilders::Node("NoRv", root, {-95, -35}, {56, 56});
        UiBuilders::AddImage(none, "popups/close", false);
        view.noRvState = &none.gameObject();
    }
    // The owner has to activate the node once it is filled in.
    root.gameObject().SetActive(false);
    return view;
}

void SituationActionView::Initialize(const std::string& icon, const std::string& text) {
    if (label) label->SetText(text);
    if (!statImage) return;
    statImage->SetSprite(icon);
    statImage->gameObject().SetActive(!icon.empty());  // the video way leans on no stat
}

void SituationActionView::SetChance(int chance) {
    // The number is written as given, without clamping: 75 becomes "75%".
    if (chanceLabel) chanceLabel->SetText(std::to_string(chance) + "%");
}

void SituationActionView::SetRvAvailable(bool isRvAvailable, bool isRvSkipAvailable) {
    // The size must be read before the ticket size overwrites it. Create's 44 x 44 icon grows to
    // 48 x 48 for a ticket and returns to 44 x 44 without one; a zero size means not captured yet.
    if (rvImageRectTransform && rvImageSize_.x == 0 && rvImageSize_.y == 0)
        rvImageSize_ = rvImageRectTransform->sizeDelta();
    // The ticket look wins when both a ticket and a video are available.
    if (rvImage) rvImage->SetSprite(isRvSkipAvailable ? adsSkipTicketSprite : rvSprite);
    if (rvImageRectTransform)
        rvImageRectTransform->SetSizeDelta(isRvSkipAvailable ? adsSkipTicketImageSize : rvImageSize_);
    const bool available = isRvAvailable || isRvSkipAvailable;
    if (normalState) normalState->SetActive(available);
    if (noRvState) noRvState->SetActive(!available);
}

}  // namespace hw::ui

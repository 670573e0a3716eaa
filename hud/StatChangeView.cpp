/*
 * Builds and fills a card for one stat change, in one of two layouts: a bar that slides from the
 * old value to the new one, or an icon with a number. Each Initialize overload fills the parts of
 * its layout and has ShowLayout switch the other off. The bar's tween has the view as its target,
 * which is how AnimateBar and OnDestroy find and kill it. Create assembles the objects in code and
 * sets the fields that the other methods check for null.
 */
#include "hud/StatChangeView.h"

#include <cmath>

#include "core/localization/TextLabelExtensions.h"
#include "core/settings/StatTypeToLocalizedName.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/views/CanvasGroupShowable.h"
#include "ui/views/StatsSettings.h"
#include "ui/views/UiBuilders.h"

namespace hw::hud {

using platform::Color;
using ui::UiBuilders::AddImage;
using ui::UiBuilders::AddText;
using ui::UiBuilders::Node;

namespace {
// The stat bar moves from the old value to the new one in this time, in the colour of the new one's band.
constexpr float kBarDuration = 1.0f;
// AnimateBar picks one by the final value: 68 and up is good, 34 to 67 normal, 33 and below bad.
constexpr const char* kGoodBar = "stats/bar_good";
constexpr const char* kNormalBar = "stats/bar_normal";
constexpr const char* kBadBar = "stats/bar_bad";
}  // namespace

void StatChangeView::Initialize(core::StatType statType, int oldStatValue, int newStatValue,
                                const std::string& statSprite) {
    const ui::StatsSettings& settings = ui::StatsSettings::Instance();
    AnimateBar(oldStatValue, newStatValue);
    // The stat card keeps the positive art whichever way the stat moved.
    if (statBackground) statBackground->SetSprite(settings.PositiveBackground);
    if (statBackgroundArrow) statBackgroundArrow->SetSprite(settings.PositiveBackgroundArrow);
    ShowLayout(true);
    // The old binding goes before the new one is made, so two names never compete for statLabel.
    // If the stat has no name entry, no binding is made.
    if (labelBinding_) labelBinding_->Dispose();
    labelBinding_.reset();
    if (auto name = core::StatTypeToLocalizedName::Instance().GetData(statType); name && statLabel)
        labelBinding_ = core::TextLabelExtensions::BindTo(*name, statLabel);
    if (sliderStatImage) sliderStatImage->SetSprite(statSprite);
}

void StatChangeView::Initialize(const platform::LocalizedString& statText, const std::string& icon, int value,
                                bool rvState) {
    const ui::StatsSettings& settings = ui::StatsSettings::Instance();
    if (statIcon) statIcon->SetSprite(icon);
    // An empty reference has no text to look up, so the label is cleared instead.
    if (statLabel) statLabel->SetText(statText.IsEmpty() ? std::string() : statText.GetLocalizedString());
    // A loss carries its minus sign and a gain gets no plus: -3 shows as "-3" and 5 as "5".
    if (statValue) statValue->SetText(std::to_string(value));
    // Zero counts as a loss here and takes the negative colour and art.
    const bool gain = value > 0;
    if (statValue) statValue->SetColor(gain ? settings.PositiveChangeColor : settings.NegativeChangeColor);
    // The sign is tested before rvState, which therefore matters only for gains: 5 with rvState
    // takes RvPositiveHeader, while -5 takes NegativeHeader with or without it. Background and
    // arrow follow the same order, so the three sprites always belong together.
    const std::string& header = !gain     ? settings.NegativeHeader
                                : rvState ? settings.RvPositiveHeader
                                          : settings.PositiveHeader;
    const std::string& background = !gain     ? settings.NegativeBackground
                                    : rvState ? settings.RvBackground
                                              : settings.PositiveBackground;
    const std::string& arrow = !gain     ? settings.NegativeBackgroundArrow
                               : rvState ? settings.RvBackgroundArrow
                                         : settings.PositiveBackgroundArrow;
    if (statHeader) statHeader->SetSprite(header);
    if (statBackground) statBackground->SetSprite(background);
    if (statBackgroundArrow) statBackgroundArrow->SetSprite(arrow);
    ShowLayout(false);
}

void StatChangeView::Show(bool immediately, Callback callback) {
    // Undoes the half transparency that an earlier Hide left on the arrow.
    if (statBackgroundArrow) statBackgroundArrow->SetColor(Color::White());
    BaseView::Show(immediately, std::move(callback));
}

void StatChangeView::Hide(bool immediately, Callback callback) {
    if (statBackgroundArrow) statBackgroundArrow->SetColor(Color::White().WithAlpha(0.5f));
    BaseView::Hide(immediately, std::move(callback));
}

void StatChangeView::AnimateBar(int from, int to) {
    // Must come before SetBar: a tween left from an earlier call would go on writing its own
    // values over the new start.
    platform::TweenManager::KillAll(this);
    // Shows the old value at once and stores it in barValue_, where the tween's getter finds its
    // starting point.
    SetBar(static_cast<float>(from));
    // The bar takes the colour of the band the stat ends in.
    if (sliderFill) sliderFill->SetSprite(to > 67 ? kGoodBar : to > 33 ? kNormalBar : kBadBar);
    platform::WeakRef<StatChangeView> self(this);
    auto tween = platform::TweenManager::To<float>([self] { return self.Get() ? self->barValue_ : 0.0f; },
                                                   [self](float value) {
                                                       if (StatChangeView* view = self.Get())
                                                           view->SetBar(value);
                                                   },
                                                   static_cast<float>(to), kBarDuration);
    // Without this target, KillAll(this) would not find the tween.
    tween->SetTarget(this);
}

void StatChangeView::SetBar(float value) {
    // Kept unrounded, since the tween reads it back; only the percent text is rounded.
    barValue_ = value;
    // Stats run from 0 to 100 and the fill from 0 to 1: 45.6 fills 0.456 of the bar and reads 46%.
    if (sliderFill) sliderFill->SetFillAmount(value / 100.0f);
    if (sliderPercent) sliderPercent->SetText(std::to_string(static_cast<int>(std::lround(value))) + "%");
}

void StatChangeView::OnDestroy() {
    platform::TweenManager::KillAll(this);
    if (labelBinding_) labelBinding_->Dispose();
    labelBinding_.reset();
}

// Only the icon with its number and the bar are switched; background, arrow, header and name label
// serve both layouts.
void StatChangeView::ShowLayout(bool statBar) {
    if (sliderView) sliderView->SetActive(statBar);
    if (baseView) baseView->SetActive(!statBar);
}

// Returns a card without content: an Initialize call must follow to fill it and to switch off one
// of the two layouts, as both are built here.
StatChangeView& StatChangeView::Create(platform::Transform& parent) {
    platform::RectTransform& root = Node("StatChangeView", parent, {0, 0}, {260, 150});
    // The card sits above its point: the pointer arrow at the bottom touches it.
    root.SetPivot({0.5f, 0.0f});
    auto& view = root.gameObject().AddComponent<StatChangeView>();
    view.RectTransform = &root;
    auto& group = root.gameObject().AddComponent<platform::CanvasGroup>();
    group.SetBlocksRaycasts(false);  // a card never takes the tap meant for the house below
    auto& showable = root.gameObject().AddComponent<ui::CanvasGroupShowable>();
    showable.canvasGroup = &group;
    view.showable = &showable;

    platform::RectTransform& arrow = Node("Arrow", root, {0, 0}, {40, 24});
    arrow.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    view.statBackgroundArrow = &AddImage(arrow, "", false);
    // Anchored and pivoted at the root's bottom edge, the background covers heights 12 to 138 of
    // the root's 150 and leaves the strip below it to the arrow.
    platform::RectTransform& background = Node("Background", root, {0, 12}, {260, 126});
    background.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    background.SetPivot({0.5f, 0.0f});
    view.statBackground = &AddImage(background, "", false);
    platform::RectTransform& header = Node("Header", background, {0, 40}, {240, 36});
    // A stat card keeps the header it is made with; a value card sets its own.
    view.statHeader = &AddImage(header, ui::StatsSettings::Instance().PositiveHeader, false);
    // Centred on the header and slightly smaller, so the name stays within it.
    platform::RectTransform& label = Node("Label", background, {0, 40}, {230, 34});
    view.statLabel = &AddText(label, 26);

    platform::RectTransform& plain = Node("Value", background, {0, -18}, {240, 60});
    view.baseView = &plain.gameObject();
    platform::RectTransform& icon = Node("Icon", plain, {-60, 0}, {48, 48});
    view.statIcon = &AddImage(icon, "", false);
    platform::RectTransform& value = Node("Amount", plain, {30, 0}, {140, 50});
    view.statValue = &AddText(value, 34);

    // Takes the same place and size as the Value node, which works because ShowLayout leaves only
    // one of them active.
    platform::RectTransform& bar = Node("StatBar", background, {0, -18}, {240, 60});
    view.sliderView = &bar.gameObject();
    platform::RectTransform& picture = Node("StatIcon", bar, {-95, 0}, {44, 44});
    view.sliderStatImage = &AddImage(picture, "", false);
    platform::RectTransform& track = Node("Track", bar, {25, 0}, {150, 20});
    AddImage(track, "stats/bar_track", false);
    // As large as the track, so a fill amount of 1 covers it fully; SetBar changes the amount and
    // not the width.
    platform::RectTransform& fill = Node("Fill", track, {0, 0}, {150, 20});
    // A starting sprite only: AnimateBar replaces it with the one for the stat's band.
    view.sliderFill = &AddImage(fill, "stats/bar_fill", false);
    platform::RectTransform& percent = Node("Percent", bar, {25, 0}, {150, 30});
    view.sliderPercent = &AddText(percent, 22);
    return view;
}

}  // namespace hw::hud

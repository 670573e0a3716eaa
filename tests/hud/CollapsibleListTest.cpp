/*
 * Builds a HUD column by hand, feeds it fake offer entries and reads the outcome back, mostly from
 * the scene nodes. The fixture wires the nodes to a CollapsibleListController, Add passes in data
 * and view together, and Toggle folds or unfolds through the real buttons. Adding, removing and
 * changing reactive values take effect at once, while component start-up and folding need frames
 * from the loop. The seen-state test at the end runs without the fixture and sets up its own
 * preferences.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/model/OfferPrioritiesApplier.h"
#include "hud/collapsible/CollapsibleListController.h"
#include "hud/collapsible/CollapsibleListItemTracker.h"
#include "hud/collapsible/CollapsibleViewsStateManager.h"
#include "hud/collapsible/IListItemData.h"
#include "hud/collapsible/NotificationIcon.h"
#include "hud/collapsible/RemoteConfigApplier.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/views/BaseView.h"

namespace hw::hud {
namespace {

using core::PromoId;
using platform::GameObject;
using platform::Preferences;
using platform::RectTransform;
using platform::UiFactory::CreateNode;

// Entry data that a test drives by hand. Its priority changes only through SetPriority, so a
// WelcomePack added with 100 that later reads 1500 shows that the table reached it.
class FakeItem final : public IListItemData {
  public:
    explicit FakeItem(core::PromoId id, int priority = 100, int saveIndex = 0)
        : id_(id), priority_(priority), saveIndex_(saveIndex) {}

    int SaveIndex() const override { return saveIndex_; }
    platform::ReactiveProperty<bool>& IsNew() override { return isNew; }
    // Inside the class the plain name PromoId means this method, so the type has to be written
    // core::PromoId.
    core::PromoId PromoId() const override { return id_; }
    int Priority() const override { return priority_; }
    void SetPriority(int priority) override { priority_ = priority; }
    // The read-only property made from count keeps following it, which is how a later
    // count.SetValue(3) reaches the badge.
    platform::ReadOnlyReactiveProperty<int> NotificationsCount() const override { return count; }

    platform::ReactiveProperty<bool> isNew{false};
    platform::ReactiveProperty<int> count{0};

  private:
    core::PromoId id_;
    int priority_;
    int saveIndex_;
};

// The layout and the expected heights both use these numbers, so a change here moves both
// together.
constexpr float kTop = 10, kBottom = 10, kSpacing = 5;

// A column as the HUD has it: the container with its scroll view, the entries' layout, the two toggle
// buttons, the background and the badge.
class CollapsibleListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        auto& canvas = platform::UiFactory::CreateCanvas("Hud");
        RectTransform& container = CreateNode("Column", &canvas.transform());
        // The height of 100 is only a start: the list sets its own, and even a column without
        // entries ends at 20.
        container.SetSizeDelta({120, 100});
        GameObject& column = container.gameObject();
        // The column stays inactive until its fields are filled in, so the controller does not
        // start up with references still null.
        column.SetActive(false);
        list_ = &column.AddComponent<CollapsibleListController>();
        list_->containerRectTransform = &container;
        list_->canvasGroup = &column.AddComponent<platform::CanvasGroup>();
        list_->scrollRect = &column.AddComponent<platform::ScrollRect>();
        RectTransform& viewport = CreateNode("Viewport", &container);
        platform::UiFactory::Stretch(viewport);
        content_ = &CreateNode("Content", &viewport);
        // Pinned to the viewport's top edge with the pivot at the top, the content grows downwards
        // and its first entry stays in place.
        content_->SetAnchors({0, 1}, {1, 1});
        content_->SetPivot({0.5f, 1});
        list_->scrollRect->SetViewport(&viewport);
        list_->scrollRect->SetContent(content_);
        list_->contentParent = content_;
        list_->layoutGroup = &content_->gameObject().AddComponent<platform::VerticalLayoutGroup>();
        list_->layoutGroup->SetPadding({0, 0, kTop, kBottom});
        list_->layoutGroup->SetSpacing(kSpacing);
        content_->gameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
            platform::ContentSizeFitter::FitMode::PreferredSize);
        list_->toggleButtonCollapsed =
            &CreateNode("Unfold", &container).gameObject().AddComponent<platform::Button>();
        list_->toggleButtonUncollapsed =
            &CreateNode("Fold", &container).gameObject().AddComponent<platform::Button>();
        list_->backgroundImage =
            &CreateNode("Background", &container).gameObject().AddComponent<platform::Image>();
        RectTransform& badge = CreateNode("Badge", &container);
        badge_ = &badge.gameObject().AddComponent<NotificationIcon>();
        badge_->newIcon = &CreateNode("New", &badge).gameObject();
        badge_->notificationIcon = &CreateNode("Count", &badge).gameObject();
        badge_->notificationCounter =
            &CreateNode("Label", &badge).gameObject().AddComponent<platform::Text>();
        list_->notificationIcon = badge_;
        list_->backgroundImage->gameObject().SetActive(false);  // authored hidden
        column.SetActive(true);
        loop_.RunFrames(1);
    }
    void TearDown() override { Preferences::SetCurrent(nullptr); }

    // The data sits behind unique_ptr because tests hold references to it, which must survive the
    // growth of items_. Each call adds one element to items_ and one to views_, so an index names
    // the same entry in both.
    FakeItem& Add(PromoId id, int priority = 100) {
        items_.push_back(std::make_unique<FakeItem>(id, priority));
        RectTransform& view = CreateNode("Entry" + std::to_string(items_.size()), content_);
        view.SetSizeDelta({100, 100});
        views_.push_back(&view);
        list_->AddItem(*items_.back(), &view);
        return *items_.back();
    }
    // Reads the view's own active flag. The offer limit clears it, but lying out of sight in a
    // folded column does not.
    bool Shown(const FakeItem& item) const {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i].get() == &item) return views_[i]->gameObject().activeSelf();
        return false;
    }
    // Counts hidden siblings too, so this tells the order and not the place on screen. Unknown
    // data gives -1.
    int SiblingIndex(const FakeItem& item) const {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i].get() == &item) return views_[i]->GetSiblingIndex();
        return -1;
    }
    float Height() const { return list_->containerRectTransform->rect().height; }
    // Clicks the button that fits the present state, then runs a second so that the height has
    // settled before a test reads it.
    void Toggle() {
        (list_->IsCollapsed() ? list_->toggleButtonCollapsed : list_->toggleButtonUncollapsed)
            ->onClick()
            .Invoke();
        loop_.RunFor(1.0);
    }

    platform::FrameLoop loop_;
    CollapsibleListController* list_ = nullptr;
    RectTransform* content_ = nullptr;
    NotificationIcon* badge_ = nullptr;
    std::vector<std::unique_ptr<FakeItem>> items_;
    std::vector<RectTransform*> views_;
};

// The built-in table shows at most five of the offers it names; an offer kind it does not name is always
// shown. The two lowest named ones wait until a higher one leaves.
TEST_F(CollapsibleListTest, TheTableLimitsTheNamedOffersAndOrdersByPriority) {
    list_->SetConfig(core::OfferPrioritiesApplier::Config::GetDefaultHudConfig());
    FakeItem& noAds = Add(PromoId::NoAds);        // 800
    FakeItem& hot = Add(PromoId::HotOffer);       // 900
    FakeItem& retro = Add(PromoId::RetroPack);    // 1000
    FakeItem& rent = Add(PromoId::RentX2);        // 1100
    FakeItem& job = Add(PromoId::PremiumJob);     // 1200
    FakeItem& trophy = Add(PromoId::TrophyRoad);  // 1300
    FakeItem& welcome = Add(PromoId::WelcomePack);
    FakeItem& unnamed = Add(PromoId::HouseOffer7, 50);
    for (FakeItem* shown : {&welcome, &trophy, &job, &rent, &retro, &unnamed}) EXPECT_TRUE(Shown(*shown));
    EXPECT_FALSE(Shown(hot));
    EXPECT_FALSE(Shown(noAds));
    EXPECT_EQ(welcome.Priority(), 1500);
    EXPECT_EQ(SiblingIndex(welcome), 0);
    // The eight entries sort as 1500, 1300, 1200, 1100, 1000, 900, 800, 50. The two hidden ones
    // keep places 5 and 6, so the unnamed entry stands at 7 although six are shown.
    EXPECT_EQ(SiblingIndex(unnamed), 7);

    // With 1200 gone, the best five named offers are 1500, 1300, 1100, 1000 and 900, which lets
    // HotOffer in while NoAds at 800 still waits.
    list_->RemoveItem(job);
    EXPECT_TRUE(Shown(hot));
    EXPECT_FALSE(Shown(noAds));
}

// Both have priority 100, so the tie rule alone decides. Adding the first again must not count as
// a later arrival, or it would move to index 0.
TEST_F(CollapsibleListTest, BetweenEqualPrioritiesTheLaterAddedComesFirst) {
    FakeItem& first = Add(PromoId::HouseOffer7);
    FakeItem& second = Add(PromoId::HouseOffer8);
    EXPECT_EQ(SiblingIndex(second), 0);
    EXPECT_EQ(SiblingIndex(first), 1);
    list_->AddItem(first, views_[0]);  // the same data again keeps one entry
    EXPECT_EQ(SiblingIndex(second), 0);
    EXPECT_EQ(content_->childCount(), 2);
}

struct LayoutCase {
    const char* name;
    int entries;
    bool unfolded;
    float height;
    bool scrolls;
    bool foldButton;
    bool unfoldButton;
};

class CollapsibleLayoutTest : public CollapsibleListTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(CollapsibleLayoutTest, TheHeightFollowsTheVisibleEntries) {
    // All entries share one PromoId and still count separately: the list tells them apart by data
    // object, not by offer kind.
    for (int i = 0; i < GetParam().entries; ++i) Add(PromoId::HouseOffer7);
    if (GetParam().unfolded) Toggle();
    EXPECT_FLOAT_EQ(Height(), GetParam().height);
    EXPECT_EQ(list_->scrollRect->vertical(), GetParam().scrolls);
    EXPECT_EQ(list_->toggleButtonUncollapsed->gameObject().activeSelf(), GetParam().foldButton);
    EXPECT_EQ(list_->toggleButtonCollapsed->gameObject().activeSelf(), GetParam().unfoldButton);
    EXPECT_EQ(list_->backgroundImage->gameObject().activeSelf(), GetParam().entries > 1);
}

// Folded, one entry shows: 100 + 20 + 50 = 170, whether the column holds one or three. Unfolded,
// three need 300 + 10 + 20 + 50 = 380. Six stop at the height of four, 400 + 15 + 20 + 20 + 50 =
// 505, and the rest is reached by scrolling. An empty column is just its padding, 20. The names
// become part of the test names, so they must be unique and hold only characters that are valid
// there.
INSTANTIATE_TEST_SUITE_P(
    Entries, CollapsibleLayoutTest,
    ::testing::Values(
        LayoutCase{"ThreeFolded", 3, false, 100 + kTop + kBottom + 50, false, false, true},
        LayoutCase{"ThreeUnfolded", 3, true, 300 + 2 * kSpacing + kTop + kBottom + 50, false, true, false},
        LayoutCase{"SixUnfolded", 6, true, 400 + 3 * kSpacing + kTop + kBottom + 20 + 50, true, true, false},
        LayoutCase{"One", 1, false, 100 + kTop + kBottom + 50, false, false, false},
        LayoutCase{"None", 0, false, kTop + kBottom, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Alpha and blocksRaycasts are separate settings, so both are checked: a clear column that still
// blocked rays would swallow taps meant for what lies under it.
TEST_F(CollapsibleListTest, AnEmptyColumnIsClearAndTakesNoTaps) {
    EXPECT_FLOAT_EQ(list_->canvasGroup->alpha(), 0.0f);
    EXPECT_FALSE(list_->canvasGroup->blocksRaycasts());
    Add(PromoId::HotOffer);
    EXPECT_FLOAT_EQ(list_->canvasGroup->alpha(), 1.0f);
    EXPECT_TRUE(list_->canvasGroup->blocksRaycasts());
}

TEST_F(CollapsibleListTest, TheApplierHandsTheBuiltInTableToTheList) {
    FakeItem& welcome = Add(PromoId::WelcomePack);
    auto& applier = GameObject::Create("Applier").AddComponent<RemoteConfigApplier>();
    applier.list = list_;
    // The applier passes its table on during this frame, after its list field is set. The welcome
    // entry, already in the list, is ranked afresh, while noAds below gets its 800 directly on
    // being added.
    loop_.RunFrames(1);
    EXPECT_EQ(welcome.Priority(), 1500);
    FakeItem& noAds = Add(PromoId::NoAds);
    EXPECT_EQ(noAds.Priority(), 800);
    EXPECT_EQ(SiblingIndex(welcome), 0);
}

// Folded, the second entry is out of sight: its news shows on the badge until unfolding brings it in.
TEST_F(CollapsibleListTest, TheBadgeTellsOfNewsOutOfSight) {
    // No table is set here, so the priorities 200 and 100 stand and the second entry lies below
    // the fold.
    Add(PromoId::HouseOffer7, 200);
    FakeItem& second = Add(PromoId::HouseOffer8, 100);
    EXPECT_EQ(badge_->State(), NotificationState::None);
    second.count.SetValue(3);
    EXPECT_EQ(badge_->State(), NotificationState::Notification);
    EXPECT_TRUE(badge_->notificationIcon->activeSelf());
    EXPECT_EQ(badge_->notificationCounter->text(), "3");
    // The count is still 3, but the new mark outranks it and its icon replaces the counter.
    second.isNew.SetValue(true);
    EXPECT_EQ(badge_->State(), NotificationState::New);
    EXPECT_TRUE(badge_->newIcon->activeSelf());
    EXPECT_FALSE(badge_->notificationIcon->activeSelf());

    Toggle();
    EXPECT_FALSE(list_->IsCollapsed());
    // Neither the count nor the new mark was cleared; the badge goes quiet because the entry is
    // now in view.
    EXPECT_EQ(badge_->State(), NotificationState::None);
    EXPECT_FALSE(badge_->newIcon->activeSelf());
}

// An offer button's tracker puts it into the list while its view is open, and its new mark goes with a
// tap on the button.
TEST_F(CollapsibleListTest, ATrackerFollowsItsViewAndItsNewMark) {
    RectTransform& button = CreateNode("OfferButton", content_);
    button.SetSizeDelta({100, 100});
    auto& view = button.gameObject().AddComponent<ui::BaseView>();
    auto& tracker = button.gameObject().AddComponent<CollapsibleListItemTracker>();
    tracker.promoId = PromoId::HotOffer;
    tracker.target = &view;
    tracker.controller = list_;
    tracker.newIcon = &CreateNode("New", &button).gameObject();
    tracker.disableNewButton = &button.gameObject().AddComponent<platform::Button>();
    // The tracker joins the list in this frame, once its fields are set. As the column has no
    // other entry, blocksRaycasts serves as the sign of membership from here on.
    loop_.RunFrames(1);
    EXPECT_TRUE(list_->canvasGroup->blocksRaycasts());  // in the list: the column shows
    EXPECT_TRUE(tracker.newIcon->activeSelf());
    tracker.disableNewButton->onClick().Invoke();
    EXPECT_FALSE(tracker.IsNew().Value());
    EXPECT_FALSE(tracker.newIcon->activeSelf());

    // No frame runs between a change and its check, so leaving and rejoining must happen within
    // Hide and Show themselves.
    view.Hide(true);
    EXPECT_FALSE(list_->canvasGroup->blocksRaycasts());
    view.Show(true);
    EXPECT_TRUE(list_->canvasGroup->blocksRaycasts());
    GameObject::DestroyImmediate(&button.gameObject());
    EXPECT_FALSE(list_->canvasGroup->blocksRaycasts());  // a button that goes leaves the list
}

// Save indices 0 and 3, the second seen: 8 is stored, and the next launch starts with only the first new.
TEST(CollapsibleViewsStateTest, TheSeenStateIsOneBitPerEntryAndSurvivesARestart) {
    Preferences::SetCurrent(Preferences::CreateInMemory());
    platform::FrameLoop loop;
    auto launch = [&](FakeItem& a, FakeItem& b) {
        auto& manager = GameObject::Create("OffersState").AddComponent<CollapsibleViewsStateManager>();
        manager.saveKey = "HudOffersSeen";
        manager.itemTrackers = {&a, &b};
        loop.RunFrames(1);
        return &manager;
    };
    FakeItem first(PromoId::HotOffer, 100, 0), second(PromoId::RetroPack, 100, 3);
    first.isNew.SetValue(true);
    second.isNew.SetValue(true);
    CollapsibleViewsStateManager* manager = launch(first, second);
    EXPECT_TRUE(first.isNew.Value());  // no key yet: both stay new
    EXPECT_FALSE(Preferences::Current().HasKey("HudOffersSeen"));
    // A set bit means seen: index 3 writes 1 << 3 = 8, and bit 0 stays clear because the first
    // entry is still new. This change is also what creates the key.
    second.isNew.SetValue(false);
    EXPECT_EQ(Preferences::Current().GetInt("HudOffersSeen", -1), 8);
    GameObject::DestroyImmediate(&manager->gameObject());

    // The index wraps at 32 bits, 35 - 32 = 3, so two entries under one key must not have indices
    // 32 apart.
    FakeItem again1(PromoId::HotOffer, 100, 0), again2(PromoId::RetroPack, 100, 35);  // 35 is bit 3 too
    // Starting from not new, this entry can only turn new by the manager reading the clear bit 0.
    again1.isNew.SetValue(false);
    launch(again1, again2);
    EXPECT_TRUE(again1.isNew.Value());
    EXPECT_FALSE(again2.isNew.Value());
    Preferences::SetCurrent(nullptr);
}

}  // namespace
}  // namespace hw::hud

/*
 * Runs the trophy road popup in a booted game: opening it from the HUD or at a given step,
 * claiming cards, scrolling, changing the rewards and closing it. Starting values go into
 * Preferences before BootToHud, and the tests then act through the same buttons a player taps or
 * through the popup's controller. The fixture's helpers wait on the game loop until a button takes
 * taps, since the opening animations hold input back. Results are read from the currencies, the
 * saved preferences and the UI tree. The popup is looked up afresh by path, because closing it can
 * remove it.
 */
#include <gtest/gtest.h>

#include "tests/game/GameFixture.h"

#include <optional>
#include <string>

#include "core/economy/HardCurrencyController.h"
#include "core/economy/MoneyController.h"
#include "core/progression/ITrophyRoadPopupOpener.h"
#include "game/GlobalLifetimeScope.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiQuery.h"
#include "progression/TrophyRoadController.h"
#include "progression/TrophyRoadPopup.h"
#include "progression/TrophyRoadPopupController.h"
#include "progression/TrophyRoadPrefsKeys.h"
#include "progression/trophy_road/MilestoneExtraInfoPopup.h"
#include "progression/trophy_road/PointsViewRecycledController.h"
#include "progression/trophy_road/RecycledList.h"
#include "progression/trophy_road/TrophyRoadButtonView.h"
#include "progression/trophy_road/TrophyRoadFinishPointInfoView.h"
#include "progression/trophy_road/TrophyRoadPointInfoView.h"
#include "services/config/TrophyRoadRewardsVariantRemoteConfig.h"
#include "services/notifications/NotificationManager.h"
#include "ui/popups/IPopupService.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/tutorial/TutorialHandView.h"
#include "ui/tutorial/TutorialViewController.h"

using namespace hw;
using namespace hw::platform;
using hw::progression::TrophyRoadPrefsKeys;

namespace {

// Paths into the UI tree. A card's path adds the tier and the step to the list's path, as in
// FreeCards/Free7/Body/Button; the third constant is the list's path with the free tier already
// chosen.
constexpr const char* kPopup = "Popups/TrophyRoadPopup";
constexpr const char* kList = "Popups/TrophyRoadPopup/Frame/Body/List/Content/";
constexpr const char* kCards = "Popups/TrophyRoadPopup/Frame/Body/List/Content/FreeCards/";

// The shipped first house's road begins with the job center at a score of 10; its money point worth 100
// is the eighth, at 57 (kMoneyStep).
class TrophyRoadPopupTest : public test::GameFixture {
  protected:
    // A score of 25 reaches the first two points of the road. It is stored before the boot, which
    // each test does for itself, so a test can still write another score first.
    void SetUp() override {
        GameFixture::SetUp();
        Preferences::Current().SetInt(TrophyRoadPrefsKeys::Score, 25);
    }

    // Steps count from zero, so the eighth point is 7. The score of 60 set below lies past this
    // point, at 57, but short of the milestone at 62.
    static constexpr int kMoneyStep = 7;
    // A score past the money point, set before the boot.
    static void PastTheMoneyPoint() { Preferences::Current().SetInt(TrophyRoadPrefsKeys::Score, 60); }
    bool OpenAtTheMoneyPoint() { return OpenAtStep(kMoneyStep); }

    // Null stands for a button that cannot be tapped now, and tests use it in both senses: to wait
    // for a button and to show that a claimed card is closed to taps.
    static Button* FindButton(const std::string& path) { return ClickableButton(path); }

    // Opens the popup from the HUD and waits until its progress has run and its cards take taps.
    bool OpenFromHud() {
        Button* open = nullptr;
        // The poll stores what it finds, so when the wait succeeds the pointer is the button of
        // that very frame.
        if (!loop.RunUntil([&] { return (open = FindButton("GameScreen/TrophyRoadButton")) != nullptr; },
                           5.0))
            return false;
        open->Click();
        // The close button starts to take taps when the opening animation is over, which makes it
        // the sign that the popup is ready.
        return loop.RunUntil([&] { return FindButton(std::string(kPopup) + "/Frame/Body/Close") != nullptr; },
                             5.0);
    }

    // Fails at once when the close button takes no taps yet, instead of waiting for it. A popup
    // that is gone and one that is merely inactive both count as closed.
    bool Close() {
        Button* close = FindButton(std::string(kPopup) + "/Frame/Body/Close");
        if (close == nullptr) return false;
        close->Click();
        return loop.RunUntil(
            [] { return UiQuery::Find(kPopup) == nullptr || !UiQuery::Find(kPopup)->activeInHierarchy(); },
            5.0);
    }

    // A card's claim of a step (the free one by default), once the progress animation lets taps through.
    bool Claim(int step, const std::string& tier = "Free") {
        Button* card = nullptr;
        // For step 7 of the free tier this ends in FreeCards/Free7/Body/Button; for the premium
        // tier, in PremiumCards/Premium7/Body/Button.
        const std::string path =
            std::string(kList) + tier + "Cards/" + tier + std::to_string(step) + "/Body/Button";
        if (!loop.RunUntil([&] { return (card = FindButton(path)) != nullptr; }, 5.0)) return false;
        card->Click();
        loop.RunFor(0.5);
        // True means that the card was tapped. Whether the reward was paid is for the caller to
        // check.
        return true;
    }

    // The HUD's money widget, which the popup borrows while it is open.
    static Transform* CurrencyBar() {
        ui::ScreenManager* screens = ui::ScreenManager::Instance();
        ui::GameScreen* screen = screens ? screens->GetScreen<ui::GameScreen>() : nullptr;
        return screen ? screen->CurrencyRoot() : nullptr;
    }

    // Null while the popup is not in the tree. The two position helpers below use the result
    // unchecked, so call them with the popup up.
    static progression::TrophyRoadPopup* Popup() {
        GameObject* node = UiQuery::Find(kPopup);
        return node ? node->GetComponent<progression::TrophyRoadPopup>() : nullptr;
    }
    // The list's scroll position, and the one that brings a step into view.
    static float ScrollPosition() { return Popup()->content->anchoredPosition().y; }
    static float PositionOfStep(std::int32_t step) {
        return Popup()->pointsViewRecycledController->List()->GetPointViewElementPosition(step).y;
    }

    // A locked item's tap: the road opens at the step, and the list has glided there.
    bool OpenAtStep(std::int32_t step) {
        core::ITrophyRoadPopupOpener* opener = core::ITrophyRoadPopupOpener::Current();
        if (opener == nullptr) return false;
        opener->OpenAtStep(step);
        // Unlike OpenFromHud, this waits for the popup to be active and then a fixed 1.6 seconds
        // for the glide. It does not check that the close button takes taps.
        if (!loop.RunUntil([] { return Popup() != nullptr && Popup()->gameObject().activeInHierarchy(); },
                           5.0))
            return false;
        loop.RunFor(1.6);
        return true;
    }

    static int Money() {
        return game::GlobalLifetimeScope::Root()->Resolve<core::MoneyController>()->Money().Value();
    }
};

}  // namespace

TEST_F(TrophyRoadPopupTest, AClaimFromThePopupIsPaidOnceAndStaysClaimedWhenTheCatalogueChanges) {
    PastTheMoneyPoint();
    ASSERT_NE(BootToHud(), nullptr);
    progression::TrophyRoadController* road = progression::TrophyRoadController::Instance();
    ASSERT_NE(road, nullptr);
    ASSERT_TRUE(OpenAtTheMoneyPoint());
    const int before = Money();
    ASSERT_TRUE(Claim(kMoneyStep));
    EXPECT_EQ(Money(), before + 100);
    const std::string saved = Preferences::Current().GetString(TrophyRoadPrefsKeys::CollectedData);
    // The saved claim carries the step and a stamp made of the payload's type and amount. The
    // stamp is what lets a claim be recognised when the road's contents change.
    EXPECT_NE(saved.find(R"({"index":7,"stamp":"MoneyRewardPayload:100"})"), std::string::npos) << saved;
    EXPECT_EQ(FindButton(std::string(kCards) + "Free7/Body/Button"), nullptr)
        << "a claimed card takes no tap";

    // A content change rebuilds the open list: the claimed card stays claimed and pays nothing more.
    road->OnRewardsCatalogChanged().Invoke();
    loop.RunFor(3.0);
    EXPECT_EQ(FindButton(std::string(kCards) + "Free7/Body/Button"), nullptr);
    // Goes past the card, which takes no taps any more, and asks the controller directly: it too
    // must refuse to pay a second time.
    road->CollectReward(road->RewardData()[kMoneyStep], false, {}, false);
    EXPECT_EQ(Money(), before + 100);

    ASSERT_TRUE(Close());
    // A second opening must show the card claimed from what was kept, not from the state of the
    // earlier view.
    ASSERT_TRUE(OpenAtStep(kMoneyStep));
    EXPECT_EQ(FindButton(std::string(kCards) + "Free7/Body/Button"), nullptr);
    EXPECT_EQ(Money(), before + 100);
}

TEST_F(TrophyRoadPopupTest, RemoteVariantTwoIsLockedAndMovesClaimsByStampWithoutPayingThemAgain) {
    ASSERT_NE(BootToHud(), nullptr);
    progression::TrophyRoadController* road = progression::TrophyRoadController::Instance();
    ASSERT_NE(road, nullptr);
    ASSERT_TRUE(OpenFromHud());
    // The daily-login point (step 1) is the same feature in every variant.
    ASSERT_TRUE(Claim(1));
    ASSERT_TRUE(road->IsFeatureUnlocked(core::TrophyRoadUnlockFeatureType::DailyLogin));
    // Read after the claim, so a remap that paid the moved claim again would show as a difference.
    const int before = Money();

    services::TrophyRoadRewardsVariantRemoteConfig remote;
    remote.VariantIndex = 2;
    road->OnRewardsVariantRemoteConfig(remote);
    loop.RunFor(3.0);
    // The default of -1 makes a missing key fail the check instead of passing for a variant.
    EXPECT_EQ(Preferences::Current().GetInt(TrophyRoadPrefsKeys::ActiveVariantIndex, -1), 2);
    EXPECT_TRUE(road->IsTrophyRoadCollected(1));
    EXPECT_EQ(Money(), before);
    // Variant 2 pays money where the others give a ticket: the open list shows the new road, with the
    // claim kept.
    GameObject* amount = UiQuery::Find(std::string(kCards) + "Free3/Body/Amount");
    ASSERT_NE(amount, nullptr);
    // The amount comes from the list that was open during the change, which shows that its cards
    // were rebuilt and not left for the next opening.
    EXPECT_EQ(amount->GetComponent<Text>()->text(), "250");
    EXPECT_EQ(FindButton(std::string(kCards) + "Free1/Body/Button"), nullptr) << "claimed before the remap";

    // Another remote value cannot move a player locked on 2.
    remote.VariantIndex = 0;
    // Sent directly after a variant has been locked: both the stored index and the resolver's
    // answer must stay at 2.
    road->OnRewardsVariantRemoteConfig(remote);
    EXPECT_EQ(Preferences::Current().GetInt(TrophyRoadPrefsKeys::ActiveVariantIndex, -1), 2);
    EXPECT_EQ(road->VariantResolver().ClampedVariantIndex(), 2);
}

TEST_F(TrophyRoadPopupTest, AClaimReminderWaitsWhileRewardsWaitAndTheOwnedPremiumRoadPaysItsCards) {
    // Premium ownership is a stored flag and is set before the boot, so the road starts with both
    // tiers open.
    Preferences::Current().SetInt(TrophyRoadPrefsKeys::HasPurchasedPremium, 1);
    ASSERT_NE(BootToHud(), nullptr);
    // Looks for the claim reminder, id 6, among the pending notifications. Without a notification
    // manager the answer is false, so the first check, which expects true, also shows that the
    // manager exists.
    auto hasReminder = [] {
        services::NotificationManager* notifications = services::NotificationManager::Instance();
        if (notifications == nullptr) return false;
        for (const services::PendingNotification& pending : notifications->Pending())
            if (pending.id == 6) return true;
        return false;
    };
    EXPECT_TRUE(hasReminder()) << "two points reached and nothing claimed";
    auto hardCurrency = game::GlobalLifetimeScope::Root()->Resolve<core::HardCurrencyController>();
    const int gems = hardCurrency->Amount().Value();
    ASSERT_TRUE(OpenFromHud());
    ASSERT_TRUE(Claim(0));
    ASSERT_TRUE(Claim(1));
    // Two reached points with two tiers make four claims. The reminder must outlast the third and
    // go with the fourth.
    ASSERT_TRUE(Claim(0, "Premium"));
    EXPECT_EQ(hardCurrency->Amount().Value(), gems + 5);
    EXPECT_TRUE(hasReminder()) << "the second premium reward still waits";
    ASSERT_TRUE(Claim(1, "Premium"));
    EXPECT_FALSE(hasReminder()) << "nothing left to claim";
}

TEST_F(TrophyRoadPopupTest, BuyingThePremiumRoadWhileThePopupIsOpenOffersTheReachedPremiumRewards) {
    ASSERT_NE(BootToHud(), nullptr);
    progression::TrophyRoadController* road = progression::TrophyRoadController::Instance();
    ASSERT_NE(road, nullptr);
    ASSERT_TRUE(OpenFromHud());
    // Lets the opening settle, because the locked card below is looked up once and not waited for.
    loop.RunFor(3.0);
    auto hardCurrency = game::GlobalLifetimeScope::Root()->Resolve<core::HardCurrencyController>();
    const int gems = hardCurrency->Amount().Value();
    // Locked: the tap only says why.
    Button* locked = FindButton(std::string(kList) + "PremiumCards/Premium0/Body/Button");
    ASSERT_NE(locked, nullptr);
    // The card takes the tap although the tier is locked, but neither the gems nor the collected
    // state may change.
    locked->Click();
    loop.RunFor(0.5);
    EXPECT_EQ(hardCurrency->Amount().Value(), gems);
    EXPECT_FALSE(road->IsPremiumTrophyRoadCollected(0));

    road->PurchasePremiumTrophyRoad();
    // Claim waits up to five seconds for the card, which leaves the open list time to react to the
    // purchase.
    ASSERT_TRUE(Claim(0, "Premium"));
    EXPECT_EQ(hardCurrency->Amount().Value(), gems + 5);
    EXPECT_TRUE(road->IsPremiumTrophyRoadCollected(0));
}

TEST_F(TrophyRoadPopupTest,
       TheFirstOpeningInTheFirstHouseKeepsItsFirstOpenFlagAndTheMilestoneShowcaseClearsIt) {
    ASSERT_NE(BootToHud(), nullptr);
    ASSERT_TRUE(OpenFromHud());
    // An ordinary opening in the first house must not write the flag at all, so the key is
    // expected to be absent. The number in the key is the house's.
    EXPECT_FALSE(Preferences::Current().HasKey("IsFirstTrophyPopupOpen_0"));

    auto popups = game::GlobalLifetimeScope::Root()->Resolve<ui::IPopupService>();
    std::shared_ptr<progression::TrophyRoadPopupController> controller;
    ASSERT_TRUE(popups->TryGetActiveController(ui::PopupId::TrophyRoad, controller));
    bool shown = false;
    controller->ScrollToMilestone([&] { shown = true; });
    // Checked before a frame has run: the flag is cleared when the showcase starts, not when its
    // callback comes. The default of 1 makes a missing key fail.
    EXPECT_EQ(Preferences::Current().GetInt("IsFirstTrophyPopupOpen_0", 1), 0);
    ASSERT_TRUE(loop.RunUntil([&] { return shown; }, 5.0));
    // Once the callback has run, the popup must take taps again.
    EXPECT_NE(FindButton(std::string(kPopup) + "/Frame/Body/Close"), nullptr);
}

// The HUD is hidden under the popup; a money claim brings the carried money widget into view until its
// coins have landed and its count has ended.
TEST_F(TrophyRoadPopupTest, AMoneyClaimShowsTheCarriedMoneyWidgetUntilItsCountEnds) {
    PastTheMoneyPoint();
    ASSERT_NE(BootToHud(), nullptr);
    ASSERT_TRUE(OpenFromHud());
    // The widget is sought under the popup, since it is moved there from the HUD while the popup
    // is open.
    const std::string label = std::string(kPopup) + "/Frame/CurrencyBar/Money/Label";
    loop.RunFor(2.0);
    EXPECT_FALSE(UiQuery::VisibleNode(label).has_value()) << "hidden with the HUD";
    // The money point lies further down the road: the list glides there.
    auto popups = game::GlobalLifetimeScope::Root()->Resolve<ui::IPopupService>();
    std::shared_ptr<progression::TrophyRoadPopupController> controller;
    ASSERT_TRUE(popups->TryGetActiveController(ui::PopupId::TrophyRoad, controller));
    // The claim needs a card that can be tapped, so step 7 is brought into view first; the
    // 0.3-second scroll is over within the second that follows.
    controller->ScrollToPosition(kMoneyStep, 0.3f, nullptr);
    loop.RunFor(1.0);
    // Worked out before the claim, from the balance plus the point's 100: with 500 in hand the
    // label has to reach "$600".
    const std::string paid = "$" + std::to_string(Money() + 100);
    ASSERT_TRUE(Claim(kMoneyStep));
    ASSERT_TRUE(loop.RunUntil(
        [&] {
            const std::optional<UiNodeInfo> shown = UiQuery::VisibleNode(label);
            // The label may pass through smaller sums while it counts, so the wait is for the
            // final text and not just for a visible label.
            return shown && shown->text == paid;
        },
        5.0));
    EXPECT_TRUE(loop.RunUntil([&] { return !UiQuery::VisibleNode(label).has_value(); }, 5.0))
        << "still shown after its count";
}

// A locked item opens the road at the point that unlocks it: the list glides there and the fill is left
// for the next opening from the HUD.
TEST_F(TrophyRoadPopupTest, ALockedItemOpensTheRoadScrolledToThePointThatUnlocksIt) {
    ASSERT_NE(BootToHud(), nullptr);
    progression::TrophyRoadController* road = progression::TrophyRoadController::Instance();
    ASSERT_NE(road, nullptr);
    // Kept to show that this way of opening leaves the last seen score alone. The score must
    // differ from it, as checked below, or the test could not tell.
    const std::int32_t last = road->LastOpenedTrophyScore();
    constexpr std::int32_t kStep = 9;
    ASSERT_TRUE(OpenAtStep(kStep));
    // If the list were too short to scroll, both positions would be equal and the next check would
    // pass without any movement.
    ASSERT_NE(PositionOfStep(kStep), PositionOfStep(0)) << "the list must have somewhere to go";
    EXPECT_FLOAT_EQ(ScrollPosition(), PositionOfStep(kStep));
    EXPECT_NE(Popup()->pointsViewRecycledController->List()->TryGetElement(kStep), nullptr)
        << "the point's view is in the list's window";
    EXPECT_NE(road->CurrentTrophyScore(), last);
    EXPECT_EQ(road->LastOpenedTrophyScore(), last) << "no progress runs in this opening";
}

// The point that unlocks a crop: the first whose free reward, or else whose premium reward, is that crop.
TEST(TrophyRoadCropPointTest, IsTheFirstPointGrantingTheCropOnEitherTier) {
    // Builds a road point from JSON payloads. A null premium payload leaves the premium tier out
    // altogether, as opposed to giving it an empty one.
    auto point = [](const char* free, const char* premium) {
        core::TrophyRoadRewardItem item;
        std::string json = R"({"scoreCountToUnlock":10,"freeTier":{"payload":)" + std::string(free) + "}";
        if (premium) json += R"(,"premiumTier":{"payload":)" + std::string(premium) + "}";
        EXPECT_TRUE(TryParse(json + "}", item)) << json;
        return item;
    };
    const char* money = R"({"type":"MoneyRewardPayload","amount":100})";
    const char* carrot = R"({"type":"FarmCropRewardPayload","growObjectType":3})";
    // Index 0 grants no crop, index 1 has the carrot on the premium tier and index 2 has it on the
    // free tier.
    const std::vector<core::TrophyRoadRewardItem> road = {point(money, nullptr), point(money, carrot),
                                                          point(carrot, nullptr)};
    using C = progression::TrophyRoadPopupController;
    // The answer is 1 and not 2: an earlier point wins even when it grants the crop on the premium
    // tier and a later one grants it free.
    EXPECT_EQ(C::TryFindRewardIndexForFarmCropUnlock(road, static_cast<core::GrowObjectType>(3)), 1);
    EXPECT_EQ(C::TryFindRewardIndexForFarmCropUnlock(road, static_cast<core::GrowObjectType>(4)), -1);
    // None and an empty road both give -1, the same answer as for a crop that the road does not
    // grant.
    EXPECT_EQ(C::TryFindRewardIndexForFarmCropUnlock(road, core::GrowObjectType::None), -1);
    EXPECT_EQ(C::TryFindRewardIndexForFarmCropUnlock({}, static_cast<core::GrowObjectType>(3)), -1);
}

// A locked crop opens the road at its point with no progress run: the score since the last close counts
// as seen, the house's first opening is spent, and the list has glided to the point.
TEST_F(TrophyRoadPopupTest, ALockedCropOpensTheRoadAtItsPointWithoutRunningTheProgress) {
    ASSERT_NE(BootToHud(), nullptr);
    progression::TrophyRoadController* road = progression::TrophyRoadController::Instance();
    ASSERT_NE(road, nullptr);
    const auto carrot = static_cast<core::GrowObjectType>(3);
    const std::int32_t step =
        progression::TrophyRoadPopupController::TryFindRewardIndexForFarmCropUnlock(road->RewardData(), carrot);
    // Step 0 is ruled out as well as -1, since the list would not have to move to show the first
    // point.
    ASSERT_GT(step, 0) << "the first house's road grants the carrot";
    // There must be unseen score, or the check after the opening would hold whether or not the
    // opener marked it as seen.
    ASSERT_NE(road->CurrentTrophyScore(), road->LastOpenedTrophyScore());
    core::ITrophyRoadPopupOpener* opener = core::ITrophyRoadPopupOpener::Current();
    ASSERT_NE(opener, nullptr);
    opener->OpenForCrop(carrot);
    ASSERT_TRUE(loop.RunUntil([] { return Popup() != nullptr && Popup()->gameObject().activeInHierarchy(); },
                              5.0));
    // Read before any further time passes, so the score is taken as seen with the opening and not
    // at the end of the glide.
    EXPECT_EQ(road->LastOpenedTrophyScore(), road->CurrentTrophyScore()) << "taken as seen at once";
    loop.RunFor(1.2);
    EXPECT_FLOAT_EQ(ScrollPosition(), PositionOfStep(step));
    EXPECT_NE(Popup()->pointsViewRecycledController->List()->TryGetElement(step), nullptr);
    EXPECT_EQ(Preferences::Current().GetInt("IsFirstTrophyPopupOpen_0", 1), 0);
}

// A new scroll stops the one under way, whose callback never runs, and ends where it was sent.
// The first house's road reaches its milestone (the second house) at a score of 62.
TEST_F(TrophyRoadPopupTest, AReachedMilestoneShowsItsHouseTitlePointsTheHandAtItsClaimAndLetsGoOnClose) {
    // Past the milestone at 62, so its card is ready to be claimed when the popup opens.
    Preferences::Current().SetInt(TrophyRoadPrefsKeys::Score, 70);
    ASSERT_NE(BootToHud(), nullptr);
    ASSERT_TRUE(OpenFromHud());
    progression::TrophyRoadFinishPointInfoView* card = nullptr;
    ASSERT_TRUE(loop.RunUntil(
        [&] {
            // The search is repeated because the card counts only once its view is active in the
            // list, which can be some time after the popup is up.
            for (auto* live : Popup()->GetComponentsInChildren<progression::TrophyRoadFinishPointInfoView>())
                if (live->gameObject().activeInHierarchy()) card = live;
            return card != nullptr;
        },
        5.0));
    EXPECT_EQ(card->labelBase->sprite(), "trophy/label_house");
    EXPECT_EQ(card->State(), progression::TrophyRoadPointState::Claim);
    EXPECT_TRUE(card->IsHandActive()) << "the first house points at the claim";
    loop.RunFor(0.3);
    ui::TutorialHandView* hand = ui::TutorialViewController::TutorialHandReversedView();
    ASSERT_NE(hand, nullptr);
    // The tutorial hand is a shared view that is moved under the claim button, so its parent shows
    // where it points.
    EXPECT_EQ(hand->transform().parent(), &card->Button->transform());

    // The click event is raised directly, so this does not depend on where the button lies on the
    // screen or on what covers it.
    card->ExtraInfoButton->onClick().Invoke();
    // The argument includes inactive children, so the details popup is found whether it is shown
    // or not; that it is shown is checked next.
    auto* details = Popup()->GetComponentInChildren<progression::MilestoneExtraInfoPopup>(true);
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(details->gameObject().activeSelf());
    EXPECT_EQ(details->titleImage->sprite(), "trophy/title_house");
    details->Hide();

    Popup()->CloseButton->onClick().Invoke();
    // Checked with no frame in between. The card belongs to the popup being closed, so running the
    // loop first could leave this pointer without an object.
    EXPECT_FALSE(card->IsHandActive());
    EXPECT_NE(hand->transform().parent(), &card->Button->transform()) << "the hand goes back where it was";
}

// A card shows each kind of reward with its icon row (or the farm's own pictures) and its name.
TEST_F(TrophyRoadPopupTest, ACardShowsEachRewardKindWithItsIconAndName) {
    ASSERT_NE(BootToHud(), nullptr);
    // The card is put together by hand, outside the popup, with just the views that the checks
    // below read.
    GameObject& root = UiFactory::CreateNode("Card").gameObject();
    auto& card = root.AddComponent<progression::TrophyRoadPointInfoView>();
    auto image = [&](const char* name) {
        return &UiFactory::CreateNode(name, &root.transform()).gameObject().AddComponent<Image>();
    };
    auto text = [&](const char* name) {
        return &UiFactory::CreateNode(name, &root.transform()).gameObject().AddComponent<Text>();
    };
    card.featureIcon = image("Icon");
    card.claimFeatureIcon = image("ClaimIcon");
    card.collectedFeatureIcon = image("CollectedIcon");
    card.moneyCountLabel = text("Amount");
    card.featureNameLabel = text("Name");
    card.itemBackground = &UiFactory::CreateNode("Background", &root.transform()).gameObject();
    // One row for each kind of reward: the payload to parse and what the card must then show.
    // Either an amount or a name is expected, and the other is null.
    struct Case {
        const char* payload;
        const char* icon;
        const char* amount;  // nullptr: the name is shown
        const char* name;
        bool background;
    };
    // The crop row expects the card's error text as its name and the "trophy/reward_0" picture:
    // this is what the card shows when it finds no configuration for the crop.
    const Case cases[] = {
        {R"({"type":"MoneyRewardPayload","amount":100})", "trophy/reward_0", "100", nullptr, false},
        {R"({"type":"TicketsRewardPayload","amount":2})", "trophy/reward_36", "2", nullptr, false},
        {R"({"type":"FarmPlotRewardPayload","plotFieldType":2})", "trophy/farm_plot_flowers", nullptr,
         "Flower beds", false},
        {R"({"type":"FarmPlotRewardPayload","plotFieldType":1})", "trophy/farm_plot_vegetables", nullptr,
         "Vegetable beds", false},
        {R"({"type":"FarmCropRewardPayload","growObjectType":3})", "trophy/reward_0", nullptr,
         "[TR] Error: config of type 3 not found!", false},
        {R"({"type":"FeatureUnlockRewardPayload","featureType":7})", "trophy/reward_7", nullptr,
         "Second house", false},
    };
    for (const Case& c : cases) {
        core::TrophyRoadRewardItem point;
        ASSERT_TRUE(TryParse(
            std::string(R"({"scoreCountToUnlock":10,"freeTier":{"payload":)") + c.payload + "}}", point))
            << c.payload;
        // The same card takes one reward after another, so anything left over from the previous
        // row would show in the next. The flag picks the tier: false is free, true is premium.
        card.Initialize(point, false);
        // The three pictures belong to different states of the card but must show the same reward.
        for (Image* icon : {card.featureIcon, card.claimFeatureIcon, card.collectedFeatureIcon})
            EXPECT_EQ(icon->sprite(), c.icon) << c.payload;
        EXPECT_EQ(card.moneyCountLabel->gameObject().activeSelf(), c.amount != nullptr) << c.payload;
        if (c.amount) {
            EXPECT_EQ(card.moneyCountLabel->text(), c.amount) << c.payload;
        }
        // A name is compared only where one is expected; for amounts, the name label's text is
        // left open.
        if (c.name) {
            EXPECT_EQ(card.featureNameLabel->text(), c.name) << c.payload;
        }
        EXPECT_EQ(card.itemBackground->activeSelf(), c.background) << c.payload;
    }
    // A card without a reward (the premium side of the road's end) shows no picture and no amount; the
    // next reward it shows brings its picture back.
    card.Initialize(core::TrophyRoadRewardItem{}, true);
    for (Image* icon : {card.featureIcon, card.claimFeatureIcon, card.collectedFeatureIcon})
        EXPECT_FALSE(icon->gameObject().activeSelf());
    EXPECT_FALSE(card.moneyCountLabel->gameObject().activeSelf());
    core::TrophyRoadRewardItem money;
    ASSERT_TRUE(TryParse(
        R"({"scoreCountToUnlock":10,"freeTier":{"payload":{"type":"MoneyRewardPayload","amount":5}}})", money));
    card.Initialize(money, false);
    for (Image* icon : {card.featureIcon, card.claimFeatureIcon, card.collectedFeatureIcon})
        EXPECT_TRUE(icon->gameObject().activeSelf());
    // The card is not part of the popup and would stay in the scene. Destroying its root takes the
    // child views with it.
    GameObject::Destroy(&root);
}

// Score flown into the HUD button bursts from its particle effect as the points arrive.
TEST_F(TrophyRoadPopupTest, FlownScoreBurstsFromTheButtonAsItArrives) {
    ASSERT_NE(BootToHud(), nullptr);
    GameObject* node = UiQuery::Find("GameScreen/TrophyRoadButton");
    ASSERT_NE(node, nullptr);
    auto* view = node->GetComponent<progression::TrophyRoadButtonView>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->baseParticleEffect, nullptr);
    auto* burst = view->baseParticleEffect->GetComponent<ParticleSystem>();
    ASSERT_NE(burst, nullptr);
    // The count may not start at zero, so the checks below use the difference.
    const int before = burst->emittedCount();
    bool arrived = false;
    view->AddScoreVisual({0, 0, 0}, 10, false, [&] { arrived = true; });
    ASSERT_TRUE(loop.RunUntil([&] { return arrived; }, 5.0));
    EXPECT_TRUE(view->baseParticleEffect->activeSelf());
    // The number of arrivals is left open: one gives 5 particles and two give 10, but 7 would mean
    // a burst of another size.
    EXPECT_GE(burst->emittedCount(), before + 5);
    EXPECT_EQ((burst->emittedCount() - before) % 5, 0) << "five at each arrival";
}

TEST_F(TrophyRoadPopupTest, ASecondScrollStopsTheFirstWithoutItsCallback) {
    ASSERT_NE(BootToHud(), nullptr);
    ASSERT_TRUE(OpenAtStep(9));
    auto popups = game::GlobalLifetimeScope::Root()->Resolve<ui::IPopupService>();
    std::shared_ptr<progression::TrophyRoadPopupController> controller;
    ASSERT_TRUE(popups->TryGetActiveController(ui::PopupId::TrophyRoad, controller));
    // The two targets must lie at different positions, or the final check could not tell which
    // scroll had won.
    ASSERT_NE(PositionOfStep(3), PositionOfStep(12));
    bool first = false;
    bool second = false;
    controller->ScrollToPosition(3, 1.5f, [&] { first = true; });
    loop.RunFor(0.5);
    const float halfway = ScrollPosition();
    // After 0.5 of its 1.5 seconds the list must have left step 9, so the second call really
    // interrupts a running scroll.
    EXPECT_NE(halfway, PositionOfStep(9)) << "the first scroll is under way";
    controller->ScrollToPosition(12, 1.5f, [&] { second = true; });
    // Two seconds cover the second scroll's 1.5. The first had one second left, so its callback
    // would have come within this time had it not been stopped.
    loop.RunFor(2.0);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_FLOAT_EQ(ScrollPosition(), PositionOfStep(12));
}

// The popup covers the screen also after a popup of the scene (the clothes) has been up and taken taps.
TEST_F(TrophyRoadPopupTest, ThePopupCoversTheScreenAfterAScenePopupHasBeenUp) {
    // The snapshot is loaded before the boot so that the game starts from it.
    LoadSnapshot("tests/scenarios/data/customize_open.json");
    ASSERT_NE(BootToHud(), nullptr);
    loop.RunFor(2.0);
    ASSERT_TRUE(static_cast<bool>(UiQuery::Click("GameScreen/Customize")));
    loop.RunFor(1.0);
    ASSERT_TRUE(static_cast<bool>(UiQuery::Click("Popups/PersonCustomizationPopup/Content/Close")));
    loop.RunFor(1.0);
    ASSERT_TRUE(OpenFromHud());
    // The frame is measured as it lies on the screen and must fill its 1080 by 1920 pixels from
    // the origin. An offset or scale left by the earlier popup would show here.
    const Rect frame =
        UiQuery::Find(std::string(kPopup) + "/Frame")->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_FLOAT_EQ(frame.x, 0);
    EXPECT_FLOAT_EQ(frame.y, 0);
    EXPECT_FLOAT_EQ(frame.width, 1080);
    EXPECT_FLOAT_EQ(frame.height, 1920);
}

// However the popup goes away, the currency bar it carried is back on the HUD where it was.
enum class CloseBy { CloseButton, PopupService, HouseChange };

// Runs the same checks for each way of closing, with the helpers of the popup fixture. The tests
// of that fixture are not repeated.
class TrophyRoadPopupCloseTest : public TrophyRoadPopupTest, public ::testing::WithParamInterface<CloseBy> {};

TEST_P(TrophyRoadPopupCloseTest, TheCurrencyBarComesInWithThePopupAndGoesBackWhenItCloses) {
    ASSERT_NE(BootToHud(), nullptr);
    Transform* bar = CurrencyBar();
    ASSERT_NE(bar, nullptr);
    // Parent and local position are taken before the opening, as the popup moves the bar; both are
    // compared again after the close.
    Transform* home = bar->parent();
    const Vector3 position = bar->localPosition();
    ASSERT_TRUE(OpenFromHud());
    GameObject* holder = UiQuery::Find(std::string(kPopup) + "/Frame/CurrencyBar");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(bar->parent(), &holder->transform());
    EXPECT_EQ(bar->localPosition(), Vector3::Zero());
    const auto* holderRect = dynamic_cast<const RectTransform*>(&holder->transform());
    const auto* barRect = dynamic_cast<const RectTransform*>(bar);
    ASSERT_TRUE(holderRect && barRect);
    // A local position of zero alone does not prove that the two are drawn in the same place, so
    // the world positions are compared too.
    EXPECT_EQ(barRect->WorldPosition(), holderRect->WorldPosition()) << "drawn where the holder is";
    int closings = 0;
    auto road = game::GlobalLifetimeScope::Root()->Resolve<progression::TrophyRoadController>();
    // The listener writes to a local counter by reference, so it is removed again before the test
    // ends.
    const auto listener = road->OnPopupClosed().Add([&closings] { ++closings; });

    switch (GetParam()) {
        case CloseBy::CloseButton:
            ASSERT_TRUE(Close());
            break;
        case CloseBy::PopupService:
            // Closes the popup through the service, without its own close button, so the bar's
            // return cannot depend on that button's handler.
            game::GlobalLifetimeScope::Root()->Resolve<ui::IPopupService>()->Hide(ui::PopupId::TrophyRoad,
                                                                                  false);
            break;
        case CloseBy::HouseChange:
            ui::PopupManager::Instance()->HideAllPopupsImmediately();
            break;
    }
    loop.RunFor(1.0);
    EXPECT_EQ(UiQuery::Find(kPopup), nullptr) << "the popup is gone";
    // Exactly one event is expected: zero would mean that a way of closing skips it, two that it
    // is raised twice.
    EXPECT_EQ(closings, 1) << "the clothes its claims freed are let go once";
    road->OnPopupClosed().Remove(listener);
    GameObject* money = UiQuery::Find("GameScreen/Money");
    ASSERT_NE(money, nullptr) << "the bar left with the popup";
    // Compares the object itself, so a new widget of the same name in the HUD would not pass for
    // the bar that was carried.
    ASSERT_EQ(&money->transform(), bar);
    EXPECT_EQ(bar->parent(), home);
    EXPECT_EQ(bar->localPosition(), position);
}

INSTANTIATE_TEST_SUITE_P(EveryClose, TrophyRoadPopupCloseTest,
                         ::testing::Values(CloseBy::CloseButton, CloseBy::PopupService, CloseBy::HouseChange),
                         [](const ::testing::TestParamInfo<CloseBy>& info) {
                             // Gives each run a readable name, such as one ending in
                             // "/CloseButton". The names must differ from one another and hold
                             // only letters, digits and underscores.
                             switch (info.param) {
                                 case CloseBy::CloseButton:
                                     return "CloseButton";
                                 case CloseBy::PopupService:
                                     return "PopupService";
                                 case CloseBy::HouseChange:
                                     return "HouseChange";
                             }
                             return "Unknown";
                         });

namespace {

// The first opening in a later house lays the list out at that house's milestone and shows it before the
// list glides to the score: the close button waits until the glide is done.
TEST_F(TrophyRoadPopupTest, TheFirstOpeningInALaterHouseShowsItsMilestoneFirst) {
    LoadSnapshot("tests/scenarios/data/second_house.json");
    // Capture starts before the boot, so a "no milestone" message logged at any moment up to the
    // check is seen.
    ScopedLogCapture log;
    ASSERT_NE(BootToHud(), nullptr);
    Button* open = nullptr;
    ASSERT_TRUE(
        loop.RunUntil([&] { return (open = FindButton("GameScreen/TrophyRoadButton")) != nullptr; }, 5.0));
    // Tapped here and not through OpenFromHud, which would wait until the close button works and
    // so miss the showcase that this test looks at.
    open->Click();
    loop.RunFor(1.0);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_FALSE(log.ContainsExactly("no milestone"));
    EXPECT_EQ(FindButton(std::string(kPopup) + "/Frame/Body/Close"), nullptr) << "the showcase runs";
    // The wait is longer than the helpers' five seconds, because the showcase and the glide to the
    // score both come before the button takes taps.
    EXPECT_TRUE(
        loop.RunUntil([] { return FindButton(std::string(kPopup) + "/Frame/Body/Close") != nullptr; }, 10.0));
}

}  // namespace

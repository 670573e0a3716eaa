/*
 * Checks the price, the video offer and the closing of a popup that sells a timer's remaining
 * time. The table test calls the static offer rule alone, with no popup built. The fixture builds
 * a real popup around a fake timer and a balance of 12 and opens it once through Init; the tests
 * then change the timer or hide the popup, let frames run where needed, and click. Results are
 * read from the labels, the balance and two skip counters, which the popup's callbacks raise.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "core/economy/HardCurrencyController.h"
#include "core/economy/SkipTimerPricingService.h"
#include "core/time/IReadonlyTimer.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "ui/popups/TimerSkipPopup.h"

namespace hw::ui {
namespace {

using platform::GameObject;
using platform::TimeSpan;

// The rule of the video offer: more than a minute left, videos allowed, a price within noRvPrice.
struct OfferCase {
    double remaining;
    bool canShowRv;
    int price;
    bool withConfig;
    bool offered;
};
class TimerSkipRvOfferTest : public ::testing::TestWithParam<OfferCase> {};

TEST_P(TimerSkipRvOfferTest, FollowsTheTimeLeftTheCapAndThePrice) {
    const OfferCase& c = GetParam();
    const std::optional<core::HardCurrencySkipConfig> config =
        c.withConfig ? std::optional(core::HardCurrencySkipConfig{}) : std::nullopt;
    EXPECT_EQ(TimerSkipPopup::IsRvOffered(c.remaining, c.canShowRv, c.price, config), c.offered);
}
// 61 and 60 seconds pin the time limit as strictly more than a minute. Prices 10 and 11 pin the
// default config's limit at 10, itself still allowed. The last case passes 50 because without a
// config no price limit applies.
INSTANTIATE_TEST_SUITE_P(Cases, TimerSkipRvOfferTest,
                         ::testing::Values(OfferCase{61, true, 10, true, true},
                                           OfferCase{60, true, 10, true, false},
                                           OfferCase{61, true, 11, true, false},
                                           OfferCase{61, false, 10, true, false},
                                           OfferCase{61, true, 50, false, true}));

// remaining is a plain field, so a test moves the clock by assigning seconds; nothing is
// announced, and the popup has to read the timer again to notice.
class FakeTimer final : public core::IReadonlyTimer {
  public:
    bool IsExpired() const override { return remaining <= 0; }
    platform::DateTime ExpiryUtc() const override { return {}; }
    TimeSpan RemainingTime() const override { return TimeSpan::FromSeconds(remaining); }
    std::int32_t CalculateExpiredCountSince(platform::DateTime, TimeSpan) const override { return 0; }
    double remaining = 0;
};

class TimerSkipPopupTest : public ::testing::Test {
  protected:
    TimerSkipPopupTest() {
        platform::Preferences::SetCurrent(platform::Preferences::CreateInMemory());
        platform::Preferences::Current().SetInt(core::HardCurrencyController::AmountKey, 12);
        hardCurrency_->Setup();
        GameObject& root = platform::UiFactory::CreateNode("TimerSkipPopup").gameObject();
        // The object stays inactive until its labels, button and services are set, so the popup
        // does not wake with null references.
        root.SetActive(false);
        popup_ = &root.AddComponent<TimerSkipPopup>();
        popup_->timerLabel = &Child(root, "Timer").AddComponent<platform::Text>();
        popup_->priceLabel = &Child(root, "Price").AddComponent<platform::Text>();
        popup_->hcButton = &Child(root, "HardCurrency").AddComponent<platform::Button>();
        popup_->noRvStateObject = &Child(root, "NoVideo");
        popup_->Construct(nullptr, pricing_, nullptr, hardCurrency_);
        root.SetActive(true);
        timer_->remaining = 61;
        popup_->Init(
            timer_, TimeSpan::FromSeconds(300), [this] { ++rvSkips_; }, [this] { ++hcSkips_; }, true,
            core::HardCurrencySource::WorkSkip);
    }
    ~TimerSkipPopupTest() override {
        // Destroy is completed by a later frame, so one frame runs while the timer, services and
        // counters the popup may use still exist.
        GameObject::Destroy(&popup_->gameObject());
        loop_.RunFrames(1);
        platform::Preferences::SetCurrent(nullptr);
    }
    static GameObject& Child(GameObject& root, const char* name) {
        return platform::UiFactory::CreateNode(name, &root.transform()).gameObject();
    }

    // Declared first, so it is built before the other members and destroyed after them.
    platform::FrameLoop loop_;
    std::shared_ptr<core::SkipTimerPricingService> pricing_ =
        std::make_shared<core::SkipTimerPricingService>(nullptr);
    std::shared_ptr<core::HardCurrencyController> hardCurrency_ =
        std::make_shared<core::HardCurrencyController>();
    std::shared_ptr<FakeTimer> timer_ = std::make_shared<FakeTimer>();
    TimerSkipPopup* popup_ = nullptr;
    int rvSkips_ = 0;
    int hcSkips_ = 0;
};

TEST_F(TimerSkipPopupTest, PricesTheMinutesLeftAndChargesThemForTheSkip) {
    // Two started minutes at 5 each; no video is at hand, so its place says so.
    EXPECT_EQ(popup_->timerLabel->text(), "01:01");
    EXPECT_EQ(popup_->priceLabel->text(), "10");
    EXPECT_TRUE(popup_->noRvStateObject->activeSelf());
    popup_->OnHcButtonClicked();
    EXPECT_EQ(hcSkips_, 1);
    EXPECT_EQ(hardCurrency_->Amount().Value(), 2);
    popup_->OnHcButtonClicked();  // closed: once per opening
    EXPECT_EQ(hcSkips_, 1);
}

TEST_F(TimerSkipPopupTest, ABalanceBelowThePriceSkipsNothing) {
    // Three full minutes at 5 each, with no extra started minute, and 15 exceeds the balance of
    // 12.
    timer_->remaining = 3 * 60;  // 15
    loop_.RunFor(1.1);
    EXPECT_EQ(popup_->priceLabel->text(), "15");
    EXPECT_FALSE(popup_->noRvStateObject->activeSelf());  // too dear for a video
    popup_->OnHcButtonClicked();
    EXPECT_EQ(hcSkips_, 0);
    EXPECT_EQ(hardCurrency_->Amount().Value(), 12);
}

TEST_F(TimerSkipPopupTest, ATimerThatRunsOutClosesThePopupWithoutASkip) {
    timer_->remaining = 0;
    loop_.RunFor(1.1);
    popup_->OnHcButtonClicked();
    // Neither counter can go below zero, so a zero sum proves that neither callback ran.
    EXPECT_EQ(hcSkips_ + rvSkips_, 0);
    EXPECT_EQ(hardCurrency_->Amount().Value(), 12);
}

TEST_F(TimerSkipPopupTest, AHiddenPopupLetsItsTimerAndCallbacksGo) {
    popup_->gameObject().SetActive(false);
    // A count of 1 leaves the fixture's own pointer as the sole owner.
    EXPECT_EQ(timer_.use_count(), 1);  // the house scene that owns the timer may go now
    popup_->gameObject().SetActive(true);
    popup_->OnHcButtonClicked();
    EXPECT_EQ(hcSkips_, 0);
    EXPECT_EQ(hardCurrency_->Amount().Value(), 12);  // nothing is bought without an opening
}

}  // namespace
}  // namespace hw::ui

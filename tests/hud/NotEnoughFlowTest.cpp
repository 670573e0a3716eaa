#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/economy/HardCurrencyController.h"
#include "core/economy/HardCurrencySettings.h"
#include "core/economy/NotEnoughFlowConfig.h"
#include "hud/NotEnoughFlow.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "services/config/ConfigService.h"
#include "shop/NotEnoughHardCurrencyPopup.h"
#include "shop/popup/ShopPopup.h"
#include "tests/support/PopupTestTools.h"
#include "ui/popups/PopupManager.h"

namespace hw::hud {
namespace {

using platform::DateTime;
using platform::GameObject;
using platform::Preferences;

using hw::testing::Borrow;

// The flow over a balance, the shop and refill popups, a video whose outcome the test sets, and a device
// clock the test moves.
class NotEnoughFlowTest : public ::testing::Test {
  protected:
    NotEnoughFlowTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        core::HardCurrencySettings::SetInstanceForTests(std::make_shared<core::HardCurrencySettings>());
        clock_->SetElapsedSource(nullptr);
        platform::DeviceClock::SetCurrent(clock_);
        popups_ = &GameObject::Create("Popups").AddComponent<ui::PopupManager>();
        shop_ = AddPopup<shop::ShopPopup>("Shop");
        refill_ = AddPopup<shop::NotEnoughHardCurrencyPopup>("Refill");
        refill_->amountLabel = &platform::UiFactory::CreateNode("Amount", &refill_->transform())
                                    .gameObject()
                                    .AddComponent<platform::Text>();
        refill_->watchButton = &platform::UiFactory::CreateNode("Watch", &refill_->transform())
                                    .gameObject()
                                    .AddComponent<platform::Button>();
        popups_->Construct(nullptr);
        // The starting balance has to be in the preferences before `Setup`, which takes it from
        // there; the prices and expected amounts in the tests build on this 10.
        Preferences::Current().SetInt("HardCurrencyAmount", 10);
        hardCurrency_->Setup();
    }
    ~NotEnoughFlowTest() override {
        // The flow goes first, while the clock, settings and preferences it was built with are
        // still the current ones.
        flow_.reset();
        platform::DeviceClock::SetCurrent(nullptr);
        core::HardCurrencySettings::ResetForTests();
        Preferences::SetCurrent(nullptr);
    }

    template <class T>
    T* AddPopup(const char* name) {
        return hw::testing::AddScenePopup<T>(*popups_, name);
    }

    // Built on the first call and then kept. After `flow_.reset()` the next call builds a new
    // flow, which is how a test makes it read a record written in the meantime.
    NotEnoughFlow& Flow() {
        if (!flow_)
            flow_ = std::make_unique<NotEnoughFlow>(
                hardCurrency_, Borrow(popups_),
                [this](std::string_view placement, std::function<void(bool)> done) {
                    // Answers inside the call, with `videoEarns_` read at that moment, so a test
                    // may change the outcome after the flow exists.
                    placements_.push_back(std::string(placement));
                    done(videoEarns_);
                },
                config_);
        return *flow_;
    }

    // A price the balance does not cover by `shortfall`; true when the refill was offered and watched.
    bool ShortBy(int shortfall, int* retries = nullptr) {
        // The price follows the current balance: with 10 in hand and a shortfall of 5 it is 15.
        // After a refill the same shortfall gives a higher price. The result says that the refill
        // was watched, not that it paid out: a failed video returns true as well.
        Flow().CheckAndProcess(hardCurrency_->Amount().Value() + shortfall, {100, 200, 0}, [retries] {
            // Counts how often the pay action is run again; `retries` may be null, and otherwise
            // must outlive the flow's use of the callback.
            if (retries) ++*retries;
        });
        loop_.RunFor(1.0);
        if (!refill_->gameObject().activeSelf()) return false;
        refill_->watchButton->onClick().Invoke();
        loop_.RunFor(1.0);
        return true;
    }

    void CloseShop() {
        shop_->Hide(true);
        loop_.RunFor(0.5);
    }

    platform::FrameLoop loop_;
    std::shared_ptr<platform::VirtualDeviceClock> clock_ =
        std::make_shared<platform::VirtualDeviceClock>(DateTime::FromParts(2026, 1, 5, 9, 0, 0));
    std::shared_ptr<core::HardCurrencyController> hardCurrency_ =
        std::make_shared<core::HardCurrencyController>();
    std::shared_ptr<services::ConfigService> config_ = std::make_shared<services::ConfigService>();
    ui::PopupManager* popups_ = nullptr;
    shop::ShopPopup* shop_ = nullptr;
    shop::NotEnoughHardCurrencyPopup* refill_ = nullptr;
    std::unique_ptr<NotEnoughFlow> flow_;
    bool videoEarns_ = true;
    std::vector<std::string> placements_;
};

TEST_F(NotEnoughFlowTest, APriceTheBalanceCoversOpensNothing) {
    // A price equal to the balance is the edge case: 10 out of 10 counts as covered.
    Flow().CheckAndProcess(10, {}, nullptr);
    EXPECT_FALSE(refill_->gameObject().activeSelf());
    EXPECT_FALSE(shop_->gameObject().activeSelf());
}

TEST_F(NotEnoughFlowTest, ASmallShortfallRefillsByVideoThreeTimesADayThenOpensTheShop) {
    int retries = 0;
    // Five is the largest gap the default settings still bridge with a video; six goes to the
    // shop.
    ASSERT_TRUE(ShortBy(5, &retries));
    EXPECT_EQ(refill_->amountLabel->text(), "+5");
    EXPECT_EQ(hardCurrency_->Amount().Value(), 15);
    EXPECT_EQ(retries, 1) << "the caller's pay action runs again";
    EXPECT_EQ(placements_, std::vector<std::string>{"diamonds_nef"});
    // Below the cap only the count is stored, and the reset time stays empty.
    EXPECT_EQ(Preferences::Current().GetString("NotEnoughFlowData"), R"({"viewCount":1,"nextResetTime":""})");

    ASSERT_TRUE(ShortBy(1));
    ASSERT_TRUE(ShortBy(1));
    // The refill that reaches the cap starts the day, as ISO-8601 UTC text.
    EXPECT_EQ(Preferences::Current().GetString("NotEnoughFlowData"),
              R"({"viewCount":3,"nextResetTime":"2026-01-06T09:00:00.0000000Z"})");

    EXPECT_FALSE(ShortBy(1));
    EXPECT_TRUE(shop_->gameObject().activeSelf());
    EXPECT_EQ(shop_->ScrolledTo(), core::ShopSectionType::HardCurrency);
    CloseShop();

    // Lands exactly on the stored reset time, 09:00 the next day, so reaching that moment is
    // enough to lift the cap.
    clock_->Advance(platform::TimeSpan::FromHours(24));
    EXPECT_TRUE(ShortBy(1)) << "a day later the count starts again";
}

TEST_F(NotEnoughFlowTest, ALargerShortfallOpensTheShopAndAFailedVideoGrantsNothing) {
    EXPECT_FALSE(ShortBy(6));
    EXPECT_TRUE(shop_->gameObject().activeSelf());
    CloseShop();

    videoEarns_ = false;
    int retries = 0;
    // Watched but not earned: the balance stays at 10, the pay action is not repeated, and no
    // record is written, so a failed video uses up none of the day's views.
    ASSERT_TRUE(ShortBy(2, &retries));
    EXPECT_EQ(hardCurrency_->Amount().Value(), 10);
    EXPECT_EQ(retries, 0);
    EXPECT_FALSE(Preferences::Current().HasKey("NotEnoughFlowData"));
}

TEST_F(NotEnoughFlowTest, AStoredRecordIsReadBackAndAnUnreadableOneStartsAfresh) {
    // Written before the flow is first built. The clock stands at 09:00 and the reset is at 10:00,
    // so the three views still count.
    Preferences::Current().SetString("NotEnoughFlowData",
                                     R"({"viewCount":3,"nextResetTime":"2026-01-05T10:00:00.0000000Z"})");
    EXPECT_FALSE(ShortBy(1)) << "capped until ten";
    CloseShop();
    flow_.reset();
    Preferences::Current().SetString("NotEnoughFlowData",
                                     R"({"viewCount":3,"nextResetTime":"5/1/2026 10:00"})");
    EXPECT_TRUE(ShortBy(1)) << "a time the game cannot read counts as passed";
    flow_.reset();
    // Text that does not parse must neither throw nor block the refill; the count begins at zero.
    Preferences::Current().SetString("NotEnoughFlowData", "not json");
    EXPECT_TRUE(ShortBy(1));
}

TEST_F(NotEnoughFlowTest, ARemoteRecordReplacesTheDefaults) {
    // Builds the flow before the remote values arrive, so they must take effect on a flow already
    // in use.
    Flow();
    core::NotEnoughFlowConfig remote;
    remote.maxDeficitForAd = 8;
    remote.adRewardAmount = 9;
    config_->ApplyConfig(core::NotEnoughFlowConfig::kRemoteKey, remote);
    // A gap of 8 would go to the shop under the defaults. The reward is the configured 9 and not
    // the gap itself, hence 10 + 9 = 19.
    ASSERT_TRUE(ShortBy(8));
    EXPECT_EQ(hardCurrency_->Amount().Value(), 19);
}

}  // namespace
}  // namespace hw::hud

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/model/PromoIdText.h"
#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/ReactiveProperty.h"
#include "platform/runtime/Subject.h"
#include "progression/TrophyRoadController.h"
#include "shop/promo/MoreFieldsPlotExpansionPromoHandler.h"
#include "shop/promo/PromoCarouselScenario.h"

namespace hw::shop {
namespace {

using core::PromoId;
using platform::DateTime;
using platform::Preferences;
using platform::TimeSpan;

const DateTime kStart = DateTime::FromParts(2026, 3, 1, 12, 0, 0);

// An offer whose availability and taking the test decides; it has no popup.
class FakeHandler final : public IPromoHandler {
  public:
    explicit FakeHandler(PromoGroup group = PromoGroup::None) : group_(group) {}
    PromoGroup Group() const override { return group_; }
    bool IsAvailable() const override { return available; }
    ui::BasePopup* GetPopup() override { return nullptr; }
    platform::Observable<platform::Unit> ObservePurchase() const override { return taken; }

    bool available = true;
    platform::Subject<platform::Unit> taken;

  private:
    PromoGroup group_;
};

class FakeHandlers final : public IPromoHandlers {
  public:
    void RegisterHandlers(PromoRegistry& registry) override {
        for (auto& [id, handler] : handlers) registry.Register(id, handler);
        for (auto& [id, handler] : others) registry.Register(id, handler);
    }
    std::vector<std::pair<PromoId, std::shared_ptr<FakeHandler>>> handlers;
    std::vector<std::pair<PromoId, std::shared_ptr<IPromoHandler>>> others;
};

class PromoCarouselTest : public ::testing::Test {
  protected:
    PromoCarouselTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        platform::DeviceClock::SetCurrent(device_);
        PromoCarouselScenario::ResetRunFlag();
    }
    ~PromoCarouselTest() override {
        scenario_.reset();
        platform::DeviceClock::SetCurrent(nullptr);
        Preferences::SetCurrent(nullptr);
        PromoCarouselScenario::ResetRunFlag();
    }

    std::shared_ptr<FakeHandler> Offer(PromoId id, PromoGroup group = PromoGroup::None) {
        auto handler = std::make_shared<FakeHandler>(group);
        handlers_->handlers.emplace_back(id, handler);
        return handler;
    }
    // The scenario, started with `config`; every request it publishes is counted.
    PromoCarouselScenario& Start(const PromoCarouselConfig& config, bool shopOpen = true) {
        if (shopOpen) trophyRoad_->UnlockFeature(core::TrophyRoadUnlockFeatureType::Shop);
        scenario_ =
            std::make_unique<PromoCarouselScenario>(trophyRoad_, nullptr, nullptr, nullptr, handlers_);
        scenario_->RequestStream()
            .Subscribe([this](const PopupRequest&) { ++requests_; })
            .AddTo(subscriptions_);
        scenario_->Initialize();
        scenario_->SetConfig(config);
        return *scenario_;
    }
    static PromoCarouselConfig Config(std::vector<PromoOfferConfig> list, int most = 4,
                                      double cooldown = 600) {
        PromoCarouselConfig config;
        config.promoList = std::move(list);
        config.maxOffersToShow = most;
        config.cooldownSeconds = cooldown;
        return config;
    }
    static bool Marked() {
        return Preferences::Current().HasKey(PromoCarouselScenario::kPrefsKeyLastShownTime);
    }

    platform::FrameLoop loop_;
    std::shared_ptr<platform::VirtualDeviceClock> device_ =
        std::make_shared<platform::VirtualDeviceClock>(kStart);
    std::shared_ptr<progression::TrophyRoadController> trophyRoad_ =
        std::make_shared<progression::TrophyRoadController>();
    std::shared_ptr<FakeHandlers> handlers_ = std::make_shared<FakeHandlers>();
    std::unique_ptr<PromoCarouselScenario> scenario_;
    platform::CompositeDisposable subscriptions_;
    int requests_ = 0;
};

// The built-in list with the welcome pack, the second house's offer, the premium road, the job center,
// double rent and no-ads available: the four of highest priority, one welcome pack and one house offer.
TEST_F(PromoCarouselTest, TheDefaultListPicksTheFourHighestAvailableOffers) {
    for (PromoId id : {PromoId::WelcomePack, PromoId::WelcomePack2})
        Offer(id, PromoGroup::WelcomePack)->available = id == PromoId::WelcomePack;
    Offer(PromoId::HouseOffer2, PromoGroup::HouseOffer);
    for (PromoId id : {PromoId::TrophyRoad, PromoId::PremiumJob, PromoId::RentX2, PromoId::NoAds}) Offer(id);
    Offer(PromoId::HotOffer)->available = false;
    const auto& chain = Start(PromoCarouselConfig::GetDefaultConfig()).ActivePromoSequence();
    EXPECT_EQ(chain, (std::vector<PromoId>{PromoId::WelcomePack, PromoId::HouseOffer2, PromoId::TrophyRoad,
                                           PromoId::PremiumJob}));
    EXPECT_EQ(requests_, 1);  // the first step waits in the popup queue
}

// Two offers of one group: only the one of higher priority enters; between equals the one listed first.
TEST_F(PromoCarouselTest, AGroupKeepsOnePlace) {
    Offer(PromoId::HouseOffer2, PromoGroup::HouseOffer);
    Offer(PromoId::HouseOffer3, PromoGroup::HouseOffer);
    Offer(PromoId::NoAds);
    const auto& chain =
        Start(Config({{PromoId::HouseOffer2, 5}, {PromoId::HouseOffer3, 5}, {PromoId::NoAds, 1}}))
            .ActivePromoSequence();
    EXPECT_EQ(chain, (std::vector<PromoId>{PromoId::HouseOffer2, PromoId::NoAds}));
    scenario_.reset();
    PromoCarouselScenario::ResetRunFlag();
    Preferences::Current().DeleteKey(PromoCarouselScenario::kPrefsKeyLastShownTime);
    const auto& higher =
        Start(Config({{PromoId::HouseOffer2, 5}, {PromoId::HouseOffer3, 6}})).ActivePromoSequence();
    EXPECT_EQ(higher, std::vector<PromoId>{PromoId::HouseOffer3});
}

// Nothing to show still spends the run's chain and marks the cooldown; a later config starts nothing.
TEST_F(PromoCarouselTest, AnEmptyChainMarksTheCooldownAndTheRunIsSpent) {
    Offer(PromoId::NoAds)->available = false;
    PromoCarouselScenario& scenario = Start(Config({{PromoId::NoAds, 1}}));
    EXPECT_TRUE(scenario.ActivePromoSequence().empty());
    EXPECT_EQ(requests_, 0);
    EXPECT_TRUE(Marked());
    Preferences::Current().DeleteKey(PromoCarouselScenario::kPrefsKeyLastShownTime);
    scenario.SetConfig(Config({{PromoId::NoAds, 1}}));
    EXPECT_FALSE(Marked());
}

// A step whose offer can no longer be shown (or has no popup) hands over to the next; past the last step
// the chain ends and marks the cooldown, which the first step alone did not.
TEST_F(PromoCarouselTest, AStepThatCannotShowMovesOn) {
    auto noAds = Offer(PromoId::NoAds);
    Offer(PromoId::RentX2);
    PromoCarouselScenario& scenario = Start(Config({{PromoId::NoAds, 2}, {PromoId::RentX2, 1}}));
    ASSERT_EQ(scenario.ActivePromoSequence().size(), 2u);
    noAds->available = false;
    EXPECT_FALSE(scenario.TryExecuteScenario());
    EXPECT_EQ(requests_, 2);
    EXPECT_FALSE(Marked());
    EXPECT_FALSE(scenario.TryExecuteScenario());
    EXPECT_EQ(requests_, 2);
    EXPECT_TRUE(Marked());
}

// An offer kind the list names but no handler knows (a house past the configured offers) shows nothing
// and says why; the others still form the chain.
TEST_F(PromoCarouselTest, AnOfferWithoutAHandlerIsSkippedAndSaysWhy) {
    Offer(PromoId::NoAds);
    platform::ScopedLogCapture log;
    const auto& chain = Start(Config({{PromoId::HouseOffer6, 9}, {PromoId::NoAds, 1}})).ActivePromoSequence();
    EXPECT_EQ(chain, std::vector<PromoId>{PromoId::NoAds});
    EXPECT_TRUE(log.ContainsExactly("[PromoCarousel] No handler for promo 'HouseOffer6'; it is skipped"));
}

// A field expansion is offered on the farm only, while the farm offers it.
struct FieldCase {
    bool onFarm;
    bool canShow;
    bool available;
};
class FieldExpansionHandlerTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldExpansionHandlerTest, OnlyTheFarmOffersTheFields) {
    const FieldCase c = GetParam();
    MoreFieldsPlotExpansionOffer offer;
    offer.canShowOffer = [c] { return c.canShow; };
    offer.isFarmLocation = [c] { return c.onFarm; };
    auto flowers = MoreFieldsPlotExpansionPromoHandler::CreateFlowers(offer);
    auto vegetables = MoreFieldsPlotExpansionPromoHandler::CreateVegetables(offer);
    EXPECT_EQ(flowers->IsAvailable(), c.available);
    EXPECT_EQ(vegetables->IsAvailable(), c.available);
    EXPECT_EQ(flowers->PlotExpansionPopupId(), ui::PopupId::PlotExpansionFlowers);
    EXPECT_EQ(flowers->PlotFieldType(), core::PlotFieldType::IAPFlowers);
    EXPECT_EQ(vegetables->PlotExpansionPopupId(), ui::PopupId::PlotExpansionVegetables);
    EXPECT_EQ(vegetables->PlotFieldType(), core::PlotFieldType::IAPVegetables);
    EXPECT_EQ(flowers->GetPopup(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Scenes, FieldExpansionHandlerTest,
                         ::testing::Values(FieldCase{false, true, false}, FieldCase{true, false, false},
                                           FieldCase{true, true, true}));

// A field expansion's step opens through the popup service; when its popup cannot open the chain moves
// on, and taking the field ends the chain.
TEST_F(PromoCarouselTest, AFieldExpansionThatCannotOpenMovesOnAndItsTakeEndsTheChain) {
    platform::ReactiveProperty<bool> owned{false};
    MoreFieldsPlotExpansionOffer offer;
    offer.canShowOffer = [] { return true; };
    offer.isFarmLocation = [] { return true; };
    offer.isPurchased = [&owned] { return platform::Observable<bool>(owned.AsReadOnly()); };
    handlers_->others.emplace_back(PromoId::MoreFieldsFlowers,
                                   MoreFieldsPlotExpansionPromoHandler::CreateFlowers(offer));
    Offer(PromoId::NoAds);
    Offer(PromoId::RentX2);
    PromoCarouselScenario& scenario =
        Start(Config({{PromoId::MoreFieldsFlowers, 3}, {PromoId::NoAds, 2}, {PromoId::RentX2, 1}}));
    ASSERT_EQ(scenario.ActivePromoSequence().size(), 3u);
    EXPECT_TRUE(scenario.TryExecuteScenario());  // no popup service here: nothing opens
    EXPECT_EQ(requests_, 2);
    owned.SetValue(true);
    EXPECT_FALSE(scenario.TryExecuteScenario());
    EXPECT_TRUE(Marked());
}

struct CooldownCase {
    const char* name;
    double secondsAgo;
    bool starts;
};

class PromoCooldownTest : public PromoCarouselTest, public ::testing::WithParamInterface<CooldownCase> {};

// A cooldown of 600 s: a mark 599.9 s ago holds the chain back, one 600 s ago lets it start; a mark that
// does not read starts a full cooldown from now.
TEST_P(PromoCooldownTest, TheChainWaitsForItsCooldown) {
    const CooldownCase& c = GetParam();
    const std::int64_t ticks = (kStart - TimeSpan::FromSeconds(c.secondsAgo)).Ticks();
    Preferences::Current().SetString(PromoCarouselScenario::kPrefsKeyLastShownTime,
                                     c.secondsAgo < 0 ? "soon" : std::to_string(ticks));
    Offer(PromoId::NoAds);
    Start(Config({{PromoId::NoAds, 1}}));
    EXPECT_EQ(requests_, c.starts ? 1 : 0);
    if (c.secondsAgo < 0) {
        EXPECT_EQ(Preferences::Current().GetString(PromoCarouselScenario::kPrefsKeyLastShownTime, ""),
                  std::to_string(kStart.Ticks()));
    }
}

INSTANTIATE_TEST_SUITE_P(Cooldowns, PromoCooldownTest,
                         ::testing::Values(CooldownCase{"JustShort", 599.9, false},
                                           CooldownCase{"Over", 600, true},
                                           CooldownCase{"Unreadable", -1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without the shop open nothing starts, and the run is not spent.
TEST_F(PromoCarouselTest, TheShopMustBeOpen) {
    Offer(PromoId::NoAds);
    PromoCarouselScenario& scenario = Start(Config({{PromoId::NoAds, 1}}), false);
    EXPECT_EQ(requests_, 0);
    trophyRoad_->UnlockFeature(core::TrophyRoadUnlockFeatureType::Shop);
    scenario.TryTriggerCarousel();
    EXPECT_EQ(requests_, 1);
}

struct ConfigCase {
    const char* name;
    const char* text;
    bool accepted;
};

class PromoConfigTest : public ::testing::TestWithParam<ConfigCase> {};

// The remote list reads names exactly (with the farm aliases); one unknown name refuses the whole list.
TEST_P(PromoConfigTest, AListIsReadWholeOrRefused) {
    const ConfigCase& c = GetParam();
    PromoCarouselConfig config = PromoCarouselConfig::GetDefaultConfig();
    std::string error;
    EXPECT_EQ(PromoCarouselConfig::Read(c.text, config, error), c.accepted) << error;
    if (!c.accepted) {
        EXPECT_EQ(config.promoList.size(), PromoCarouselConfig::GetDefaultConfig().promoList.size());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, PromoConfigTest,
    ::testing::Values(
        ConfigCase{
            "Names",
            R"({"cooldown_seconds":60,"max_offers_to_show":2,"promo_list":[{"id":"NoAds","priority":1}]})",
            true},
        ConfigCase{"FarmAlias", R"({"promo_list":[{"id":"FarmVegetables","priority":1}]})", true},
        ConfigCase{"Unknown", R"({"promo_list":[{"id":"NoAds","priority":1},{"id":"Bogus","priority":2}]})",
                   false},
        ConfigCase{"NoneIsNoOffer", R"({"promo_list":[{"id":"None","priority":1}]})", false},
        ConfigCase{"OtherCase", R"({"promo_list":[{"id":"noads","priority":1}]})", false},
        ConfigCase{"NegativeCooldown", R"({"cooldown_seconds":-5})", false},
        ConfigCase{"NotJson", "promo", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PromoIdText, NamesGoBothWays) {
    for (int value = 1; value <= 19; ++value) {
        const auto id = static_cast<PromoId>(value);
        EXPECT_EQ(core::ToPromoId(core::ToIdString(id)), id);
    }
    EXPECT_EQ(core::ToIdString(PromoId::None), "");
    EXPECT_EQ(core::ToPromoId("FarmFlowers"), PromoId::MoreFieldsFlowers);
}

}  // namespace
}  // namespace hw::shop

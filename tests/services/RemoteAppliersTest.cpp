/*
 * Runs the appliers that the services register against chosen remote values and checks what each
 * key then publishes. A test puts values into the RemoteConfigSdk singleton, calls Start to build
 * and set up a config service over those appliers, and reads the result with Latest or
 * UpgradeRoomRemoteApplier::IsEnabled. The cases cover absent values, values of the wrong shape,
 * values out of range and a bad update after a good one. The last test leaves the service out and
 * exercises IRemoteProvider's own JSON reading.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Log.h"
#include "platform/sdk/RemoteConfigSdk.h"
#include "services/ads/AdBlockerController.h"
#include "services/config/ConfigService.h"
#include "services/config/GoButtonHcOptionConfig.h"
#include "services/config/IRemoteProvider.h"
#include "services/config/RemoteFlag.h"
#include "services/config/ServicesRemoteAppliers.h"
#include "services/config/TrophyRoadRewardsVariantRemoteConfig.h"
#include "services/config/UpgradeRoomRemoteApplier.h"

using namespace hw::services;
using namespace hw::platform;

namespace {

// The remote values of one run: the appliers of the services read them through a config service.
class RemoteAppliersTest : public ::testing::Test {
  protected:
    RemoteAppliersTest() { RemoteConfigSdk::Instance().Reset(); }
    ~RemoteAppliersTest() override {
        // The service goes before the SDK it takes its values from is reset.
        service_.reset();
        RemoteConfigSdk::Instance().Reset();
    }

    ConfigService& Start() {
        // Setup runs the appliers at once, so a value set before Start counts as the value at
        // start and one set later as an update.
        service_.emplace(CreateServicesRemoteAppliers());
        service_->Setup();
        return *service_;
    }

    // Relies on the service replaying its latest record during Subscribe: the handler fills the
    // local before the return. The result is empty when nothing was published for this type and
    // key. Start must have run, because service_ is dereferenced.
    template <class T>
    std::optional<T> Latest(const std::string& key) {
        std::optional<T> latest;
        Subscription s = service_->GetConfig<T>(key).Subscribe([&latest](const T& value) { latest = value; });
        return latest;
    }

    // Captures from before Start, so messages logged during the set-up are included.
    ScopedLogCapture log_;
    std::optional<ConfigService> service_;
};

TEST_F(RemoteAppliersTest, WithoutRemoteValuesEveryKeyPublishesItsDefault) {
    Start();
    std::optional<GoButtonHcOptionConfig> option = Latest<GoButtonHcOptionConfig>("hc_option_in_go_button");
    // Stops the test here if nothing was published, before the optional is dereferenced below.
    ASSERT_TRUE(option);
    EXPECT_FALSE(option->isEnabled);
    EXPECT_EQ(option->hardCurrencyPrice, 10);
    EXPECT_EQ(option->dailyLimit, 8);
    EXPECT_FLOAT_EQ(option->resetDurationHours, 12.0f);
    EXPECT_EQ(Latest<TrophyRoadRewardsVariantRemoteConfig>("trophy_road_rewards_variant")->VariantIndex, 0);
    EXPECT_FALSE(UpgradeRoomRemoteApplier::IsEnabled());
    EXPECT_TRUE(Latest<RemoteFlag>(AdBlockerController::kBannerDisableAfterIapKey)->value);
}

// The value is JSON text, parsed before it is handed to the SDK, so R"("maybe")" is a string and
// R"(1)" a number.
struct RefusedCase {
    const char* key;
    const char* value;
};

class RemoteAppliersRefuseTest : public RemoteAppliersTest,
                                 public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RemoteAppliersRefuseTest, AValueOfTheWrongShapeIsLoggedWithItsKeyAndTheDefaultStays) {
    // Set before Start, so the refused value is the first one its applier sees and there is no
    // earlier good value to fall back on.
    RemoteConfigSdk::Instance().SetValue(GetParam().key, Json::parse(GetParam().value));
    Start();
    EXPECT_TRUE(log_.Contains(std::string("Remote key '") + GetParam().key + "'")) << GetParam().value;
    // The four keys are checked in each case, so a refused value must not disturb the other keys
    // either.
    EXPECT_EQ(Latest<GoButtonHcOptionConfig>("hc_option_in_go_button")->hardCurrencyPrice, 10);
    EXPECT_FALSE(UpgradeRoomRemoteApplier::IsEnabled());
    EXPECT_TRUE(Latest<RemoteFlag>(AdBlockerController::kBannerDisableAfterIapKey)->value);
    EXPECT_EQ(Latest<TrophyRoadRewardsVariantRemoteConfig>("trophy_road_rewards_variant")->VariantIndex, 0);
}

// Range counts as well as type: -5 is a number but no valid price. Values are not converted to
// fit: 1 does not pass for true, 1.5 is not cut to 1, and a flag wrapped in a record is not
// unwrapped.
INSTANTIATE_TEST_SUITE_P(
    Refused, RemoteAppliersRefuseTest,
    ::testing::Values(RefusedCase{"hc_option_in_go_button", R"({"isEnabled":true,"hardCurrencyPrice":-5})"},
                      RefusedCase{"hc_option_in_go_button", R"({"isEnabled":"yes"})"},
                      RefusedCase{"hc_option_in_go_button", R"([1,2])"},
                      RefusedCase{"is_upgrade_room_enabled", R"("maybe")"},
                      RefusedCase{"is_upgrade_room_enabled", R"(1)"},
                      RefusedCase{"banner_disable_after_iap", R"({"value":false})"},
                      RefusedCase{"trophy_road_rewards_variant", R"("two")"},
                      RefusedCase{"trophy_road_rewards_variant", R"({"VariantIndex":1.5})"}));

TEST_F(RemoteAppliersTest, ARefusedValueKeepsTheGoodOneThatCameBefore) {
    // A record with just one of the fields is accepted.
    RemoteConfigSdk::Instance().SetValue("hc_option_in_go_button",
                                         Json::parse(R"({"hardCurrencyPrice":25})"));
    Start();
    EXPECT_EQ(Latest<GoButtonHcOptionConfig>("hc_option_in_go_button")->hardCurrencyPrice, 25);
    // The update runs every applier again.
    RemoteConfigSdk::Instance().SetValue("hc_option_in_go_button",
                                         Json::parse(R"({"hardCurrencyPrice":-1})"));
    // The refused -1 leaves 25 standing and does not bring back the default of 10, which is what a
    // refusal gives when no good value came before.
    EXPECT_EQ(Latest<GoButtonHcOptionConfig>("hc_option_in_go_button")->hardCurrencyPrice, 25);
    EXPECT_TRUE(log_.Contains("Remote key 'hc_option_in_go_button' refused"));
}

struct VariantCase {
    const char* value;
    int variant;
};

class TrophyVariantTest : public RemoteAppliersTest, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(TrophyVariantTest, AnIntegerOrARecordIsPinnedToTheVariantsThatExist) {
    RemoteConfigSdk::Instance().SetValue("trophy_road_rewards_variant", Json::parse(GetParam().value));
    Start();
    EXPECT_EQ(Latest<TrophyRoadRewardsVariantRemoteConfig>("trophy_road_rewards_variant")->VariantIndex,
              GetParam().variant);
}

// Unlike a wrong type, an integer out of range is moved to the nearest end instead of refused: 7
// becomes 3 and -4 becomes 0. An empty record is accepted too and gives 0.
INSTANTIATE_TEST_SUITE_P(Variants, TrophyVariantTest,
                         ::testing::Values(VariantCase{"2", 2}, VariantCase{R"({"VariantIndex":3})", 3},
                                           VariantCase{"7", 3}, VariantCase{"-4", 0}, VariantCase{"{}", 0}));

TEST_F(RemoteAppliersTest, ABooleanTurnsTheUpgradeRoomOfferOn) {
    RemoteConfigSdk::Instance().SetValue("is_upgrade_room_enabled", true);
    Start();
    EXPECT_TRUE(UpgradeRoomRemoteApplier::IsEnabled());
}

// A provider over fixed texts.
class FixedProvider final : public IRemoteProvider {
  public:
    // Empty means the provider has no remote text, whatever key is asked for.
    std::optional<std::string> text;
    std::optional<std::string> GetRemoteText(std::string_view) const override { return text; }
};

TEST_F(RemoteAppliersTest, TryGetJsonFallsBackToTheDefaultsJsonAndLogsWhatItRead) {
    FixedProvider provider;
    GoButtonHcOptionConfig result;
    // With no remote text the defaults are written out as JSON and read back, so the call succeeds
    // and the price of 3 comes from the defaults argument. The logged text below is that JSON.
    EXPECT_TRUE(
        provider.TryGetJson("hc_option_in_go_button", GoButtonHcOptionConfig{true, 3, 2, 1.0f}, result));
    EXPECT_EQ(result.hardCurrencyPrice, 3);
    EXPECT_TRUE(log_.ContainsExactly(
        R"(Remote hc_option_in_go_button: {"isEnabled":true,"hardCurrencyPrice":3,"dailyLimit":2,"resetDurationHours":1.0})"));

    provider.text = "{not json";
    // A marker value: the failed read must overwrite it with the default of 10, not leave the
    // caller's old content in place.
    result.hardCurrencyPrice = 99;
    EXPECT_FALSE(provider.TryGetJson("hc_option_in_go_button", GoButtonHcOptionConfig{}, result));
    EXPECT_EQ(result.hardCurrencyPrice, 10);
    // The text is logged as it came, even though it could not be parsed.
    EXPECT_TRUE(log_.ContainsExactly("Remote hc_option_in_go_button: {not json"));
}

}  // namespace

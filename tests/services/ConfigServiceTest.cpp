/*
 * Checks that a config service hands out records by type and key, replays the latest one to late
 * subscribers, and feeds itself from remote values through appliers. Records enter either directly
 * through ApplyConfig or through the RemoteConfigSdk singleton, whose SetValue makes a set-up
 * service run its appliers again. That singleton outlives a test, so the fixture resets it before
 * and after. Watchers append to one shared list, so an expectation compares the whole history so
 * far and also catches a repeated or unwanted delivery.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "platform/sdk/RemoteConfigSdk.h"
#include "services/config/ConfigService.h"
#include "services/config/JsonConfigApplier.h"

using namespace hw::services;
using namespace hw::platform;

namespace {

struct SkipConfig {
    int skipMinPrice = 5;
    int skipMaxPrice = 999;
};
HW_JSON_RECORD(SkipConfig, skipMinPrice, skipMaxPrice)

struct OtherConfig {
    // Shares its field name with SkipConfig and is sent under the same key, so the type alone
    // keeps the two apart.
    int skipMinPrice = 0;
};
HW_JSON_RECORD(OtherConfig, skipMinPrice)

class ConfigServiceTest : public ::testing::Test {
  protected:
    ConfigServiceTest() { RemoteConfigSdk::Instance().Reset(); }
    ~ConfigServiceTest() override { RemoteConfigSdk::Instance().Reset(); }

    // Collects every SkipConfig the service passes on for key.
    void Watch(ConfigService& service, const std::string& key) {
        subscriptions_.push_back(service.GetConfig<SkipConfig>(key).Subscribe(
            [this](const SkipConfig& c) { seen_.push_back(c.skipMinPrice); }));
    }

    std::vector<int> seen_;
    // Declared after seen_, so it is destroyed first, while the list its handlers write to still
    // exists.
    std::vector<Subscription> subscriptions_;
};

TEST_F(ConfigServiceTest, GivesNothingUntilARecordArrivesThenReplaysTheLatestByTypeAndKey) {
    ConfigService service;
    Watch(service, "hard_currency_skip_config");
    EXPECT_TRUE(seen_.empty());

    // Of these four calls just the first reaches the watcher: 8 goes to another key, 9 is of
    // another type, and the null pointer carries no record.
    service.ApplyConfig("hard_currency_skip_config", SkipConfig{7, 100});
    service.ApplyConfig("other_key", SkipConfig{8, 100});
    service.ApplyConfig("hard_currency_skip_config", OtherConfig{9});
    service.ApplyConfig("hard_currency_skip_config", std::shared_ptr<const SkipConfig>());
    EXPECT_EQ(seen_, std::vector<int>{7});

    service.ApplyConfig("hard_currency_skip_config", SkipConfig{11, 100});
    Watch(service, "hard_currency_skip_config");  // a late subscriber gets the latest at once
    EXPECT_EQ(seen_, (std::vector<int>{7, 11, 11}));
}

TEST_F(ConfigServiceTest, AppliersFollowTheRemoteKeysFromSetupUntilDispose) {
    RemoteConfigSdk& sdk = RemoteConfigSdk::Instance();
    // Both values are in place before Setup, which has to pick them up without a further change.
    sdk.SetValue("skip", {{"skipMinPrice", 3}});
    sdk.SetValue("unapplied", {{"skipMinPrice", 4}});
    // The second applier's key has no remote value, and the remote key "unapplied" has no applier,
    // so 4 reaches nobody.
    ConfigService service({std::make_shared<JsonConfigApplier<SkipConfig>>("skip"),
                           std::make_shared<JsonConfigApplier<SkipConfig>>("unapplied_by_nobody")});
    Watch(service, "skip");
    Watch(service, "unapplied");
    service.Setup();
    EXPECT_EQ(seen_, std::vector<int>{3});

    subscriptions_.push_back(service.GetConfig<SkipConfig>("skip").Subscribe(
        [](const SkipConfig& c) { EXPECT_EQ(c.skipMaxPrice, 999); }));  // absent fields keep the default
    sdk.SetValue("skip", {{"skipMinPrice", 6}});
    EXPECT_EQ(seen_, (std::vector<int>{3, 6}));

    ScopedLogCapture capture;
    // Neither a plain string nor null yields a record, so 6 stays the last value delivered.
    sdk.SetValue("skip", "not a record");
    sdk.SetValue("skip", nullptr);
    EXPECT_EQ(seen_, (std::vector<int>{3, 6}));
    EXPECT_TRUE(capture.ContainsExactly("[ConfigService] Cannot read remote key 'skip'"));

    service.Dispose();
    sdk.SetValue("skip", {{"skipMinPrice", 12}});
    EXPECT_EQ(seen_, (std::vector<int>{3, 6}));
}

// Records what it was given each time the remote values arrive.
class RecordingApplier final : public IRemoteApplier {
  public:
    explicit RecordingApplier(std::string key) : key_(std::move(key)) {}
    // The view points into key_, so it is valid while the applier lives.
    std::string_view Key() const override { return key_; }
    void Apply(const std::string& value, IConfigService&) override { runs.push_back(value); }
    void ApplyDefault(IConfigService&) override { runs.push_back("(default)"); }
    std::vector<std::string> runs;

  private:
    std::string key_;
};

TEST_F(ConfigServiceTest, EveryApplierRunsAtEveryArrivalWithItsValueOrItsDefault) {
    RemoteConfigSdk& sdk = RemoteConfigSdk::Instance();
    sdk.SetValue("present", 1);
    auto present = std::make_shared<RecordingApplier>("present");
    auto absent = std::make_shared<RecordingApplier>("absent");
    ConfigService service({present, absent});
    // Three arrivals follow: Setup, the change of "unrelated" and the change of "absent". A change
    // to one key runs both appliers, so "present" records its unchanged "1" three times.
    service.Setup();  // the values at start are the first arrival
    sdk.SetValue("unrelated", 5);
    sdk.SetValue("absent", "now");
    EXPECT_EQ(present->runs, (std::vector<std::string>{"1", "1", "1"}));
    EXPECT_EQ(absent->runs, (std::vector<std::string>{"(default)", "(default)", "now"}));
}

}  // namespace

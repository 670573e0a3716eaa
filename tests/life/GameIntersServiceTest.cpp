/*
 * Runs the advert service on simulated time and counts its adverts against the cooldowns, the cap
 * of a run and the advert blocker. Start must come before RunFor, which runs the service whenever
 * it reports ready and waits for its callback. The SDK, the settings and the run's state are
 * shared between tests, so the fixture resets them before each one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "life/hudflow/GameIntersService.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Preferences.h"
#include "platform/sdk/AdsSdk.h"
#include "services/ads/AdBlockerController.h"
#include "services/ads/GameIntersSettings.h"

using namespace hw;
using namespace hw::platform;
using services::GameIntersSettings;

namespace {

class GameIntersServiceTest : public ::testing::Test {
  protected:
    GameIntersServiceTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        AdsSdk::Instance().Reset();
        AdsSdk::Instance().SetShowSeconds(1);
        GameIntersSettings::Instance().SetHouseStartIndex(1);
        life::GameIntersService::ResetRun();
        adBlocker_->Setup();
    }
    ~GameIntersServiceTest() override {
        // The service goes first, while the SDK and the preferences it was started with are still
        // in place.
        service_.reset();
        AdsSdk::Instance().Reset();
        Preferences::SetCurrent(nullptr);
    }

    life::GameIntersService& Start() {
        service_.emplace(adBlocker_, nullptr, nullptr, nullptr);
        service_->Initialize();
        return *service_;
    }
    // Runs the service whenever it is ready, as the HUD flow would, for that long.
    int RunFor(double seconds) {
        int runs = 0;
        const double end = loop_.Time() + seconds;
        while (loop_.Time() < end) {
            if (service_->IsReady().Value()) {
                ++runs;
                bool done = false;
                service_->Run([&done] { done = true; });
                loop_.RunUntil([&done] { return done; }, 10);
            }
            // Readiness is polled in steps of one second, so the tests keep a margin of several
            // seconds around each cooldown.
            loop_.RunFor(1);
        }
        return runs;
    }

    FrameLoop loop_;
    std::shared_ptr<services::AdBlockerController> adBlocker_ =
        std::make_shared<services::AdBlockerController>();
    std::optional<life::GameIntersService> service_;
};

TEST_F(GameIntersServiceTest, AdvertsFollowTheCooldownsUpToTheCapOfTheRun) {
    const GameIntersSettings& settings = GameIntersSettings::Instance();
    Start();
    EXPECT_EQ(RunFor(settings.firstCooldownSeconds - 5), 0);
    EXPECT_EQ(RunFor(10), 1);
    // The first advert came about 5 seconds into the previous window, so this ends about 5 seconds
    // short of the cooldown, and the next 20 seconds cross it.
    EXPECT_EQ(RunFor(settings.cooldownSeconds - 10), 0);
    EXPECT_EQ(RunFor(20), 1);
    // Ten cooldowns leave time for more adverts, but two are already spent from the cap.
    EXPECT_EQ(RunFor(settings.cooldownSeconds * 10), settings.firstHouseRunCap - 2);
    EXPECT_EQ(AdsSdk::Instance().ShownHistory().size(), static_cast<std::size_t>(settings.firstHouseRunCap));
}

TEST_F(GameIntersServiceTest, NoAdvertUnderNoAdsOrWithoutALoadedOne) {
    Start();
    adBlocker_->SetPurchased();
    EXPECT_EQ(RunFor(GameIntersSettings::Instance().firstCooldownSeconds * 3), 0);

    bool done = false;
    service_->Run([&done] { done = true; });  // asked anyway: ends at once
    EXPECT_TRUE(done);
    EXPECT_TRUE(AdsSdk::Instance().ShownHistory().empty());
}

}  // namespace

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/house/IRentVisit.h"
#include "life/flow/FeatureTutorialHudService.h"
#include "life/hudflow/IHouseFlowTutorial.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Preferences.h"
#include "progression/TrophyRoadController.h"
#include "tutorials/feature/FeatureTutorials.h"

namespace hw::tutorials {
namespace {

using life::FeatureTutorialHudService;
using platform::Preferences;

// A tutorial whose readiness the test sets and whose run the test ends.
class HeldTutorial final : public life::IHouseFlowTutorial {
  public:
    platform::ReactiveProperty<bool>& IsReady() override { return ready; }
    void SetupCheckReadiness() override { ++setups; }
    void Run(std::function<void()> callback) override {
        ++runs;
        pending = std::move(callback);
    }
    void End() {
        if (auto callback = std::exchange(pending, nullptr)) callback();
    }

    platform::ReactiveProperty<bool> ready{false};
    std::function<void()> pending;
    int setups = 0;
    int runs = 0;
};

class FeatureTutorialHudServiceTest : public ::testing::Test {
  protected:
    FeatureTutorialHudServiceTest() {
        for (auto& tutorial : tutorials_) tutorial = std::make_shared<HeldTutorial>();
        service_ = std::make_unique<FeatureTutorialHudService>(
            FeatureTutorialHudService::Tutorials(tutorials_.begin(), tutorials_.end()), nullptr);
        service_->Initialize();
    }
    bool Ready() const { return service_->IsReady().Value(); }

    std::vector<std::shared_ptr<HeldTutorial>> tutorials_{3};
    std::unique_ptr<FeatureTutorialHudService> service_;
};

TEST_F(FeatureTutorialHudServiceTest, InitializeArmsEveryTutorialAndNothingIsDueYet) {
    for (const auto& tutorial : tutorials_) EXPECT_EQ(tutorial->setups, 1);
    EXPECT_FALSE(Ready());
    EXPECT_FALSE(service_->CanPause()) << "only a lose may take the turn";
}

TEST_F(FeatureTutorialHudServiceTest, TwoDueTutorialsRunInRegistrationOrderOneAtATime) {
    tutorials_[2]->ready.SetValue(true);
    tutorials_[1]->ready.SetValue(true);
    ASSERT_TRUE(Ready());
    int completed = 0;
    service_->Run([&] { ++completed; });
    EXPECT_EQ(tutorials_[1]->runs, 1);
    EXPECT_EQ(tutorials_[2]->runs, 0);
    EXPECT_FALSE(Ready()) << "not ready while one runs";
    // A tutorial that becomes due meanwhile waits for the running one.
    tutorials_[0]->ready.SetValue(true);
    EXPECT_FALSE(Ready());
    service_->Run([&] { ++completed; });
    EXPECT_EQ(tutorials_[0]->runs, 0) << "a second run while one runs does nothing";
    tutorials_[1]->End();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tutorials_[1]->ready.Value()) << "the service lowers the flag of the tutorial that ran";
    EXPECT_TRUE(Ready());
    service_->Run([&] { ++completed; });
    EXPECT_EQ(tutorials_[0]->runs, 1) << "the earlier registered of the two left";
}

TEST_F(FeatureTutorialHudServiceTest, ATutorialNoLongerDueAtItsTurnEndsTheRunAtOnce) {
    tutorials_[0]->ready.SetValue(true);
    ASSERT_TRUE(Ready());
    tutorials_[0]->ready.SetValue(false);
    bool completed = false;
    service_->Run([&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(tutorials_[0]->runs, 0);
    EXPECT_FALSE(Ready());
}

// A rent visit the test switches on.
class FakeRentVisit final : public core::IRentVisit {
  public:
    FakeRentVisit() { Publish(this); }
    ~FakeRentVisit() override { Withdraw(this); }
    bool IsRentActive() const override { return true; }
};

class FeatureTutorialTest : public ::testing::Test {
  protected:
    FeatureTutorialTest() { Preferences::SetCurrent(Preferences::CreateInMemory()); }
    ~FeatureTutorialTest() override { Preferences::SetCurrent(nullptr); }

    template <class Tutorial>
    std::shared_ptr<Tutorial> Make() {
        auto tutorial = std::make_shared<Tutorial>(trophyRoad_);
        tutorial->SetupCheckReadiness();
        return tutorial;
    }

    platform::FrameLoop loop_;
    std::shared_ptr<progression::TrophyRoadController> trophyRoad_ =
        std::make_shared<progression::TrophyRoadController>();
};

TEST_F(FeatureTutorialTest, DueWhenItsFeatureOpensAndShownOnceEvenAcrossARestart) {
    auto shop = Make<TutorialShop>();
    trophyRoad_->UnlockFeature(core::TrophyRoadUnlockFeatureType::Customization);
    EXPECT_FALSE(shop->IsReady().Value()) << "another feature";
    trophyRoad_->UnlockFeature(core::TrophyRoadUnlockFeatureType::Shop);
    ASSERT_TRUE(shop->IsReady().Value());
    EXPECT_EQ(shop->SavedState(), FeatureTutorial::Due);

    // Restarted before its turn: still due.
    shop = Make<TutorialShop>();
    ASSERT_TRUE(shop->IsReady().Value());
    // No HUD here: the missing button is logged and the tutorial ends without waiting.
    bool ended = false;
    shop->Run([&] { ended = true; });
    EXPECT_TRUE(ended);
    EXPECT_EQ(shop->SavedState(), FeatureTutorial::Done);
    EXPECT_EQ(Preferences::Current().GetInt("Tutorial_Shop_Done", 0), 2);

    shop = Make<TutorialShop>();
    EXPECT_FALSE(shop->IsReady().Value()) << "not again after a restart";
}

TEST_F(FeatureTutorialTest, ChangeClothesWaitsOutARentVisit) {
    auto clothes = Make<TutorialChangeClothes>();
    {
        FakeRentVisit visit;
        trophyRoad_->UnlockFeature(core::TrophyRoadUnlockFeatureType::NewClothes);
        EXPECT_FALSE(clothes->IsReady().Value());
        bool ended = false;
        clothes->Run([&] { ended = true; });
        EXPECT_TRUE(ended);
        EXPECT_EQ(clothes->SavedState(), FeatureTutorial::Due) << "still owed after the visit";
    }
    clothes = Make<TutorialChangeClothes>();
    EXPECT_TRUE(clothes->IsReady().Value());
}

}  // namespace
}  // namespace hw::tutorials

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/utils/ATweenController.h"
#include "core/utils/ATweenScale.h"
#include "core/utils/AppearTweenController.h"
#include "house/areas/Area.h"
#include "house/areas/AreaSettings.h"
#include "house/rooms/ILiveActionState.h"
#include "house/rooms/InteractiveObject.h"
#include "house/rooms/RoomObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Preferences.h"

namespace hw::house {
namespace {

using platform::GameObject;
using platform::Vector3;

// Someone using a spot, who records what the room asks of them.
class FakeUser final : public ILiveActionUser {
  public:
    void StopCurrentLiveAction() override { calls.push_back("stop"); }
    void SimulateHouseActions() override { calls.push_back("simulate"); }
    std::vector<std::string> calls;
};

class FakeAction final : public platform::Component, public ILiveActionState {
  public:
    bool IsIdle() const override { return user == nullptr; }
    ILiveActionUser* ActiveUser() const override { return user; }
    ILiveActionUser* user = nullptr;
};

// A room of two stages: a box of one part that leaves, then a group of two pieces that comes.
class AreaWavesTest : public ::testing::Test {
  protected:
    AreaWavesTest() {
        platform::Preferences::SetCurrent(platform::Preferences::CreateInMemory());
        auto timing = std::make_shared<AreaSettings>();
        timing->FurnitureStartOffset = {0, 1.5f, 0};
        timing->FurnitureStartScale = {0.2f, 0.2f, 0.2f};
        timing->FurnitureRemoveMaxInterval = 0.15f;
        timing->FurnitureRemoveDuration = 0.3f;
        timing->FurnitureRemoveTotalDuration = 0.8f;
        timing->FurnitureSpawnMaxInterval = 0.2f;
        timing->FurnitureSpawnDuration = 0.4f;
        timing->FurnitureSpawnTotalDuration = 1.2f;
        const SettingsCurve linear{{{0, 0, 1, 1}, {1, 1, 1, 1}}};
        for (SettingsCurve* curve : {&timing->FurnitureRemoveMoveCurve, &timing->FurnitureRemoveScaleCurve,
                                     &timing->FurnitureSpawnMoveCurve, &timing->FurnitureSpawnScaleCurve})
            *curve = linear;
        AreaSettings::SetInstanceForTests(timing);

        root_ = &GameObject::Create("Room");
        area_ = &root_->AddComponent<Area>();
        box_ = &GameObject::Create("Boxes", &root_->transform()).AddComponent<AreaObject>();
        GameObject::Create("Box", &box_->transform());
        pieces_ = &GameObject::Create("Furniture", &root_->transform()).AddComponent<AreaObject>();
        for (const char* name : {"Bed", "Lamp"})
            GameObject::Create(name, &pieces_->transform()).transform().SetLocalPosition({1, 0, 2});
        area_->areasStages = {{nullptr, {box_}, {}}, {nullptr, {}, {pieces_}}};
    }
    ~AreaWavesTest() override {
        GameObject::DestroyImmediate(root_);
        AreaSettings::ResetForTests();
        platform::Preferences::SetCurrent(nullptr);
    }
    platform::Transform& Piece(int i) { return *pieces_->transform().GetChild(i); }

    platform::FrameLoop loop_;
    GameObject* root_ = nullptr;
    Area* area_ = nullptr;
    AreaObject* box_ = nullptr;
    AreaObject* pieces_ = nullptr;
};

// The pieces fly in from their offset one interval apart, each for the wave's duration; a wave ends a
// breath after its last start plus the duration: the box's after 0.15 + 0.3 + 0.3 s, the pieces' (0.2 s
// apart, 0.4 s each) after 0.2 + 0.4 + 0.3 s.
TEST_F(AreaWavesTest, ThePiecesComeInOneAfterAnotherAndTheUnlockEndsAfterTheLast) {
    box_->TweenController = &box_->gameObject().AddComponent<core::AppearTweenController>();
    pieces_->TweenController = &pieces_->gameObject().AddComponent<core::AppearTweenController>();
    area_->ActivateStageImmediately(0);
    bool done = false;
    area_->UnlockAreaObject(1, [&done] { done = true; });
    loop_.RunFor(0.7, 0.02);
    EXPECT_TRUE(box_->gameObject().activeSelf());
    loop_.RunFor(0.1, 0.02);  // the box's wave is over
    EXPECT_FALSE(box_->gameObject().activeSelf());
    ASSERT_TRUE(pieces_->gameObject().activeSelf());
    EXPECT_NEAR(Piece(1).localPosition().y, 1.5f, 0.05f);  // the second waits its interval
    EXPECT_LT(Piece(0).localPosition().y, 1.45f);
    loop_.RunFor(0.6, 0.02);
    EXPECT_NEAR(Piece(0).localPosition().y, 0, 1e-3);
    EXPECT_NEAR(Piece(1).localPosition().y, 0, 1e-3);
    EXPECT_NEAR(Piece(1).localScale().x, 1, 1e-3);
    EXPECT_FALSE(done);
    loop_.RunFor(0.3, 0.02);
    EXPECT_TRUE(done);
}

// In the older mode an object plays its own tweens, and the wave waits for them.
TEST_F(AreaWavesTest, TheOlderTweensOfAnObjectHoldItsWaveUntilTheyEnd) {
    area_->useNewTween = false;
    auto& scale = box_->gameObject().AddComponent<core::ATweenScale>();
    scale.target = &box_->transform();
    auto& tweens = box_->gameObject().AddComponent<core::ATweenController>();
    tweens.totalDuration = 0.5f;
    tweens.tweensData = {{&scale, 0.5f, 0}};
    box_->SpawnTweenController = &tweens;
    area_->ActivateStageImmediately(0);
    bool done = false;
    area_->UnlockAreaObject(1, [&done] { done = true; });
    loop_.RunFor(0.4, 0.02);
    EXPECT_TRUE(box_->gameObject().activeSelf());
    loop_.RunFor(0.2, 0.02);
    EXPECT_FALSE(box_->gameObject().activeSelf());
    EXPECT_TRUE(done);  // the pieces have nothing to play
}

// Whoever uses a piece of a leaving object stops and goes back to the house's life.
TEST_F(AreaWavesTest, PeopleUsingALeavingPieceGoBackToTheirOwnLife) {
    GameObject& chair = GameObject::Create("Chair", &box_->transform());
    RoomObject& piece = chair.AddComponent<RoomObject>();
    InteractiveObject& seat =
        GameObject::Create("Seat", &chair.transform()).AddComponent<InteractiveObject>();
    piece.InteractiveObjects = {&seat};
    box_->RoomObjects = {&piece};
    FakeUser sitter;
    seat.gameObject().AddComponent<FakeAction>().user = &sitter;
    seat.gameObject().AddComponent<FakeAction>();  // nobody on the other action
    area_->ActivateStageImmediately(0);
    area_->UnlockAreaObject(1, nullptr);
    EXPECT_EQ(sitter.calls, (std::vector<std::string>{"stop", "simulate"}));
}

}  // namespace
}  // namespace hw::house

#include <gtest/gtest.h>

#include <vector>

#include "house/areas/AreaObject.h"
#include "house/rooms/RoomObject.h"
#include "house/rooms/RoomObjectHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"

namespace hw::house {
namespace {

using platform::GameObject;

// A model with the given number of interactive spots.
platform::Template Model(int spots) {
    return platform::Template(
        "Model" + std::to_string(spots), [spots](GameObject& root, const nlohmann::json*) {
            auto& piece = root.AddComponent<RoomObject>();
            for (int i = 0; i < spots; ++i)
                piece.InteractiveObjects.push_back(
                    &GameObject::Create("NewSpot", &root.transform()).AddComponent<InteractiveObject>());
        });
}

struct SwapCase {
    int current;
    int fresh;
};

class RoomObjectSwapTest : public ::testing::TestWithParam<SwapCase> {
  protected:
    void TearDown() override { GameObject::DestroyImmediate(room_); }
    platform::FrameLoop loop_;
    GameObject* room_ = &GameObject::Create("Room");
};

TEST_P(RoomObjectSwapTest, TheNewModelKeepsExactlyTheCurrentSpots) {
    AreaObject& areaObject = room_->AddComponent<AreaObject>();
    GameObject* old = Model(GetParam().current).Instantiate(&room_->transform());
    RoomObject* current = old->GetComponent<RoomObject>();
    current->transform().SetPosition({1, 0, 2});
    areaObject.RoomObjects.push_back(current);
    std::vector<InteractiveObject*> kept = current->InteractiveObjects;

    RoomObjectHandler handler;
    handler.Initialize(&areaObject, current);
    RoomObject* swapped = handler.HandleRoomObjectChange(Model(GetParam().fresh));
    ASSERT_NE(swapped, nullptr);
    EXPECT_EQ(handler.RoomObject(), swapped);
    EXPECT_EQ(swapped->InteractiveObjects, kept);
    for (InteractiveObject* spot : kept) EXPECT_EQ(spot->transform().parent(), &swapped->transform());
    EXPECT_EQ(areaObject.RoomObjects[0], swapped);
    EXPECT_EQ(swapped->transform().position().x, 1);

    loop_.RunFrames(1);  // destroys go at the end of the frame
    EXPECT_TRUE(swapped->GetComponentsInChildren<InteractiveObject>(true) == kept);
}

INSTANTIATE_TEST_SUITE_P(Counts, RoomObjectSwapTest,
                         ::testing::Values(SwapCase{2, 2}, SwapCase{1, 3}, SwapCase{3, 1}, SwapCase{0, 2}));

TEST(RoomObjectPointSwapTest, APieceAtASpawnPointIsReplacedInThatPoint) {
    platform::FrameLoop loop;
    GameObject& room = GameObject::Create("Room");
    AreaObject& areaObject = room.AddComponent<AreaObject>();
    RoomObject* spawned = Model(1).Instantiate(&room.transform())->GetComponent<RoomObject>();
    auto point = std::make_shared<RoomObjectPointData>();
    point->spawnedInstance = spawned;
    areaObject.RoomObjectPoints.push_back(point);
    RoomObjectHandler handler;
    handler.Initialize(&areaObject, spawned);
    RoomObject* swapped = handler.HandleRoomObjectChange(Model(1));
    EXPECT_EQ(point->spawnedInstance.Get(), swapped);
    EXPECT_EQ(areaObject.GetActiveRoomObjects(), std::vector<RoomObject*>{swapped});
    GameObject::DestroyImmediate(&room);
}

}  // namespace
}  // namespace hw::house

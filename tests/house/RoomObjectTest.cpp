/*
 * Replaces a piece of furniture with a new model and checks that what other code may hold on to
 * survives the swap. Templates build pieces with a chosen number of spots, actions or situation
 * spots; RoomObjectHandler is initialised with the area and the current piece and then given the
 * new template. The old piece's spots must move to the new model as the same objects, while the
 * area's records point to the new piece. Recording components note whom they took over from.
 * Destroyed parts leave only at the end of the frame, so checks on what remains run a frame first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "house/areas/AreaObject.h"
#include "house/rooms/IActionSwappable.h"
#include "house/rooms/IInteractiveObjectsUser.h"
#include "house/rooms/ISituationSpot.h"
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
    // The count is captured by value because the builder runs later, when the template is
    // instantiated.
    return platform::Template(
        "Model" + std::to_string(spots), [spots](GameObject& root, const nlohmann::json*) {
            auto& piece = root.AddComponent<RoomObject>();
            for (int i = 0; i < spots; ++i)
                piece.InteractiveObjects.push_back(
                    &GameObject::Create("NewSpot", &root.transform()).AddComponent<InteractiveObject>());
        });
}

// Numbers of spots in the old piece and in the new model; the result should follow current,
// whatever fresh is.
struct SwapCase {
    int current;
    int fresh;
};

class RoomObjectSwapTest : public ::testing::TestWithParam<SwapCase> {
  protected:
    // TearDown() runs before the fixture's members are destroyed, so the room goes while loop_
    // still exists.
    void TearDown() override { GameObject::DestroyImmediate(room_); }
    platform::FrameLoop loop_;
    GameObject* room_ = &GameObject::Create("Room");
};

TEST_P(RoomObjectSwapTest, TheNewModelKeepsExactlyTheCurrentSpots) {
    AreaObject& areaObject = room_->AddComponent<AreaObject>();
    GameObject* old = Model(GetParam().current).Instantiate(&room_->transform());
    RoomObject* current = old->GetComponent<RoomObject>();
    // Moved off the origin, so that the new piece has to take over the old one's position to pass.
    current->transform().SetPosition({1, 0, 2});
    areaObject.RoomObjects.push_back(current);
    // A copy, because the old piece and its list are about to be replaced. The pointers stay
    // usable since the spots themselves are kept.
    std::vector<InteractiveObject*> kept = current->InteractiveObjects;

    RoomObjectHandler handler;
    handler.Initialize(&areaObject, current);
    RoomObject* swapped = handler.HandleRoomObjectChange(Model(GetParam().fresh));
    ASSERT_NE(swapped, nullptr);
    EXPECT_EQ(handler.RoomObject(), swapped);
    EXPECT_EQ(swapped->InteractiveObjects, kept);
    // The spots must hang under the new piece, or they would be destroyed together with the old
    // one.
    for (InteractiveObject* spot : kept) EXPECT_EQ(spot->transform().parent(), &swapped->transform());
    EXPECT_EQ(areaObject.RoomObjects[0], swapped);
    EXPECT_EQ(swapped->transform().position().x, 1);

    loop_.RunFrames(1);  // destroys go at the end of the frame
    // Checks the tree as well as the list: surplus spots from the new model must be gone and not
    // merely unlisted.
    EXPECT_TRUE(swapped->GetComponentsInChildren<InteractiveObject>(true) == kept);
}

// Equal counts, a model with more spots, one with fewer, and a piece with none. For example {1, 3}
// ends with the one old spot, {3, 1} with all three old ones, and {0, 2} with no spot, although
// the model brought two.
INSTANTIATE_TEST_SUITE_P(Counts, RoomObjectSwapTest,
                         ::testing::Values(SwapCase{2, 2}, SwapCase{1, 3}, SwapCase{3, 1}, SwapCase{0, 2}));

TEST(RoomObjectPointSwapTest, APieceAtASpawnPointIsReplacedInThatPoint) {
    platform::FrameLoop loop;
    GameObject& room = GameObject::Create("Room");
    AreaObject& areaObject = room.AddComponent<AreaObject>();
    RoomObject* spawned = Model(1).Instantiate(&room.transform())->GetComponent<RoomObject>();
    auto point = std::make_shared<RoomObjectPointData>();
    // This piece is known to the area through its point and not through RoomObjects, so the
    // handler has to find and update that point.
    point->spawnedInstance = spawned;
    areaObject.RoomObjectPoints.push_back(point);
    RoomObjectHandler handler;
    handler.Initialize(&areaObject, spawned);
    RoomObject* swapped = handler.HandleRoomObjectChange(Model(1));
    EXPECT_EQ(point->spawnedInstance.Get(), swapped);
    // The area's active pieces must show the new one at once, without a frame in between, and must
    // not list the old one beside it.
    EXPECT_EQ(areaObject.GetActiveRoomObjects(), std::vector<RoomObject*>{swapped});
    GameObject::DestroyImmediate(&room);
}

// A live action that remembers which action of a new model it took over from.
class RecordingAction final : public platform::Component, public IActionSwappable {
  public:
    // Keeps just the address. The other action belongs to the new model's own spot, which does not
    // outlast the swap, so the pointer may be compared but not followed later.
    bool TryCopyFrom(platform::Component* other) override {
        copiedFrom = other;
        return true;
    }
    platform::Component* copiedFrom = nullptr;
};

// A model with one spot holding the given number of actions.
platform::Template ModelWithActions(int actions) {
    return platform::Template("Actions" + std::to_string(actions),
                              [actions](GameObject& root, const nlohmann::json*) {
                                  auto& piece = root.AddComponent<RoomObject>();
                                  GameObject& spot = GameObject::Create("Spot", &root.transform());
                                  piece.InteractiveObjects.push_back(&spot.AddComponent<InteractiveObject>());
                                  // The actions share one object, so their order of creation is
                                  // the order in which GetComponents is expected to return them
                                  // for pairing.
                                  for (int i = 0; i < actions; ++i) spot.AddComponent<RecordingAction>();
                              });
}

// The kept spot's actions take over from the new model's actions pairwise, over the shorter list.
TEST(RoomObjectActionSwapTest, TheKeptActionsTakeOverFromTheNewModelsActionsPairwise) {
    platform::FrameLoop loop;
    GameObject& room = GameObject::Create("Room");
    AreaObject& areaObject = room.AddComponent<AreaObject>();
    RoomObject* current = ModelWithActions(3).Instantiate(&room.transform())->GetComponent<RoomObject>();
    const std::vector<RecordingAction*> kept =
        current->InteractiveObjects[0]->GetComponents<RecordingAction>();
    areaObject.RoomObjects.push_back(current);
    RoomObjectHandler handler;
    handler.Initialize(&areaObject, current);
    // Three kept actions meet two new ones: the first two pair up and the third finds no partner,
    // so its copiedFrom stays null.
    const platform::Template fresh = ModelWithActions(2);
    RoomObject* swapped = handler.HandleRoomObjectChange(fresh);
    ASSERT_NE(swapped, nullptr);
    EXPECT_NE(kept[0]->copiedFrom, nullptr);
    EXPECT_NE(kept[1]->copiedFrom, nullptr);
    // Rules out that both kept actions copied from the same new one.
    EXPECT_NE(kept[0]->copiedFrom, kept[1]->copiedFrom);
    EXPECT_EQ(kept[2]->copiedFrom, nullptr);
    EXPECT_EQ(swapped->InteractiveObjects[0], kept[0]->gameObject().GetComponent<InteractiveObject>());
    GameObject::DestroyImmediate(&room);
}

// A situation spot that remembers which spot of a new model it took over from.
class RecordingSituation final : public platform::Component, public ISituationSpot {
  public:
    // Stores the address of the new model's situation spot; the test compares it with null and
    // does not follow it, since that spot may be gone by then.
    void HandleSwap(ISituationSpot& other) override { tookOverFrom = &other; }
    ISituationSpot* tookOverFrom = nullptr;
};

// A part of the piece that names its spots, as a person-to-person set-up does.
class SpotsUser final : public platform::Component, public IInteractiveObjectsUser {
  public:
    void ReplaceInteractiveObject(const InteractiveObject* replaced,
                                  InteractiveObject* replacement) override {
        // The loop variable is a reference to the stored pointer, so the assignment changes the
        // list itself. Every match is replaced, and entries naming other spots are left alone.
        for (InteractiveObject*& spot : spots)
            if (spot == replaced) spot = replacement;
    }
    std::vector<InteractiveObject*> spots;
};

// Two spots, each with a situation spot, a set-up for two and another part naming the spots.
platform::Template FullModel() {
    return platform::Template("Full", [](GameObject& root, const nlohmann::json*) {
        auto& piece = root.AddComponent<RoomObject>();
        for (int i = 0; i < 2; ++i) {
            GameObject& spot = GameObject::Create("Spot", &root.transform());
            piece.InteractiveObjects.push_back(&spot.AddComponent<InteractiveObject>());
            // Each situation spot starts as a child of its interactive spot; after a swap it is
            // expected directly under the new piece.
            piece.SituationsInteractiveObjects.push_back(
                &GameObject::Create("Situation", &spot.transform()).AddComponent<RecordingSituation>());
        }
        auto& forTwo = GameObject::Create("PlaceForTwo", &root.transform()).AddComponent<SpotsUser>();
        // A copy of the list, so replacing spots in the piece does not reach it; this part has to
        // be told through ReplaceInteractiveObject.
        forTwo.spots = piece.InteractiveObjects;
        piece.SexInteractiveObjectSetup = &forTwo;
        // Unlike the set-up for two, this part is not named by any field of the piece, so the swap
        // can find it only by searching the piece's children.
        GameObject::Create("Chase", &root.transform()).AddComponent<SpotsUser>().spots =
            piece.InteractiveObjects;
    });
}

// A swap while a situation holds a spot keeps that spot, the set-up for two and what the other parts name.
TEST(RoomObjectFullSwapTest, SituationSpotsAndTheSetUpsSurviveAModelSwap) {
    platform::FrameLoop loop;
    GameObject& room = GameObject::Create("Room");
    AreaObject& areaObject = room.AddComponent<AreaObject>();
    RoomObject* current = FullModel().Instantiate(&room.transform())->GetComponent<RoomObject>();
    areaObject.RoomObjects.push_back(current);
    // These are taken before the swap as the identities to compare with afterwards.
    const std::vector<ISituationSpot*> situations = current->SituationsInteractiveObjects;
    const std::vector<InteractiveObject*> spots = current->InteractiveObjects;
    platform::Component* forTwo = current->SexInteractiveObjectSetup;
    RoomObjectHandler handler;
    handler.Initialize(&areaObject, current);
    RoomObject* swapped = handler.HandleRoomObjectChange(FullModel());
    ASSERT_NE(swapped, nullptr);
    loop.RunFrames(1);  // the old piece and the new model's replaced parts go

    EXPECT_EQ(swapped->SituationsInteractiveObjects, situations);
    for (ISituationSpot* spot : situations) {
        EXPECT_NE(static_cast<RecordingSituation*>(spot)->tookOverFrom, nullptr);
        EXPECT_EQ(static_cast<RecordingSituation*>(spot)->transform().parent(), &swapped->transform());
    }
    EXPECT_EQ(swapped->SexInteractiveObjectSetup, forTwo);
    EXPECT_EQ(forTwo->transform().parent(), &swapped->transform());
    // Before the frame above, parts due to be destroyed could still be found here. Two remain: the
    // old set-up for two, which was moved over, and the new model's "Chase".
    const std::vector<SpotsUser*> users = swapped->GetComponentsInChildren<SpotsUser>(true);
    ASSERT_EQ(users.size(), 2u) << "the kept set-up for two and the new model's other part";
    // The kept set-up names the old spots already. The new "Chase" was built with the new model's
    // spots, so its entries must have been replaced one by one with the kept ones.
    for (const SpotsUser* user : users) EXPECT_EQ(user->spots, spots);
    GameObject::DestroyImmediate(&room);
}

}  // namespace
}  // namespace hw::house

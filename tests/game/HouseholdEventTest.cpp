/*
 * Plays event graphs in a booted house and checks that they finish properly when a person in them
 * is busy or interrupted. The first test builds its graph from JSON text, with a node type defined
 * here that makes the partner busy between joining and leaving; the second plays one of the game's
 * own graphs and disturbs its animation. Results are read from the house, the people store, the
 * log and the analytics events. A static flag carries the node's resume signal to the test, and
 * SetUp clears it along with the analytics.
 */
#include <gtest/gtest.h>

#include "tests/game/GameFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "events/ActionCategoryType.h"
#include "events/EventGraphPlayer.h"
#include "events/EventNodeRegistry.h"
#include "events/GraphActivePeopleContainer.h"
#include "events/GraphsActionSystemController.h"
#include "events/graph/BaseGraph.h"
#include "events/graph/BaseNode.h"
#include "events/selection/CategoryGroupRegistry.h"
#include "game/GlobalLifetimeScope.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/Person.h"
#include "people/person/PersonAnimationController.h"
#include "people/person/PersonAnimationType.h"
#include "people/person/PersonMovementController.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/graph/GraphLoader.h"
#include "platform/runtime/Log.h"
#include "platform/sdk/AnalyticsSdk.h"

using namespace hw;
using namespace hw::platform;
using PersonType = events::GraphActivePeopleContainer::PersonType;

namespace {

// Keeps the partner busy as a house action would: paused by the run, in an animation of its own.
class BusyPartnerNode : public events::BaseNode {
  public:
    // Static because the graph loader creates the node and the test never holds it. It turns true
    // when the callback registered with the pause runs.
    static inline bool resumed = false;
    // The node has no fields, so the JSON is ignored and loading can't fail. The ports still have
    // to be added, since the connections in the graph text attach to them.
    bool Load(const nlohmann::json&, std::string&) override {
        AddInputPort(kInputPort);
        AddOutputPort(kOutputPort);
        return true;
    }
    // Must run after the node that adds the partner to the house. If the partner isn't there, the
    // lookup gives null and the animation is skipped, but the pause is still registered and the
    // graph still moves on.
    void Activate() override {
        const int partner = ActivePeopleContainer()->GetPersonId(PersonType::Partner);
        ActivePeopleContainer()->PeopleActionsStateInGraph().AddPaused(partner, [] { resumed = true; });
        if (people::Person* person = people::HousePeopleContainer::Instance()->GetPerson(partner))
            person->GetPersonController<people::PersonAnimationController>()->PlayAnimation(
                people::PersonAnimationType::Happy_01, 0);
        // Hands control to the next node within the same call; without it the event would stop
        // here and the partner would never leave.
        Complete(kOutputPort);
    }
};

class HouseholdEventTest : public test::GameFixture {
  protected:
    // The reset comes after the base setup, so events sent while the fixture prepares itself are
    // not counted by the exact-size checks.
    void SetUp() override {
        GameFixture::SetUp();
        AnalyticsSdk::Instance().Reset();
        BusyPartnerNode::resumed = false;
    }
    // Looks through at most the 200 latest events and returns copies, so the result stays valid if
    // more are sent later.
    static std::vector<AnalyticsEvent> Sent(const std::string& name) {
        std::vector<AnalyticsEvent> found;
        for (const AnalyticsEvent& e : AnalyticsSdk::Instance().Recent(200))
            if (e.name == name) found.push_back(e);
        return found;
    }
};

}  // namespace

// The first person's partner moves in, and later leaves again, within one event.
TEST_F(HouseholdEventTest, APersonWhoJoinsAndLeavesIsReportedAndLeavesIdleWithNothingPaused) {
    ASSERT_NE(BootToHud(), nullptr);
    auto root = game::GlobalLifetimeScope::Root();
    people::AllPeopleDataContainer& store = *people::AllPeopleDataContainer::Instance();
    people::HousePeopleContainer& house = *people::HousePeopleContainer::Instance();
    // Later checks compare with this starting point: the house must hold person 1 alone both
    // before and after the event.
    ASSERT_EQ(house.GetAllHousePeopleIds(), std::vector<int>{1});
    // This creates a record in the store but puts nobody in the house; the graph does that. The
    // link on person 1 is what marks the new record as the partner.
    const int partner =
        store.AddNewPerson(std::make_shared<people::AllPersonData>(people::PersonSetupData{}));
    store.GetPersonDataContainer(1)->AllPersonData()->personConnectPeopleData->partnerId = partner;

    NodeRegistry nodes;
    events::RegisterEventNodes(nodes);
    // The name must equal the "type" in the graph text below, and it must be registered before the
    // text is loaded.
    nodes.Register<BusyPartnerNode>("BusyPartner");
    std::string error;
    // Control runs start, in, busy, out, end. The two ActivePersonNode entries appear in no
    // connection, so control never passes through them.
    auto asset = GraphLoader(nodes).FromText(R"({"name":"MovesInAndOut","nodes":[
        {"id":"start","type":"InitializeNode"},
        {"id":"who","type":"ActivePersonNode","fields":{"personType":0}},
        {"id":"partner","type":"ActivePersonNode","fields":{"personType":1}},
        {"id":"in","type":"PersonAddToHouseNode","fields":{"personType":1,"analyticsAddHousePerson":"partner"}},
        {"id":"busy","type":"BusyPartner"},
        {"id":"out","type":"PersonRemoveConnectionNode","fields":{"peronTypeToRemove":1,"analyticsRemovePersonReason":"left"}},
        {"id":"end","type":"CompleteNode"}],
      "connections":[{"from":"start","to":"in"},{"from":"in","to":"busy"},{"from":"busy","to":"out"},
        {"from":"out","to":"end"}]})",
                                             "test", error);
    ASSERT_NE(asset, nullptr) << error;
    // The asset is moved into the graph, so it is empty from here on and must not be used again.
    auto graph = std::make_shared<events::BaseGraph>(std::move(asset));

    // What the house sees as the partner leaves.
    bool idleAtRemoval = false;
    bool resumedAtRemoval = false;
    // The partner's state has to be read inside the removal callback, because afterwards the
    // record is gone from the store. Both results start as false, so a callback that never fires
    // fails the test too.
    auto listener = house.OnRemovePersonFromHouse().Add([&](people::Person* person) {
        auto* animation = person->GetPersonController<people::PersonAnimationController>();
        const people::AnimationInfo* idle = animation->GetAnimationInfo(people::PersonAnimationType::Idle);
        // The null check comes first, so a person with no idle animation counts as not idle
        // instead of crashing the test.
        idleAtRemoval = idle != nullptr && animation->IsPlayingClip(idle->clip);
        resumedAtRemoval = BusyPartnerNode::resumed;
    });
    auto graphs = root->Resolve<events::GraphsActionSystemController>();
    auto daily = root->Resolve<events::CategoryGroupRegistry>()->Get(events::ActionCategoryType::Daily);
    ASSERT_NE(daily, nullptr);
    bool ended = false;
    // The loop isn't run between this call and the checks, so the whole event, from joining to
    // leaving, must finish inside PlayGraph.
    ASSERT_TRUE(graphs->PlayGraph(graph, daily, 1, [&] { ended = true; }));
    // The listener holds references to local variables, so it is removed before they go out of
    // scope.
    house.OnRemovePersonFromHouse().Remove(listener);

    EXPECT_TRUE(ended);
    EXPECT_TRUE(resumedAtRemoval);
    EXPECT_TRUE(idleAtRemoval);
    EXPECT_EQ(house.GetAllHousePeopleIds(), std::vector<int>{1});
    // Leaving the house isn't enough: the person's record must be deleted from the store as well.
    EXPECT_FALSE(store.HasPersonId(partner));

    const auto joined = Sent("new_person");
    // An exact count catches a join reported twice, and as an ASSERT it protects the index 0 reads
    // below.
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_EQ(joined[0].parameters.at("type"), "partner");
    // Parameters are compared as text. The count already includes the newcomer: one person plus
    // the partner makes "2".
    EXPECT_EQ(joined[0].parameters.at("members_count"), "2");
    EXPECT_EQ(joined[0].parameters.at("house"), "1");
    // The play time differs from run to run, so just its presence is checked.
    EXPECT_TRUE(joined[0].parameters.count("playTime"));
    const auto left = Sent("dead");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].parameters.at("reason"), "left");
    EXPECT_EQ(left[0].parameters.at("house"), "1");
    EXPECT_TRUE(left[0].parameters.count("playTime"));
}

namespace {

// The stretch of the morning event taken over by something else (the person's own action, a walk): the
// clip's end never comes, and a second after its length the event goes on to its end instead of holding
// the house with no popup.
TEST_F(HouseholdEventTest, AnEventAnimationSomethingElseTakesOverDoesNotHoldTheHouse) {
    LoadSnapshot("tests/scenarios/data/three_people.json");
    ASSERT_NE(BootToHud(), nullptr);
    // Opened after the boot, so the message looked for at the end has to come from this event.
    ScopedLogCapture log;
    auto* graphs = events::GraphsActionSystemController::Instance();
    auto graph = events::EventGraphPlayer::LoadGraph("daily_morning_stretch");
    ASSERT_NE(graph, nullptr);
    ASSERT_TRUE(graphs->PlayGraph(
        graph, events::CategoryGroupRegistry::Instance()->Get(events::ActionCategoryType::Daily), 1,
        nullptr));
    people::Person* person = people::HousePeopleContainer::Instance()->GetPerson(1);
    auto* walk = person->GetPersonController<people::PersonMovementController>();
    // The start of the walk is awaited before its end. Nobody is walking just after PlayGraph, so
    // waiting for the end alone could succeed before the first step.
    ASSERT_TRUE(loop.RunUntil([&] { return walk->IsMovementActive(); }, 5.0));
    ASSERT_TRUE(loop.RunUntil([&] { return !walk->IsMovementActive(); }, 10.0));
    loop.RunFor(1.5);  // the camera has come, the stretch plays
    // Replaces the stretch on the same controller, so the clip the event waits for is no longer
    // the one playing.
    person->GetPersonController<people::PersonAnimationController>()->PlayAnimation(
        people::PersonAnimationType::Walk, 0.25f);
    EXPECT_TRUE(AnswerUntilTheEventEnds(*graphs));
    // Proves the event got past the lost clip by giving up on it. Without this, a stretch that had
    // simply finished before the takeover would pass as well.
    EXPECT_TRUE(log.Contains("did not end"));
}

}  // namespace

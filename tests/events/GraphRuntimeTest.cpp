/*
 * Runs whole event graphs and single role nodes on hand-written data and checks what comes out.
 * The first fixture compares the trace that the test nodes write with the RunResult that the end
 * callback fills, so the order of activation and the end of a run are checked apart from each
 * other. The second fixture puts people into a store, links them by id, and asks role nodes, a
 * graph or its people container which ids they bind and save. The trace outlives a single test and
 * has to be emptied before each graph run that compares it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GraphTestNodes.h"
#include "events/GraphActivePeopleContainer.h"
#include "events/graph/ActivePersonNode.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"

namespace hw::events {
namespace {

using test::MakeGraph;
using test::Trace;
using PersonType = GraphActivePeopleContainer::PersonType;

// A true save is also the starting value, so it means something only together with calls; a false
// one must have come from the callback.
struct RunResult {
    int calls = 0;
    bool save = true;
    std::shared_ptr<GraphActivePeopleContainer> people;
};

// The callback holds result by reference, so the RunResult must outlive every run that can still
// end. calls adds up over runs, while save and people keep only the last hand-over.
BaseGraph::Callback Record(RunResult& result) {
    return [&result](std::shared_ptr<GraphActivePeopleContainer> people, bool save) {
        ++result.calls;
        result.save = save;
        result.people = std::move(people);
    };
}

class GraphRuntimeTest : public ::testing::Test {
  protected:
    void SetUp() override { Trace().clear(); }
};

TEST_F(GraphRuntimeTest, OutputPortsActivateDepthFirstInConnectionOrder) {
    // start -> A, B, C; A -> D; C -> end. D runs before B.
    auto graph = MakeGraph(R"({"nodes":[{"id":"start","type":"InitializeNode"},{"id":"A","type":"Step"},
        {"id":"B","type":"Step"},{"id":"C","type":"Step"},{"id":"D","type":"Step"},{"id":"end","type":"CompleteNode"}],
        "connections":[{"from":"start","to":"A"},{"from":"start","to":"B"},{"from":"start","to":"C"},
        {"from":"A","to":"D"},{"from":"C","to":"end"}]})");
    EXPECT_TRUE(graph->CanProcess(1));
    RunResult result;
    graph->Activate(1, Record(result));
    // start and end leave no entry, since only the test node types write to the trace. A hands on
    // to D before start turns to its second connection.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"A", "D", "B", "C"}));
    EXPECT_EQ(result.calls, 1);
    EXPECT_TRUE(result.save);
    // ASSERT rather than EXPECT, because the next line dereferences people.
    ASSERT_TRUE(result.people);
    EXPECT_EQ(result.people->GetPersonId(PersonType::ActivePerson), -1);  // no role nodes: empty binding
    EXPECT_FALSE(graph->IsRunning());
}

TEST_F(GraphRuntimeTest, FirstEndNodeEndsTheRunOnceWithItsFlag) {
    // start -> endA (no progress), endB: the second end node reaches nobody and is not served.
    auto graph = MakeGraph(R"({"nodes":[{"id":"start","type":"InitializeNode"},
        {"id":"endA","type":"CompleteNode","fields":{"saveCategoryProgress":false}},{"id":"endB","type":"CompleteNode"},
        {"id":"after","type":"Step"}],
        "connections":[{"from":"start","to":"endA"},{"from":"start","to":"after"},{"from":"after","to":"endB"}]})");
    RunResult result;
    graph->Activate(1, Record(result));
    EXPECT_EQ(result.calls, 1);
    EXPECT_FALSE(result.save);
    // The Step named after is connected behind endA, so the empty trace shows that the end of the
    // run also cuts off the remaining connections of start.
    EXPECT_TRUE(Trace().empty());
    // The graph can run again after its end.
    graph->Activate(1, Record(result));
    EXPECT_EQ(result.calls, 2);
}

TEST_F(GraphRuntimeTest, EntryConditionsStopAtTheFirstFailureAndAreAllDisposed) {
    auto graph =
        MakeGraph(R"({"nodes":[{"id":"start","type":"InitializeNode"},{"id":"end","type":"CompleteNode"},
        {"id":"C1","type":"Cond"},{"id":"C2","type":"Cond"},{"id":"C3","type":"Cond","fields":{"pass":false}},
        {"id":"C4","type":"Cond"},{"id":"S","type":"Step"}],
        "connections":[{"from":"start","to":"end"},{"from":"start","port":"conditionsOutput","to":"C1"},
        {"from":"start","port":"conditionsOutput","to":"S"},{"from":"start","port":"conditionsOutput","to":"C2"},
        {"from":"start","port":"conditionsOutput","to":"C3"},{"from":"start","port":"conditionsOutput","to":"C4"}]})");
    EXPECT_FALSE(graph->CanProcess(1));
    // C3 has pass false, so C4 is never activated and is still disposed. S hangs on the same port
    // but is no condition node; it is passed over, which is why the trace has no S between C1 and
    // C2.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"C1", "C2", "C3", "dispose:C1", "dispose:C2", "dispose:C3",
                                                 "dispose:C4"}));
}

TEST_F(GraphRuntimeTest, RunThatStopsWithoutAnEndNodeIsEndedWithAnError) {
    // start -> wait -> A (A leads nowhere): the run waits, then stalls at A.
    auto graph = MakeGraph(R"({"nodes":[{"id":"start","type":"InitializeNode"},{"id":"wait","type":"Wait"},
        {"id":"A","type":"Step"},{"id":"end","type":"CompleteNode"}],
        "connections":[{"from":"start","to":"wait"},{"from":"wait","to":"A"}]})");
    platform::ScopedLogCapture log;
    RunResult result;
    graph->Activate(1, Record(result));
    EXPECT_EQ(result.calls, 0);  // a waiting node is pending work
    EXPECT_TRUE(graph->IsRunning());
    // last is set when the wait node is activated, so this has to follow Activate. Completing the
    // node leads on to A, which has no connection out; with nothing left pending, the run ends
    // within this same call.
    test::WaitNode::last->Complete(BaseNode::kOutputPort);
    EXPECT_EQ(result.calls, 1);
    EXPECT_FALSE(result.save);
    EXPECT_FALSE(graph->IsRunning());
    EXPECT_TRUE(log.Contains("stopped before reaching an end node"));
    // A late callback of the ended run hands nothing on.
    Trace().clear();
    test::WaitNode::last->Complete(BaseNode::kOutputPort);
    EXPECT_TRUE(Trace().empty());
    EXPECT_EQ(result.calls, 1);
}

TEST_F(GraphRuntimeTest, GraphWithoutStartNodeIsNotPlayableAndEndsAtOnce) {
    auto graph = MakeGraph(R"({"nodes":[{"id":"end","type":"CompleteNode"}]})");
    EXPECT_FALSE(graph->CanProcess(1));
    platform::ScopedLogCapture log;
    RunResult result;
    graph->Activate(1, Record(result));
    // The callback comes even though nothing could run, so a caller that waits for the end of the
    // event still gets its answer.
    EXPECT_EQ(result.calls, 1);
    EXPECT_FALSE(graph->IsRunning());
}

// Roles filled from the person store.
class GraphRolesTest : public ::testing::Test {
  protected:
    void SetUp() override { platform::Preferences::SetCurrent(platform::Preferences::CreateInMemory()); }
    int Add(people::GenderType gender) {
        auto data = std::make_shared<people::AllPersonData>(people::PersonSetupData{});
        data->personMainData->genderType = gender;
        return store_.AddNewPerson(data);
    }
    // Gives the record held by the store, not a copy, so links changed through it are seen by the
    // role nodes. The id must be in the store, as the lookup is dereferenced unchecked.
    people::AllPersonData& Records(int id) { return *store_.GetPersonDataContainer(id)->AllPersonData(); }
    people::AllPeopleDataContainer store_;
};

TEST_F(GraphRolesTest, RolesResolveFromFamilyLinks) {
    const int main = Add(people::GenderType::Male);
    const int dad = Add(people::GenderType::Male);
    const int mom = Add(people::GenderType::Female);
    const int child1 = Add(people::GenderType::Female);
    const int child2 = Add(people::GenderType::Male);
    const int gone = Add(people::GenderType::Female);
    auto& links = *Records(main).personConnectPeopleData;
    *links.parentsIds = {dad, mom};
    *links.childIds = {child1, child2};
    links.partnerId = gone;
    // partnerId keeps pointing at the removed person, so the Partner case has to fail on the
    // lookup and not on an unset link.
    store_.RemovePersonData(gone);

    struct Case {
        PersonType role;
        bool playable;
        int id;
    };
    // Child roles count from one: with childIds {child1, child2}, Child2 gives child2, while
    // Child3 runs past the two entries and gives -1.
    const Case cases[] = {{PersonType::ActivePerson, true, main},
                          {PersonType::Partner, false, -1},
                          {PersonType::Mom, true, mom},
                          {PersonType::Dad, true, dad},
                          {PersonType::Child2, true, child2},
                          {PersonType::Child3, false, -1},
                          {PersonType::GeneratedPerson1, false, -1}};
    for (const Case& c : cases) {
        ActivePersonNode node;
        node.personType = c.role;
        EXPECT_EQ(node.CanProcessPerson(main), c.playable) << EnumName(c.role);
        // A new container for each role, so that an id bound in an earlier round cannot hide a
        // missing -1.
        GraphActivePeopleContainer container;
        container.Initialize();
        // Called for roles that are not playable too: the container must then keep -1 instead of
        // taking the id of a missing person.
        node.SetPersonDataToContainer(main, container);
        EXPECT_EQ(container.GetPersonId(c.role), c.id) << EnumName(c.role);
    }
}

TEST_F(GraphRolesTest, MissingParentEndsTheWalkAndDadLogsIt) {
    const int main = Add(people::GenderType::Female);
    const int mom = Add(people::GenderType::Female);
    *Records(main).personConnectPeopleData->parentsIds = {999, mom};
    platform::ScopedLogCapture log;
    for (PersonType role : {PersonType::Mom, PersonType::Dad}) {
        ActivePersonNode node;
        node.personType = role;
        EXPECT_FALSE(node.CanProcessPerson(main));
    }
    EXPECT_TRUE(log.ContainsExactly("no parent person: 999"));
}

TEST_F(GraphRolesTest, GraphWithPartnerRoleIsNotPlayableWithoutPartner) {
    const int single = Add(people::GenderType::Male);
    auto graph =
        MakeGraph(test::SimpleGraph(R"(,{"id":"p","type":"ActivePersonNode","fields":{"personType":1}})"));
    EXPECT_FALSE(graph->CanProcess(single));
    const int partner = Add(people::GenderType::Female);
    Records(single).personConnectPeopleData->partnerId = partner;
    // The same graph is asked again without being rebuilt, so the answer has to come from the
    // links as they are at the time of the call.
    EXPECT_TRUE(graph->CanProcess(single));
}

TEST_F(GraphRolesTest, EndOfRunSavesHouseholdAndPeopleGivenAnIdOnly) {
    const int main = Add(people::GenderType::Male);
    auto graph = MakeGraph(test::SimpleGraph(
        R"(,{"id":"me","type":"ActivePersonNode"},{"id":"g1","type":"GeneratePersonNode","fields":{"personType":7}},
           {"id":"g2","type":"GeneratePersonNode","fields":{"personType":8}})"));
    auto people = graph->GetGraphActivePeopleContainer(main);
    // A generated person has data but no store id. This pair, -1 and IsGenerated, is the state
    // that the save at the end leaves out.
    EXPECT_EQ(people->GetPersonId(PersonType::GeneratedPerson1), -1);
    EXPECT_TRUE(people->IsGenerated(PersonType::GeneratedPerson1));

    // A node turns the second made-up person into a family member.
    const int baby = store_.AddNewPerson(people->GetPersonData(PersonType::GeneratedPerson2));
    // Adding the person to the store does not by itself tie the role to the new id; this call
    // does, and it is what brings baby into the saved list.
    people->SetPersonIdFromContainer(PersonType::GeneratedPerson2, baby);
    auto extra = std::make_shared<people::AllPersonData>(people::PersonSetupData{});
    people->AddPersonToSave(main, extra);
    people->AddPersonToSave(main, nullptr);  // the first entry for an id stays

    std::vector<int> saved;
    // Subscribed only after baby was added, so the list holds just the saves made from here on.
    auto sub = store_.OnSavePersonData().Subscribe([&saved](int id) { saved.push_back(id); });
    people->SaveAllNonGeneratedData();
    // main comes twice: once as a bound role and once through AddPersonToSave, where two calls for
    // the same id lead to one save. GeneratedPerson1 still has -1 and is missing.
    EXPECT_EQ(saved, (std::vector<int>{main, baby, main}));
}

}  // namespace
}  // namespace hw::events

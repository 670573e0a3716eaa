/*
 * Loads small JSON graphs of event nodes, activates them and checks which branch is taken and what
 * changes in people, money, counters and pets. A test calls Build, then Fire; activation runs
 * along the wires to probe nodes, which append their ids to a list shared by the whole process.
 * The nodes also read process-wide state, such as the preferences store and the scaling tables, so
 * the fixture installs fresh ones before a test and drops them afterwards. Stored values, tables
 * and people must therefore be prepared before the node fires. Some tests call a table or helper
 * directly instead.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/economy/DynamicGraphMultiplier.h"
#include "core/economy/MoneyController.h"
#include "events/EventNodeRegistry.h"
#include "events/GraphActivePeopleContainer.h"
#include "events/nodes/AnswerNodes.h"
#include "events/nodes/ChoiceNodes.h"
#include "events/nodes/ConditionNodes.h"
#include "events/nodes/ConfigApplicator.h"
#include "events/nodes/ConfigsContainer.h"
#include "events/nodes/EventStateNodes.h"
#include "events/nodes/FamilyNodes.h"
#include "events/nodes/FlowNodes.h"
#include "events/nodes/PersonRecordNodes.h"
#include "events/nodes/StatsChanceConfigContainer.h"
#include "people/pets/PetsController.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/graph/GraphLoader.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/Random.h"
#include "progression/TrophyRoadWorksContainer.h"
#include "services/analytics/AnalyticsController.h"

namespace hw::events {
namespace {

using platform::Preferences;

// Records which probe was reached, in order.
std::vector<std::string>& Reached() {
    // One static list serves the whole process, so ids from an earlier test or loop pass would
    // still be in it. The fixture constructor clears it, and tests that fire in several phases
    // clear it again between them.
    static std::vector<std::string> reached;
    return reached;
}

// Marks the end of a branch: activating it appends its own id and passes nothing on, so the list
// shows which output port the node under test chose and how often.
class ProbeNode : public BaseNode {
  public:
    // The input port has to be added here, because connections in the JSON can lead to a probe.
    // The fields are ignored, so a probe needs nothing but an id and a type.
    bool Load(const nlohmann::json&, std::string&) override {
        AddInputPort(kInputPort);
        return true;
    }
    void Activate() override { Reached().push_back(id()); }
};

// Builds a person whose parts can be dereferenced at once. The numbers come in the order health,
// happiness, intellect, which differs from the order of a config row in
// ConfigApplicator::ApplyConfig.
std::shared_ptr<people::AllPersonData> MakePerson(std::string name, int health = 50, int happiness = 50,
                                                  int intellect = 50) {
    auto person = std::make_shared<people::AllPersonData>(people::PersonSetupData{});
    // Parts that the constructor already filled are kept, and a part is created just where the
    // pointer is null. Tests write straight through these pointers, so none may stay null.
    if (!person->personMainData) person->personMainData = std::make_shared<people::PersonMainData>();
    if (!person->personStatsData) person->personStatsData = std::make_shared<people::PersonStatsData>();
    if (!person->personConnectPeopleData)
        person->personConnectPeopleData = std::make_shared<people::PersonConnectPeopleData>();
    if (!person->personWorkData) person->personWorkData = std::make_shared<people::PersonWorkData>();
    if (!person->personRealtionshipData)
        person->personRealtionshipData = std::make_shared<people::PersonRelationshipData>();
    if (!person->personEducationData)
        person->personEducationData = std::make_shared<people::PersonEducationData>();
    person->personMainData->name = std::move(name);
    person->personStatsData->health = health;
    person->personStatsData->happiness = happiness;
    person->personStatsData->intellect = intellect;
    return person;
}

// A fresh store, money and tables; graphs built from JSON with the event nodes and probes.
class NodesTest : public ::testing::Test {
  protected:
    // The order matters: the store is replaced before the money controller and the people
    // container are set up, so they don't start from values left by an earlier test. The node
    // types must be registered before the first Build.
    NodesTest() {
        Preferences::SetCurrent(nullptr);
        Reached().clear();
        RegisterEventNodes(registry_);
        registry_.Register<ProbeNode>("Probe");
        multiplier_ = std::make_shared<core::DynamicGraphMultiplier>();
        // Two failures in a row are allowed and the third roll is forced to succeed. Tests that
        // need long runs of failures raise this number.
        multiplier_->countToGet100Chance = 3;
        core::DynamicGraphMultiplier::SetInstanceForTests(multiplier_);
        // Empty tables stand in for the shipped ones, which Instance() would otherwise load from
        // the content folder. With no bracket for a stat, a chance passes through unchanged, so a
        // test sees just the scaling it sets up itself.
        StatsChanceConfigContainer::SetInstanceForTests(std::make_shared<StatsChanceConfigContainer>());
        ConfigsContainer::SetInstanceForTests(std::make_shared<ConfigsContainer>());
        money_ = std::make_unique<core::MoneyController>(std::make_shared<services::AnalyticsController>());
        money_->Setup();
        people_ = std::make_shared<GraphActivePeopleContainer>();
        people_->Initialize();
    }
    ~NodesTest() override {
        // Members would be destroyed only after this body has run. The graph and the money
        // controller are released by hand first, so they go while the tables and the store they
        // work with are still in place.
        graph_.reset();
        money_.reset();
        core::DynamicGraphMultiplier::ResetForTests();
        StatsChanceConfigContainer::ResetForTests();
        ConfigsContainer::ResetForTests();
        Preferences::SetCurrent(nullptr);
    }

    // Nodes (id, type, fields) wired as "from.port -> to"; every executable node gets the run's people.
    void Build(const std::string& nodes, const std::string& connections) {
        // ASSERT_NE returns from the enclosing function, which is why Build returns void. A new
        // graph replaces the previous one, so references obtained from Get end with the next
        // Build.
        std::string error;
        graph_ = platform::GraphLoader(registry_).FromText(
            R"({"name":"T","nodes":[)" + nodes + R"(],"connections":[)" + connections + "]}", "test", error);
        ASSERT_NE(graph_, nullptr) << error;
        // The nodes share the fixture's container rather than a snapshot, so people added after
        // Build are still seen when a node fires. Probes derive from BaseNode and are initialized
        // too.
        for (const auto& node : graph_->nodes())
            if (auto* base = dynamic_cast<BaseNode*>(node.get())) base->Initialize(people_);
    }
    template <class T = BaseNode>
    T& Get(const std::string& id) {
        // The id must exist in the current graph and T must match the node's real type, because
        // the result of the cast is dereferenced directly.
        return *dynamic_cast<T*>(graph_->FindNode(id));
    }
    void Fire(const std::string& id) { Get(id).Activate(); }

    platform::NodeRegistry registry_;
    std::shared_ptr<core::DynamicGraphMultiplier> multiplier_;
    std::unique_ptr<core::MoneyController> money_;
    std::shared_ptr<GraphActivePeopleContainer> people_;
    std::unique_ptr<platform::NodeGraph> graph_;
};

// Both fragments fit into a larger JSON list: the caller writes the tested node first, ending in a
// comma. That node must have the id "n" and the ports goodOutput and badOutput for the wires to
// attach.
constexpr const char* kTwoProbes = R"({"id":"good","type":"Probe"},{"id":"bad","type":"Probe"})";
constexpr const char* kToProbes =
    R"({"from":"n","port":"goodOutput","to":"good"},{"from":"n","port":"badOutput","to":"bad"})";

// --- chance ------------------------------------------------------------------------------------------------

TEST_F(NodesTest, ChanceRollIsGuaranteedAfterARunOfFailuresAndASuccessRestartsTheCount) {
    Build(std::string(R"({"id":"n","type":"ChanceNode","fields":{"goodChance":0}},)") + kTwoProbes,
          kToProbes);
    // With the limit at 3 the failures count 1, 2, and then the third roll is forced and sets the
    // count back to 0. The same happens for rolls four to six, which leaves 0 in the store.
    for (int i = 0; i < 6; ++i) Fire("n");
    // Chance 0 never succeeds by itself: every third roll is the guaranteed one.
    EXPECT_EQ(Reached(), (std::vector<std::string>{"bad", "bad", "good", "bad", "bad", "good"}));
    EXPECT_EQ(Preferences::Current().GetInt("GraphChanceCount", -1), 0);

    Reached().clear();
    Get<ChanceNode>("n").goodChance = 100;
    Fire("n");  // a natural success
    // A natural success must not count as a roll towards the guarantee. If it did, the second of
    // the two failing rolls below would be the third in the run and come out as "good".
    EXPECT_EQ(multiplier_->CurrentChanceCount(), 0);
    Get<ChanceNode>("n").goodChance = 0;
    Fire("n");
    Fire("n");
    EXPECT_EQ(Reached(), (std::vector<std::string>{"good", "bad", "bad"}));
}

// Pairs a count found in the store with the branches that the next three rolls must take.
struct StoredChanceCountCase {
    int stored;
    std::vector<std::string> reached;  // three rolls of a chance that never succeeds by itself
};

// Combines the fixture with a parameter, so a fresh store and multiplier are set up for each
// stored count.
class StoredChanceCountTest : public NodesTest,
                              public ::testing::WithParamInterface<StoredChanceCountCase> {};

// "GraphChanceCount" may hold any integer: one at the limit makes the next roll the guaranteed one
// instead of overflowing, and a negative one counts from 0.
TEST_P(StoredChanceCountTest, CountsOnWithoutOverflowing) {
    // The count goes into the store before Initialize, so that the multiplier starts from it.
    // Doing it the other way round would leave the rolls counting from the fixture's fresh state.
    Preferences::Current().SetInt("GraphChanceCount", GetParam().stored);
    multiplier_->Initialize();
    Build(std::string(R"({"id":"n","type":"ChanceNode","fields":{"goodChance":0}},)") + kTwoProbes,
          kToProbes);
    for (int i = 0; i < 3; ++i) Fire("n");
    EXPECT_EQ(Reached(), GetParam().reached);
}

// At 2147483647 the first roll is forced, the count restarts and two failures follow. The case -1
// shows that a negative count is taken as 0: counting on from -1 would reach just 2 on the third
// roll, which would then fail.
INSTANTIATE_TEST_SUITE_P(Counts, StoredChanceCountTest,
                         ::testing::Values(StoredChanceCountCase{2147483647, {"good", "bad", "bad"}},
                                           StoredChanceCountCase{-2147483648, {"bad", "bad", "good"}},
                                           StoredChanceCountCase{-1, {"bad", "bad", "good"}}));

TEST_F(NodesTest, ChanceFollowsTheBoundPersonsStat) {
    auto table = std::make_shared<StatsChanceConfigContainer>();
    table->configsData.push_back({core::StatType::Happiness, {{{0, 30}, 0.0f}, {{31, 100}, 10.0f}}});
    StatsChanceConfigContainer::SetInstanceForTests(table);
    // Twenty failures in a row are expected below. With the fixture's limit of 3 the third roll
    // would be forced to "good" and hide the effect of the stat.
    multiplier_->countToGet100Chance = 1000;
    // The fifth number is the partner's happiness, 20, which falls in the bracket 0 to 30 with
    // factor 0: 50 * 0 = 0.
    people_->AddPerson(PersonType::Partner, 2, MakePerson("P", 50, 20), false);
    Build(std::string(
              R"({"id":"n","type":"ChanceNode","fields":{"goodChance":50,"statType":2,"personType":1}},)") +
              kTwoProbes,
          kToProbes);
    for (int i = 0; i < 20; ++i) Fire("n");  // the partner's low happiness makes the chance 0
    EXPECT_EQ(std::count(Reached().begin(), Reached().end(), "good"), 0);
    // The graph isn't rebuilt, so this also shows that the stat is read at the time of the roll.
    // Happiness 80 falls in the bracket with factor 10, giving 50 * 10 = 500 before the clamp.
    people_->GetPersonData(PersonType::Partner)->personStatsData->happiness = 80;  // 500% clamps to 100
    Reached().clear();
    for (int i = 0; i < 20; ++i) Fire("n");
    EXPECT_EQ(std::count(Reached().begin(), Reached().end(), "bad"), 0);
}

// Calls the table directly, without a graph or the fixture, because GetChance depends just on its
// arguments and the brackets pushed here.
TEST(StatsChanceConfig, BracketsScaleRoundHalfEvenAndClamp) {
    StatsChanceConfigContainer table;
    // Bracket ends are inclusive: the value 30 still takes 0.5, where the next bracket would turn
    // 25 into 31. The factors 0.5 and 1.25 are exact in binary, so the products 12.5 and 13.5 are
    // true halves and really test the rounding.
    table.configsData.push_back(
        {core::StatType::Happiness, {{{0, 30}, 0.5f}, {{31, 60}, 1.25f}, {{61, 100}, 3.0f}}});
    struct Case {
        int chance;
        core::StatType stat;
        int value;
        int expected;
    };
    // The two halves rule out other roundings together: rounding half up would turn 12.5 into 13,
    // and cutting off the fraction would turn 13.5 into 13. Values or stats without a bracket
    // return the chance as given.
    const Case cases[] = {
        {70, core::StatType::Happiness, 20, 35},   // the example bracket
        {25, core::StatType::Happiness, 30, 12},   // 12.5 goes to the even neighbour
        {27, core::StatType::Happiness, 0, 14},    // 13.5 likewise
        {50, core::StatType::Happiness, 90, 100},  // clamped
        {70, core::StatType::Happiness, 101, 70},  // no bracket holds the value
        {70, core::StatType::Health, 20, 70},      // no table for the stat
        {70, core::StatType::None, 20, 70},
        {10, core::StatType::Happiness, 40, 12},  // 12.5 again, from the middle bracket
    };
    for (const Case& c : cases)
        EXPECT_EQ(table.GetChance(c.chance, c.stat, c.value), c.expected) << c.chance << " at " << c.value;
}

// --- configs, random and joins -----------------------------------------------------------------------------

TEST_F(NodesTest, ConfigRowScalesLossesByTheStatsAsTheyWereAndPaysPendingMoney) {
    // A multiplier applies from its key upwards until the next key: a stat of 40 takes 0.5 and a
    // stat of 70 takes 1.
    multiplier_->statsToMultipliers = {{0, 0.5f}, {60, 1.0f}};
    auto person = MakePerson("A", 40, 70, 95);
    const int balance = money_->Money().Value();
    // Each loss is scaled by the value that its own stat had before the row was applied. Health 40
    // loses 10 * 0.5 = 5, happiness 70 loses the full 10, and intellect 95 + 10 is capped at 100.
    ConfigApplicator::ApplyConfig(*person,
                                  {/*happiness*/ -10, /*intellect*/ 10, /*health*/ -10, /*money*/ 250});
    EXPECT_EQ(person->personStatsData->health, 35);     // -10 at factor 0.5
    EXPECT_EQ(person->personStatsData->happiness, 60);  // factor 1 from 60 up
    EXPECT_EQ(person->personStatsData->intellect, 100);
    EXPECT_EQ(money_->GraphMoney(), 250);
    EXPECT_EQ(money_->Money().Value(), balance);  // credited only when the event ends
}

TEST_F(NodesTest, RandomNodeReachesEachPortAlike) {
    // The fixed seed makes the run repeatable, so the limits below can't fail by chance on one run
    // and pass on the next.
    platform::Random::InitState(7);
    // The list's length decides how many ports there are, and a port is named after the list, a
    // space and its index.
    Build(R"({"id":"n","type":"RandomNode","fields":{"randomOutputs":[0,0,0]}},
             {"id":"a","type":"Probe"},{"id":"b","type":"Probe"},{"id":"c","type":"Probe"})",
          R"({"from":"n","port":"randomOutputs 0","to":"a"},{"from":"n","port":"randomOutputs 1","to":"b"},
             {"from":"n","port":"randomOutputs 2","to":"c"})");
    for (int i = 0; i < 3000; ++i) Fire("n");
    ASSERT_EQ(Reached().size(), 3000u);
    // An even split gives 1000 hits per port with a standard deviation of about 26, so the limits
    // 900 and 1100 lie nearly four deviations away. A port that is favoured or skipped would still
    // fall outside.
    for (const char* port : {"a", "b", "c"}) {
        const auto hits = std::count(Reached().begin(), Reached().end(), port);
        EXPECT_GT(hits, 900) << port;
        EXPECT_LT(hits, 1100) << port;
    }
}

TEST_F(NodesTest, JoinFiresOnTheLastIncomingBranchAndCountsAgain) {
    // The three source nodes are never fired. They exist so that three wires lead into "n", which
    // is the number of arrivals the join waits for; firing "n" directly stands for one branch
    // arriving.
    Build(R"({"id":"s1","type":"DebugNode"},{"id":"s2","type":"DebugNode"},{"id":"s3","type":"DebugNode"},
             {"id":"n","type":"WhenAllNode"},{"id":"done","type":"Probe"})",
          R"({"from":"s1","port":"output","to":"n"},{"from":"s2","port":"output","to":"n"},
             {"from":"s3","port":"output","to":"n"},{"from":"n","port":"output","to":"done"})");
    Fire("n");
    Fire("n");
    EXPECT_TRUE(Reached().empty());
    Fire("n");
    EXPECT_EQ(Reached().size(), 1u);
    // After the join has fired its count begins again, so arrivals four and five stay silent and
    // the sixth brings the second hit. Without the restart, the fourth arrival could already reach
    // "done".
    Fire("n");  // a fourth starts again from one
    Fire("n");
    EXPECT_EQ(Reached().size(), 1u);
    Fire("n");
    EXPECT_EQ(Reached().size(), 2u);
}

// --- conditions --------------------------------------------------------------------------------------------

TEST_F(NodesTest, ConditionsAnswerThroughGoodOrBad) {
    // The same person serves the whole table, so a case is judged against these values: health 80,
    // happiness 20, intellect 50, age 30, one child, job level 3 and relationship level 5.
    auto person = MakePerson("A", 80, 20, 50);
    person->personMainData->age = 30;
    person->personMainData->wasRevived = false;
    person->personWorkData->workType = core::WorkType::Chef;
    person->personWorkData->workLevel = 3;
    person->personConnectPeopleData->childIds->push_back(9);
    person->personRealtionshipData->relationshipType = core::RelationshipType::Texting;
    person->personRealtionshipData->relationshipLevel = 5;
    people_->AddPerson(PersonType::ActivePerson, 1, person, false);
    struct Case {
        const char* type;
        const char* fields;
        bool holds;
    };
    // Ranges include both ends: age 30 passes 18 to 30, and level 5 passes 5 to 5. A stats check
    // that is switched off ignores its range, so health 80 passes despite 0 to 0. A person type
    // that nobody is bound to answers bad, however wide the range.
    const Case cases[] = {
        {"ConditionChildrenCountNode", R"({"minMaxChildrenCount":{"x":0,"y":0}})", false},
        {"ConditionChildrenCountNode", R"({"minMaxChildrenCount":{"x":1,"y":3}})", true},
        {"ConditionMoneyNode", R"({})", true},
        {"ConditionMoneyNode", R"({"minMaxMoney":{"x":0,"y":10}})", false},
        {"ConditionPersonAgeNode", R"({"minMaxAge":{"x":18,"y":30}})", true},
        {"ConditionPersonAgeNode", R"({"minMaxAge":{"x":31,"y":99}})", false},
        {"ConditionPersonStatsNode", R"({"checkHealth":false,"checkIntellect":false,"checkHappiness":false,
                                        "minMaxHealth":{"x":0,"y":0}})",
         true},
        {"ConditionPersonStatsNode", R"({"minMaxHealth":{"x":70,"y":100},"checkHappiness":false})", true},
        {"ConditionPersonStatsNode", R"({"minMaxHappiness":{"x":30,"y":100}})", false},
        {"ConditionPersonWorkNode", R"({"workType":2,"minMaxWorkLevel":{"x":4,"y":100}})", false},
        {"ConditionPersonWorkNode", R"({"workType":2,"minMaxWorkLevel":{"x":3,"y":100}})", true},
        {"ConditionPersonWorkNode", R"({"workType":3})", false},  // another job at any level
        {"ConditionRelationshipNode", R"({"relationshipType":2,"minMaxRelationshipLevel":{"x":5,"y":5}})",
         true},
        {"ConditionPersonIncomeNode", R"({"minMaxIncome":{"x":5,"y":1}})", true},
        {"ConditionPersonReviveNode", R"({"isInverse":true})", true},
        {"ConditionPersonReviveNode", R"({})", false},
        {"ConditionPersonGenderNode", R"({"genderType":1})", false},
        {"ConditionPersonAgeNode", R"({"personType":1,"minMaxAge":{"x":0,"y":99}})", false},  // unbound
        {"ConditionLoseIndexNode", R"({"loseIndexToCheck":0})", true},
    };
    for (const Case& c : cases) {
        Reached().clear();
        Build(std::string(R"({"id":"n","type":")") + c.type + R"(","fields":)" + c.fields + "}," + kTwoProbes,
              kToProbes);
        Fire("n");
        EXPECT_EQ(Reached(), std::vector<std::string>{c.holds ? "good" : "bad"}) << c.type << " " << c.fields;
        // CanProcess keeps the outcome of the last activation, and Dispose must clear it so that a
        // condition that once held doesn't stay true. The reference is valid for this pass alone,
        // as the next Build replaces the graph.
        auto& condition = Get<BaseConditionNode>("n");
        EXPECT_EQ(condition.CanProcess(), c.holds);
        condition.Dispose();
        EXPECT_FALSE(condition.CanProcess());
    }
}

// --- counters, stats and money -----------------------------------------------------------------------------

TEST_F(NodesTest, CustomIndexPicksThePortOfTheStoredCounter) {
    struct Case {
        int outputs;
        std::optional<int> stored;
        const char* reached;
    };
    // With three ports the indexes 0 to 2 are valid. Index 2 with two ports, any index with no
    // ports, and -1 go to the default port, while an absent counter counts as 0 and reaches "p0".
    const Case cases[] = {
        {3, 2, "p2"},       {2, 2, "default"}, {3, std::nullopt, "p0"}, {0, std::nullopt, "default"},
        {3, -1, "default"},
    };
    for (const Case& c : cases) {
        // A new store per case keeps a counter from leaking into the next one. The case without a
        // stored value follows cases that stored 2 and would otherwise read that.
        Preferences::SetCurrent(nullptr);
        if (c.stored) Preferences::Current().SetInt("CustomIndex_SelectWork", *c.stored);
        std::string list, probes, wires;
        // The JSON pieces grow together so that list entry, probe and wire i match. Probes and
        // wires start with a comma because they follow the entries for "default", whereas the list
        // itself must not.
        for (int i = 0; i < c.outputs; ++i) {
            list += (i ? ",0" : "0");
            probes += R"(,{"id":"p)" + std::to_string(i) + R"(","type":"Probe"})";
            wires += R"(,{"from":"n","port":"indexesOutputs )" + std::to_string(i) + R"(","to":"p)" +
                     std::to_string(i) + R"("})";
        }
        Reached().clear();
        Build(R"({"id":"n","type":"CustomIndexNode","fields":{"indexType":1,"indexesOutputs":[)" + list +
                  R"(]}},{"id":"default","type":"Probe"})" + probes,
              R"({"from":"n","port":"defaultOutput","to":"default"})" + wires);
        Fire("n");
        EXPECT_EQ(Reached(), std::vector<std::string>{c.reached}) << c.outputs;
    }
}

TEST_F(NodesTest, CountersLiveInThePreferences) {
    Build(R"({"id":"inc","type":"IncrementCustomIndexNode","fields":{"indexType":1}},
             {"id":"model","type":"IncrementModelIndexNode"},
             {"id":"set","type":"PersonSetModelIndexNode"})",
          "");
    // The person is bound after Build, which works because the nodes hold the shared container and
    // look the person up when they fire.
    people_->AddPerson(PersonType::ActivePerson, 1, MakePerson("A"), false);
    Fire("inc");
    Fire("inc");
    // "model" must fire before "set": it raises the stored model counter to 1, and "set" then
    // copies that value into the person. The custom counter for indexType 1 has its own key and
    // stays at 2.
    Fire("model");
    Fire("set");
    EXPECT_EQ(Preferences::Current().GetInt("CustomIndex_SelectWork", -1), 2);
    EXPECT_FALSE(Preferences::Current().HasKey("CustomIndex_None"));
    EXPECT_EQ(people_->GetPersonData(PersonType::ActivePerson)->personMainData->modelIndex, 1);
}

// Stored counters and ages may hold any integer: one at the limit stays there instead of overflowing.
TEST_F(NodesTest, CountersAndAnAgeAtTheLimitStayThere) {
    // This is the largest value of a 32-bit int. Adding 1 to it would be signed overflow, which
    // C++ leaves undefined, so the nodes have to check before they add.
    constexpr int kLimit = 2147483647;
    Preferences::Current().SetInt("CustomIndex_SelectWork", kLimit);
    Preferences::Current().SetInt("PersonModelIndex", kLimit);
    auto person = MakePerson("A");
    person->personMainData->age = kLimit;
    people_->AddPerson(PersonType::ActivePerson, 1, person, false);
    Build(R"({"id":"inc","type":"IncrementCustomIndexNode","fields":{"indexType":1}},
             {"id":"model","type":"IncrementModelIndexNode"},
             {"id":"age","type":"PersonChangeAgeNode","fields":{"ageToAdd":1}})",
          "");
    Fire("inc");
    Fire("model");
    Fire("age");
    EXPECT_EQ(Preferences::Current().GetInt("CustomIndex_SelectWork"), kLimit);
    EXPECT_EQ(Preferences::Current().GetInt("PersonModelIndex"), kLimit);
    EXPECT_EQ(person->personMainData->age, kLimit);
}

TEST_F(NodesTest, StatsChangesScaleLossesAndStayWithinBounds) {
    // A single key at 0 gives every stat the factor 0.5, so the loss of 20 becomes 10. Happiness 3
    // - 10 = -7 then ends at the floor.
    multiplier_->statsToMultipliers = {{0, 0.5f}};
    auto person = MakePerson("A", 95, 3, 50);
    people_->AddPerson(PersonType::ActivePerson, 1, person, false);
    Build(R"({"id":"n","type":"PersonChangeStatsNode","fields":{"healthToAdd":10,"happinessToAdd":-20,
             "intellectToAdd":-5}})",
          "");
    Fire("n");
    EXPECT_EQ(person->personStatsData->health, 100);
    EXPECT_EQ(person->personStatsData->happiness, 0);   // -10 after scaling, floored at 0
    EXPECT_EQ(person->personStatsData->intellect, 48);  // -2.5 goes to the even neighbour
}

TEST_F(NodesTest, AddMoneyScalesCostsByTheBalance) {
    // The starting balance lies below 1000000, so costs take the factor 0.5: -100 becomes -50.
    // Gains aren't scaled, so the pending sum is -50 + 300 = 250; halving the gain too would give
    // 100.
    multiplier_->moneyToMultipliers = {{0, 0.5f}, {1000000, 2.0f}};
    Build(R"({"id":"cost","type":"AddMoneyNode","fields":{"addMoney":-100}},
             {"id":"gain","type":"AddMoneyNode","fields":{"addMoney":300}})",
          "");
    Fire("cost");
    Fire("gain");
    EXPECT_EQ(money_->GraphMoney(), 250);
}

// --- family ------------------------------------------------------------------------------------------------

class FamilyNodesTest : public NodesTest {
  protected:
    // The base constructor has already run at this point, so the container of people is created on
    // top of the fresh preferences store.
    FamilyNodesTest() { store_ = std::make_unique<people::AllPeopleDataContainer>(); }
    ~FamilyNodesTest() override { store_.reset(); }
    int Store(std::shared_ptr<people::AllPersonData> person) {
        return store_->AddNewPerson(std::move(person));
    }
    // Returns the shared record rather than a copy, so tests use it both to prepare family links
    // in the container and to read what a node changed there. The id must be one that Store
    // returned and that is still present.
    std::shared_ptr<people::AllPersonData> Stored(int id) {
        return store_->GetPersonDataContainer(id)->AllPersonData();
    }
    std::unique_ptr<people::AllPeopleDataContainer> store_;
};

TEST_F(FamilyNodesTest, NewChildOfACoupleJoinsEveryList) {
    const int mom = Store(MakePerson("Mom"));
    const int dad = Store(MakePerson("Dad"));
    const int older = Store(MakePerson("Older"));
    Stored(mom)->personMainData->surName = "Stone";
    Stored(dad)->personMainData->surName = "Reed";
    Stored(dad)->personMainData->skinIndex = 3;
    // Both parents list the same older child. The newborn must still get that child once as a
    // sibling, not once per parent.
    for (int parent : {mom, dad}) Stored(parent)->personConnectPeopleData->childIds->push_back(older);
    people_->AddPerson(PersonType::ActivePerson, mom, Stored(mom), false);
    people_->AddPerson(PersonType::Partner, dad, Stored(dad), false);
    auto baby = MakePerson("Baby");
    // The baby isn't in the container yet: it is bound with the id -1 and marked as generated. The
    // node has to store it first, because the family lists can hold nothing but real ids.
    people_->AddPerson(PersonType::GeneratedPerson1, -1, baby, true);
    Build(R"({"id":"n","type":"PersonSetConnectionNode","fields":{"slotTypeToSet":4,"activePersonType":7}})",
          "");
    Fire("n");

    // Three people were stored before, so the baby receives id 4, and its binding now carries that
    // id and is no longer marked as generated.
    const int babyId = people_->GetPersonId(PersonType::GeneratedPerson1);
    EXPECT_EQ(babyId, 4);
    EXPECT_FALSE(people_->IsGenerated(PersonType::GeneratedPerson1));
    // Surname and skin come from the father, although the mother is the active person here. The
    // parents' list starts with the active person and then names the partner.
    EXPECT_EQ(baby->personMainData->surName, "Reed");
    EXPECT_EQ(baby->personMainData->skinIndex, 3);
    EXPECT_EQ(*baby->personConnectPeopleData->parentsIds, (std::vector<int>{mom, dad}));
    EXPECT_EQ(*baby->personConnectPeopleData->brothersSistersIds, std::vector<int>{older});
    for (int parent : {mom, dad})
        EXPECT_EQ(*Stored(parent)->personConnectPeopleData->childIds, (std::vector<int>{older, babyId}));
    EXPECT_EQ(*Stored(older)->personConnectPeopleData->brothersSistersIds, std::vector<int>{babyId});
}

TEST_F(FamilyNodesTest, RemovedPersonLeavesPartnerParentsAndChildren) {
    const int gone = Store(MakePerson("Gone"));
    const int partner = Store(MakePerson("Partner"));
    const int parent = Store(MakePerson("Parent"));
    const int child = Store(MakePerson("Child"));
    // The links are entered on both sides by hand, because removal has to clean up the other
    // people's records too. An id left behind there would point to a person the container no
    // longer has.
    auto& family = *Stored(gone)->personConnectPeopleData;
    family.partnerId = partner;
    family.parentsIds->push_back(parent);
    family.childIds->push_back(child);
    Stored(partner)->personConnectPeopleData->partnerId = gone;
    Stored(partner)->personRealtionshipData->relationshipType = core::RelationshipType::Texting;
    Stored(parent)->personConnectPeopleData->childIds->push_back(gone);
    Stored(child)->personConnectPeopleData->parentsIds->push_back(gone);
    people_->AddPerson(PersonType::ActivePerson, gone, Stored(gone), false);
    Build(
        R"({"id":"n","type":"PersonRemoveConnectionNode","fields":{"peronTypeToRemove":0}},{"id":"next","type":"Probe"})",
        R"({"from":"n","port":"output","to":"next"})");
    Fire("n");

    EXPECT_EQ(Reached(), std::vector<std::string>{"next"});
    // A partnerId of 0 means that there is no partner. The relationship type has to change with
    // it, or the partner would still count as texting somebody who is gone.
    EXPECT_EQ(Stored(partner)->personConnectPeopleData->partnerId, 0);
    EXPECT_EQ(Stored(partner)->personRealtionshipData->relationshipType,
              core::RelationshipType::LookingForPartner);
    EXPECT_TRUE(Stored(parent)->personConnectPeopleData->childIds->empty());
    EXPECT_TRUE(Stored(child)->personConnectPeopleData->parentsIds->empty());
    EXPECT_FALSE(store_->HasPersonId(gone));
    EXPECT_EQ(people_->GetPersonId(PersonType::ActivePerson), -1);
}

// --- answers, job choices and pets -------------------------------------------------------------------------

// Answers with their extras wired to "additionalDataOutput", in the listed order.
TEST_F(NodesTest, AnswerDataTakesItsBadgesFromTheExtrasInOrder) {
    auto configs = std::make_shared<ConfigsContainer>();
    // The fourth number of the row is the money, 120. It is a gain and keeps its value, while the
    // factor 2 set below applies to costs.
    configs->configsData.push_back({ConfigType::Daily_Normal_Good, {{0, 0, 0, 120, 0, 0}}});
    ConfigsContainer::SetInstanceForTests(configs);
    multiplier_->moneyToMultipliers = {{0, 2.0f}};
    people_->AddPerson(PersonType::ActivePerson, 1, MakePerson("A"), false);
    people_->AddPerson(PersonType::Partner, 2, MakePerson("B", 10), false);
    auto chanceTable = std::make_shared<StatsChanceConfigContainer>();
    chanceTable->configsData.push_back({core::StatType::Health, {{{0, 20}, 0.5f}}});
    StatsChanceConfigContainer::SetInstanceForTests(chanceTable);

    struct Case {
        const char* name;
        int configType;
        std::vector<std::string> extras;  // node type and fields
        bool isRv;
        std::optional<int> chance;
        std::optional<int> money;
        std::optional<MoneyType> moneyType;
        std::optional<int> price;
    };
    // These fragments continue the "type" entry of a node, so they begin with its value and leave
    // the closing brace to the loop below.
    const std::string chance = R"("ViewAnswerChanceNode","fields":{"chance":60,"statType":1,"personType":1})";
    const std::string rv = R"("ViewAnswerRvNode")";
    // A later extra overwrites what an earlier one set. The chance is 60 * 0.5 = 30 for the
    // partner's health of 10; a video after it raises that to 100, but a chance after the video
    // puts 30 back. A money view replaces the config's 120 with its scaled cost, -100 * 2 = -200.
    const Case cases[] = {
        {"text only", 0, {}, false, {}, {}, {}, {}},
        {"config money", 6, {}, false, {}, 120, MoneyType::Default, {}},
        {"money view wins",
         6,
         {R"("ViewAnswerMoneyNode","fields":{"count":-100})"},
         false,
         {},
         -200,
         MoneyType::Default,
         {}},
        {"income unscaled",
         0,
         {R"("ViewAnswerMoneyNode","fields":{"moneyType":1,"count":50})"},
         false,
         {},
         50,
         MoneyType::Income,
         {}},
        {"partner's health", 0, {chance}, false, 30, {}, {}, {}},
        {"chance then video", 0, {chance, rv}, true, 100, {}, {}, {}},
        {"video then chance", 0, {rv, chance}, true, 30, {}, {}, {}},
        {"price", 0, {R"("ViewAnswerHardCurrencyNode","fields":{"count":5})"}, false, {}, {}, {}, 5},
    };
    for (const Case& c : cases) {
        std::string nodes = R"({"id":"a","type":"AnswerDataNode","fields":{"configType":)" +
                            std::to_string(c.configType) + R"(,"textAreaInfo":{"text":"Go"}}})";
        std::string wires;
        // The order of the wires is the order in which the extras are applied, so the two cases
        // that mix chance and video differ in nothing else.
        for (std::size_t i = 0; i < c.extras.size(); ++i) {
            nodes += R"(,{"id":"x)" + std::to_string(i) + R"(","type":)" + c.extras[i] + "}";
            wires += std::string(i ? "," : "") + R"({"from":"a","port":"additionalDataOutput","to":"x)" +
                     std::to_string(i) + R"("})";
        }
        Build(nodes, wires);
        // No node is fired here. The answer node collects its badges through the connections when
        // it is asked for its data.
        AnswerData answer = Get<AnswerDataNode>("a").GetAnswerData();
        SCOPED_TRACE(c.name);
        EXPECT_EQ(answer.text, "Go");
        EXPECT_EQ(answer.isRv, c.isRv);
        EXPECT_EQ(answer.chanceAnswerData.has_value(), c.chance.has_value());
        // EXPECT_EQ carries on after a failure, so the second check keeps an empty optional from
        // being dereferenced.
        if (c.chance && answer.chanceAnswerData) {
            EXPECT_EQ(answer.chanceAnswerData->chance, *c.chance);
        }
        EXPECT_EQ(answer.moneyAnswerData.has_value(), c.money.has_value());
        if (c.money && answer.moneyAnswerData) {
            EXPECT_EQ(answer.moneyAnswerData->count, *c.money);
            EXPECT_EQ(answer.moneyAnswerData->moneyType, *c.moneyType);
        }
        EXPECT_EQ(answer.hardCurrencyAnswerData.has_value(), c.price.has_value());
    }
}

TEST_F(FamilyNodesTest, JobChoicesOfferFreeTypesFirstAndReadBothListsRound) {
    using core::WorkType;
    progression::TrophyRoadWorksContainer works;  // nothing gated
    auto holder = MakePerson("Holder");
    holder->personWorkData->workType = WorkType::Chef;
    Store(holder);
    const WorkType a = WorkType::Chef, b = WorkType::Traveler, c = WorkType::Artist;
    const WorkType v = WorkType::RockMusician, w = WorkType::GameDesigner;
    EXPECT_EQ(OfferableWorkTypes({a, b, c}), (std::vector<WorkType>{b, c, a}));  // a is held: last

    holder->personWorkData->workType = WorkType::None;
    WorkRotation rotation;
    rotation.SetWorks({a, b, c}, {v, w});
    auto offer = [&rotation] {
        // A braced list evaluates its elements from left to right, which matters because each call
        // moves the rotation on. As plain function arguments the calls could run in any order.
        std::vector<WorkType> offered = {rotation.NextWork(), rotation.NextWork(), rotation.NextRvWork()};
        rotation.Wrap();
        return offered;
    };
    // The first offer leaves the next position at c. The second reads c and goes round to a, so it
    // has passed the end, and Wrap then sends the third offer back to a instead of on to b. The
    // video list goes v, w and back to v in the same way.
    EXPECT_EQ(offer(), (std::vector<WorkType>{a, b, v}));
    EXPECT_EQ(offer(), (std::vector<WorkType>{c, a, w}));  // after a refresh
    EXPECT_EQ(offer(), (std::vector<WorkType>{a, b, v}));

    // Jobs for video alone aren't enough: HasWorks looks at the ordinary list, which is empty
    // here.
    rotation.SetWorks({}, {v});
    EXPECT_FALSE(rotation.HasWorks());  // nothing to offer: the node ends the event rather than divide by 0
}

TEST_F(NodesTest, PetsAreGivenAndAskedFor) {
    struct Case {
        bool given;
        bool checkPositive;
        const char* reached;
    };
    // The condition answers good when having the pet agrees with checkPositive, so the flag set to
    // false asks for the pet's absence.
    for (const Case c : {Case{true, true, "good"}, Case{true, false, "bad"}, Case{false, true, "bad"},
                         Case{false, false, "good"}}) {
        // A new controller per pass starts without pets. The cases without a gift run after those
        // with one and depend on this.
        people::PetsController pets;
        Reached().clear();
        Build(std::string(R"({"id":"add","type":"AddPetNode","fields":{"petType":2}},)") +
                  R"({"id":"n","type":"ConditionHasPetNode","fields":{"petType":2,"checkPositive":)" +
                  (c.checkPositive ? "true" : "false") + "}}," + kTwoProbes,
              kToProbes);
        if (c.given) Fire("add");
        Fire("n");
        EXPECT_EQ(Reached(), std::vector<std::string>{c.reached}) << c.given << c.checkPositive;
    }
}

// A jump finds its graph among the graph assets by name, as the events do, unless a resolver is set.
TEST_F(NodesTest, AJumpFindsItsGraphAmongTheGraphAssets) {
    // The resolver is static and may have been set elsewhere, so it is cleared first to make the
    // lookup use the graph assets.
    TeleportNode::SetGraphResolver(nullptr);
    EXPECT_NE(TeleportNode::FindGraph("daily_groceries"), nullptr);
    // The capture lasts until the end of the test and has to exist before the jump fires, or the
    // message about the unknown graph would go unrecorded.
    platform::ScopedLogCapture log;
    EXPECT_EQ(TeleportNode::FindGraph("no_such_graph"), nullptr);
    Build(R"({"id":"n","type":"TeleportNode","fields":{"graphToActivate":"no_such_graph"}},
             {"id":"done","type":"Probe"})",
          R"({"from":"n","port":"output","to":"done"})");
    Fire("n");
    EXPECT_TRUE(log.Contains("[TeleportNode] graph not found: no_such_graph"));
    // A jump whose graph isn't found stops there: the output port isn't followed, so the event
    // doesn't go on as if the jump had happened.
    EXPECT_TRUE(Reached().empty());
}

// --- fields and the shipped tables -------------------------------------------------------------------------

TEST_F(NodesTest, MalformedFieldsNameTheNode) {
    // Calls the loader directly, because Build asserts that loading succeeds. A text where a range
    // object belongs must yield no graph at all, together with an error that contains the field's
    // name.
    std::string error;
    auto graph = platform::GraphLoader(registry_).FromText(
        R"({"name":"Bad","nodes":[{"id":"n","type":"ConditionPersonAgeNode","fields":{"minMaxAge":"old"}}]})",
        "bad", error);
    EXPECT_EQ(graph, nullptr);
    EXPECT_NE(error.find("minMaxAge"), std::string::npos) << error;
}

}  // namespace
}  // namespace hw::events

namespace hw::events {
namespace {

// The shipped tables bind: a malformed file would silently fall back to no scaling at all.
TEST(ShippedEventTables, LoadFromTheContentFolder) {
    // Instances left by earlier tests would hide the files, so they are dropped first and the next
    // call to Instance() loads the shipped tables. The capture starts before that call so that it
    // sees any complaint made while loading.
    core::DynamicGraphMultiplier::ResetForTests();
    StatsChanceConfigContainer::ResetForTests();
    ConfigsContainer::ResetForTests();
    platform::ScopedLogCapture capture;
    // The expected numbers differ from the unscaled ones, 50 and -10, so they can't come from
    // empty tables: 70 is 50 * 1.4 and -5 is -10 * 0.5.
    EXPECT_EQ(StatsChanceConfigContainer::Instance().GetChance(50, core::StatType::Happiness, 80), 70);
    EXPECT_EQ(core::DynamicGraphMultiplier::Instance().GetStatAfterMultiplier(10, -10), -5);
    EXPECT_EQ(ConfigsContainer::Instance().GetConfig(ConfigType::Work_RV).configType, ConfigType::Work_RV);
    EXPECT_TRUE(core::DynamicGraphMultiplier::IsLoaded());
    EXPECT_TRUE(capture.Entries().empty());
    // Drops the loaded tables again, so later tests don't inherit the shipped numbers.
    core::DynamicGraphMultiplier::ResetForTests();
    StatsChanceConfigContainer::ResetForTests();
    ConfigsContainer::ResetForTests();
}

}  // namespace
}  // namespace hw::events

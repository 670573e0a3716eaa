/*
 * Plays event graphs through the action controller, with scripted groups as the categories, and
 * checks what each ending leaves behind: completions, the person's turn, the clock, saved keys and
 * the active flag. Answer fills the shared registry before a play, and the groups then record who
 * was asked and who completed. The controller's one participant passes the turn in the rotation,
 * so a moved turn shows that an event's results were saved. A graph with a Wait node stays open
 * until the test completes that node by hand; the others end inside the call that plays them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/events/IEventResultParticipant.h"
#include "core/house/HouseIndexContainer.h"
#include "events/GraphsActionSystemController.h"
#include "events/selection/BaseCategoryGroup.h"
#include "events/selection/CategoryGroupRegistry.h"
#include "events/selection/SelectPersonForCategory.h"
#include "life/DaySystemController.h"
#include "life/interaction/SelectInteractivePersonController.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "services/analytics/AnalyticsController.h"
#include "tests/events/GraphTestNodes.h"
#include "tests/support/FakeRentVisit.h"

namespace hw::events {
namespace {

// A group whose answer per person the test sets; it counts completions.
class ScriptedGroup : public BaseCategoryGroup {
  public:
    // ActionCategoryName hands out a reference, so the name is stored once instead of being built
    // per call. A null answer suits only a group that is never asked for a graph, as with those
    // handed straight to PlayGraph: calling an empty std::function throws.
    ScriptedGroup(events::ActionCategoryType type, std::function<std::shared_ptr<BaseGraph>(int)> answer)
        : type_(type), name_(EnumName(type)), answer_(std::move(answer)) {}
    void Initialize() override {}
    events::ActionCategoryType ActionCategoryType() const override { return type_; }
    const std::string& ActionCategoryName() const override { return name_; }
    const platform::LocalizedString& ActionCategoryLocalizedName() const override { return localized_; }
    // The person is recorded before the answer is known, so refused persons are listed too. A
    // refusal also overwrites the caller's pointer with null.
    bool TryGetGraphForPerson(int personId, std::shared_ptr<BaseGraph>& graph) override {
        asked.push_back(personId);
        graph = answer_(personId);
        return graph != nullptr;
    }
    void MarkGraphCompleted(int personId, const std::shared_ptr<BaseGraph>&) override {
        completed.push_back(personId);
    }
    void Dispose() override {}

    std::vector<int> asked, completed;

  private:
    events::ActionCategoryType type_;
    std::string name_;
    platform::LocalizedString localized_;
    std::function<std::shared_ptr<BaseGraph>(int)> answer_;
};

class EventPlayTest : public ::testing::Test {
  protected:
    // Runs after the members are constructed, so the in-memory store is in place for these Setup
    // calls but not for the constructors. A new store per test keeps one test's saved turn or
    // clock out of the next.
    void SetUp() override {
        platform::Preferences::SetCurrent(platform::Preferences::CreateInMemory());
        clock_.Setup();
        rotation_.Construct();
        // The order matters: person 1 has the first turn, and person 3 is reached only after 1 and
        // 2 have no graph.
        rotation_.Setup({1, 2, 3});
    }
    // Every category answers the same way.
    void Answer(std::function<std::shared_ptr<BaseGraph>(int)> answer) {
        // Goes through the numbers 0 to 13 and skips those without an enumerator name, so gaps in
        // the enum get no group. A category numbered above 13 would have none either unless the
        // bound is raised.
        for (int type = 0; type <= 13; ++type) {
            if (EnumName(static_cast<ActionCategoryType>(type)).empty()) continue;
            // Each group copies the function, but a graph pointer captured in it is shared, so all
            // categories offer the same graph object.
            auto group = std::make_shared<ScriptedGroup>(static_cast<ActionCategoryType>(type), answer);
            groups_.push_back(group);
            registry_->Register(group);
        }
    }
    // Sums over the groups because the clock, not the test, decides which category plays.
    int Completed() const {
        int n = 0;
        for (const auto& g : groups_) n += static_cast<int>(g->completed.size());
        return n;
    }
    std::string ClockText() const { return clock_.DayData().ToString(); }

    life::DaySystemController clock_;
    SelectPersonForCategory rotation_;
    std::shared_ptr<CategoryGroupRegistry> registry_ = std::make_shared<CategoryGroupRegistry>();
    std::vector<std::shared_ptr<ScriptedGroup>> groups_;
    // The rotation is the one store these tests watch being saved, or not, at an event's end.
    GraphsActionSystemController controller_{
        registry_, {std::make_shared<core::EventResultParticipant>([this](int personId) {
            rotation_.SetNextPerson(personId);
        })}};
};

TEST_F(EventPlayTest, PlaysForTheFirstPersonWithAGraphThenPassesTheTurnAndStepsTheClock) {
    auto graph = test::MakeGraph(test::SimpleGraph());
    Answer([graph](int person) { return person == 3 ? graph : nullptr; });
    const std::string before = ClockText();
    EXPECT_TRUE(controller_.SelectGraphAndPlay());
    EXPECT_EQ(Completed(), 1);
    EXPECT_FALSE(controller_.IsGraphActive().Value());
    EXPECT_EQ(controller_.ActiveCategory(), nullptr);
    EXPECT_EQ(rotation_.GetCurrentPersonId(), 1);  // the turn after the third person
    // Person 3 is at index 2 of {1, 2, 3}, so the next index wraps round to 0, which is person 1.
    EXPECT_EQ(SelectPersonForCategory::PrefsPersonIndex(), 0);
    EXPECT_NE(ClockText(), before);
}

TEST_F(EventPlayTest, NothingWithinElevenTriesIsASkipThatReportsNoPlay) {
    Answer([](int) { return nullptr; });
    // A copy, not a reference, because the loop below changes the clock. The loop makes one step
    // per allowed try to learn where a full skip must end, and the copy then puts the clock back,
    // so the test needs no knowledge of how long a period is.
    const life::DayTimeData start = clock_.DayData();
    for (int i = 0; i < GraphsActionSystemController::kMaxStepTries; ++i) clock_.StepTime();
    const std::string expected = ClockText();
    clock_.DayData() = start;
    platform::ScopedLogCapture log;
    EXPECT_FALSE(controller_.SelectGraphAndPlay());
    EXPECT_TRUE(log.Contains("skip category: "));
    EXPECT_EQ(ClockText(), expected);
    EXPECT_EQ(platform::Preferences::Current().HasKey("DayTimeData"), true);  // the moved clock is saved
    EXPECT_EQ(groups_.size() > 0 ? groups_.front()->completed.size() : 0u, 0u);
}

TEST_F(EventPlayTest, EmptyHouseOrMissingGroupPlaysNothing) {
    platform::ScopedLogCapture log;
    EXPECT_FALSE(controller_.SelectGraphAndPlay());  // no group registered
    EXPECT_TRUE(log.Contains("no category: "));
    // The house is emptied before the groups are registered, so the second refusal comes from
    // having no person and not from a missing group.
    rotation_.Setup(std::vector<int>{});
    auto graph = test::MakeGraph(test::SimpleGraph());
    Answer([graph](int) { return graph; });
    // Read after the first refused call, so only what the second call does to the clock is
    // compared.
    const std::string afterSkip = ClockText();
    EXPECT_FALSE(controller_.SelectGraphAndPlay());
    EXPECT_EQ(ClockText(), afterSkip);  // nobody to play for: the clock stays
}

TEST_F(EventPlayTest, FlagCoversTheRunAndAStalledRunStillEndsIt) {
    // start -> wait -> step that leads nowhere.
    auto graph =
        test::MakeGraph(R"({"nodes":[{"id":"start","type":"InitializeNode"},{"id":"wait","type":"Wait"},
        {"id":"A","type":"Step"},{"id":"end","type":"CompleteNode"}],
        "connections":[{"from":"start","to":"wait"},{"from":"wait","to":"A"}]})");
    Answer([graph](int) { return graph; });
    std::vector<std::pair<bool, bool>> seen;  // (flag, category set)
    auto sub = controller_.IsGraphActive().Subscribe(
        [&](bool active) { seen.emplace_back(active, controller_.ActiveCategory() != nullptr); });
    platform::ScopedLogCapture log;
    EXPECT_TRUE(controller_.SelectGraphAndPlay());
    EXPECT_TRUE(controller_.IsGraphActive().Value());
    EXPECT_FALSE(controller_.SelectGraphAndPlay());  // one event at a time
    // Leads on to A, which has no outgoing connection. The end node is in the graph but nothing
    // connects to it, so the run stops without completing.
    test::WaitNode::last->Complete(BaseNode::kOutputPort);
    EXPECT_FALSE(controller_.IsGraphActive().Value());
    EXPECT_EQ(Completed(), 0);  // a stalled event is no progress
    // The first pair comes from subscribing, before anything plays. In the second the category is
    // already set when the flag rises, and in the third it is already cleared when the flag falls,
    // so a subscriber can rely on the two agreeing. The refused second play adds no pair.
    EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{{false, false}, {true, true}, {false, false}}));
}

TEST_F(EventPlayTest, APopupThatCannotBeShownEndsTheEventWithAnError) {
    // No popup manager exists here, so none of these can show.
    struct Case {
        const char* type;
        const char* fields;
        // The exit that is wired to the end node. Had the popup been shown and answered, the graph
        // could complete, so the early stop is not due to missing wiring.
        const char* port;
    };
    for (const Case c : {Case{"DialoguePopupNode", R"({"answersData":[0]})", "answersData 0"},
                         Case{"EventPopupNode", R"({"answersData":[0]})", "answersData 0"},
                         Case{"MonologuePopupNode", "{}", "output"}}) {
        auto graph =
            test::MakeGraph(R"({"nodes":[{"id":"start","type":"InitializeNode"},{"id":"ask","type":")" +
                            std::string(c.type) + R"(","fields":)" + c.fields +
                            R"(},{"id":"end","type":"CompleteNode"}],
            "connections":[{"from":"start","to":"ask"},{"from":"ask","port":")" +
                            c.port + R"(","to":"end"}]})");
        // A new capture per case, so a message from an earlier node type cannot satisfy the check
        // for a later one.
        platform::ScopedLogCapture log;
        // True means the event was started, even though it is already over when the call returns.
        EXPECT_TRUE(controller_.PlayGraph(
            graph, std::make_shared<ScriptedGroup>(ActionCategoryType::Daily, nullptr), 1, {}));
        EXPECT_FALSE(controller_.IsGraphActive().Value()) << c.type;
        EXPECT_TRUE(log.Contains("stopped before reaching an end node")) << c.type;
    }
}

TEST_F(EventPlayTest, AnEventTakesTheHouseTapsAndReportsTheButtonPress) {
    services::AnalyticsController analytics;
    platform::AnalyticsSdk::Instance().Reset();
    platform::GameObject& obj = platform::GameObject::Create("Selection");
    auto& selection = obj.AddComponent<life::SelectInteractivePersonController>();
    selection.Setup();
    auto graph =
        test::MakeGraph(R"({"nodes":[{"id":"start","type":"InitializeNode"},{"id":"wait","type":"Wait"},
        {"id":"end","type":"CompleteNode"}],
        "connections":[{"from":"start","to":"wait"},{"from":"wait","to":"end"}]})");
    Answer([graph](int) { return graph; });

    ASSERT_TRUE(controller_.SelectGraphAndPlay());
    EXPECT_FALSE(selection.IsActivity());  // no walk orders while an event plays
    const auto events = platform::AnalyticsSdk::Instance().Recent(1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "go_button_press");
    // Has to be read while the graph waits: ActiveCategory is null once the event is over. The
    // ASSERT on the play above keeps a failed start from reaching this dereference.
    EXPECT_EQ(events[0].parameters.at("category_type"),
              EnumName(controller_.ActiveCategory()->ActionCategoryType()));
    EXPECT_EQ(events[0].parameters.at("house"), "1");
    test::WaitNode::last->Complete(BaseNode::kOutputPort);
    EXPECT_TRUE(selection.IsActivity());
    platform::GameObject::DestroyImmediate(&obj);
}

TEST_F(EventPlayTest, AnEventEndingDuringARentVisitIsMarkedButNothingIsSaved) {
    platform::Preferences::Current().SetInt("HouseId", 1);
    core::HouseIndexContainer::ResetForTests();
    core::HouseIndexContainer::Instance().SetHouseIndex(0);  // an older house is shown
    hw::test::FakeRentVisit rent;
    auto graph = test::MakeGraph(test::SimpleGraph());
    Answer([graph](int person) { return person == 2 ? graph : nullptr; });

    // Names the group and the person directly, so neither the clock nor the rotation chooses them.
    EXPECT_TRUE(controller_.PlayGraph(graph, groups_.front(), 2, {}));
    EXPECT_EQ(groups_.front()->completed, std::vector<int>{2});  // marked in memory
    EXPECT_FALSE(platform::Preferences::Current().HasKey("SelectPersonForCategoryIndex"));
    // A saved result would have passed the turn from person 2 to person 3; still being at 1 shows
    // that the participant was not run.
    EXPECT_EQ(rotation_.GetCurrentPersonId(), 1);  // the turn has not moved
    core::HouseIndexContainer::ResetForTests();
}

// A caller may hold an event's graph only for that event and let it go when the event is over, which happens
// inside the graph's own end node: the graph outlives that end, and goes with the next frame.
TEST_F(EventPlayTest, AGraphItsCallerLetsGoWhenItEndsOutlivesItsOwnEnd) {
    platform::FrameLoop loop;
    auto graph = test::MakeGraph(test::SimpleGraph());
    std::weak_ptr<BaseGraph> watched = graph;
    auto group = std::make_shared<ScriptedGroup>(ActionCategoryType::Danger, nullptr);
    // The callback drops the test's only owning pointer while the graph's end node is still on the
    // call stack. Without another owner the node would be destroyed in the middle of its own
    // method.
    EXPECT_TRUE(controller_.PlayGraph(graph, group, 1, [&graph] {
        graph->Dispose();
        graph.reset();
    }));
    // Null here proves the callback ran before PlayGraph returned, so the graph still being alive
    // below is due to an owner other than the test.
    EXPECT_EQ(graph, nullptr);
    EXPECT_FALSE(watched.expired());
    loop.RunFrames(1);
    EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace hw::events

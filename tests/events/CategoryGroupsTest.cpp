/*
 * Tests how an event category picks its next graph and how categories are loaded from content
 * files. A group keeps a single saved count of completed graphs: the count selects the place in
 * the list and, for random order, also the shuffle, so the same saved count leads to the same
 * graph again. Asking for a graph does not move the count; completing one does. The loader turns a
 * catalogue of names into groups in a registry, logging and skipping what it cannot use, and
 * leaves the parsing of graphs to the first request.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <set>

#include "GraphTestNodes.h"
#include "events/CategoryGroupsLoader.h"
#include "events/selection/CommonCategoryGroup.h"
#include "events/selection/SubtractiveRandom.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "services/analytics/AnalyticsController.h"

namespace hw::events {
namespace {

using Graphs = std::vector<std::shared_ptr<BaseGraph>>;

TEST(SeededShuffle, SequenceIsStableForSavedProgress) {
    // The sequence of the platform-independent subtractive generator; stored progress depends on it.
    SubtractiveRandom zero(0);
    EXPECT_EQ(zero.Next(0, std::numeric_limits<int>::max()), 1559595546);
    EXPECT_EQ(zero.Next(0, std::numeric_limits<int>::max()), 1755192844);
    SubtractiveRandom min(std::numeric_limits<int>::min());
    SubtractiveRandom max(std::numeric_limits<int>::max());
    // The minimum has no positive counterpart in an int, so simply negating it would overflow.
    EXPECT_EQ(min.Next(0, 1000), max.Next(0, 1000));  // the minimum seeds as the maximum

    Graphs graphs;
    // The six graphs are built alike, but the lists hold shared pointers, which compare by
    // identity, so a changed order is visible.
    for (int i = 0; i < 6; ++i) graphs.push_back(test::MakeGraph(test::SimpleGraph()));
    const Graphs once = BaseCategoryGroup::ShuffleList(3, graphs);
    EXPECT_EQ(BaseCategoryGroup::ShuffleList(3, graphs), once);
    EXPECT_NE(BaseCategoryGroup::ShuffleList(4, graphs), once);
    // Sets ignore order: the shuffle neither loses a graph nor brings in a foreign one.
    EXPECT_EQ(std::set(once.begin(), once.end()), std::set(graphs.begin(), graphs.end()));
    EXPECT_TRUE(BaseCategoryGroup::ShuffleList(3, {}).empty());
}

class CommonGroupTest : public ::testing::Test {
  protected:
    // A fresh store for each test makes the progress start at zero, with nothing left over from
    // the test before.
    void SetUp() override { platform::Preferences::SetCurrent(platform::Preferences::CreateInMemory()); }
    CommonCategoryGroup Make(CategorySelectionType selection, int count) {
        auto data = std::make_shared<CommonCategoryData>();
        data->ActionCategoryName = "Daily";
        data->ActionCategoryType = ActionCategoryType::Daily;
        data->categorySelectionType = selection;
        for (int i = 0; i < count; ++i) data->graphs.push_back(test::MakeGraph(test::SimpleGraph()));
        // Keeps the very pointers the group works with, so tests can tell by identity which graph
        // was offered.
        graphs_ = data->graphs.Get();
        return CommonCategoryGroup(data);
    }
    // Asking is repeatable: the offered graph stays the same until MarkGraphCompleted moves the
    // count.
    std::shared_ptr<BaseGraph> Candidate(CommonCategoryGroup& group) {
        std::shared_ptr<BaseGraph> graph;
        EXPECT_TRUE(group.TryGetGraphForPerson(1, graph));
        return graph;
    }
    Graphs graphs_;
};

TEST_F(CommonGroupTest, QueueWrapsAndProgressIsSavedPerCategory) {
    CommonCategoryGroup group = Make(CategorySelectionType::Queue, 5);
    // With 5 graphs, a count of 7 has wrapped once and offers index 7 % 5 = 2.
    platform::Preferences::Current().SetInt("CategoryGraphsProgress_Daily", 7);
    EXPECT_EQ(Candidate(group), graphs_[2]);
    services::AnalyticsController analytics;
    // The SDK instance is shared by the whole process, so events from earlier tests are dropped
    // before this completion is recorded.
    platform::AnalyticsSdk::Instance().Reset();
    group.MarkGraphCompleted(1, graphs_[2]);
    EXPECT_EQ(platform::Preferences::Current().GetInt("CategoryGraphsProgress_Daily"), 8);
    const auto sent = platform::AnalyticsSdk::Instance().Recent(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "narrative");
    EXPECT_EQ(sent[0].parameters.at("category_type"), "Daily");
    // The event carries the new count, 8, and not the graph's position in the list, 2.
    EXPECT_EQ(sent[0].parameters.at("index"), "8");
    EXPECT_EQ(sent[0].parameters.at("step"), "");
    // A count of 8 would offer graphs_[3]; after SetupLose the queue is back at its first graph.
    group.SetupLose();
    EXPECT_EQ(Candidate(group), graphs_[0]);
}

TEST_F(CommonGroupTest, RandomOrderHasOneFixedShufflePerPass) {
    CommonCategoryGroup group = Make(CategorySelectionType::Random, 5);
    for (int pass = 0; pass < 2; ++pass) {
        // The number of the pass is the shuffle seed. A count of 7 with 5 graphs is pass 1, place
        // 2, so a restart in the middle of a pass finds the same order again.
        const Graphs expected = BaseCategoryGroup::ShuffleList(pass, graphs_);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(Candidate(group), expected[static_cast<std::size_t>(i)]) << pass << " " << i;
            // The count moves on even when no graph is given, so the loop can step through a pass
            // without passing back the offered one.
            group.MarkGraphCompleted(1, nullptr);
        }
    }
}

struct StoredProgressCase {
    int stored;
    int candidate;  // the graph of the queue offered next
    int saved;      // the progress saved when it is completed
};

class StoredProgressTest : public CommonGroupTest,
                           public ::testing::WithParamInterface<StoredProgressCase> {};

// A stored count at the edges of an int neither overflows nor stops the queue: it goes on from the same
// place in the list (a negative count is no progress).
TEST_P(StoredProgressTest, GoesOnThroughTheQueue) {
    const StoredProgressCase& c = GetParam();
    CommonCategoryGroup group = Make(CategorySelectionType::Queue, 5);
    platform::Preferences::Current().SetInt("CategoryGraphsProgress_Daily", c.stored);
    EXPECT_EQ(Candidate(group), graphs_[static_cast<std::size_t>(c.candidate)]);
    // The stored value is rewritten only here, so the request above must already cope with the raw
    // count.
    group.MarkGraphCompleted(1, nullptr);
    EXPECT_EQ(platform::Preferences::Current().GetInt("CategoryGraphsProgress_Daily"), c.saved);
    EXPECT_EQ(Candidate(group), graphs_[static_cast<std::size_t>((c.candidate + 1) % 5)]);
}

// The largest int offers 2147483647 % 5 = 2. One more would overflow, so the place is kept and the
// size dropped: 2 + 1 = 3 is saved, and index 3 comes next. One below the largest still has room
// and is simply increased. Negative counts act as 0, so 1 is saved.
INSTANTIATE_TEST_SUITE_P(Counts, StoredProgressTest,
                         ::testing::Values(StoredProgressCase{2147483647, 2, 3},
                                           StoredProgressCase{2147483646, 1, 2147483647},
                                           StoredProgressCase{-2147483648, 0, 1},
                                           StoredProgressCase{-3, 0, 1}));

// An empty list has to be caught before the place is worked out, since a remainder by a size of
// zero is undefined.
TEST_F(CommonGroupTest, EmptyCategoryIsALoggedMiss) {
    CommonCategoryGroup group = Make(CategorySelectionType::Queue, 0);
    platform::ScopedLogCapture log;
    std::shared_ptr<BaseGraph> graph;
    EXPECT_FALSE(group.TryGetGraphForPerson(1, graph));
    EXPECT_TRUE(log.Contains("has no graphs"));
}

TEST(CategoryLoader, LoadsCatalogueOnceLaterAssetWinsBadOnesAreSkipped) {
    platform::Preferences::SetCurrent(platform::Preferences::CreateInMemory());
    const auto root = std::filesystem::temp_directory_path() / "hw_events1_loader";
    // The folder name is fixed, so files from a run that stopped early are cleared first.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "graphs" / "categories");
    // The temporary stream closes with the statement, so each file is complete before the loader
    // opens it.
    auto write = [&](const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path) << text;
    };
    write(root / "graphs" / "one.json", R"({"name":"one","nodes":[{"id":"s","type":"InitializeNode"}]})");
    write(
        root / "graphs" / "categories" / "first.json",
        R"({"kind":"CommonCategoryData","ActionCategoryType":4,"ActionCategoryName":"First","graphs":["one"]})");
    // Has the same category type as the first asset but another kind, and names one graph without
    // a file. That graph is logged, yet the category itself still loads.
    write(
        root / "graphs" / "categories" / "second.json",
        R"({"kind":"DangerCategoryData","ActionCategoryType":4,"ActionCategoryName":"Second","graphs":["one","missing"]})");
    // No group can be made from this kind, so the entry is logged and adds nothing to the
    // registry.
    write(root / "graphs" / "categories" / "odd.json",
          R"({"kind":"PartyCategoryData","ActionCategoryType":10})");

    auto catalog = std::make_shared<CategoryCatalogSO>();
    // Entries are file names without extension, and their order matters: "second" replaces "first"
    // because it comes later.
    catalog->categories = {"first", "odd", "absent", "second"};
    auto registry = std::make_shared<CategoryGroupRegistry>();
    CategoryGroupsLoader loader(registry, std::make_shared<CategoryGroupFactory>(), catalog);
    loader.SetContentRoot(root.string());
    platform::ScopedLogCapture log;
    auto first = loader.LoadAllAsync();
    auto second = loader.LoadAllAsync();
    // No frame loop runs in this test, so loading has to be finished by the time the calls return.
    EXPECT_TRUE(loader.IsLoaded());
    ASSERT_TRUE(registry->Get(ActionCategoryType::Daily));
    EXPECT_EQ(registry->Get(ActionCategoryType::Daily)->ActionCategoryName(), "Second");
    // Four entries leave one group: two share a type, one has an unknown kind and one has no file.
    EXPECT_EQ(registry->GetAll().size(), 1u);
    EXPECT_TRUE(log.Contains("PartyCategoryData"));
    EXPECT_TRUE(log.Contains("absent"));
    EXPECT_TRUE(log.Contains("missing"));
    registry->Dispose();
    EXPECT_EQ(registry->Get(ActionCategoryType::Daily), nullptr);
    std::filesystem::remove_all(root);
}

// Graphs are parsed when their category is first asked for one, not while the game starts; a graph that
// does not parse is then left out of the list, and a missing file is still told at load.
TEST(CategoryLoader, GraphsAreParsedOnTheFirstRequest) {
    platform::Preferences::SetCurrent(platform::Preferences::CreateInMemory());
    const auto root = std::filesystem::temp_directory_path() / "hw_events1_lazy";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "graphs" / "categories");
    std::ofstream(root / "graphs" / "one.json")
        << R"({"name":"one","nodes":[{"id":"s","type":"InitializeNode"},{"id":"e","type":"CompleteNode"}],)"
           R"("connections":[{"from":"s","port":"output","to":"e"}]})";
    // The text is cut off in the middle of the list. The file exists, so the check for missing
    // files passes and only parsing can reveal the damage.
    std::ofstream(root / "graphs" / "broken.json") << R"({"name":"broken","nodes":[)";
    std::ofstream(root / "graphs" / "categories" / "daily.json")
        << R"({"kind":"CommonCategoryData","ActionCategoryType":4,"graphs":["broken","one","gone"]})";
    auto catalog = std::make_shared<CategoryCatalogSO>();
    catalog->categories = {"daily"};
    auto registry = std::make_shared<CategoryGroupRegistry>();
    CategoryGroupsLoader loader(registry, std::make_shared<CategoryGroupFactory>(), catalog);
    loader.SetContentRoot(root.string());
    platform::ScopedLogCapture log;
    (void)loader.LoadAllAsync();
    EXPECT_TRUE(log.Contains("gone"));
    // This must be checked before the first request, because that request is what logs the broken
    // graph.
    EXPECT_FALSE(log.Contains("broken"));

    // The raw pointer does not own the group; the registry does, so the pointer must not be used
    // after Dispose.
    auto* group = dynamic_cast<CommonCategoryGroup*>(registry->Get(ActionCategoryType::Daily).get());
    ASSERT_NE(group, nullptr);
    std::shared_ptr<BaseGraph> graph;
    // The result is ignored, as the call is made only to trigger the parsing.
    group->TryGetGraphForPerson(1, graph);
    EXPECT_TRUE(log.Contains("broken"));
    // Of the three names, "broken" fails to parse and "gone" has no file, which leaves only "one".
    ASSERT_EQ(group->Graphs().size(), 1u);
    EXPECT_EQ(group->Graphs()[0]->name(), "one");
    EXPECT_TRUE(group->Graphs()[0]->IsInitialized());
    registry->Dispose();
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace hw::events

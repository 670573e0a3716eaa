#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/events/IEventGraphPlayer.h"
#include "core/events/IEventResultParticipant.h"
#include "events/EventGraphPlayer.h"
#include "events/GraphsActionSystemController.h"
#include "events/selection/BaseCategoryData.h"
#include "events/selection/CategoryGroupRegistry.h"
#include "events/selection/DangerCategoryGroup.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/PersonTemplates.h"
#include "platform/engine/ContentPaths.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"

namespace hw::events {
namespace {

struct PlayCase {
    const char* name;
    std::vector<int> household;  // in the order the people came in
    bool danger;                 // the Danger category is registered
    const char* graph;
    bool busy;      // another event is playing
    int playedFor;  // 0: nothing plays
};

// A content folder with one graph that runs straight to its end, the household, the event controller
// (which tells whose event it saved) and, when asked, the Danger category.
class EventGraphPlayerTest : public ::testing::TestWithParam<PlayCase> {
  protected:
    EventGraphPlayerTest() {
        platform::Preferences::SetCurrent(platform::Preferences::CreateInMemory());
        std::filesystem::create_directories(root_ / "graphs");
        std::ofstream(root_ / "graphs" / "room_done.json")
            << R"({"name":"RoomDone","nodes":[{"id":"start","type":"InitializeNode"},)"
            << R"({"id":"end","type":"CompleteNode"}],)"
            << R"("connections":[{"from":"start","port":"output","to":"end"}]})";
        people::RegisterPersonTemplates(platform::TemplateRegistry::Global());
        household_ = &platform::GameObject::Create("Household").AddComponent<people::HousePeopleContainer>();
        household_->Construct(nullptr);
    }
    ~EventGraphPlayerTest() override {
        household_->DeleteAllPeople();
        platform::SceneManager::Reset();
        std::filesystem::remove_all(root_);
        platform::Preferences::SetCurrent(nullptr);
    }

    std::filesystem::path root_ =
        std::filesystem::temp_directory_path() / ("hw-graph-player-" + std::to_string(::getpid()));
    platform::ScopedContentRoot content_{root_};
    people::HousePeopleContainer* household_ = nullptr;
    std::shared_ptr<CategoryGroupRegistry> registry_ = std::make_shared<CategoryGroupRegistry>();
    std::vector<int> savedFor_;
    std::shared_ptr<GraphsActionSystemController> graphs_ = std::make_shared<GraphsActionSystemController>(
        registry_, GraphsActionSystemController::Participants{std::make_shared<core::EventResultParticipant>(
                       [this](int personId) { savedFor_.push_back(personId); })});
};

// A room's event plays in the Danger category for the household member with the lowest id, whoever came
// in first; without the graph, the category, anybody at home, or while another event plays, nothing does.
TEST_P(EventGraphPlayerTest, PlaysForTheLowestIdOfTheHouseholdOrNothing) {
    const PlayCase& c = GetParam();
    for (int id : c.household) household_->AddHousePerson(id, false);
    if (c.danger) {
        auto data = std::make_shared<DangerCategoryData>();
        data->ActionCategoryType = ActionCategoryType::Danger;
        registry_->Register(std::make_shared<DangerCategoryGroup>(data));
    }
    if (c.busy) graphs_->IsGraphActive().SetValue(true);
    EventGraphPlayer player(graphs_, registry_);
    ASSERT_EQ(core::IEventGraphPlayer::Current(), &player);

    platform::ScopedLogCapture log;
    platform::Disposable graph = player.PlayForLowestPersonId(c.graph);
    EXPECT_EQ(graph.IsDisposed(), c.playedFor == 0);
    EXPECT_EQ(savedFor_, c.playedFor ? std::vector<int>{c.playedFor} : std::vector<int>{});
    graph.Dispose();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EventGraphPlayerTest,
    ::testing::Values(PlayCase{"LowestIdNotTheFirst", {5, 2, 9}, true, "room_done", false, 2},
                      PlayCase{"NoDangerCategory", {5, 2, 9}, false, "room_done", false, 0},
                      PlayCase{"NobodyAtHome", {}, true, "room_done", false, 0},
                      PlayCase{"NoSuchGraph", {5}, true, "no_such_graph", false, 0},
                      PlayCase{"AnotherEventPlaying", {5}, true, "room_done", true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hw::events

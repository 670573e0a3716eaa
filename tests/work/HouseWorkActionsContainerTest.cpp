/*
 * Checks which work spot a person is given for a job, and that a house built from its template
 * offers usable desks. The first part fills a container by hand, occupies some spots and compares
 * both the chosen spot and the log. The second lets Build create the container and checks the
 * desks it placed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "house/House.h"
#include "house/HouseTemplates.h"
#include "people/person/PersonWorkTaskAction.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "work/tasks/HouseWorkActionsContainer.h"

namespace hw::work {
namespace {

using people::PersonWorkTaskAction;
using platform::GameObject;

class LogLines final : public platform::ILogSink {
  public:
    // Keeps the message text alone, which is all that the cases compare.
    void Write(const platform::LogEntry& entry) override { lines.push_back(entry.message); }
    std::vector<std::string> lines;
};

// A chef's own desk and one common desk; which of them is taken varies.
struct SpotCase {
    const char* name;
    core::WorkType job;
    bool ownTaken;
    bool commonTaken;
    const char* expected;  // "own", "common" or "" for none
    // The one message expected, or "" when nothing may be logged.
    const char* logged;
};

class HouseWorkSpotTest : public ::testing::TestWithParam<SpotCase> {
  protected:
    // Objects made by a case stay in the scene after its body, so the scene is reset for the next
    // one. The frame can still run here because members are destroyed only after this body.
    ~HouseWorkSpotTest() override {
        loop_.RunFrames(1, 0.02);
        platform::SceneManager::Reset();
    }

    PersonWorkTaskAction& Spot(const char* name) {
        return GameObject::Create(name).AddComponent<PersonWorkTaskAction>();
    }

    platform::FrameLoop loop_;
};

TEST_P(HouseWorkSpotTest, TakesTheJobsOwnFreeSpotThenACommonOne) {
    const SpotCase& c = GetParam();
    auto& container = GameObject::Create("Spots").AddComponent<HouseWorkActionsContainer>();
    PersonWorkTaskAction& own = Spot("Own");
    PersonWorkTaskAction& common = Spot("Common");
    container.workTasksActions.push_back({core::WorkType::Chef, {&own}});
    container.commonTasksActions.push_back(&common);
    // Activating a spot, even without a person, is what marks it as taken, so this must come
    // before the query.
    if (c.ownTaken) own.ActivateAndPrepareToMove(nullptr);
    if (c.commonTaken) common.ActivateAndPrepareToMove(nullptr);
    auto sink = std::make_shared<LogLines>();
    // The sink is attached for this one call, so messages from the setup cannot enter the
    // comparison.
    platform::Log::AddSink(sink);
    PersonWorkTaskAction* spot = container.GetWorkAction(nullptr, c.job);
    platform::Log::RemoveSink(sink);
    const std::string expected = c.expected;
    EXPECT_EQ(spot, expected == "own" ? &own : expected == "common" ? &common : nullptr);
    EXPECT_EQ(sink->lines, *c.logged ? std::vector<std::string>{c.logged} : std::vector<std::string>{});
}

// Having no free spot is a normal result and logs nothing. A job without an entry is different:
// Painter gets no spot although the common desk is free, and the message names the job.
INSTANTIATE_TEST_SUITE_P(Spots, HouseWorkSpotTest,
                         ::testing::Values(SpotCase{"OwnFree", core::WorkType::Chef, false, false, "own", ""},
                                           SpotCase{"OwnTaken", core::WorkType::Chef, true, false, "common",
                                                    ""},
                                           SpotCase{"AllTaken", core::WorkType::Chef, true, true, "", ""},
                                           SpotCase{"JobWithoutEntry", core::WorkType::Painter, false, false,
                                                    "", "setup work data for Painter"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every house gets desks for four people in its first room, which every household owns, and every job
// may use them.
TEST(HouseWorkSpots, TheHouseTemplateHasFourDesksInTheFirstRoomForEveryJob) {
    // There is no fixture here, so the loop is local and the scene is cleared by hand at the end.
    platform::FrameLoop loop;
    house::House& house = GameObject::Create("House").AddComponent<house::House>();
    const house::HouseLayout& layout = house::HouseLayouts().front();
    HouseWorkActionsContainer& container = HouseWorkActionsContainer::Build(house, layout);
    EXPECT_EQ(house.HouseWorkActionsContainer(), &container);
    // Stops the test on a wrong count, since the first desk is read further down.
    ASSERT_EQ(container.commonTasksActions.size(), 4u);
    const house::HouseLayoutRoom& room = layout.rooms.front();
    for (const PersonWorkTaskAction* desk : container.commonTasksActions) {
        // The room's position is its corner with the lowest x and z. The comparisons are strict,
        // so a point on the room's edge fails.
        const platform::Vector3 at = desk->movePoint->position();
        EXPECT_GT(at.x, room.position.x);
        EXPECT_LT(at.x, room.position.x + room.size.x);
        EXPECT_GT(at.z, room.position.z);
        EXPECT_LT(at.z, room.position.z + room.size.z);
    }
    // Asking does not occupy a desk, so both jobs are given the same first one.
    for (core::WorkType job : {core::WorkType::Chef, core::WorkType::Painter})
        EXPECT_EQ(container.GetWorkAction(nullptr, job), container.commonTasksActions.front());
    loop.RunFrames(1, 0.02);
    platform::SceneManager::Reset();
}

}  // namespace
}  // namespace hw::work

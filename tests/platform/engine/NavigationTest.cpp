/*
 * Checks path finding over walkable rectangles and the agent that walks the paths found. The area
 * tests build a NavMeshData directly and probe nearest points, path corners, path status and JSON
 * loading. The agent tests publish an area through the static NavMesh, place an agent on it and
 * move it by ticking a FrameLoop with a fixed step, so distances and frame counts can be worked
 * out by hand. The NavMesh data is shared state, so the agent fixture sets it before a test and
 * clears it afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/NavMesh.h"
#include "platform/engine/NavMeshAgent.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"

namespace hw::platform {
namespace {

// An L: a corridor along x and one along z, meeting at the far end. The two variants join by an overlap
// and by a shared edge.
std::vector<NavMeshRect> OverlappingL() {
    // Values run minX, minZ, maxX, maxZ, then the floor height y. The two arms both cover the
    // square x 8 to 10, z 0 to 2.
    return {{0, 0, 10, 2, 0}, {8, 0, 10, 10, 0}};
}
std::vector<NavMeshRect> EdgeSharingL() {
    // The corridor stops at x = 8, so the arms have just the line x = 8, z 0 to 2, in common and a
    // path must cross there.
    return {{0, 0, 8, 2, 0}, {8, 0, 10, 10, 0}};
}

// Height is ignored: x and z alone decide. The tolerance absorbs rounding for points that lie on a
// border.
bool OnArea(const std::vector<NavMeshRect>& rects, Vector3 p, float tolerance = 1e-3f) {
    for (const auto& r : rects)
        if (p.x >= r.minX - tolerance && p.x <= r.maxX + tolerance && p.z >= r.minZ - tolerance &&
            p.z <= r.maxZ + tolerance)
            return true;
    return false;
}

// Walks each segment in small steps: every point must be walkable.
void ExpectPathOnArea(const std::vector<NavMeshRect>& rects, const NavMeshPath& path) {
    // A path with fewer than two corners passes unchecked here, so the caller asserts the corner
    // count first.
    for (std::size_t i = 1; i < path.corners.size(); ++i)
        for (int k = 0; k <= 200; ++k) {
            Vector3 p = Vector3::LerpUnclamped(path.corners[i - 1], path.corners[i], k / 200.0f);
            // A failed ASSERT leaves this helper at the first bad point, but the calling test goes
            // on.
            ASSERT_TRUE(OnArea(rects, p)) << "segment " << i << " leaves the area at " << p.x << ", " << p.z;
        }
}

class LShapedArea : public ::testing::TestWithParam<std::vector<NavMeshRect> (*)()> {
  protected:
    // Must stay declared before area: members are initialised in declaration order and area is
    // built from this list.
    std::vector<NavMeshRect> rects = GetParam()();
    NavMeshData area{rects};
};

TEST_P(LShapedArea, NearestPointIsOnTheClosestRectangleWithinTheLimit) {
    // The notch case in numbers: from (6, 5) the corridor's nearest point is (6, 2), 3 away, and
    // the arm's is (8, 5), 2 away. The last source is about 2.83 from the corner (10, 10), beyond
    // its limit of 1.
    const struct {
        Vector3 source;
        float maxDistance;
        bool found;
        Vector3 expected;
    } cases[] = {
        {{1, 0, 1}, 0.1f, true, {1, 0, 1}},     // already on it
        {{6, 0, 5}, 5.0f, true, {8, 0, 5}},     // inside the notch: the vertical arm is closer
        {{-1, 0, 1}, 1.0f, true, {0, 0, 1}},    // exactly at the limit
        {{-1, 0, 1}, 0.99f, false, {}},         // just beyond it
        {{1, 0.5f, 1}, 1.0f, true, {1, 0, 1}},  // above the floor
        {{12, 0, 12}, 1.0f, false, {}},
    };
    for (const auto& c : cases) {
        NavMeshHit hit;
        ASSERT_EQ(area.SamplePosition(c.source, hit, c.maxDistance), c.found)
            << c.source.x << ", " << c.source.z;
        if (!c.found) continue;
        EXPECT_NEAR(Vector3::Distance(hit.position, c.expected), 0.0f, 1e-5f);
        EXPECT_NEAR(hit.distance, Vector3::Distance(c.source, c.expected), 1e-5f);
    }
}

TEST_P(LShapedArea, PathTurnsTheCornerWithoutLeavingTheArea) {
    const struct {
        Vector3 from, to;
    } cases[] = {{{1, 0, 1}, {9, 0, 9}},
                 {{9, 0, 9}, {0.5f, 0, 0.5f}},
                 {{0, 0, 2}, {8, 0, 10}},
                 {{2, 0, 1}, {6, 0, 1}}};
    for (const auto& c : cases) {
        NavMeshPath path;
        ASSERT_TRUE(area.CalculatePath(c.from, c.to, path, 0.25f));
        EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
        ASSERT_GE(path.corners.size(), 2u);
        EXPECT_EQ(path.corners.front(), c.from);
        EXPECT_EQ(path.corners.back(), c.to);
        ExpectPathOnArea(rects, path);
        // Short: no longer than walking to the bend's far corner and on.
        float viaBend = Vector3::Distance(c.from, {9, 0, 1}) + Vector3::Distance({9, 0, 1}, c.to);
        // For (1, 1) to (9, 9) the bound is 8 + 8 = 16, while the shortest route, round the inner
        // corner (8, 2), is about 14.14.
        EXPECT_LE(path.Length(), viaBend + 1e-3f);

        NavMeshPath again;
        area.CalculatePath(c.from, c.to, again, 0.25f);
        EXPECT_EQ(again.corners, path.corners);
    }
    NavMeshPath straight;
    area.CalculatePath({2, 0, 1}, {6, 0, 1}, straight, 0.25f);
    // Both ends lie in the corridor, so start and end suffice and no corner may be added between
    // them.
    EXPECT_EQ(straight.corners.size(), 2u);
    NavMeshPath bend;
    area.CalculatePath({1, 0, 1}, {9, 0, 9}, bend, 0.25f);
    EXPECT_GE(bend.corners.size(), 3u);  // the straight line would cross the notch
}

INSTANTIATE_TEST_SUITE_P(Joins, LShapedArea, ::testing::Values(&OverlappingL, &EdgeSharingL));

TEST(NavMeshData, SeparateIslandsGiveAPartialPathAndCornersDoNotConnect) {
    // The second rectangle touches the first only at a corner point.
    NavMeshData area({{0, 0, 2, 2, 0}, {2, 2, 4, 4, 0}});
    NavMeshPath path;
    // An unreachable end still returns true. The status tells the difference, and the path stops
    // at (2, 2), the point of the first island closest to the goal.
    ASSERT_TRUE(area.CalculatePath({1, 0, 1}, {3, 0, 3}, path, 0.25f));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    EXPECT_NEAR(Vector3::Distance(path.corners.back(), {2, 0, 2}), 0.0f, 1e-5f);
    // The same path object is reused, so the failed query has to overwrite the partial status left
    // by the previous one.
    EXPECT_FALSE(area.CalculatePath({1, 0, 1}, {3, 0, 8}, path, 0.25f));  // end off the area
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
}

TEST(NavMeshData, LoadsRectanglesFromJson) {
    NavMeshData area;
    ASSERT_TRUE(NavMeshData::FromJson(R"([{"minX":0,"minZ":0,"maxX":4,"maxZ":2,"y":0.5},
                                          {"minX":4,"minZ":0,"maxX":6,"maxZ":6}])",
                                      area));
    ASSERT_EQ(area.rects().size(), 2u);
    EXPECT_EQ(area.rects()[0].y, 0.5f);
    NavMeshHit hit;
    ASSERT_TRUE(area.SamplePosition({1, 0.5f, 1}, hit, 0.01f));
    // An object where an array is expected is refused. The area held two rectangles before, so a
    // failed load must also empty it.
    EXPECT_FALSE(NavMeshData::FromJson(R"({"minX":0})", area));
    EXPECT_TRUE(area.empty());
}

class AgentTest : public ::testing::Test {
  protected:
    void SetUp() override { NavMesh::SetData(NavMeshData(OverlappingL())); }
    void TearDown() override { NavMesh::Clear(); }

    NavMeshAgent& MakeAgent(Vector3 at) {
        GameObject& go = GameObject::Create("Walker");
        go.transform().SetPosition(at);
        auto& agent = go.AddComponent<NavMeshAgent>();
        // With ticks of 0.1 this gives 0.2 units a frame, the step that the expected distances and
        // frame counts below rest on.
        agent.SetSpeed(2.0f);
        return agent;
    }

    FrameLoop loop;
};

TEST_F(AgentTest, WalksToTheDestinationWhileTheRemainingDistanceFalls) {
    NavMeshAgent& agent = MakeAgent({1, 0, 1});
    ASSERT_TRUE(agent.SetDestination({9, 0, 9}));
    // The request is accepted at once but the path comes with the next tick. Until then the
    // remaining distance is infinite rather than zero, so it can't be mistaken for arrival.
    EXPECT_TRUE(agent.pathPending());
    EXPECT_TRUE(std::isinf(agent.remainingDistance()));

    loop.Tick(0.1f);
    EXPECT_FALSE(agent.pathPending());
    ASSERT_TRUE(agent.hasPath());
    NavMeshPath full;
    NavMesh::CalculatePath({1, 0, 1}, {9, 0, 9}, NavMesh::kAllAreas, full);
    EXPECT_NEAR(agent.remainingDistance(), full.Length() - 0.2f, 1e-3f);  // first step walked already
    EXPECT_NEAR(agent.velocity().Magnitude(), 2.0f, 1e-4f);

    float last = agent.remainingDistance();
    int frames = 1;
    // The cap ends the loop if the agent never arrives; the walk needs about 71 frames.
    while (agent.hasPath() && frames < 200) {
        loop.Tick(0.1f);
        ++frames;
        Vector3 p = agent.transform().position();
        ASSERT_TRUE(OnArea(OverlappingL(), p));
        EXPECT_LT(agent.remainingDistance(), last);
        last = agent.remainingDistance();
    }
    // A shortest path of about 14.14 takes 14.14 / 0.2 = 70.7, so 71 frames, with one frame of
    // slack for rounding.
    EXPECT_NEAR(frames, std::ceil(full.Length() / 0.2f), 1.0);
    EXPECT_NEAR(Vector3::Distance(agent.transform().position(), {9, 0, 9}), 0.0f, 1e-4f);
    EXPECT_EQ(agent.remainingDistance(), 0.0f);
    EXPECT_EQ(agent.velocity(), Vector3::Zero());
    // It faced the way it walked: the last leg heads up the z arm.
    EXPECT_GT((agent.transform().rotation() * Vector3::Forward()).z, 0.5f);
}

TEST_F(AgentTest, RefusesDestinationsOffTheAreaAndWhenNotLive) {
    NavMeshAgent& agent = MakeAgent({1, 0, 1});
    EXPECT_FALSE(agent.SetDestination({5, 0, 6}));  // in the notch, far from both arms
    EXPECT_FALSE(agent.pathPending());
    EXPECT_TRUE(agent.SetDestination({5, 0, 2.1f}));  // just beside the corridor: snapped onto it
    EXPECT_NEAR(agent.destination().z, 2.0f, 1e-5f);
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.pathPending());  // disabling drops the path
    EXPECT_FALSE(agent.SetDestination({2, 0, 1}));
}

TEST_F(AgentTest, StopsShortByTheStoppingDistanceAndHonoursStopAndRotationFlags) {
    NavMeshAgent& agent = MakeAgent({1, 0, 1});
    agent.SetStoppingDistance(1.0f);
    agent.SetUpdateRotation(false);
    Quaternion turned = Quaternion::Euler(0, 200, 0);
    agent.transform().SetRotation(turned);
    // The way leads along +X, a yaw of 90, so keeping the yaw of 200 shows that the agent didn't
    // turn.
    ASSERT_TRUE(agent.SetDestination({6, 0, 1}));
    loop.Tick(0.1f);
    agent.SetIsStopped(true);
    Vector3 held = agent.transform().position();
    loop.RunFrames(5, 0.1f);
    EXPECT_EQ(agent.transform().position(), held);
    agent.SetIsStopped(false);
    // One step was walked before the stop, to x = 1.2. The 3.8 left to x = 5 takes 19 frames, so
    // 40 also prove that the agent stays there.
    loop.RunFrames(40, 0.1f);
    EXPECT_NEAR(agent.transform().position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(agent.remainingDistance(), 1.0f, 1e-4f);
    EXPECT_EQ(agent.transform().rotation(), turned);

    // Priorities are clamped to 0 to 99.
    for (auto [given, kept] : {std::pair{-5, 0}, std::pair{150, 99}, std::pair{42, 42}}) {
        agent.SetAvoidancePriority(given);
        EXPECT_EQ(agent.avoidancePriority(), kept);
    }
}

TEST_F(AgentTest, WarpSnapsOntoTheAreaAndDropsThePath) {
    NavMeshAgent& agent = MakeAgent({1, 0, 1});
    agent.SetDestination({9, 0, 9});
    EXPECT_TRUE(agent.Warp({9, 0.1f, 5}));
    EXPECT_FALSE(agent.pathPending());
    // The extra parentheses keep the macro from splitting the braced value at its commas.
    EXPECT_EQ(agent.transform().position(), (Vector3{9, 0, 5}));
    // A failed warp leaves the agent where it was.
    EXPECT_FALSE(agent.Warp({5, 0, 6}));
    EXPECT_EQ(agent.transform().position(), (Vector3{9, 0, 5}));
}

}  // namespace
}  // namespace hw::platform

/*
 * Checks the object world: component callbacks, destruction, finds, transforms, layers,
 * application events, templates and the tree version. Most tests build objects under a fixture
 * that owns a FrameLoop, let probes write their callbacks into one shared event list, tick the
 * loop and compare the list with the exact expected order. Creating, activating or reparenting an
 * object can run callbacks at once, whereas Start, the updates and deferred destruction wait for a
 * tick. Tests therefore empty the list after their setup when its events don't matter. The world
 * belongs to the current loop, as the last test shows by building two loops in turn.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/ComponentType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"

namespace hw::platform {
namespace {

using Events = std::vector<std::string>;

// Records every callback as "<object>.<callback>" into a shared list.
class Probe : public Component {
  public:
    // The list is borrowed, not owned, and several probes can share it, which is what makes the
    // order between objects visible.
    explicit Probe(Events* events) : events_(events) {}
    // Runs after the event is noted, so anything the hook triggers appears behind this object's
    // Update in the list.
    std::function<void(Probe&)> onUpdate;
    // On an active object Awake runs inside AddComponent, before a caller can set this hook. It
    // takes effect where Awake is still held back, as while a template is being built.
    std::function<void(Probe&)> onAwake;

  protected:
    void Awake() override {
        Note("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(1)" : "Pause(0)"); }
    void OnApplicationFocus(bool focus) override { Note(focus ? "Focus(1)" : "Focus(0)"); }
    void OnApplicationQuit() override { Note("Quit"); }

  private:
    // The object's name is read at the time of the call and put in front, giving entries such as
    // "A.Awake".
    void Note(const char* what) { events_->push_back(name() + "." + what); }
    Events* events_;
};

// Deliberately not a Component: finding it by type requires looking at what a component implements
// besides its base class.
struct IMarker {
    virtual ~IMarker() = default;
    virtual int Mark() const = 0;
};
// Overrides no callbacks, so it can be added to any object without changing the event list.
class Marked : public Component, public IMarker {
  public:
    explicit Marked(int mark = 0) : mark_(mark) {}
    int Mark() const override { return mark_; }

  private:
    int mark_;
};

class ObjectsTest : public ::testing::Test {
  protected:
    // Each test gets its own loop, and with it an empty world.
    FrameLoop loop;
    ScopedLogCapture log;
    Events events;

    // On an active object this already records Awake and OnEnable before it returns.
    Probe& AddProbe(GameObject& obj) { return obj.AddComponent<Probe>(&events); }
    // Returns the events so far and leaves the list empty, so the next check sees just what
    // happened since.
    Events Take() { return std::exchange(events, {}); }
};

// Compares by axis with a tolerance, since composed rotations and scales don't come out exact.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// ---- Lifecycle ----

struct LifecycleCase {
    const char* name;
    // Gets the fixture's loop and list as arguments because the cases are built before any fixture
    // exists. A case may push its own markers, such as "tick", to show which side of a step a
    // callback falls on.
    std::function<void(FrameLoop&, Events&)> run;
    Events expected;
};

// ObjectsTest already derives from Test, so the parameter is added through WithParamInterface;
// TestWithParam would bring in a second Test base.
class LifecycleTest : public ObjectsTest, public ::testing::WithParamInterface<LifecycleCase> {};

TEST_P(LifecycleTest, CallbacksComeInEngineOrder) {
    GetParam().run(loop, events);
    EXPECT_EQ(events, GetParam().expected);
}

// A null parent makes the new object a root. The probe is returned so that a case can go on to
// disable or move it.
Probe& ProbeOn(const char* name, Transform* parent, Events& events) {
    return GameObject::Create(name, parent).AddComponent<Probe>(&events);
}

INSTANTIATE_TEST_SUITE_P(
    Objects, LifecycleTest,
    ::testing::Values(LifecycleCase{"StartBeforeFirstUpdateInNextFrame",
                                    [](FrameLoop& loop, Events& ev) {
                                        ProbeOn("A", nullptr, ev);
                                        ev.push_back("tick");
                                        // Two frames, to show that Start comes once, ahead of the
                                        // first Update, and isn't repeated in the second frame.
                                        loop.RunFrames(2);
                                    },
                                    {"A.Awake", "A.OnEnable", "tick", "A.Start", "A.Update", "A.LateUpdate",
                                     "A.Update", "A.LateUpdate"}},
                      LifecycleCase{"InactiveParentDefersAwakeUntilActivation",
                                    [](FrameLoop& loop, Events& ev) {
                                        auto& parent = GameObject::Create("P");
                                        parent.SetActive(false);
                                        ProbeOn("C", &parent.transform(), ev);
                                        // A tick while the parent is inactive must add nothing,
                                        // not even Awake; the expected list therefore starts with
                                        // the marker.
                                        loop.Tick();
                                        ev.push_back("activate");
                                        parent.SetActive(true);
                                        loop.Tick();
                                        ev.push_back("deactivate");
                                        parent.SetActive(false);
                                        // Nothing may follow OnDisable: a deactivated object gets
                                        // no more frame calls.
                                        loop.Tick();
                                    },
                                    {"activate", "C.Awake", "C.OnEnable", "C.Start", "C.Update",
                                     "C.LateUpdate", "deactivate", "C.OnDisable"}},
                      LifecycleCase{"DisabledComponentIsAwokenButNotStartedUntilEnabled",
                                    [](FrameLoop& loop, Events& ev) {
                                        auto& obj = GameObject::Create("A");
                                        // The inactive parent holds Awake back. Without it the
                                        // probe would be awoken and enabled inside AddComponent,
                                        // before it could be disabled. The parent is also called
                                        // "A" but has no probe, so the events are the child's.
                                        obj.SetActive(false);
                                        auto& p = ProbeOn("A", &obj.transform(), ev);
                                        p.SetEnabled(false);
                                        p.transform().SetParent(nullptr);  // now active, component disabled
                                        // The move to the root brought Awake alone. A disabled
                                        // component gets neither OnEnable nor Start from this
                                        // tick.
                                        loop.Tick();
                                        ev.push_back("enable");
                                        p.SetEnabled(true);
                                        loop.Tick();
                                        p.SetEnabled(false);
                                        loop.Tick();
                                    },
                                    {"A.Awake", "enable", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate",
                                     "A.OnDisable"}},
                      LifecycleCase{
                          "ActivationRunsParentBeforeChild",
                          [](FrameLoop&, Events& ev) {
                              auto& root = GameObject::Create("R");
                              root.SetActive(false);
                              auto& child = GameObject::Create("C", &root.transform());
                              // The child's probe is added before the root's, so the parent-first
                              // order expected below can't come from the order of adding.
                              child.AddComponent<Probe>(&ev);
                              root.AddComponent<Probe>(&ev);
                              root.SetActive(true);
                              child.SetActive(false);
                              root.SetActive(false);  // the child is already off: no second OnDisable
                          },
                          {"R.Awake", "R.OnEnable", "C.Awake", "C.OnEnable", "C.OnDisable", "R.OnDisable"}},
                      LifecycleCase{"StartsComeInCreationOrderNotInTheOrderComponentsWentLive",
                                    [](FrameLoop& loop, Events& ev) {
                                        auto& parked = GameObject::Create("P");
                                        parked.SetActive(false);
                                        // A is created first but goes live after B. Awake and
                                        // OnEnable follow activation, B then A, while Start and
                                        // the updates follow creation, A then B.
                                        ProbeOn("A", &parked.transform(), ev);
                                        ProbeOn("B", nullptr, ev);
                                        parked.SetActive(true);
                                        ev.push_back("tick");
                                        loop.Tick();
                                    },
                                    {"B.Awake", "B.OnEnable", "A.Awake", "A.OnEnable", "tick", "A.Start",
                                     "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObjectsTest, ActiveSelfAndActiveInHierarchyFollowParents) {
    auto& root = GameObject::Create("Root");
    auto& child = GameObject::Create("Child", &root.transform());
    root.SetActive(false);
    // The child's own flag stays set under an inactive parent; its state in the hierarchy is what
    // changes.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    child.SetActive(false);
    root.SetActive(true);
    // Turning the parent on again doesn't override the child's own flag, which was cleared in the
    // meantime.
    EXPECT_FALSE(child.activeInHierarchy());
    child.SetActive(true);
    EXPECT_TRUE(child.activeInHierarchy());
    // Moving under an inactive parent deactivates.
    auto& off = GameObject::Create("Off");
    off.SetActive(false);
    auto& probe = AddProbe(child);
    // Drops the Awake and OnEnable from adding the probe, so that the check below sees the move
    // alone.
    Take();
    child.transform().SetParent(&off.transform());
    EXPECT_FALSE(probe.isActiveAndEnabled());
    EXPECT_EQ(Take(), (Events{"Child.OnDisable"}));
}

// ---- Destroy ----

TEST_F(ObjectsTest, DestroyWaitsForEndOfFrameAndGoesChildrenFirst) {
    auto& parent = GameObject::Create("P");
    auto& child = GameObject::Create("C", &parent.transform());
    auto& grandchild = GameObject::Create("G", &child.transform());
    auto& pp = AddProbe(parent);
    AddProbe(child);
    AddProbe(grandchild);
    auto& asleep = GameObject::Create("S", &child.transform());
    asleep.SetActive(false);
    AddProbe(asleep);  // never awoken: no OnDestroy
    // Weak references can be asked after the objects are freed, where the plain references above
    // would dangle.
    WeakRef<GameObject> childRef(&child);
    WeakRef<Probe> probeRef(&pp);
    loop.Tick();
    Take();

    // The call comes from inside the update loop, on the very object being updated, which must
    // stay usable until the frame ends.
    pp.onUpdate = [&](Probe& self) { GameObject::Destroy(&self.gameObject()); };
    loop.Tick();
    // Still updated in the frame of the call; freed at its end.
    EXPECT_EQ(Take(), (Events{"P.Update", "C.Update", "G.Update", "P.LateUpdate", "C.LateUpdate",
                              "G.LateUpdate", "G.OnDisable", "C.OnDisable", "P.OnDisable", "G.OnDestroy",
                              "C.OnDestroy", "P.OnDestroy"}));
    EXPECT_FALSE(childRef.IsAlive());
    EXPECT_FALSE(probeRef.IsAlive());
    EXPECT_EQ(probeRef.Get(), nullptr);
    // Passing true includes inactive objects, so this also shows that the sleeping object's probe
    // went with the tree.
    EXPECT_EQ(FindObjectOfType<Probe>(true), nullptr);
}

TEST_F(ObjectsTest, DestroyIsMarkedAtOnceAndIdempotent) {
    auto& obj = GameObject::Create("A");
    AddProbe(obj);
    WeakRef<GameObject> ref(obj);
    GameObject::Destroy(&obj);
    // The second call must change nothing: the list below holds one OnDisable and one OnDestroy.
    GameObject::Destroy(&obj);
    // The object is marked but still allocated, so reading it here is valid. After the tick, obj
    // must not be used.
    EXPECT_TRUE(obj.IsDestroyed());
    EXPECT_TRUE(ref.IsAlive());
    loop.Tick();
    EXPECT_FALSE(ref.IsAlive());
    // Marked before its first frame, the object still gets Start and both updates in that frame,
    // and is taken down afterwards.
    EXPECT_EQ(Take(), (Events{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate", "A.OnDisable",
                              "A.OnDestroy"}));
}

TEST_F(ObjectsTest, DestroyImmediateAndComponentDestroy) {
    auto& obj = GameObject::Create("A");
    auto& keep = obj.AddComponent<Marked>(7);
    auto& probe = AddProbe(obj);
    WeakRef<Probe> probeRef(probe);
    GameObject::Destroy(&probe);
    // Until the end of the frame, a component marked for destruction can still be found on its
    // object.
    EXPECT_EQ(obj.GetComponent<Probe>(), &probe);
    loop.Tick();
    EXPECT_FALSE(probeRef.IsAlive());
    EXPECT_EQ(obj.GetComponent<Probe>(), nullptr);
    // Destroying one component leaves the object and its other components in place, at the same
    // address.
    EXPECT_EQ(obj.GetComponent<Marked>(), &keep);

    // An object can't be without its transform, so the request is refused with a message and the
    // object lives on.
    GameObject::Destroy(&obj.transform());
    EXPECT_TRUE(log.Contains("destroy the object instead"));

    WeakRef<GameObject> ref(obj);
    // No tick is needed: the object is gone when the call returns.
    GameObject::DestroyImmediate(&obj);
    EXPECT_FALSE(ref.IsAlive());
}

// ---- Changes during Update ----

TEST_F(ObjectsTest, AddingAndDestroyingDuringUpdateKeepsIterationSound) {
    auto& a = GameObject::Create("A");
    auto& b = GameObject::Create("B");
    auto& c = GameObject::Create("C");
    auto& pa = AddProbe(a);
    AddProbe(b);
    AddProbe(c);
    loop.Tick();
    Take();
    Probe* added = nullptr;
    pa.onUpdate = [&](Probe&) {
        // The hook runs again in the second tick, when b and c are freed. This guard keeps it from
        // touching them.
        if (added) return;
        GameObject::DestroyImmediate(&b);  // later in the list: skipped, no crash
        GameObject::Destroy(&c);           // deferred: still updated this frame
        added = &AddProbe(GameObject::Create("D"));
    };
    loop.Tick();
    // D is awoken at once but gets no Start or update in the frame that created it. B's callbacks
    // appear in the middle of A's Update, and C is updated although already marked.
    EXPECT_EQ(Take(), (Events{"A.Update", "B.OnDisable", "B.OnDestroy", "D.Awake", "D.OnEnable", "C.Update",
                              "A.LateUpdate", "C.LateUpdate", "C.OnDisable", "C.OnDestroy"}));
    loop.Tick();
    // In the next frame D starts before any update runs and then takes its place after A, in
    // creation order.
    EXPECT_EQ(Take(), (Events{"D.Start", "A.Update", "D.Update", "A.LateUpdate", "D.LateUpdate"}));
}

// ---- Per-frame calls ----

// Per-frame work declared in each way a class can: public, protected, private, or in a base class.
class Noting : public Component {
  public:
    explicit Noting(Events* events) : events_(events) {}

  protected:
    // Protected so that the derived classes can record, while the list itself stays private to
    // this class.
    void Note(const char* what) { events_->push_back(name() + "." + what); }

  private:
    Events* events_;
};
class PublicUpdate : public Noting {
  public:
    using Noting::Noting;
    void Update() override { Note("Update"); }
};
class ProtectedLateUpdate : public Noting {
  public:
    using Noting::Noting;

  protected:
    void LateUpdate() override { Note("LateUpdate"); }
};
// Private overrides are still reached, because the call goes through the base class's virtual
// function, where access is checked against the base.
class PrivateBoth : public Noting {
  public:
    using Noting::Noting;

  private:
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
};
// Declares no override of its own, so the one in its base class has to be found. Being final, it
// also shows that the check works on a class nothing can derive from.
class InheritedLateUpdate final : public ProtectedLateUpdate {
  public:
    using ProtectedLateUpdate::ProtectedLateUpdate;
};
// Overrides neither frame call, so it must be reported as needing none.
class Idle : public Noting {
  public:
    using Noting::Noting;
};
// Its exception has to be caught and logged by the frame, or the components after it would miss
// their update.
class Throwing : public Component {
  protected:
    void Update() override { throw std::runtime_error("update failed"); }
};

// These checks run at compile time: a wrong answer stops the build instead of failing a test.
// Between them they cover no override, one of the two, both, and an inherited one.
static_assert(!ComponentType::OverridesUpdate<Idle>() && !ComponentType::OverridesLateUpdate<Idle>());
static_assert(ComponentType::OverridesUpdate<PublicUpdate>() &&
              !ComponentType::OverridesLateUpdate<PublicUpdate>());
static_assert(!ComponentType::OverridesUpdate<ProtectedLateUpdate>() &&
              ComponentType::OverridesLateUpdate<ProtectedLateUpdate>());
static_assert(ComponentType::OverridesUpdate<PrivateBoth>() &&
              ComponentType::OverridesLateUpdate<PrivateBoth>());
static_assert(ComponentType::OverridesLateUpdate<InheritedLateUpdate>());

TEST_F(ObjectsTest, EveryOverrideGetsItsFrameCallsInCreationOrderAndAThrowStopsNoOne) {
    GameObject::Create("A").AddComponent<PrivateBoth>(&events);
    GameObject::Create("B").AddComponent<Idle>(&events);
    // Placed in the middle, ahead of E, so that an exception ending the update pass would show as
    // a missing "E.Update".
    GameObject::Create("C").AddComponent<Throwing>();
    GameObject::Create("D").AddComponent<InheritedLateUpdate>(&events);
    auto& e = GameObject::Create("E").AddComponent<PublicUpdate>(&events);
    GameObject::Create("F").AddComponent<ProtectedLateUpdate>(&events);
    loop.RunFrames(2);
    // B overrides nothing and C throws, so neither leaves an entry. D and F have just LateUpdate,
    // E just Update.
    const Events frame{"A.Update", "E.Update", "A.LateUpdate", "D.LateUpdate", "F.LateUpdate"};
    Events twice = frame;
    twice.insert(twice.end(), frame.begin(), frame.end());
    EXPECT_EQ(Take(), twice);
    EXPECT_TRUE(log.Contains("update failed"));

    // Disabled and destroyed components drop out (a destroy at the end of its frame); enabled again, a
    // component comes back in its place.
    e.SetEnabled(false);
    GameObject::Destroy(GameObject::Find("D"));
    loop.Tick();
    // D is still in this frame's list since its destruction waits for the end; the next frame is
    // the first without it.
    EXPECT_EQ(Take(), (Events{"A.Update", "A.LateUpdate", "D.LateUpdate", "F.LateUpdate"}));
    loop.Tick();
    EXPECT_EQ(Take(), (Events{"A.Update", "A.LateUpdate", "F.LateUpdate"}));
    e.SetEnabled(true);
    loop.Tick();
    // E comes back between A and the late updates, at its creation position, not at the end of a
    // list.
    EXPECT_EQ(Take(), (Events{"A.Update", "E.Update", "A.LateUpdate", "F.LateUpdate"}));
}

// ---- Tree version ----

struct TreeCase {
    const char* name;
    std::function<void(GameObject& parent, GameObject& child, Marked& marked)> change;
    // Whether the change must alter the version. False cases guard against needless moves, which
    // would make anything kept per version be worked out again.
    bool moves;
};

class TreeVersionTest : public ObjectsTest, public ::testing::WithParamInterface<TreeCase> {};

TEST_P(TreeVersionTest, MovesWithTheTreeOnly) {
    auto& parent = GameObject::Create("Parent");
    auto& child = GameObject::Create("Child", &parent.transform());
    // Gives the child a neighbour, so that sending it to the last place really changes the order.
    GameObject::Create("Sibling", &parent.transform());
    auto& marked = child.AddComponent<Marked>();
    // Runs the first frame before the version is read, so its effects can't be mistaken for the
    // change under test.
    loop.Tick();
    const std::uint64_t before = GameObject::TreeVersion();
    GetParam().change(parent, child, marked);
    // Compares for difference and not for growth, so the test relies on nothing but that a change
    // gives another number.
    EXPECT_EQ(GameObject::TreeVersion() != before, GetParam().moves);
}

// Destroy requests count at the moment of the call, without waiting for the frame to end. Setting
// active an object that is active already counts as no change.
INSTANTIATE_TEST_SUITE_P(
    Objects, TreeVersionTest,
    ::testing::Values(
        TreeCase{"ObjectCreated",
                 [](GameObject& p, GameObject&, Marked&) { GameObject::Create("New", &p.transform()); },
                 true},
        TreeCase{"ComponentAdded", [](GameObject& p, GameObject&, Marked&) { p.AddComponent<Marked>(); },
                 true},
        TreeCase{"Deactivated", [](GameObject& p, GameObject&, Marked&) { p.SetActive(false); }, true},
        TreeCase{"ActivatedAgain", [](GameObject&, GameObject& c, Marked&) { c.SetActive(true); }, false},
        TreeCase{"Disabled", [](GameObject&, GameObject&, Marked& m) { m.SetEnabled(false); }, true},
        TreeCase{"DestroyAsked", [](GameObject&, GameObject& c, Marked&) { GameObject::Destroy(&c); }, true},
        TreeCase{"ComponentDestroyAsked",
                 [](GameObject&, GameObject&, Marked& m) { GameObject::Destroy(&m); }, true},
        TreeCase{"Reparented", [](GameObject&, GameObject& c, Marked&) { c.transform().SetParent(nullptr); },
                 true},
        TreeCase{"SiblingOrder",
                 [](GameObject&, GameObject& c, Marked&) { c.transform().SetAsLastSibling(); }, true},
        TreeCase{"KeptAcrossScenes",
                 [](GameObject& p, GameObject&, Marked&) { GameObject::DontDestroyOnLoad(&p); }, true},
        TreeCase{"Moved",
                 [](GameObject&, GameObject& c, Marked&) {
                     // Position and scale aren't part of the tree's shape, so moving objects must
                     // leave the version alone.
                     c.transform().SetLocalPosition({1, 2, 3});
                     c.transform().SetLocalScale({2, 2, 2});
                 },
                 false},
        TreeCase{"IdleFrames", [](GameObject&, GameObject&, Marked&) { FrameLoop::Main().RunFrames(3); },
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Finds ----

TEST_F(ObjectsTest, FindsHonourInactiveObjectsAndHierarchyOrder) {
    auto& root = GameObject::Create("Root");
    auto& mid = GameObject::Create("Mid", &root.transform());
    auto& leaf = GameObject::Create("Leaf", &mid.transform());
    auto& side = GameObject::Create("Side", &root.transform());
    auto& r = root.AddComponent<Marked>(1);
    auto& m = mid.AddComponent<Marked>(2);
    auto& l = leaf.AddComponent<Marked>(3);
    auto& s = side.AddComponent<Marked>(4);
    // Turns off Mid and with it Leaf, though Leaf's own flag stays set. Root and Side remain
    // active.
    mid.SetActive(false);

    EXPECT_EQ(root.GetComponentsInChildren<Marked>(), (std::vector<Marked*>{&r, &s}));
    // Depth first, parent before child: Root 1, Mid 2, Leaf 3, then back up to Side 4.
    EXPECT_EQ(root.GetComponentsInChildren<Marked>(true), (std::vector<Marked*>{&r, &m, &l, &s}));
    // The search includes the object it starts from, but Leaf is inactive through Mid and so is
    // skipped by default.
    EXPECT_EQ(leaf.GetComponentInChildren<Marked>(), nullptr);
    EXPECT_EQ(leaf.GetComponentInChildren<Marked>(true), &l);
    EXPECT_EQ(leaf.GetComponentInParent<Marked>(), &r);  // the inactive ones are passed over
    EXPECT_EQ(leaf.GetComponentInParent<Marked>(true), &l);
    // Asked from a component, the upward search begins at that component's own object.
    EXPECT_EQ(l.GetComponentInParent<Transform>(true), &leaf.transform());
    // Interfaces implemented by components are found too.
    IMarker* marker = side.GetComponent<IMarker>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->Mark(), 4);

    auto& kept = GameObject::Create("Kept");
    auto& k = kept.AddComponent<Marked>(5);
    GameObject::DontDestroyOnLoad(&kept);
    // The kept object comes after those of the scene. Mid and Leaf are missing because they are
    // inactive.
    EXPECT_EQ(FindObjectsOfType<Marked>(), (std::vector<Marked*>{&r, &s, &k}));
    EXPECT_EQ(FindObjectsOfType<Marked>(true).size(), 5u);
    // Searching by interface gives the first match in hierarchy order. The cast is needed because
    // the interface is a second base of Marked.
    EXPECT_EQ(FindObjectOfType<IMarker>(), static_cast<IMarker*>(&r));

    EXPECT_EQ(GameObject::Find("Side"), &side);
    // A slash makes the name a path that starts at a root object.
    EXPECT_EQ(GameObject::Find("Root/Side"), &side);
    EXPECT_EQ(GameObject::Find("Leaf"), nullptr);  // inactive
    EXPECT_EQ(GameObject::Find("Kept"), &kept);
    EXPECT_EQ(root.transform().Find("Mid/Leaf"), &leaf.transform());  // inactive included
    EXPECT_EQ(root.transform().Find("Mid/Nope"), nullptr);
}

// ---- Transforms ----

TEST_F(ObjectsTest, SetParentKeepsWorldPoseOrLocalValues) {
    auto& parent = GameObject::Create("P");
    parent.transform().SetPosition({10, 0, 5});
    parent.transform().SetRotation(Quaternion::Euler(0, 90, 0));
    parent.transform().SetLocalScale({2, 2, 2});
    auto& a = GameObject::Create("A");
    a.transform().SetPosition({1, 2, 3});
    a.transform().SetRotation(Quaternion::Euler(0, 30, 0));

    // By default the world pose is kept and the local values are recomputed: world scale 1 under a
    // parent scale of 2 becomes local 0.5.
    a.transform().SetParent(&parent.transform());
    ExpectNear(a.transform().position(), {1, 2, 3});
    ExpectNear(a.transform().eulerAngles(), {0, 30, 0});
    ExpectNear(a.transform().lossyScale(), {1, 1, 1});
    ExpectNear(a.transform().localScale(), {0.5f, 0.5f, 0.5f});

    auto& b = GameObject::Create("B");
    b.transform().SetLocalPosition({1, 0, 0});
    // With false the local values are kept instead, so the object jumps in the world to wherever
    // they land under the new parent.
    b.transform().SetParent(&parent.transform(), false);
    ExpectNear(b.transform().localPosition(), {1, 0, 0});
    // Parent turned 90 degrees about Y with scale 2: local +X lands at world -Z, two units away.
    ExpectNear(b.transform().position(), {10, 0, 3});
    ExpectNear(parent.transform().InverseTransformPoint(b.transform().position()), {1, 0, 0});
    // A direction is turned but not scaled, and a vector is turned and scaled. The same input thus
    // gives length 1 here and 2 on the next line.
    ExpectNear(parent.transform().TransformDirection({1, 0, 0}), {0, 0, -1});
    ExpectNear(parent.transform().TransformVector({1, 0, 0}), {0, 0, -2});
    ExpectNear(parent.transform().InverseTransformDirection({0, 0, -1}), {1, 0, 0});
    // A yaw of 90 turns +Z into +X.
    ExpectNear(parent.transform().forward(), {1, 0, 0});

    // A parent inside its own subtree is refused.
    parent.transform().SetParent(&b.transform());
    EXPECT_EQ(parent.transform().parent(), nullptr);
    EXPECT_TRUE(log.Contains("child of itself"));

    // Seen from b at (10, 0, 3) the target lies straight along +Z, so the parent's turn has to be
    // cancelled out.
    b.transform().LookAt({10, 0, 10});
    ExpectNear(b.transform().forward(), {0, 0, 1});
}

// A transform kind of its own, to swap in for an object's transform.
class PinnedTransform : public Transform {};

// The world pose worked out afresh, walking down from the root in the order the chain composes it.
struct FreshPose {
    Vector3 position;
    Quaternion rotation;
};
// Rotations are multiplied from the root down because floating-point products depend on grouping,
// and the test compares for exact equality. The position goes through the parent's TransformPoint,
// or is the local one for a root.
FreshPose Fresh(const Transform& t) {
    std::vector<const Transform*> chain;
    for (const Transform* at = &t; at; at = at->parent()) chain.insert(chain.begin(), at);
    // The chain holds at least the transform itself, so front is valid, and for a root the loop
    // below doesn't run.
    Quaternion rotation = chain.front()->localRotation();
    for (std::size_t i = 1; i < chain.size(); ++i) rotation = rotation * chain[i]->localRotation();
    return {t.parent() ? t.parent()->TransformPoint(t.localPosition()) : t.localPosition(), rotation};
}

// World positions and rotations are kept between reads: after any change above a transform, the next
// read must give exactly what working it out afresh gives.
TEST_F(ObjectsTest, AWorldPoseReadAfterAChangeAboveItIsWorkedOutAgain) {
    auto& top = GameObject::Create("Top");
    auto& mid = GameObject::Create("Mid", &top.transform());
    auto& low = GameObject::Create("Low", &mid.transform());
    auto& leaf = GameObject::Create("Leaf", &low.transform());
    auto& other = GameObject::Create("Other");
    other.transform().SetPosition({-4, 1, 2});
    top.transform().SetPosition({1, 2, 3});
    mid.transform().SetLocalRotation(Quaternion::Euler(10, 20, 30));
    // The scale is uneven, so a stale or wrongly ordered step above the leaf shows in the leaf's
    // position.
    low.transform().SetLocalScale({2, 1, 0.5f});
    leaf.transform().SetLocalPosition({0.3f, -0.7f, 1.1f});
    leaf.transform().SetLocalRotation(Quaternion::Euler(0, 45, 0));

    // Stays valid through all the changes: the swap further down replaces the transform of Low,
    // not that of Leaf.
    Transform& t = leaf.transform();
    // The changes build on each other, so their order matters: "the old top moves" needs the
    // earlier move under Other, and the swapped transform needs the swap before it.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"the top moves",
         [&] {
             top.transform().SetPosition({5, -1, 0.25f});
         }},
        {"the middle turns",
         [&] {
             mid.transform().SetLocalEulerAngles({0, 75, 5});
         }},
        {"the middle turns in world", [&] { mid.transform().SetRotation(Quaternion::Euler(3, 4, 5)); }},
        {"a scale on the way",
         [&] {
             // Affects the leaf's world position but not its rotation, so the two must not be
             // assumed to change together.
             low.transform().SetLocalScale({1.5f, 3, 1});
         }},
        {"the leaf itself moves",
         [&] {
             t.SetLocalPosition({2, 2, 2});
         }},
        {"the middle moves under another", [&] { mid.transform().SetParent(&other.transform()); }},
        {"the new top moves",
         [&] {
             other.transform().SetLocalPosition({0, 9, 0});
         }},
        {"the old top moves",
         [&] {
             // Top is no longer above the leaf at this point, so the leaf's pose must stay as it
             // was.
             top.transform().SetLocalPosition({7, 7, 7});
         }},
        {"moved back keeping local values", [&] { mid.transform().SetParent(&top.transform(), false); }},
        {"the low one's transform is swapped", [&] { low.AddComponent<PinnedTransform>(); }},
        {"the swapped one moves",
         [&] {
             // Reached through the leaf's parent link, which also shows that the child was
             // connected to the new transform after the swap.
             leaf.transform().parent()->SetLocalPosition({-1, 0, 1});
         }},
        {"the leaf goes up to the top", [&] { leaf.transform().SetParent(&top.transform()); }},
        {"the leaf becomes a root", [&] { leaf.transform().SetParent(nullptr); }},
    };
    for (const auto& [what, change] : changes) {
        (void)t.position();  // read once: kept from here on
        (void)t.rotation();
        change();
        const FreshPose fresh = Fresh(t);
        const Vector3 p = t.position();
        const Quaternion q = t.rotation();
        // Compared with == and no tolerance: a kept value must be the very number that a new
        // calculation gives.
        EXPECT_TRUE(p.x == fresh.position.x && p.y == fresh.position.y && p.z == fresh.position.z) << what;
        EXPECT_TRUE(q == fresh.rotation) << what;
    }
}

TEST_F(ObjectsTest, SiblingOrderOfChildrenAndRoots) {
    auto& root = GameObject::Create("Root");
    Transform& t = root.transform();
    auto& a = GameObject::Create("A", &t);
    auto& b = GameObject::Create("B", &t);
    auto& c = GameObject::Create("C", &t);
    // Joins the children's names in index order, so an order can be compared as one string.
    auto names = [&] {
        std::string out;
        for (int i = 0; i < t.childCount(); ++i) out += t.GetChild(i)->gameObject().name();
        return out;
    };
    EXPECT_EQ(names(), "ABC");
    c.transform().SetAsFirstSibling();
    EXPECT_EQ(names(), "CAB");
    c.transform().SetAsLastSibling();
    EXPECT_EQ(names(), "ABC");
    // The index counts in the resulting order: A is taken out of ABC, leaving BC, and goes in at
    // 1, giving BAC.
    a.transform().SetSiblingIndex(1);
    EXPECT_EQ(names(), "BAC");
    EXPECT_EQ(a.transform().GetSiblingIndex(), 1);
    b.transform().SetSiblingIndex(99);  // clamped
    EXPECT_EQ(names(), "ACB");
    // An index past the end gives null instead of failing.
    EXPECT_EQ(t.GetChild(5), nullptr);

    auto& other = GameObject::Create("Other");
    // Roots are ordered like children, with Root at 0 and Other at 1.
    EXPECT_EQ(other.transform().GetSiblingIndex(), 1);
    other.transform().SetAsFirstSibling();
    EXPECT_EQ(SceneManager::ActiveScene().GetRoot(0), &other);
    c.transform().SetParent(nullptr);
    // An object that becomes a root is put behind the existing ones: Other, Root, C.
    EXPECT_EQ(SceneManager::ActiveScene().GetRoot(2), &c);
    EXPECT_EQ(names(), "AB");
}

TEST_F(ObjectsTest, LayersByName) {
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    int icon = Layers::NameToLayer("IconDraw");
    // Above 0 means that it is neither the default layer nor -1, the answer for an unknown name.
    // The exact number is left open.
    ASSERT_GT(icon, 0);
    EXPECT_EQ(Layers::LayerToName(icon), "IconDraw");
    EXPECT_EQ(Layers::NameToLayer("Nope"), -1);
    // Unknown names add no bit, so just layer 0 remains: 1 << 0 = 1.
    EXPECT_EQ(Layers::GetMask({"Default", "Nope"}), 1);
    auto& obj = GameObject::Create("A");
    obj.SetLayer(icon);
    EXPECT_EQ(obj.layer(), icon);
}

// ---- Application events ----

TEST_F(ObjectsTest, ApplicationEventsReachAwokenComponentsOnActiveObjects) {
    AddProbe(GameObject::Create("On"));
    auto& off = GameObject::Create("Off");
    off.SetActive(false);
    // Added to an inactive object, this probe is never awoken and so must stay out of the events
    // below.
    AddProbe(off);
    Take();
    bool heard = false;
    // Set from the negated argument, so it becomes true only if the listener runs and is told that
    // focus was lost.
    Application::focusChanged().Add([&](bool f) { heard = !f; });
    Application::SendPause(true);
    Application::SendFocus(false);
    EXPECT_FALSE(Application::isFocused());
    EXPECT_TRUE(heard);
    Application::SendQuit();
    EXPECT_EQ(Take(), (Events{"On.Pause(1)", "On.Focus(0)", "On.Quit"}));
}

// ---- Templates ----

TEST_F(ObjectsTest, TemplatesBuildWholeTreesBeforeAwake) {
    TemplateRegistry registry;
    // Stays -1 if Awake never runs, which differs from the 0 that the builder uses when it gets no
    // data.
    int seen = -1;
    registry.Register(
        "Lamp",
        [&](GameObject& root, const nlohmann::json* data) {
            auto& probe = root.AddComponent<Probe>(&events);
            // Setting the hook after AddComponent works because nothing is awoken until the
            // builder returns. By then the bulb, created later, can be found from Awake.
            probe.onAwake = [&](Probe& self) { seen = self.GetComponentInChildren<Marked>()->Mark(); };
            auto& bulb = GameObject::Create("Bulb", &root.transform());
            // Uses 0 when there is no data or it has no "power" entry. Here the data registered
            // with the template supplies 60.
            bulb.AddComponent<Marked>(data ? data->value("power", 0) : 0);
        },
        nlohmann::json{{"power", 60}});
    auto& holder = GameObject::Create("Holder");
    holder.transform().SetPosition({0, 1, 0});

    // The pose is given in world space: with the holder at height 1, the lamp still ends up at (5,
    // 0, 0) rather than (5, 1, 0).
    GameObject* lamp =
        registry.Instantiate("Lamp", Vector3{5, 0, 0}, Quaternion::Euler(0, 90, 0), &holder.transform());
    ASSERT_NE(lamp, nullptr);
    // The new object takes the template's name, which the probe's events below rely on.
    EXPECT_EQ(lamp->name(), "Lamp");
    EXPECT_EQ(seen, 60);
    EXPECT_EQ(lamp->transform().parent(), &holder.transform());
    ExpectNear(lamp->transform().position(), {5, 0, 0});
    EXPECT_EQ(lamp->transform().Find("Bulb")->gameObject().activeInHierarchy(), true);
    EXPECT_EQ(Take(), (Events{"Lamp.Awake", "Lamp.OnEnable"}));

    // An unknown name is answered with null and a log line, not an exception.
    EXPECT_EQ(registry.Instantiate("Missing"), nullptr);
    EXPECT_TRUE(log.ContainsExactly("Template not found: Missing"));
}

// ---- World per loop ----

TEST(ObjectWorldTest, ANewLoopStartsAnEmptyWorld) {
    {
        // Lives in its own block so that it is gone before the second loop is built.
        FrameLoop first;
        GameObject::Create("Old").AddComponent<Marked>();
        // Keeping an object across scenes doesn't carry it into the world of another loop.
        GameObject::DontDestroyOnLoad(GameObject::Find("Old"));
        EXPECT_EQ(FindObjectsOfType<Marked>().size(), 1u);
    }
    FrameLoop second;
    // Passing true also rules out an old object that survived in an inactive state.
    EXPECT_TRUE(FindObjectsOfType<Marked>(true).empty());
    auto& obj = GameObject::Create("New");
    auto& probe = obj.AddComponent<Marked>();
    (void)probe;
    // A frame must run normally in the second world, and the object created there must still be
    // found afterwards.
    second.Tick();
    EXPECT_EQ(GameObject::Find("New"), &obj);
}

}  // namespace
}  // namespace hw::platform

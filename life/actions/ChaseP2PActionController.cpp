/*
 * Runs a chase between two people, with state kept in one Run per subject person. Preparation
 * copies the place's path and fixes who is younger and who is elder; the move step then sends the
 * younger to the first path point and the elder to the last. On arrival the younger starts a
 * self-repeating chain of tweens around the loop, and a per-frame subscription makes the elder
 * replay the younger's recorded positions. Teardown ends both by removing the younger from
 * explicitlyMovingPeople_ and disposing elderFollow, so it has to find the Run that preparation
 * stored.
 */
#include "life/actions/ChaseP2PActionController.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "house/rooms/InteractiveObject.h"
#include "life/P2PActionsController.h"
#include "life/actions/ChaseInteractiveObjectSetup.h"
#include "life/actions/InteractiveObjectsHolder.h"
#include "life/actions/P2PPeople.h"
#include "people/person/BaseLiveAction.h"
#include "people/person/Person.h"
#include "people/person/PersonLiveActionController.h"
#include "people/person/PersonMovementController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NavMesh.h"
#include "platform/engine/NavMeshAgent.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/TweenManager.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Observables.h"

namespace hw::life {

using people::Person;
using platform::Quaternion;
using platform::Vector3;

namespace {

// Turning time grows with the angle: a half turn of 180 degrees takes 0.7 seconds.
constexpr float kTurnSecondsPer90Degrees = 0.35f;
constexpr float kNearestPointRadius = 1;

// Gives null for a person without a movement controller, so callers test the result before using
// it.
platform::NavMeshAgent* AgentOf(Person& person) {
    auto* movement = person.GetPersonController<people::PersonMovementController>();
    return movement ? movement->NavmeshAgent() : nullptr;
}

// Height is dropped so that people turn about the vertical axis and don't tilt on slopes. When the
// two points coincide on the ground, as with (0,0,0) and (0,3,0), there is no direction to
// normalise and the identity rotation is returned.
Quaternion Facing(Vector3 from, Vector3 to) {
    Vector3 direction = to - from;
    direction.y = 0;
    return direction.Magnitude() < 0.00001f ? Quaternion::Identity()
                                            : Quaternion::LookRotation(direction.Normalized());
}

}  // namespace

ChaseP2PActionController::ChaseP2PActionController(P2PActionSettings settings)
    : PlacedP2PActionController(std::move(settings)) {
    // Read back through Settings() because the parameter has already been moved into the base.
    runningSpeed = Settings().runningSpeed;
    chaseDelay = Settings().chaseDelay;
}

// An elder still following (a chase not torn down) stops with the action.
ChaseP2PActionController::~ChaseP2PActionController() {
    for (auto& [subject, run] : runs_) run->elderFollow.Dispose();
}

// The comparison is strict, so on equal ages the object person is returned. Callers must therefore
// keep the argument order: swapping the two would change who runs when the ages tie.
Person& ChaseP2PActionController::Younger(Person& objectPerson, Person& subjectPerson) {
    return AgeOf(subjectPerson) < AgeOf(objectPerson) ? subjectPerson : objectPerson;
}

std::vector<ChaseInteractiveObjectSetup*> ChaseP2PActionController::Order() const {
    // Shuffles a copy, which leaves the registered order in setups_ untouched.
    std::vector<ChaseInteractiveObjectSetup*> order = setups_;
    P2PActionsController::Shuffle(order);
    return order;
}

// A loop needs two points and the elder's place.
bool ChaseP2PActionController::Usable(const ChaseInteractiveObjectSetup& setup) const {
    // Counts entries of PathPoints, null ones included. Preparation skips the nulls, so a run's
    // path can still come out shorter than three, which is why the later steps check the length
    // again.
    return PlacedP2PActionController::Usable(setup) && setup.PathPoints.size() >= 3;
}

bool ChaseP2PActionController::TryPreparingAction(Person& objectPerson, Person& subjectPerson) {
    if (!PlacedP2PActionController::TryPreparingAction(objectPerson, subjectPerson)) return false;
    auto run = std::make_unique<Run>();
    // The placement exists here because the base has just succeeded. Positions are copied by
    // value, so the chase works on the points as they were at preparation, even if the transforms
    // move later.
    for (platform::Transform* point : PlacementOf(subjectPerson)->setup->PathPoints)
        if (point) run->path.push_back(point->position());
    Person& younger = Younger(objectPerson, subjectPerson);
    run->younger = platform::WeakRef<Person>(&younger);
    run->elder = platform::WeakRef<Person>(&younger == &objectPerson ? &subjectPerson : &objectPerson);
    // Keyed by the subject person, as are the lookups in the other methods; a second preparation
    // for the same subject replaces the earlier run.
    runs_[&subjectPerson] = std::move(run);
    return true;
}

void ChaseP2PActionController::TearDownAction(Person& objectPerson, Person& subjectPerson) {
    PlacedP2PActionController::TearDownAction(objectPerson, subjectPerson);
    auto found = runs_.find(&subjectPerson);
    // Without a stored run there is nothing of the chase to stop, so a repeated teardown ends
    // here.
    if (found == runs_.end()) return;
    // The younger's loop stops at its next point; the elder stops following.
    explicitlyMovingPeople_.erase(&Younger(objectPerson, subjectPerson));
    found->second->elderFollow.Dispose();
    runs_.erase(found);
}

void ChaseP2PActionController::GetInteractiveObjectsToPerformAction(const Person& subjectPerson,
                                                                    house::InteractiveObject*& forSubject,
                                                                    house::InteractiveObject*& forObject) {
    forSubject = forObject = nullptr;
    const std::vector<house::InteractiveObject*> spots = SpotsOf(subjectPerson);
    auto found = runs_.find(&subjectPerson);
    // Both outputs stay null unless the place has two spots and the chase was prepared.
    if (spots.size() < 2 || found == runs_.end()) return;
    // Spot 0 is the younger's run, spot 1 the elder's, whichever of the two is younger.
    const bool subjectRuns = found->second->younger.Get() == &subjectPerson;
    // If the subject is the younger, forSubject is spot 0 and forObject is spot 1; if the object
    // is the younger, it is the other way round.
    forObject = spots[subjectRuns ? 1 : 0];
    forSubject = spots[subjectRuns ? 0 : 1];
}

// The younger's arrival alone signals readiness. The elder's walk has no callback, so the parts
// may begin while the elder is still on the way to the last point.
void ChaseP2PActionController::MoveToActionPoint(Person& objectPerson, Person& subjectPerson,
                                                 platform::Transform* /*subjectMovePoint*/, Callback ready) {
    auto found = runs_.find(&subjectPerson);
    if (found == runs_.end() || found->second->path.size() < 3) {
        if (ready) ready();
        return;
    }
    Run& run = *found->second;
    Person& younger = Younger(objectPerson, subjectPerson);
    Person& elder = &younger == &objectPerson ? subjectPerson : objectPerson;
    // Has to come before the walk: RunToNextPointOnPath stops at once for a person who is not in
    // this set. A teardown during the walk removes the entry, and the arrival then starts no loop.
    explicitlyMovingPeople_.insert(&younger);
    // The arrival callback needs its own copy, since teardown may erase the run before the walk
    // ends.
    const std::vector<Vector3> path = run.path;
    platform::WeakRef<Person> weakYounger(&younger);
    if (auto* walk = younger.GetPersonController<people::PersonMovementController>()) {
        walk->Move(false, path.front(), Facing(younger.transform().position(), path.front()),
                   [this, alive = std::weak_ptr<bool>(alive_), weakYounger, path, ready] {
                       if (alive.expired()) return;
                       // The loop starts before ready is called, so the younger is already running
                       // when the parts begin.
                       if (Person* runner = weakYounger.Get()) RunToNextPointOnPath(*runner, path, 0);
                       if (ready) ready();
                   });
    } else if (ready) {
        ready();
    }
    if (auto* walk = elder.GetPersonController<people::PersonMovementController>())
        walk->Move(false, path.back(), Facing(elder.transform().position(), path.back()), nullptr);
}

void ChaseP2PActionController::RunToNextPointOnPath(Person& youngster, const std::vector<Vector3>& points,
                                                    std::size_t currentPointIndex) {
    // The length check also protects the unsigned subtraction below from wrapping around.
    if (!explicitlyMovingPeople_.count(&youngster) || points.size() < 3) return;
    // The last point belongs to the elder and is left out of the loop. With four points the
    // indices go 0, 1, 2, 0.
    const std::size_t next = currentPointIndex >= points.size() - 2 ? 0 : currentPointIndex + 1;
    Vector3 target = points[next];
    platform::NavMeshHit hit;
    // Snaps the target to the walkable surface; if none lies within the radius, the authored point
    // is used as it is.
    if (platform::NavMesh::SamplePosition(points[next], hit, kNearestPointRadius)) target = hit.position;
    // The agent is switched off so that it doesn't compete with the tweens for the transform.
    if (platform::NavMeshAgent* agent = AgentOf(youngster)) agent->SetEnabled(false);
    platform::Transform& body = youngster.transform();
    const Quaternion facing = Facing(body.position(), target);
    const float angle = Quaternion::Angle(body.rotation(), facing);
    platform::TransformTweens::Rotate(body, facing.EulerAngles(), angle / 90 * kTurnSecondsPer90Degrees)
        ->SetTarget(&youngster);
    // Dividing distance by speed keeps the pace even across legs of different length: 6 units at
    // speed 2 take 3 seconds. The turn runs alongside the move, and its length doesn't affect the
    // arrival.
    const float distance = Vector3::Distance(body.position(), target);
    platform::WeakRef<Person> weak(&youngster);
    platform::TransformTweens::Move(body, target, runningSpeed > 0 ? distance / runningSpeed : 0)
        ->SetEase(platform::Ease::Linear)
        .SetTarget(&youngster)
        .OnComplete([this, alive = std::weak_ptr<bool>(alive_), weak, points, next] {
            if (alive.expired()) return;
            if (Person* runner = weak.Get()) RunToNextPointOnPath(*runner, points, next);
        });
}

void ChaseP2PActionController::DoActionWhenAllReady(const std::shared_ptr<Activation>& activation) {
    Person* subject = activation->subject.Get();
    auto found = subject ? runs_.find(subject) : runs_.end();
    // With no prepared run there is nothing to play, so the action completes right away and its
    // end is still reported.
    if (found == runs_.end()) {
        Complete(activation);
        return;
    }
    Run& run = *found->second;
    Person* younger = run.younger.Get();
    const float total = Settings().totalDuration;
    const bool allowTeleport = !activation->isSimulation;
    std::weak_ptr<Activation> weak = activation;
    // Shared end of the younger's part. The elder's part has a matching one, and whichever fires
    // first completes the action; the completed flag makes the later one do nothing.
    auto done = [this, weak] {
        if (auto alive = weak.lock(); alive && !alive->completed) Complete(alive);
    };
    // The younger's part is spot 0, whichever of the two it is.
    people::BaseLiveAction* runAction =
        (younger == activation->object.Get() ? activation->objectAction : activation->subjectAction).Get();
    auto startRun = [younger = run.younger, runAction = platform::WeakRef<people::BaseLiveAction>(runAction),
                     total, allowTeleport, delay = Settings().clickedPersonActionDelay, done] {
        Person* runner = younger.Get();
        people::BaseLiveAction* action = runAction.Get();
        auto* live = runner ? runner->GetPersonController<people::PersonLiveActionController>() : nullptr;
        // The start delay is taken off the duration, so the part still ends at the total: with a
        // total of 5 and a delay of 1 it plays for 4 seconds.
        if (live && action) live->DoAction(action, allowTeleport, total - delay, done);
    };
    if (Settings().clickedPersonActionDelay > 0)
        platform::Observables::Timer(Settings().clickedPersonActionDelay)
            .Subscribe([startRun](platform::Unit) { startRun(); })
            .AddTo(activation->disposables);
    else
        startRun();
    Follow(activation, run);
}

void ChaseP2PActionController::Follow(const std::shared_ptr<Activation>& activation, Run& run) {
    struct Trail {
        std::deque<std::pair<double, Vector3>> positions;
        double clock = 0;
        bool started = false;
    };
    // Shared because the per-frame callback keeps using it after Follow has returned.
    auto trail = std::make_shared<Trail>();
    std::weak_ptr<Activation> weak = activation;
    platform::WeakRef<Person> younger = run.younger;
    platform::WeakRef<Person> elder = run.elder;
    Person* elderPerson = elder.Get();
    people::BaseLiveAction* elderAction =
        (elderPerson == activation->object.Get() ? activation->objectAction : activation->subjectAction)
            .Get();
    platform::WeakRef<people::BaseLiveAction> weakElderAction(elderAction);
    const float total = Settings().totalDuration;
    const float elderDelay = Settings().activePersonActionDelay;
    const bool allowTeleport = !activation->isSimulation;
    platform::Observables::EveryUpdate()
        .Subscribe([this, trail, weak, younger, elder, weakElderAction, total, elderDelay,
                    allowTeleport](const std::int64_t&) {
            auto alive = weak.lock();
            Person* runner = younger.Get();
            Person* follower = elder.Get();
            platform::FrameLoop* loop = platform::FrameLoop::Current();
            // The subscription outlives completion and lasts until elderFollow is disposed, so
            // frames after the end, or after either person is gone, are ignored.
            if (!alive || alive->completed || !runner || !follower || !loop) return;
            const float dt = loop->DeltaTime();
            trail->clock += dt;
            trail->positions.emplace_back(trail->clock, runner->transform().position());
            // The elder heads for where the younger was chaseDelay seconds ago.
            while (!trail->positions.empty() && trail->positions.front().first <= trail->clock - chaseDelay) {
                const Vector3 target = trail->positions.front().second;
                trail->positions.pop_front();
                if (platform::NavMeshAgent* agent = AgentOf(*follower)) agent->SetEnabled(false);
                platform::Transform& body = follower->transform();
                const Vector3 from = body.position();
                // Moves from the elder's current place towards the old sample by a limited step,
                // 0.02 units at speed 1 and a 0.02 second frame, so an elder who starts far away
                // closes in gradually instead of jumping.
                body.SetPosition(Vector3::MoveTowards(from, target, runningSpeed * dt));
                platform::NavMeshAgent* agent = AgentOf(*follower);
                // Limits the turn per frame as well; without an agent 360 degrees a second is
                // used, which is 7.2 degrees in a 0.02 second frame.
                const float turn = (agent ? agent->angularSpeed() : 360) * dt;
                body.SetRotation(Quaternion::RotateTowards(body.rotation(), Facing(from, target), turn));
                // The elder's part is scheduled once, on the first sample followed, so its delay
                // counts from the moment the elder sets off and comes on top of chaseDelay.
                if (trail->started) continue;
                trail->started = true;
                auto perform = [weak, elder, weakElderAction, total, elderDelay, allowTeleport, this] {
                    auto still = weak.lock();
                    Person* person = elder.Get();
                    people::BaseLiveAction* action = weakElderAction.Get();
                    auto* live =
                        person ? person->GetPersonController<people::PersonLiveActionController>() : nullptr;
                    if (!still || still->completed || !live || !action) return;
                    live->DoAction(action, allowTeleport, total - elderDelay, [this, weak] {
                        if (auto done = weak.lock(); done && !done->completed) Complete(done);
                    });
                };
                // Tied to the activation's disposables and not to elderFollow, so the pending
                // start goes away with the activation.
                platform::Observables::Timer(elderDelay)
                    .Subscribe([perform](platform::Unit) { perform(); })
                    .AddTo(alive->disposables);
            }
        })
        .AddTo(run.elderFollow);
}

// The running tweens were given the person as target in RunToNextPointOnPath, which is how KillAll
// finds them. Without this the younger would go on gliding to the next point after the
// interruption.
void ChaseP2PActionController::InterruptAction(Activation& activation) {
    BaseCustomP2PActionController::InterruptAction(activation);
    for (Person* person : {activation.object.Get(), activation.subject.Get()})
        if (person) platform::TweenManager::KillAll(person);
}

}  // namespace hw::life

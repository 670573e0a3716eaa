/*
 * Turns a tap into a walk for the registry's first person, with the brain held back meanwhile. A
 * hit is projected onto the nav mesh; if a complete path leads there, the brain is stopped and the
 * move action started, and the end of that action schedules the brain's resume. A shared counter
 * ties the steps together: each accepted tap, each scheduled resume and the destructor raise it,
 * and a waiting resume acts only if the counter still shows the number it took.
 */
#include "farm/orders/shell/people/FarmPersonClickHandler.h"

#include <cmath>

#include "farm/fields/FarmConfig.h"
#include "farm/orders/shell/people/FarmCharacterBrain.h"
#include "farm/orders/shell/people/FarmPeopleRegistry.h"
#include "people/person/Person.h"
#include "people/person/PersonLiveActionController.h"
#include "people/person/PersonModel.h"
#include "people/person/PersonModelController.h"
#include "people/person/SelectedPersonMoveAction.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NavMesh.h"
#include "platform/engine/Physics.h"
#include "platform/runtime/Task.h"
#include "ui/views/MovePointFeedbackView.h"

namespace hw::farm {

namespace {

FarmCharacterBrain* BrainOf(people::Person* person) {
    return person ? person->GetComponent<FarmCharacterBrain>() : nullptr;
}

platform::Task<> ResumeLater(std::shared_ptr<int> operationId, int mine, double seconds,
                             platform::WeakRef<FarmCharacterBrain> brain) {
    platform::Task<> wait = platform::Delay(seconds);
    co_await wait;
    // A first tap makes the counter 1 and the end of its walk takes 2; a second tap during the
    // delay makes it 3, so the resume holding 2 gives up.
    if (*operationId != mine) co_return;
    if (FarmCharacterBrain* alive = brain.Get()) alive->Resume();
}

}  // namespace

FarmPersonClickHandler::FarmPersonClickHandler(std::shared_ptr<FarmPeopleRegistry> registry)
    : registry_(std::move(registry)) {}

FarmPersonClickHandler::~FarmPersonClickHandler() {
    // A waiting resume owns a share of the counter and would outlive the reset, so the number has
    // to change first.
    ++*resumeOperationId_;
    resumeOperationId_.reset();
}

int FarmPersonClickHandler::Priority() const {
    return FarmConfig::Instance().PersonClickPriority;
}

void FarmPersonClickHandler::Initialize() {
    if (people::Person* first = registry_ ? registry_->First() : nullptr) Select(*first);
}

void FarmPersonClickHandler::Select(people::Person& person) {
    // Callers reach this with a person taken from the registry, so registry_ is set. Everyone
    // else's outline goes off in the same pass.
    for (people::Person* each : registry_->GetPeople()) {
        auto* model = each->GetPersonController<people::PersonModelController>();
        if (model && model->Model()) model->Model()->ChangeOutlineActivity(each == &person);
    }
    lastSelectedPerson_ = platform::WeakRef<people::Person>(&person);
}

bool FarmPersonClickHandler::TryHandleClick(platform::Camera&, const platform::Ray& ray) {
    const FarmConfig& config = FarmConfig::Instance();
    auto hit = platform::Physics::Raycast(ray, config.RaycastDistance, config.PersonRaycastMask);
    if (!hit) return false;
    people::Person* person = registry_ ? registry_->First() : nullptr;
    if (!person) return false;
    auto* live = person->GetPersonController<people::PersonLiveActionController>();
    people::SelectedPersonMoveAction* move = live ? live->selectedPersonMoveAction : nullptr;
    // Up to here the tap is declined and nothing has changed; from here on it counts as handled,
    // even if the spot cannot be reached.
    if (!move) return false;
    if (lastSelectedPerson_.Get() != person) Select(*person);

    platform::NavMeshHit onMesh;
    platform::NavMeshPath path;
    const platform::Vector3 from = person->transform().position();
    // The hit may lie up to 1 unit off the mesh. A partial path is refused, since the walk would
    // end short of the marker.
    if (platform::NavMesh::SamplePosition(hit->point, onMesh, 1.0f) &&
        platform::NavMesh::CalculatePath(from, onMesh.position, platform::NavMesh::kAllAreas, path) &&
        path.status == platform::NavMeshPathStatus::PathComplete) {
        // Raised before the walk starts, so a resume left from an earlier walk cannot wake the
        // brain during this one.
        ++*resumeOperationId_;
        if (FarmCharacterBrain* brain = BrainOf(person)) brain->Stop();
        platform::Vector3 facing = onMesh.position - from;
        facing.y = 0;
        // This compares squared length: a target nearer than 0.1 on the ground gives no useful
        // direction, so the present facing is kept. An offset of (0.05, 0, 0.05) gives 0.005 and
        // falls under the limit.
        if (facing.x * facing.x + facing.z * facing.z < 0.01f) {
            facing = person->transform().forward();
            facing.y = 0;
        }
        // With the height dropped the person stays upright: an offset of (3, 2, 4) became (3, 0,
        // 4), has length 5 and turns into (0.6, 0, 0.8).
        const float length = std::sqrt(facing.x * facing.x + facing.z * facing.z);
        facing = length > 0.00001f ? facing * (1.0f / length) : platform::Vector3{};
        move->SetMovePosition(onMesh.position, platform::Quaternion::LookRotation(facing));
        ui::MovePointFeedbackView* marker = movePointFeedbackView;
        if (marker) {
            marker->Show(onMesh.position, true);
            marker->FollowUntilReached(&person->transform(), kReachDistance, [marker] { marker->Hide(); });
        }
        // The walk may end after the handler: it then resumes nobody.
        std::weak_ptr<int> operation = resumeOperationId_;
        platform::WeakRef<people::Person> walker(person);
        // Copied so that the callback need not read the handler, which may be gone by then.
        const float delay = aiResumeDelaySeconds;
        live->DoAction(move, false, 0, [operation, walker, delay, marker] {
            if (marker) marker->Hide();
            if (auto id = operation.lock()) ScheduleResume(id, walker.Get(), delay);
        });
        return true;
    }
    // Uses the raw hit, because the nav mesh may have offered no point at all.
    if (movePointFeedbackView) movePointFeedbackView->Show(hit->point, false);
    return true;
}

void FarmPersonClickHandler::ScheduleResume(const std::shared_ptr<int>& operationId, people::Person* person,
                                            float delaySeconds) {
    FarmCharacterBrain* brain = BrainOf(person);
    if (!brain) return;
    // Taking a new number also outdates a resume scheduled before this one.
    const int mine = ++*operationId;
    if (delaySeconds <= 0) {
        brain->Resume();
        return;
    }
    ResumeLater(operationId, mine, delaySeconds, platform::WeakRef<FarmCharacterBrain>(brain)).Forget();
}

}  // namespace hw::farm

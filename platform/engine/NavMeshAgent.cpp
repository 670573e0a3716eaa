/*
 * Moves an object along NavMesh paths, one step per Update. SetDestination stores a snapped
 * target, the next Update turns it into a path, and Walk then follows the corners and sets
 * position, velocity and rotation. nextCorner_ ties these together: Walk advances it, and
 * remainingDistance and steeringTarget read from it.
 */
#include "platform/engine/NavMeshAgent.h"

#include <algorithm>

#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"

namespace hw::platform {

NavMeshAgent::NavMeshAgent() = default;

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!isActiveAndEnabled()) return false;
    NavMeshHit hit;
    if (!NavMesh::SamplePosition(target, hit, NavMesh::kOnMeshDistance)) return false;
    // The snapped point is kept, so destination() can differ from the target asked for. An
    // existing path stays until the next Update replaces it.
    destination_ = hit.position;
    pathPending_ = true;
    return true;
}

void NavMeshAgent::ResetPath() {
    path_.Clear();
    nextCorner_ = 0;
    pathPending_ = false;
    hasPath_ = false;
    velocity_ = {};
}

bool NavMeshAgent::Warp(Vector3 position) {
    NavMeshHit hit;
    // Tested before ResetPath, so a refused warp leaves the current path intact.
    if (!NavMesh::SamplePosition(position, hit, NavMesh::kOnMeshDistance)) return false;
    ResetPath();
    transform().SetPosition(hit.position);
    return true;
}

bool NavMeshAgent::CalculatePath(Vector3 target, NavMeshPath& path) const {
    return NavMesh::CalculatePath(transform().position(), target, NavMesh::kAllAreas, path);
}

float NavMeshAgent::remainingDistance() const {
    if (pathPending_) return Mathf::Infinity;
    if (!hasPath_) return 0.0f;
    float distance = 0.0f;
    Vector3 from = transform().position();
    for (std::size_t i = nextCorner_; i < path_.corners.size(); ++i) {
        distance += Vector3::Distance(from, path_.corners[i]);
        from = path_.corners[i];
    }
    return distance;
}

Vector3 NavMeshAgent::steeringTarget() const {
    return hasPath_ && nextCorner_ < path_.corners.size() ? path_.corners[nextCorner_]
                                                          : transform().position();
}

bool NavMeshAgent::isOnNavMesh() const {
    NavMeshHit hit;
    return isActiveAndEnabled() &&
           NavMesh::SamplePosition(transform().position(), hit, NavMesh::kOnMeshDistance);
}

void NavMeshAgent::SetIsStopped(bool stopped) {
    isStopped_ = stopped;
    if (stopped) velocity_ = {};
}

void NavMeshAgent::Update() {
    FrameLoop* loop = FrameLoop::Current();
    float dt = loop ? loop->DeltaTime() : 0.0f;
    if (pathPending_) {
        pathPending_ = false;
        hasPath_ = CalculatePath(destination_, path_);
        // Corner 0 is where the path was made, so walking begins at corner 1. A path with one
        // corner counts as arrived in the first Walk.
        nextCorner_ = 1;
        if (!hasPath_) ResetPath();
    }
    if (hasPath_ && !isStopped_) {
        Walk(dt);
    } else {
        velocity_ = {};
    }
}

// Spends one step over as many corners as it reaches: with a step of 5 and corners 3 and 4 units
// apart, 3 go to the first and 2 toward the second.
void NavMeshAgent::Walk(float dt) {
    Transform& t = transform();
    Vector3 position = t.position();
    // Walk no closer than the stopping distance.
    float step = std::min(speed_ * dt, std::max(0.0f, remainingDistance() - stoppingDistance_));
    Vector3 heading;
    while (nextCorner_ < path_.corners.size()) {
        Vector3 corner = path_.corners[nextCorner_];
        Vector3 toCorner = corner - position;
        float d = toCorner.Magnitude();
        // A corner at the current position gives no direction, so the heading found before is
        // kept.
        if (d > 1e-6f) heading = toCorner / d;
        if (d > step) {
            position += heading * step;
            break;
        }
        position = corner;
        step -= d;
        ++nextCorner_;
    }
    t.SetPosition(position);

    if (nextCorner_ >= path_.corners.size()) {
        // path_ is not cleared, so pathCorners and pathStatus still describe the finished path.
        hasPath_ = false;  // arrived
        velocity_ = {};
        return;
    }
    // Held at the stopping distance, the agent stands still but keeps its path.
    if (remainingDistance() <= stoppingDistance_) {
        velocity_ = {};
        return;
    }
    velocity_ = heading * speed_;
    // Height is left out, so a change of level between rectangles does not tilt the agent.
    Vector3 flat{velocity_.x, 0.0f, velocity_.z};
    if (updateRotation_ && flat.SqrMagnitude() > 1e-8f)
        t.SetRotation(
            Quaternion::RotateTowards(t.rotation(), Quaternion::LookRotation(flat), angularSpeed_ * dt));
}

void NavMeshAgent::OnDisable() {
    ResetPath();
}

}  // namespace hw::platform

#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/NavMesh.h"

namespace hw::platform {

// Walks its object over the scene's NavMesh. SetDestination only records the target: the path is made
// in the agent's next Update (pathPending until then), and the agent then moves along its corners at
// `speed` per scaled second, turning toward its velocity at `angularSpeed` when updateRotation is on.
// Acceleration is not simulated: the agent walks at full speed and stops on the spot.
//
// remainingDistance is the length of the path still to walk; it is infinite while a path is pending,
// so "close enough" checks never pass before the path exists, and 0 without a path.
// Agents do not avoid each other; avoidancePriority is kept (clamped to 0..99) for the data.
// Disabling the agent drops its path.
class NavMeshAgent : public Component {
  public:
    NavMeshAgent();

    // False when the agent is not live or the point is farther than NavMesh::kOnMeshDistance from the area.
    bool SetDestination(Vector3 target);
    Vector3 destination() const { return destination_; }
    void ResetPath();
    // Puts the agent on the area at the point nearest to position; false (and no move) when too far.
    bool Warp(Vector3 position);
    // A path from the agent's position, computed at once (the agent's own path is untouched).
    bool CalculatePath(Vector3 target, NavMeshPath& path) const;

    bool pathPending() const { return pathPending_; }
    bool hasPath() const { return hasPath_; }
    NavMeshPathStatus pathStatus() const { return path_.status; }
    // The corners of the current path, from where it was made to the destination.
    const std::vector<Vector3>& pathCorners() const { return path_.corners; }
    // The corner the agent walks toward (its position when it has no path).
    Vector3 steeringTarget() const;
    float remainingDistance() const;
    bool isOnNavMesh() const;

    Vector3 velocity() const { return velocity_; }
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    float angularSpeed() const { return angularSpeed_; }  // degrees per second
    void SetAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond; }
    float acceleration() const { return acceleration_; }
    void SetAcceleration(float a) { acceleration_ = a; }
    float stoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float d) { stoppingDistance_ = d; }
    bool isStopped() const { return isStopped_; }
    void SetIsStopped(bool stopped);
    bool updateRotation() const { return updateRotation_; }
    void SetUpdateRotation(bool update) { updateRotation_ = update; }
    int avoidancePriority() const { return avoidancePriority_; }
    void SetAvoidancePriority(int priority) { avoidancePriority_ = Mathf::Clamp(priority, 0, 99); }

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    void Walk(float dt);

    Vector3 destination_;
    NavMeshPath path_;
    std::size_t nextCorner_ = 0;
    bool pathPending_ = false;
    bool hasPath_ = false;
    Vector3 velocity_;
    float speed_ = 3.5f;
    float angularSpeed_ = 120.0f;
    float acceleration_ = 8.0f;
    float stoppingDistance_ = 0.0f;
    bool isStopped_ = false;
    bool updateRotation_ = true;
    int avoidancePriority_ = 50;
};

}  // namespace hw::platform

/*
 * Registers the ghost's template and drives its walk with a navigation agent that is enabled only
 * while a move runs. Move stores the callback and starts the agent, Update polls for arrival, and
 * Stop drops both.
 */
#include "life/interaction/GhostObject.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/NavMeshAgent.h"
#include "platform/engine/Physics.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/engine/Transform.h"

namespace hw::life {

namespace {

constexpr platform::Vector3 kBodySize{0.7f, 1.6f, 0.7f};
constexpr float kSpeed = 1.2f;

}  // namespace

void GhostObject::RegisterTemplate(platform::TemplateRegistry& templates) {
    templates.Register(kTemplateKey, [](platform::GameObject& root, const nlohmann::json*) {
        auto& body = root.AddComponent<platform::BoxCollider>();
        // Half the height, 0.8, puts the box's bottom at the root's origin and its top at 1.6.
        body.SetCenter({0, kBodySize.y / 2, 0});
        body.SetSize(kBodySize);
        auto& agent = root.AddComponent<platform::NavMeshAgent>();
        agent.SetSpeed(kSpeed);
        agent.SetEnabled(false);
        root.AddComponent<GhostObject>();
    });
}

platform::NavMeshAgent* GhostObject::Agent() {
    return gameObject().GetComponent<platform::NavMeshAgent>();
}

void GhostObject::Move(platform::Vector3 position, std::function<void()> callback) {
    // A new Move replaces the pending callback, so the earlier one is not called.
    onArrived_ = std::move(callback);
    watching_ = true;
    if (platform::NavMeshAgent* agent = Agent()) {
        agent->SetEnabled(true);
        agent->SetDestination(position);
    } else {
        // Without an agent the ghost is put there.
        transform().SetPosition(position);
    }
}

void GhostObject::Stop() {
    watching_ = false;
    onArrived_ = nullptr;
    if (platform::NavMeshAgent* agent = Agent(); agent && agent->enabled()) {
        agent->ResetPath();
        agent->SetEnabled(false);
    }
}

void GhostObject::Update() {
    if (!watching_) return;
    platform::NavMeshAgent* agent = Agent();
    // While the path is pending the remaining distance is not consulted. Without an agent the
    // ghost was already placed, so the next Update reports arrival.
    if (agent && agent->enabled() && (agent->pathPending() || agent->remainingDistance() >= kArrivalDistance))
        return;
    watching_ = false;
    if (agent) agent->SetEnabled(false);
    // The member is emptied before the call, so a callback that starts another Move keeps its new
    // callback.
    if (auto arrived = std::exchange(onArrived_, nullptr)) arrived();
}

}  // namespace hw::life

#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/WeakRef.h"
#include "platform/runtime/Task.h"

namespace hw::platform {
class GameObject;
class Transform;
}  // namespace hw::platform

namespace hw::life {

// Keeps the street's car and walker instances under the persistent street object, one pool per template,
// so a house change does not build the street again: an instance taken is active, one given back is
// parked inactive (at most kMaxKept per template; more are destroyed).
class StreetPoolService {
  public:
    static constexpr int kInitialCapacity = 5;
    static constexpr int kMaxKept = 20;

    explicit StreetPoolService(platform::Transform* container) : container_(container) {}
    StreetPoolService(const StreetPoolService&) = delete;
    StreetPoolService& operator=(const StreetPoolService&) = delete;

    // A pool for each key that has none yet and whose template exists (others get none).
    platform::Task<> PreloadAsync(std::vector<std::string> templateKeys);
    const std::vector<std::string>& Preloaded() const { return preloaded_; }
    platform::Transform* Container() const { return container_; }

    // An active instance of the template, or nullptr (logged) without its pool.
    platform::GameObject* Spawn(const std::string& key);
    // Back to its pool; an instance not handed out is ignored.
    void Despawn(const std::string& key, platform::GameObject* instance);
    // Every handed-out instance goes back.
    void ReturnAllActive();
    // Gives everything back and destroys the pools' instances.
    void Dispose();

    std::size_t ActiveCount() const { return active_.size(); }

  private:
    struct Pool {
        std::vector<platform::WeakRef<platform::GameObject>> parked;
    };
    void Release(const std::string& key, platform::GameObject& instance);

    platform::Transform* container_;
    std::vector<std::string> preloaded_;
    std::map<std::string, Pool> pools_;
    std::map<platform::GameObject*, std::pair<std::string, platform::WeakRef<platform::GameObject>>> active_;
};

}  // namespace hw::life

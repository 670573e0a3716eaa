#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/time/ITimer.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Inject.h"

namespace hw::core {
class ITimeProvider;
}

namespace hw::farm {

// Named timers, each one preferences key holding its expiry instant in the round-trip form, so a cooldown
// runs on while the game is closed. The timers handed out are cached for one farm visit and shared.
class PersistentTimerService {
  public:
    using Inject = platform::Deps<>;
    PersistentTimerService();
    explicit PersistentTimerService(std::shared_ptr<core::ITimeProvider> timeProvider)
        : timeProvider_(std::move(timeProvider)) {}

    // The store holds a non-empty text under id.
    bool HasTimer(const std::string& id) const;
    // The cached timer; else the stored expiry; else a new one of duration from now, written at once.
    std::shared_ptr<core::ITimer> Get(const std::string& id, platform::TimeSpan duration);
    // Forgets the cached timer and deletes the key.
    void Remove(const std::string& id);
    // Moves a cached timer's expiry by delta, never before now, and writes it.
    void Offset(const std::string& id, platform::TimeSpan delta);
    void Save(const std::string& id);

  private:
    void Write(const std::string& id, const core::ITimer& timer) const;

    std::shared_ptr<core::ITimeProvider> timeProvider_;
    std::map<std::string, std::shared_ptr<core::ITimer>> timers_;
};

}  // namespace hw::farm

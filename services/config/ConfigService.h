#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/runtime/Inject.h"
#include "platform/runtime/Reactive.h"
#include "platform/sdk/SdkEvent.h"
#include "services/config/IConfigService.h"
#include "services/config/IRemoteApplier.h"

namespace hw::services {

// Keeps the latest record of every type and key, and runs every remote applier each time the remote
// values arrive: once at Setup, then at every update, whichever keys it changed.
class ConfigService final : public IConfigService {
  public:
    using Inject = platform::Deps<std::vector<std::shared_ptr<IRemoteApplier>>>;

    explicit ConfigService(std::vector<std::shared_ptr<IRemoteApplier>> appliers = {});
    ~ConfigService() override;
    ConfigService(const ConfigService&) = delete;
    ConfigService& operator=(const ConfigService&) = delete;

    void Setup();
    void Dispose();

  protected:
    platform::Observable<std::shared_ptr<const void>> Records(std::type_index type,
                                                              std::string_view key) override;
    void Publish(std::type_index type, std::string_view key, std::shared_ptr<const void> record) override;

  private:
    using Slot = platform::ReactiveProperty<std::shared_ptr<const void>>;
    Slot& SlotFor(std::type_index type, std::string_view key);
    void ApplyAll();

    std::vector<std::shared_ptr<IRemoteApplier>> appliers_;
    std::map<std::pair<std::type_index, std::string>, std::unique_ptr<Slot>, std::less<>> slots_;
    platform::SdkEvent<const std::vector<std::string>&>::Id updateId_ = 0;
};

}  // namespace hw::services

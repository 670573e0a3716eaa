/*
 * Feeds each applier its key's remote text and stores what the appliers publish in slots found by
 * record type and key. Setup subscribes to the SDK and runs the appliers once; each later update
 * runs them all again, and their ApplyConfig calls come back here through Publish.
 */
#include "services/config/ConfigService.h"

#include "platform/sdk/RemoteConfigSdk.h"

namespace hw::services {

ConfigService::ConfigService(std::vector<std::shared_ptr<IRemoteApplier>> appliers)
    : appliers_(std::move(appliers)) {
    // ApplyAll dereferences the appliers without a test, so null entries must go here.
    std::erase(appliers_, nullptr);
}

ConfigService::~ConfigService() {
    Dispose();
}

void ConfigService::Setup() {
    if (updateId_ != 0) return;
    // The handler captures this, so it must be removed before the object dies; the destructor does
    // that through Dispose.
    updateId_ = platform::RemoteConfigSdk::Instance().onConfigUpdated.Add(
        [this](const std::vector<std::string>&) { ApplyAll(); });
    ApplyAll();
}

void ConfigService::Dispose() {
    if (updateId_ == 0) return;
    platform::RemoteConfigSdk::Instance().onConfigUpdated.Remove(updateId_);
    updateId_ = 0;
}

void ConfigService::ApplyAll() {
    const platform::RemoteConfigSdk& sdk = platform::RemoteConfigSdk::Instance();
    for (const std::shared_ptr<IRemoteApplier>& applier : appliers_) {
        std::optional<std::string> value = sdk.GetString(std::string(applier->Key()));
        if (value) {
            applier->Apply(*value, *this);
        } else {
            applier->ApplyDefault(*this);
        }
    }
}

ConfigService::Slot& ConfigService::SlotFor(std::type_index type, std::string_view key) {
    auto id = std::make_pair(type, std::string(key));
    auto it = slots_.find(id);
    // A new slot holds null, which GetConfig filters out, so a consumer may subscribe before the
    // first record and hears nothing until one is published.
    if (it == slots_.end()) it = slots_.emplace(std::move(id), std::make_unique<Slot>(nullptr)).first;
    return *it->second;
}

platform::Observable<std::shared_ptr<const void>> ConfigService::Records(std::type_index type,
                                                                         std::string_view key) {
    return SlotFor(type, key);
}

void ConfigService::Publish(std::type_index type, std::string_view key, std::shared_ptr<const void> record) {
    // Null stands for "no record yet", so a null record is dropped and the latest one stays.
    if (!record) return;
    SlotFor(type, key).SetValue(std::move(record));
}

}  // namespace hw::services

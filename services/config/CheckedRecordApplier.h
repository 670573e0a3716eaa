#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/runtime/Log.h"
#include "services/config/IRemoteProvider.h"
#include "services/config/RecordApplier.h"

namespace hw::services {

// Publishes the record T of a remote key, or its built-in default when the key has no remote value. A
// text that is not a T, or a record its check refuses (a negative price, a zero period), is logged with
// the key and ignored: the record in use stays (the default, until a good one arrives).
template <class T>
class CheckedRecordApplier : public RecordApplier<T> {
  public:
    // The reason a record is refused, or "" when it is accepted.
    using Check = std::function<std::string(const T&)>;

    CheckedRecordApplier(std::string key, T defaultRecord, Check check = nullptr)
        : RecordApplier<T>(std::move(key)), default_(std::move(defaultRecord)), check_(std::move(check)) {}

    void Apply(const std::string& value, IConfigService& configService) override {
        const std::string& key = this->key_;
        platform::Log::Info("Remote " + key + ": " + value);
        T record;
        if (!IRemoteProvider::ReadRemoteRecord(key, value, default_, record)) {
            KeepInUse(configService);
            return;
        }
        if (check_) {
            if (std::string reason = check_(record); !reason.empty()) {
                platform::Log::Warning("[ConfigService] Remote key '" + key + "' refused: " + reason);
                KeepInUse(configService);
                return;
            }
        }
        Publish(configService, std::move(record));
    }

    void ApplyDefault(IConfigService& configService) override { Publish(configService, default_); }

    const T& Default() const { return default_; }

  private:
    // Nothing new is published; a consumer that has heard nothing yet gets the default.
    void KeepInUse(IConfigService& configService) {
        if (!published_) Publish(configService, default_);
    }
    void Publish(IConfigService& configService, T record) {
        published_ = true;
        this->ApplyRecord(configService, std::move(record));
    }

    T default_;
    Check check_;
    bool published_ = false;
};

}  // namespace hw::services

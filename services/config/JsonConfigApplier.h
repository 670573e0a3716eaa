#pragma once

#include <string>
#include <utility>

#include "platform/runtime/Log.h"
#include "services/config/RecordApplier.h"

namespace hw::services {

// Publishes the record T read from a remote key's JSON text; fields the text lacks keep T's defaults.
// Text that is not a record of that shape is logged and publishes nothing.
template <class T>
class JsonConfigApplier : public RecordApplier<T> {
  public:
    explicit JsonConfigApplier(std::string key) : RecordApplier<T>(std::move(key)) {}

    void Apply(const std::string& value, IConfigService& configService) override {
        T record{};
        // null (or anything but an object) is no record, so nothing is passed on.
        if (!this->ReadRecord(value, record)) {
            platform::Log::Warning("[ConfigService] Cannot read remote key '" + this->key_ + "'");
            return;
        }
        this->ApplyRecord(configService, std::move(record));
    }
};

}  // namespace hw::services

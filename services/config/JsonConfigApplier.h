#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "services/config/IConfigService.h"
#include "services/config/IRemoteApplier.h"

namespace hw::services {

// Publishes the record T read from a remote key's JSON text; fields the text lacks keep T's defaults.
// Text that is not a record of that shape is logged and publishes nothing.
template <class T>
class JsonConfigApplier : public IRemoteApplier {
  public:
    explicit JsonConfigApplier(std::string key) : key_(std::move(key)) {}

    std::string_view Key() const override { return key_; }

    void Apply(const std::string& value, IConfigService& configService) override {
        std::optional<platform::Json> json = platform::ParseJson(value, "remote key " + key_);
        T record{};
        // null (or anything but an object) is no record, so nothing is passed on.
        if (!json || !json->is_object() || !platform::FromJson(*json, record)) {
            platform::Log::Warning("[ConfigService] Cannot read remote key '" + key_ + "'");
            return;
        }
        configService.ApplyConfig<T>(key_, std::move(record));
    }

  private:
    std::string key_;
};

}  // namespace hw::services

#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/config/IConfigService.h"
#include "services/config/IRemoteApplier.h"
#include "services/config/IRemoteProvider.h"

namespace hw::services {

// What every applier of a JSON record T shares: its key, the record read from the key's text and the
// record published under the key. How a fault is logged and what stays in use is each applier's own.
template <class T>
class RecordApplier : public IRemoteApplier {
  public:
    std::string_view Key() const override { return key_; }

  protected:
    explicit RecordApplier(std::string key) : key_(std::move(key)) {}

    // The record in text, read over `record`; false when the text is not a record of T's shape.
    bool ReadRecord(std::string_view text, T& record, std::vector<std::string>* warnings = nullptr) const {
        return IRemoteProvider::ParseRecord(key_, text, record, warnings);
    }
    void ApplyRecord(IConfigService& configService, T record) const {
        configService.ApplyConfig<T>(key_, std::move(record));
    }

    std::string key_;
};

}  // namespace hw::services

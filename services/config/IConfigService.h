#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "platform/runtime/Reactive.h"

namespace hw::services {

// Typed configs published by the remote appliers, by record type and remote key. Consumers keep their
// built-in default until a record arrives.
class IConfigService {
  public:
    virtual ~IConfigService() = default;

    // The latest record applied for T under key (at once when there is one), then every later one.
    template <class T>
    platform::Observable<T> GetConfig(std::string_view key) {
        return Records(std::type_index(typeid(T)), key)
            .Where([](const std::shared_ptr<const void>& record) { return record != nullptr; })
            .Select([](const std::shared_ptr<const void>& record) {
                return *static_cast<const T*>(record.get());
            });
    }

    // Publishes a record for T under key; an empty one is not passed on.
    template <class T>
    void ApplyConfig(std::string_view key, std::shared_ptr<const T> record) {
        Publish(std::type_index(typeid(T)), key, std::shared_ptr<const void>(std::move(record)));
    }
    template <class T>
    void ApplyConfig(std::string_view key, T record) {
        ApplyConfig<T>(key, std::make_shared<const T>(std::move(record)));
    }

  protected:
    // The records of one type and key, replaying the latest (null until one is applied).
    virtual platform::Observable<std::shared_ptr<const void>> Records(std::type_index type,
                                                                      std::string_view key) = 0;
    virtual void Publish(std::type_index type, std::string_view key, std::shared_ptr<const void> record) = 0;
};

}  // namespace hw::services

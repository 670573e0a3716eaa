#pragma once

#include <string>
#include <utility>

#include "platform/engine/Component.h"

namespace hw::core {

// Marks an instance handed out by the asset service with the key it came from, so that giving it back
// finds its pool.
class AddressableInstance final : public platform::Component {
  public:
    std::string AssetKey;

    void Construct(std::string key) { AssetKey = std::move(key); }
};

}  // namespace hw::core

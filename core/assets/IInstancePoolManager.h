#pragma once

#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"

namespace hw::core {

// Pools of inactive instances of templates, one pool per asset key.
class IInstancePoolManager {
  public:
    virtual ~IInstancePoolManager() = default;

    // An active instance, reused or new. The first template given for a key is the one its pool keeps.
    virtual platform::GameObject* Get(const std::string& key,
                                      std::shared_ptr<const platform::Template> prefab) = 0;
    virtual void Release(const std::string& key, platform::GameObject* instance) = 0;
    virtual void ClearPoolForKey(const std::string& key) = 0;
    virtual void ClearAllPools() = 0;
};

}  // namespace hw::core

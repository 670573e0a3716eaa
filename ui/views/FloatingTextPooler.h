#pragma once

#include <deque>
#include <string>

#include "core/settings/Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"
#include "ui/views/FloatingText.h"

namespace hw::ui {

// The scene's pool of floating texts; grows by one whenever it runs dry and never shrinks.
class FloatingTextPooler : public core::Singleton<FloatingTextPooler> {
  public:
    // Scene values.
    platform::Template floatingTextTemplate;  // an object with a FloatingText
    int initialPoolSize = 5;
    platform::Transform* container = nullptr;  // parent of the instances; this object when not set

    void SpawnFloatingText(platform::Vector3 spawnPosition, const std::string& message,
                           const std::string& sprite);

    int IdleCount() const { return static_cast<int>(poolQueue_.size()); }

  protected:
    void Start() override;

  private:
    FloatingText* CreateInstance();

    std::deque<platform::WeakRef<FloatingText>> poolQueue_;
};

}  // namespace hw::ui

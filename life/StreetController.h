#pragma once

#include <memory>

#include "life/StreetPoolService.h"
#include "platform/engine/Component.h"

namespace hw::life {

// The street's traffic and weather; one per process on the persistent "[StreetSystem_Global]" object.
class StreetController : public platform::Component {
  public:
    static StreetController* Instance() { return s_instance; }
    static inline std::shared_ptr<StreetPoolService> SharedPoolService;

  protected:
    void Awake() override { s_instance = this; }
    void OnDestroy() override {
        if (s_instance == this) s_instance = nullptr;
    }

  private:
    static inline StreetController* s_instance = nullptr;
};

}  // namespace hw::life

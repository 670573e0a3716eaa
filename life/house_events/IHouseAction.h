#pragma once

#include "life/house_events/InteractiveType.h"
#include "platform/runtime/Observable.h"

namespace hw::life {

// One timed house event run by the house events loop.
class IHouseAction {
  public:
    virtual ~IHouseAction() = default;
    // Once per finished run: whether the player finished it.
    virtual platform::Observable<bool> OnCompleted() const = 0;
    virtual life::InteractiveType InteractiveType() const = 0;
    virtual bool CanPause() const = 0;
    virtual void Run() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

}  // namespace hw::life

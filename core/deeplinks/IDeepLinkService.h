/*
 * Separates the source of raw addresses from their listeners, with a start and a stop for the
 * listening.
 */
#pragma once

#include <functional>
#include <string>

#include "platform/sdk/SdkEvent.h"

namespace hw::core {

// Where raw deep-link addresses come from.
class IDeepLinkService {
  public:
    using Listener = platform::SdkEvent<const std::string&>;

    virtual ~IDeepLinkService() = default;
    // Keep the returned id: unsubscribing takes it, not the function.
    virtual Listener::Id SubscribeDeepLinkReceivedRaw(std::function<void(const std::string&)> listener) = 0;
    virtual void UnsubscribeDeepLinkReceivedRaw(Listener::Id id) = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

}  // namespace hw::core

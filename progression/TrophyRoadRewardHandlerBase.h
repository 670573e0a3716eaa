/*
 * Turns the untyped Collect call into a typed Process call, so a concrete handler supplies just
 * the grant for its own payload kind.
 */
#pragma once

#include <string>
#include <typeindex>

#include "platform/runtime/Log.h"
#include "progression/ITrophyRoadRewardHandler.h"

namespace hw::progression {

// A handler for the payload kind T: anything else is reported and not granted.
template <class T>
class TrophyRoadRewardHandlerBase : public ITrophyRoadRewardHandler {
  public:
    std::type_index PayloadType() const override { return typeid(T); }

    void Collect(const core::ITrophyRoadRewardPayload& payload, platform::Vector3 collectPos,
                 bool isScenePos) override {
        // The pointer form of dynamic_cast yields null on a mismatch instead of throwing, which
        // lets the error be logged and the claim end before Process.
        const auto* typed = dynamic_cast<const T*>(&payload);
        if (!typed) {
            // A temporary T is built just to ask its name, so payload kinds must be
            // default-constructible.
            platform::Log::Error(std::string("[TrophyRoadRewardHandler] Invalid payload type. Expected ") +
                                 T().TypeName() + ", got " + payload.TypeName());
            return;
        }
        Process(*typed, collectPos, isScenePos);
    }

  protected:
    virtual void Process(const T& payload, platform::Vector3 collectPos, bool isScenePos) = 0;
};

}  // namespace hw::progression

#pragma once

#include <functional>

namespace hw::work {

// Taking the job-center offer from the work popup's offer block. The shop fills it in with the offer's
// take (the store's payment, then the grant that marks the offer owned); the popup only asks for it.
class IJobCenterOfferTake {
  public:
    virtual ~IJobCenterOfferTake() = default;
    // `done` hears whether the offer is owned now.
    virtual void TakeJobCenterOffer(std::function<void(bool)> done) = 0;
};

}  // namespace hw::work

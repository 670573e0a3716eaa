/*
 * Records each purchase before running its callback, so the callback already finds it in the
 * history.
 */
#include "platform/sdk/StoreSdk.h"

namespace hw::platform {

StoreSdk& StoreSdk::Instance() {
    static StoreSdk sdk;
    return sdk;
}

void StoreSdk::Reset() {
    *this = StoreSdk();
}

void StoreSdk::Purchase(const std::string& productKey, const std::function<void(bool)>& done) {
    history_.push_back(productKey);
    if (done) done(approves_);
}

}  // namespace hw::platform

#pragma once

#include <functional>
#include <string>
#include <vector>

namespace hw::platform {

// The in-app store stand-in: the one place a take of a shop pack asks to be paid for. Nothing is charged
// and nothing leaves the machine; every purchase is approved at once unless a test declines them.
class StoreSdk {
  public:
    static StoreSdk& Instance();
    void Reset();  // approving again, with an empty history

    void SetApproves(bool approves) { approves_ = approves; }
    bool Approves() const { return approves_; }

    // Calls back at once: true when the product counts as paid for.
    void Purchase(const std::string& productKey, const std::function<void(bool)>& done);

    // Every product asked for, in order, for tests.
    const std::vector<std::string>& History() const { return history_; }

  private:
    bool approves_ = true;
    std::vector<std::string> history_;
};

}  // namespace hw::platform

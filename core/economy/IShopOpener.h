#pragma once

#include "core/model/ShopSectionType.h"

namespace hw::core {

// Opens the shop at one of its sections, for the buying paths below the shop (a room stage, a room's
// upgrade offer). The shop publishes it.
class IShopOpener {
  public:
    virtual ~IShopOpener() = default;
    // Shows the shop (built on its first opening), refreshed, with the section at the top.
    virtual void OpenShopAtSection(ShopSectionType section) = 0;

    // The published one; absent without a shop (callers check).
    static IShopOpener* Current() { return current_; }

  protected:
    static void Publish(IShopOpener* opener) { current_ = opener; }
    static void Withdraw(IShopOpener* opener) {
        if (current_ == opener) current_ = nullptr;
    }

  private:
    static inline IShopOpener* current_ = nullptr;
};

}  // namespace hw::core

#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Subscription.h"
#include "platform/ui/LocalizedString.h"

namespace hw::platform {
class Text;
}

namespace hw::progression {

// A label that shows a string-table entry, with its arguments, and follows language changes until it is
// bound again or goes.
class LocalizedLabel {
  public:
    LocalizedLabel() = default;
    ~LocalizedLabel() { watch_.Dispose(); }
    LocalizedLabel(const LocalizedLabel&) = delete;
    LocalizedLabel& operator=(const LocalizedLabel&) = delete;

    void Bind(platform::Text* label, std::string table, std::string entry,
              std::vector<platform::SmartValue> arguments = {});

  private:
    platform::LocalizedString string_;
    platform::Subscription watch_;
};

}  // namespace hw::progression

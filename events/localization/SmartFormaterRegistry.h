#pragma once

#include "platform/ui/SmartFormat.h"

namespace hw::events {

// The one smart formatter of event texts: the default one with the people of the running event as its
// first selector source, ignoring faulty placeholders.
class SmartFormaterRegistry {
  public:
    static platform::SmartFormatter& SmartFormater();
};

}  // namespace hw::events

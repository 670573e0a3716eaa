#include "events/CategoryGroupsLoader.h"

namespace hw::events {

platform::Task<> CategoryGroupsLoader::LoadAllAsync() {
    // The event graphs arrive with the scripted events; until then there is nothing to load.
    loaded_ = true;
    co_return;
}

}  // namespace hw::events

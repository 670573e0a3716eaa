#include "life/StreetPoolService.h"

#include <algorithm>

namespace hw::life {

platform::Task<> StreetPoolService::PreloadAsync(std::vector<std::string> templateKeys) {
    for (auto& key : templateKeys)
        if (std::find(preloaded_.begin(), preloaded_.end(), key) == preloaded_.end())
            preloaded_.push_back(key);
    co_return;
}

}  // namespace hw::life

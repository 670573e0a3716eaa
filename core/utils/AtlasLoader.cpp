/*
 * Calls back with the priority atlas, which may be null; destruction leaves alone an instance
 * pointer claimed by a later loader.
 */
#include "core/utils/AtlasLoader.h"

namespace hw::core {

AtlasLoader::~AtlasLoader() {
    if (instance_ == this) instance_ = nullptr;
}

void AtlasLoader::RequestAtlas(std::string_view tag, const AtlasCallback& callback) const {
    if (!sharedAtlas || tag != sharedAtlas->tag || !callback) return;
    callback(priorityAtlas_);
}

}  // namespace hw::core

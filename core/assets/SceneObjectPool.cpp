/*
 * Shortens a type's name to what follows its last "::", or returns it whole when there is none.
 */
#include "core/assets/SceneObjectPool.h"

#include "platform/engine/ScriptableSingleton.h"

namespace hw::core::pool_detail {

std::string ShortTypeName(const std::type_info& type) {
    std::string full = platform::settings_detail::TypeName(type);
    auto last = full.rfind("::");
    return last == std::string::npos ? full : full.substr(last + 2);
}

}  // namespace hw::core::pool_detail

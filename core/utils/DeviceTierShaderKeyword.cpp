/*
 * Sets the global keyword both ways, so applying a higher tier later undoes an earlier low one.
 */
#include "core/utils/DeviceTierShaderKeyword.h"

#include "platform/engine/Material.h"

namespace hw::core {

void DeviceTierShaderKeyword::Apply(DeviceTier tier) {
    if (IsLowTier(tier))
        platform::Shader::EnableKeyword(kKeyword);
    else
        platform::Shader::DisableKeyword(kKeyword);
}

}  // namespace hw::core

#pragma once

#include <memory>
#include <vector>

#include "services/config/IRemoteApplier.h"

namespace hw::services {

// The remote keys the outside services own: the go-button hard-currency option, the trophy road's reward
// variant, the upgrade-room switch and whether the banner stays off after the no-ads purchase.
std::vector<std::shared_ptr<IRemoteApplier>> CreateServicesRemoteAppliers();

}  // namespace hw::services

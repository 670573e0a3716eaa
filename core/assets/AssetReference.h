#pragma once

#include <string>
#include <utility>

namespace hw::core {

// A stored reference to an asset by its identifier text, as the catalogues and scene data keep it. The
// identifier is also the key the asset is loaded by; an empty identifier is a reference to nothing.
class AssetReference {
  public:
    AssetReference() = default;
    explicit AssetReference(std::string assetGuid) : assetGuid_(std::move(assetGuid)) {}

    const std::string& AssetGUID() const { return assetGuid_; }
    const std::string& RuntimeKey() const { return assetGuid_; }
    bool RuntimeKeyIsValid() const { return !assetGuid_.empty(); }

    friend bool operator==(const AssetReference&, const AssetReference&) = default;

  private:
    std::string assetGuid_;
};

}  // namespace hw::core

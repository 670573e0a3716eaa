#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/selection/CategoryCatalogSO.h"
#include "events/selection/CategoryGroupFactory.h"
#include "events/selection/CategoryGroupRegistry.h"
#include "platform/graph/NodeRegistry.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Task.h"

namespace hw::events {

class BaseGraph;
struct BaseCategoryData;

// Loads the catalogue's category data assets in order (content/graphs/categories/ADDRESS.json) with the
// graphs they list (content/graphs/NAME.json), builds one group per asset and registers it. Loads once
// per process: every later call gets the same task. An asset or graph that cannot be read is logged and
// left out; the rest still load.
class CategoryGroupsLoader {
  public:
    using Inject = platform::Deps<CategoryGroupRegistry, CategoryGroupFactory, CategoryCatalogSO>;

    CategoryGroupsLoader(std::shared_ptr<CategoryGroupRegistry> registry,
                         std::shared_ptr<CategoryGroupFactory> factory,
                         std::shared_ptr<CategoryCatalogSO> categoriesCatalog);
    ~CategoryGroupsLoader();
    CategoryGroupsLoader(const CategoryGroupsLoader&) = delete;
    CategoryGroupsLoader& operator=(const CategoryGroupsLoader&) = delete;

    platform::Task<> LoadAllAsync();
    bool IsLoaded() const { return tcs_.has_value() && tcs_->IsCompleted(); }
    // Releases the loaded assets and forgets the load, so that a later LoadAllAsync loads again. The
    // registered groups stay.
    void Dispose();

    // The content folder (holding graphs/); the game's content by default.
    void SetContentRoot(std::string root) { contentRoot_ = std::move(root); }

    // A category data asset from its JSON text; graphs are looked up by name. Null with a reason when the
    // text is not such an asset.
    static std::shared_ptr<BaseCategoryData> ParseCategoryData(
        std::string_view text,
        const std::function<std::shared_ptr<BaseGraph>(const std::string&)>& graphByName, std::string& error);

  private:
    void LoadAll();
    std::shared_ptr<BaseGraph> LoadGraph(const std::string& name);

    std::shared_ptr<CategoryGroupRegistry> registry_;
    std::shared_ptr<CategoryGroupFactory> factory_;
    std::shared_ptr<CategoryCatalogSO> categoriesCatalog_;
    std::vector<std::shared_ptr<BaseCategoryData>> handles_;
    std::map<std::string, std::shared_ptr<BaseGraph>> graphs_;
    std::optional<platform::CompletionSource<>> tcs_;
    platform::NodeRegistry nodes_;
    std::string contentRoot_;
};

}  // namespace hw::events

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

// Loads the catalogue's category data assets in order (content/graphs/categories/ADDRESS.json), builds one
// group per asset and registers it. Loads once per process: every later call gets the same task. The graphs
// an asset lists (content/graphs/NAME.json) are parsed when their category is first asked for a graph; a
// graph file that is missing is logged now, one that does not parse then, and either is left out of its
// list. An asset that cannot be read is logged and left out; the rest still load.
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
    void SetContentRoot(std::string root);

    // A category data asset from its JSON text; its graphs are looked up by name on the list's first read.
    // Null with a reason when the text is not such an asset.
    static std::shared_ptr<BaseCategoryData> ParseCategoryData(
        std::string_view text,
        const std::function<std::shared_ptr<BaseGraph>(const std::string&)>& graphByName, std::string& error);

  private:
    struct GraphFiles;

    void LoadAll();

    std::shared_ptr<CategoryGroupRegistry> registry_;
    std::shared_ptr<CategoryGroupFactory> factory_;
    std::shared_ptr<CategoryCatalogSO> categoriesCatalog_;
    std::vector<std::shared_ptr<BaseCategoryData>> handles_;
    std::optional<platform::CompletionSource<>> tcs_;
    // Shared with the lists that load from it, which may be read after this loader is gone.
    std::shared_ptr<GraphFiles> files_;
};

}  // namespace hw::events

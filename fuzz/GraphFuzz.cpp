// Event graphs and category assets as the game loads them from content/graphs: every node type the game
// registers reads its own fields.
#include <memory>

#include "events/CategoryGroupsLoader.h"
#include "events/EventNodeRegistry.h"
#include "events/graph/BaseGraph.h"
#include "fuzz/FuzzSupport.h"
#include "platform/graph/GraphLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    hw::fuzz::QuietLog();
    static const hw::platform::NodeRegistry& registry = []() -> const hw::platform::NodeRegistry& {
        static hw::platform::NodeRegistry nodes;
        hw::events::RegisterEventNodes(nodes);
        return nodes;
    }();
    const std::string_view text = hw::fuzz::AsText(data, size);
    std::string error;
    (void)hw::platform::GraphLoader(registry).FromText(text, "fuzz", error);
    (void)hw::events::CategoryGroupsLoader::ParseCategoryData(
        text, [](const std::string&) { return std::shared_ptr<hw::events::BaseGraph>(); }, error);
    return 0;
}

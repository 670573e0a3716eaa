#include "events/CategoryGroupsLoader.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "events/EventNodeRegistry.h"
#include "events/graph/BaseGraph.h"
#include "events/selection/BaseCategoryData.h"
#include "events/selection/BaseCategoryGroup.h"
#include "events/selection/CategoryCatalogSO.h"
#include "events/selection/CategoryGroupFactory.h"
#include "events/selection/CategoryGroupRegistry.h"
#include "events/selection/QuizCategoryGroup.h"
#include "platform/graph/GraphLoader.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"

namespace hw::events {
namespace {

using GraphByName = std::function<std::shared_ptr<BaseGraph>(const std::string&)>;

bool ReadGraphs(const nlohmann::json& doc, const GraphByName& graphByName, CategoryGraphList& graphs,
                std::string& error) {
    auto it = doc.find("graphs");
    if (it == doc.end()) return true;
    if (!it->is_array()) {
        error = "\"graphs\" must be a list of graph names";
        return false;
    }
    std::vector<std::string> names;
    for (const nlohmann::json& name : *it) {
        if (!name.is_string()) {
            error = "\"graphs\" must be a list of graph names";
            return false;
        }
        names.push_back(name.get<std::string>());
    }
    graphs.Defer(std::move(names), graphByName);
    return true;
}

}  // namespace

// The graph files of one content folder, each parsed once and shared by every category listing it.
struct CategoryGroupsLoader::GraphFiles {
    platform::NodeRegistry nodes;
    std::string root;
    std::map<std::string, std::shared_ptr<BaseGraph>> graphs;

    std::string PathOf(const std::string& name) const { return root + "/graphs/" + name + ".json"; }

    std::shared_ptr<BaseGraph> Load(const std::string& name) {
        if (auto it = graphs.find(name); it != graphs.end()) return it->second;
        std::string error;
        std::unique_ptr<platform::NodeGraph> asset =
            platform::GraphLoader(nodes).FromFile(PathOf(name), error);
        if (!asset) {
            platform::Log::Error("[Graphs] " + error);
            return nullptr;
        }
        auto graph = std::make_shared<BaseGraph>(std::move(asset));
        graphs.emplace(name, graph);
        return graph;
    }
};

CategoryGroupsLoader::CategoryGroupsLoader(std::shared_ptr<CategoryGroupRegistry> registry,
                                           std::shared_ptr<CategoryGroupFactory> factory,
                                           std::shared_ptr<CategoryCatalogSO> categoriesCatalog)
    : registry_(std::move(registry)),
      factory_(std::move(factory)),
      categoriesCatalog_(std::move(categoriesCatalog)),
      files_(std::make_shared<GraphFiles>()) {
    RegisterEventNodes(files_->nodes);
    files_->root = HW_CONTENT_DIR;
}

void CategoryGroupsLoader::SetContentRoot(std::string root) {
    files_->root = std::move(root);
}

CategoryGroupsLoader::~CategoryGroupsLoader() = default;

platform::Task<> CategoryGroupsLoader::LoadAllAsync() {
    if (!tcs_) {
        tcs_.emplace();
        LoadAll();
        tcs_->TrySetResult();
    }
    return tcs_->GetTask();
}

void CategoryGroupsLoader::Dispose() {
    handles_.clear();
    files_->graphs.clear();
    tcs_.reset();
}

void CategoryGroupsLoader::LoadAll() {
    if (!categoriesCatalog_ || !registry_ || !factory_) {
        platform::Log::Error("[Categories] No category catalogue to load");
        return;
    }
    for (const std::string& address : categoriesCatalog_->Categories()) {
        const std::string path = files_->root + "/graphs/categories/" + address + ".json";
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            platform::Log::Error("[Categories] Cannot read the category data " + address + " (" + path + ")");
            continue;
        }
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        std::shared_ptr<BaseCategoryData> data = ParseCategoryData(
            text.str(), [files = files_](const std::string& name) { return files->Load(name); }, error);
        if (!data) {
            platform::Log::Error("[Categories] " + address + ": " + error);
            continue;
        }
        // A missing file is told at load, as a content fault; parsing waits for the first read.
        if (CategoryGraphList* graphs = data->GraphList()) {
            graphs->DropDeferred([this, &address](const std::string& name) {
                if (std::filesystem::exists(files_->PathOf(name))) return false;
                platform::Log::Error("[Graphs] " + address + ": cannot read the graph " + name + " (" +
                                     files_->PathOf(name) + ")");
                return true;
            });
        }
        handles_.push_back(data);
        std::shared_ptr<BaseCategoryGroup> group = factory_->Create(data);
        if (!group) continue;
        group->Initialize();
        registry_->Register(std::move(group));
    }
}

std::shared_ptr<BaseCategoryData> CategoryGroupsLoader::ParseCategoryData(std::string_view text,
                                                                          const GraphByName& graphByName,
                                                                          std::string& error) {
    std::optional<nlohmann::json> parsed = platform::ParseJson<nlohmann::json>(text, "category data");
    if (!parsed || !parsed->is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    const nlohmann::json& doc = *parsed;
    auto kindIt = doc.find("kind");
    const std::string kind = kindIt != doc.end() && kindIt->is_string() ? kindIt->get<std::string>() : "";
    std::shared_ptr<BaseCategoryData> data;
    CategoryGraphList* graphs = nullptr;
    std::shared_ptr<QuizCategoryData> quiz;
    CategoryGraphList quizGraphs;
    if (kind == "CommonCategoryData") {
        auto common = std::make_shared<CommonCategoryData>();
        if (auto it = doc.find("categorySelectionType"); it != doc.end()) {
            if (!it->is_number_integer() || it->get<int>() < 0 || it->get<int>() > 1) {
                error = "\"categorySelectionType\" must be 0 (queue) or 1 (random)";
                return nullptr;
            }
            common->categorySelectionType = static_cast<CategorySelectionType>(it->get<int>());
        }
        graphs = &common->graphs;
        data = common;
    } else if (kind == "DangerCategoryData") {
        auto danger = std::make_shared<DangerCategoryData>();
        graphs = &danger->graphs;
        data = danger;
    } else if (kind == "QuizCategoryData") {
        // Its one graph is the first of the list.
        quiz = std::make_shared<QuizCategoryData>();
        graphs = &quizGraphs;
        data = quiz;
    } else {
        error = "no category group for the data asset kind '" + kind + "'";
        return nullptr;
    }
    if (auto it = doc.find("ActionCategoryName"); it != doc.end() && it->is_string())
        data->ActionCategoryName = it->get<std::string>();
    auto typeIt = doc.find("ActionCategoryType");
    if (typeIt == doc.end() || !typeIt->is_number_integer() ||
        EnumName(static_cast<ActionCategoryType>(typeIt->get<int>())).empty()) {
        error = "\"ActionCategoryType\" must name a category";
        return nullptr;
    }
    data->ActionCategoryType = static_cast<ActionCategoryType>(typeIt->get<int>());
    if (data->ActionCategoryName.empty())
        data->ActionCategoryName = std::string(EnumName(data->ActionCategoryType));
    if (auto it = doc.find("ActionCategoryLocalizedName"); it != doc.end())
        platform::FromJson(*it, data->ActionCategoryLocalizedName);
    if (!ReadGraphs(doc, graphByName, *graphs, error)) return nullptr;
    // A quiz has one graph: it is read now.
    if (quiz && !quizGraphs.empty()) quiz->quizGraph = quizGraphs.Get().front();
    return data;
}

}  // namespace hw::events

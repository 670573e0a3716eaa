/*
 * Turns the catalogue's JSON assets into registered category groups. LoadAllAsync runs LoadAll,
 * which reads the file of an address, lets ParseCategoryData choose a data type from "kind", and
 * passes the result to the factory and then the registry. Graph names go into the lists unread,
 * together with a lookup that ends in GraphFiles::Load, where parsed graphs are cached by name.
 * The Read helpers return false with a reason in error; ParseCategoryData then returns null, and
 * LoadAll logs the reason and goes on with the next address.
 */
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
#include "events/selection/HotCategoryGroup.h"
#include "events/selection/LifeStageCategoryData.h"
#include "events/selection/QuizCategoryGroup.h"
#include "platform/graph/GraphLoader.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"

namespace hw::events {
namespace {

using GraphByName = std::function<std::shared_ptr<BaseGraph>(const std::string&)>;

// Hands the names under key to the list together with the lookup; no graph is loaded here. A
// missing key is accepted and leaves graphs as it was, while a value that is not a list of strings
// fails.
bool ReadGraphs(const nlohmann::json& doc, const GraphByName& graphByName, CategoryGraphList& graphs,
                std::string& error, const char* key = "graphs") {
    auto it = doc.find(key);
    if (it == doc.end()) return true;
    if (!it->is_array()) {
        error = "\"" + std::string(key) + "\" must be a list of graph names";
        return false;
    }
    std::vector<std::string> names;
    for (const nlohmann::json& name : *it) {
        if (!name.is_string()) {
            error = "\"" + std::string(key) + "\" must be a list of graph names";
            return false;
        }
        names.push_back(name.get<std::string>());
    }
    // Deferred only after the whole list has passed the check, so a bad entry such as the 5 in
    // ["a", 5] leaves graphs untouched.
    graphs.Defer(std::move(names), graphByName);
    return true;
}

bool ReadSelection(const nlohmann::json& doc, CategorySelectionType& selection, std::string& error) {
    auto it = doc.find("categorySelectionType");
    if (it == doc.end()) return true;
    // The range is checked before the cast below, so the enumeration never gets another number: 2
    // is refused, and a missing key keeps the default of the data type.
    if (!it->is_number_integer() || it->get<int>() < 0 || it->get<int>() > 1) {
        error = "\"categorySelectionType\" must be 0 (queue) or 1 (random)";
        return false;
    }
    selection = static_cast<CategorySelectionType>(it->get<int>());
    return true;
}

bool ReadStage(const nlohmann::json& doc, const GraphByName& graphByName, LifeStageGraphs& stage,
               std::string& error) {
    // The && chain stops at the first failure, so error describes the first bad key and is not
    // overwritten by a later one.
    return ReadGraphs(doc, graphByName, stage.graphs, error) &&
           ReadGraphs(doc, graphByName, stage.notLoopGraphs, error, "notLoopGraphs") &&
           ReadSelection(doc, stage.categorySelectionType, error);
}

// Unlike the graph lists, the ages are required: a missing key is an error. Equal ages pass, so
// [6, 6] is accepted and [7, 3] is refused. minAge and maxAge are written only once both values
// have been checked.
bool ReadMinMaxAge(const nlohmann::json& doc, int& minAge, int& maxAge, std::string& error) {
    auto it = doc.find("minMaxAge");
    if (it == doc.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number_integer() ||
        !(*it)[1].is_number_integer() || (*it)[0].get<int>() > (*it)[1].get<int>()) {
        error = "\"minMaxAge\" must be two ages, the lower first";
        return false;
    }
    minAge = (*it)[0].get<int>();
    maxAge = (*it)[1].get<int>();
    return true;
}

// A stage's type: a value its enumeration names.
template <typename Enum>
bool ReadStageType(const nlohmann::json& doc, const char* key, Enum& value, std::string& error) {
    // The key is required. A number counts as a stage when core::EnumName gives it a non-empty
    // name, so an enumerator that is missing from that function is refused here as well.
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_number_integer() ||
        core::EnumName(static_cast<Enum>(it->get<int>())).empty()) {
        error = "\"" + std::string(key) + "\" must name a stage";
        return false;
    }
    value = static_cast<Enum>(it->get<int>());
    return true;
}

// Reads each object of "graphsData" into a new entry.
template <typename Entry, typename ReadEntry>
bool ReadEntries(const nlohmann::json& doc, std::vector<Entry>& entries, std::string& error, ReadEntry read) {
    auto it = doc.find("graphsData");
    if (it == doc.end()) return true;
    if (!it->is_array()) {
        error = "\"graphsData\" must be a list of stages";
        return false;
    }
    for (const nlohmann::json& item : *it) {
        if (!item.is_object()) {
            error = "\"graphsData\" must be a list of stages";
            return false;
        }
        // The entry is appended first and filled in place. When read fails, a partly filled entry
        // stays in the vector, so callers must drop the whole data object, as ParseCategoryData
        // does by returning null. The remaining items are not read.
        if (!read(item, entries.emplace_back())) return false;
    }
    return true;
}

}  // namespace

// The graph files of one content folder, each parsed once and shared by every category listing it.
struct CategoryGroupsLoader::GraphFiles {
    // Must be filled by RegisterEventNodes before the first Load, since the loader is built from
    // it; the constructor does this.
    platform::NodeRegistry nodes;
    std::string root;
    std::map<std::string, std::shared_ptr<BaseGraph>> graphs;

    std::string PathOf(const std::string& name) const { return root + "/graphs/" + name + ".json"; }

    // Returns the cached graph or parses the file and caches it. Two categories that list the same
    // name thus hold the same BaseGraph object, and a change made through one is seen by the
    // other. Only successes are cached: a name that fails gives null, and its file is tried and
    // its error logged again on the next call.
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
    // Paths are built from root at the time of use, so the new folder also applies to deferred
    // graphs that have not been read yet. Graphs already in the cache are still returned by name
    // until Dispose clears them.
    files_->root = std::move(root);
}

CategoryGroupsLoader::~CategoryGroupsLoader() = default;

platform::Task<> CategoryGroupsLoader::LoadAllAsync() {
    // tcs_ doubles as the "already loaded" mark. LoadAll runs synchronously inside the first call,
    // so the returned task is already complete. It completes even when assets were skipped or the
    // catalogue is absent; those failures show up only in the log.
    if (!tcs_) {
        tcs_.emplace();
        LoadAll();
        tcs_->TrySetResult();
    }
    return tcs_->GetTask();
}

void CategoryGroupsLoader::Dispose() {
    handles_.clear();
    // Drops only the cache's references; a graph that something else still holds lives on through
    // its shared_ptr. The node registry and the root are kept, so a later load can use them.
    files_->graphs.clear();
    // Without this reset LoadAllAsync would return the finished task and load nothing.
    tcs_.reset();
}

void CategoryGroupsLoader::LoadAll() {
    if (!categoriesCatalog_ || !registry_ || !factory_) {
        platform::Log::Error("[Categories] No category catalogue to load");
        return;
    }
    // Groups are registered in catalogue order. A failure inside the loop skips just its own
    // address.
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
        // The lookup captures files_ by value. The lists keep it for their later reads, so it must
        // not depend on this loader still existing.
        std::shared_ptr<BaseCategoryData> data = ParseCategoryData(
            text.str(), [files = files_](const std::string& name) { return files->Load(name); }, error);
        if (!data) {
            platform::Log::Error("[Categories] " + address + ": " + error);
            continue;
        }
        // A missing file is told at load, as a content fault; parsing waits for the first read.
        if (CategoryGraphList* graphs = data->GraphList()) {
            // The predicate answers true for a name to drop. It tests only that the file exists; a
            // file with bad content passes here and is reported by Load when the graph is first
            // read.
            graphs->DropDeferred([this, &address](const std::string& name) {
                if (std::filesystem::exists(files_->PathOf(name))) return false;
                platform::Log::Error("[Graphs] " + address + ": cannot read the graph " + name + " (" +
                                     files_->PathOf(name) + ")");
                return true;
            });
        }
        // Kept before the group is created, so the data stays referenced until Dispose even when
        // the factory returns no group for it.
        handles_.push_back(data);
        std::shared_ptr<BaseCategoryGroup> group = factory_->Create(data);
        if (!group) continue;
        // Initialised before it is registered, so that nobody can get an uninitialised group from
        // the registry.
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
    // A missing "kind" or one that is not a string becomes an empty string, which matches no
    // branch and ends in the error of the last else.
    const std::string kind = kindIt != doc.end() && kindIt->is_string() ? kindIt->get<std::string>() : "";
    std::shared_ptr<BaseCategoryData> data;
    // Points at the flat graph list of the kinds that have one, and the shared read of "graphs"
    // near the end fills it. It stays null for the kinds with stages, whose lists are read in
    // their own branches. The target lives inside the object data holds, or in quizGraphs, so it
    // outlives that read.
    CategoryGraphList* graphs = nullptr;
    std::shared_ptr<QuizCategoryData> quiz;
    CategoryGraphList quizGraphs;
    if (kind == "CommonCategoryData") {
        auto common = std::make_shared<CommonCategoryData>();
        if (!ReadSelection(doc, common->categorySelectionType, error)) return nullptr;
        graphs = &common->graphs;
        data = common;
    } else if (kind == "DangerCategoryData") {
        auto danger = std::make_shared<DangerCategoryData>();
        graphs = &danger->graphs;
        data = danger;
    } else if (kind == "HotCategoryData") {
        auto hot = std::make_shared<HotCategoryData>();
        if (auto it = doc.find("rvQuestionRepeatDaysCount"); it != doc.end()) {
            if (!it->is_number_integer() || it->get<int>() < 0) {
                error = "\"rvQuestionRepeatDaysCount\" must be a number of days, 0 or more";
                return nullptr;
            }
            hot->rvQuestionRepeatDaysCount = it->get<int>();
        }
        // The offer is one graph, read now.
        CategoryGraphList offer;
        // ReadGraphs accepts only lists, so a single name is wrapped first: "offerGraph": "x"
        // becomes ["x"]. Another value is passed on unchanged, and ReadGraphs refuses it unless it
        // is a list of strings. Without the key offerList stays an empty object, which reads as no
        // offer.
        nlohmann::json offerList = nlohmann::json::object();
        if (auto it = doc.find("offerGraph"); it != doc.end())
            offerList["offerGraph"] = it->is_string() ? nlohmann::json::array({*it}) : *it;
        if (!ReadGraphs(offerList, graphByName, offer, error, "offerGraph")) return nullptr;
        if (!offer.empty()) hot->offerGraph = offer.Get().front();
        graphs = &hot->graphs;
        data = hot;
    } else if (kind == "QuizCategoryData") {
        // Its one graph is the first of the list.
        quiz = std::make_shared<QuizCategoryData>();
        graphs = &quizGraphs;
        data = quiz;
    } else if (kind == "ChildHoodCategoryData") {
        auto childHood = std::make_shared<ChildHoodCategoryData>();
        // The ages are read first, and || skips the stage once they have failed, so the ages'
        // error is the one reported.
        if (!ReadMinMaxAge(doc, childHood->minAge, childHood->maxAge, error) ||
            !ReadStage(doc, graphByName, childHood->stage, error))
            return nullptr;
        data = childHood;
    } else if (kind == "EducationCategoryData") {
        auto education = std::make_shared<EducationCategoryData>();
        // The lambda is called once per object of "graphsData". It captures error by reference, so
        // the reason for a bad entry reaches the caller of ParseCategoryData.
        if (!ReadEntries(doc, education->graphsData, error, [&](const nlohmann::json& item, auto& entry) {
                return ReadStageType(item, "educationType", entry.educationType, error) &&
                       ReadMinMaxAge(item, entry.minAge, entry.maxAge, error) &&
                       ReadStage(item, graphByName, entry.stage, error);
            }))
            return nullptr;
        data = education;
    } else if (kind == "RelationshipCategoryData") {
        auto relationship = std::make_shared<RelationshipCategoryData>();
        if (!ReadEntries(doc, relationship->graphsData, error, [&](const nlohmann::json& item, auto& entry) {
                auto complete = item.find("categoryCompleteType");
                // The key is optional, but when present it must be 0 or 1. The check runs before
                // the cast below, and a missing key leaves the entry's default in place.
                if (complete != item.end() && (!complete->is_number_integer() || complete->get<int>() < 0 ||
                                               complete->get<int>() > 1)) {
                    error = "\"categoryCompleteType\" must be 0 (repeat) or 1 (move to next)";
                    return false;
                }
                if (complete != item.end())
                    entry.categoryCompleteType = static_cast<CategoryCompleteType>(complete->get<int>());
                return ReadStageType(item, "relationshipType", entry.relationshipType, error) &&
                       ReadStage(item, graphByName, entry.stage, error);
            }))
            return nullptr;
        data = relationship;
    } else if (kind == "WorkCategoryData") {
        auto work = std::make_shared<WorkCategoryData>();
        if (!ReadEntries(doc, work->graphsData, error, [&](const nlohmann::json& item, auto& entry) {
                return ReadStageType(item, "workType", entry.workType, error) &&
                       ReadStage(item, graphByName, entry.stage, error);
            }))
            return nullptr;
        data = work;
    } else {
        error = "no category group for the data asset kind '" + kind + "'";
        return nullptr;
    }
    if (auto it = doc.find("ActionCategoryName"); it != doc.end() && it->is_string())
        data->ActionCategoryName = it->get<std::string>();
    // The type is required for every kind. 12 is accepted because EnumName calls it "CutScene"; 11
    // has no name and is refused.
    auto typeIt = doc.find("ActionCategoryType");
    if (typeIt == doc.end() || !typeIt->is_number_integer() ||
        EnumName(static_cast<ActionCategoryType>(typeIt->get<int>())).empty()) {
        error = "\"ActionCategoryType\" must name a category";
        return nullptr;
    }
    data->ActionCategoryType = static_cast<ActionCategoryType>(typeIt->get<int>());
    // Must follow the assignment of the type, from which the fallback comes: with type 4 and no
    // authored name, the name becomes "Daily". An authored name that is not empty is kept.
    if (data->ActionCategoryName.empty())
        data->ActionCategoryName = std::string(EnumName(data->ActionCategoryType));
    if (auto it = doc.find("ActionCategoryLocalizedName"); it != doc.end())
        platform::FromJson(*it, data->ActionCategoryLocalizedName);
    // The common read of "graphs" for the kinds that set the pointer above. It only defers the
    // names, so bad JSON types fail here but a missing graph file does not.
    if (graphs != nullptr && !ReadGraphs(doc, graphByName, *graphs, error)) return nullptr;
    // A quiz has one graph: it is read now.
    if (quiz && !quizGraphs.empty()) quiz->quizGraph = quizGraphs.Get().front();
    return data;
}

}  // namespace hw::events

#include "platform/ui/CanvasRegistry.h"

#include <algorithm>
#include <unordered_set>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace hw::platform {
namespace {

// The labels changed since the text version was `base`, each with the text version after its change. A
// label leaves it when it is destroyed, so that every one in it can be read.
struct TextJournal {
    static constexpr std::size_t kMost = 64;
    std::uint64_t base = 0;
    std::vector<std::pair<std::uint64_t, const Text*>> changes;
};

struct State {
    std::vector<Canvas*> canvases;  // in the order they were made
    std::vector<bool> culled;       // of each, when the shape was last asked
    std::uint64_t shapeChanges = 0;
    std::uint64_t textVersion = 0;
    TextJournal journal;
    std::unordered_set<const Text*> labels;
    std::vector<const InputField*> fields;
};

// Never freed: canvases still leave it from static destructors.
State& Registry() {
    static auto* state = new State();
    return *state;
}

// Where an object stands in the order the world is walked: loaded scenes in order, then the persistent
// set; in each, roots in order and every object before its children.
struct HierarchyPlace {
    std::vector<int> path;  // scene, then the sibling index of each object from the root down
    int component = 0;      // among the canvases of one object, the order they were added

    bool operator<(const HierarchyPlace& other) const {
        if (path == other.path) return component < other.component;
        return std::lexicographical_compare(path.begin(), path.end(), other.path.begin(), other.path.end());
    }
};

int SceneRank(const Scene& scene) {
    const int loaded = SceneManager::sceneCount();
    if (scene.IsPersistent()) return loaded;
    for (int i = 0; i < loaded; ++i)
        if (SceneManager::GetSceneAt(i) == &scene) return i;
    return loaded + 1;
}

HierarchyPlace PlaceOf(const Canvas& canvas) {
    HierarchyPlace place;
    const GameObject& obj = canvas.gameObject();
    for (const Transform* t = &obj.transform(); t; t = t->parent())
        place.path.push_back(t->GetSiblingIndex());
    place.path.push_back(SceneRank(obj.scene()));
    std::reverse(place.path.begin(), place.path.end());
    for (int i = 0; i < obj.componentCount() && obj.GetComponentAt(i) != &canvas; ++i) ++place.component;
    return place;
}

// Puts each run of canvases that compare equal (by less, which sorted them) into hierarchy order.
template <class Less>
void OrderTies(std::vector<Canvas*>& canvases, Less less) {
    for (auto first = canvases.begin(); first != canvases.end();) {
        auto last = std::find_if(first, canvases.end(), [&](const Canvas* c) { return less(*first, c); });
        if (last - first > 1) {
            std::vector<std::pair<HierarchyPlace, Canvas*>> placed;
            for (auto it = first; it != last; ++it) placed.emplace_back(PlaceOf(**it), *it);
            std::sort(placed.begin(), placed.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
            std::transform(placed.begin(), placed.end(), first, [](const auto& p) { return p.second; });
        }
        first = last;
    }
}

bool Present(const Canvas& canvas) {
    return !canvas.IsBeingDestroyed() && canvas.isRootCanvas();
}

}  // namespace

void CanvasRegistry::Add(Canvas& canvas) {
    State& state = Registry();
    state.canvases.push_back(&canvas);
    state.culled.push_back(false);
    ShapeChanged();
}

void CanvasRegistry::Remove(Canvas& canvas) {
    State& state = Registry();
    auto it = std::find(state.canvases.begin(), state.canvases.end(), &canvas);
    if (it == state.canvases.end()) return;
    state.culled.erase(state.culled.begin() + (it - state.canvases.begin()));
    state.canvases.erase(it);
    ShapeChanged();
}

void CanvasRegistry::RootCanvasesInDrawOrder(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : Registry().canvases)
        // A world-space canvas whose anchor is off the screen or behind the camera is not drawn.
        if (c->isActiveAndEnabled() && Present(*c) && !c->isCulled()) out.push_back(c);
    auto bySortingOrder = [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder() < b->sortingOrder();
    };
    std::sort(out.begin(), out.end(), bySortingOrder);
    OrderTies(out, bySortingOrder);
}

void CanvasRegistry::RootCanvasesNamed(std::string_view name, std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : Registry().canvases)
        if (!c->IsDestroyed() && c->gameObject().name() == name && Present(*c)) out.push_back(c);
    OrderTies(out, [](const Canvas*, const Canvas*) { return false; });
}

std::uint64_t CanvasRegistry::ShapeVersion() {
    State& state = Registry();
    // A label over a world object leaves the screen or comes back with the camera or the object moving,
    // which no notice tells: the culling is looked at whenever the shape is asked.
    for (std::size_t i = 0; i < state.canvases.size(); ++i) {
        const bool culled = state.canvases[i]->isCulled();
        if (culled != state.culled[i]) {
            state.culled[i] = culled;
            ++state.shapeChanges;
        }
    }
    // Objects of the world alone (street traffic, effects, followers) change nothing a listing reads.
    return state.shapeChanges + GameObject::WatchedTreeVersion();
}

void CanvasRegistry::ShapeChanged() {
    ++Registry().shapeChanges;
}

std::uint64_t CanvasRegistry::TextVersion() {
    return Registry().textVersion;
}

void CanvasRegistry::TextChanged(const Text& label) {
    State& state = Registry();
    TextJournal& journal = state.journal;
    ++state.textVersion;
    // A label typing itself out changes on many frames in a row: it is kept once, with its last change.
    if (!journal.changes.empty() && journal.changes.back().second == &label) {
        journal.changes.back().first = state.textVersion;
        return;
    }
    // Full, it forgets its older half: a caller asks about the changes of the last frame or so.
    if (journal.changes.size() >= TextJournal::kMost) {
        const auto kept = journal.changes.begin() + TextJournal::kMost / 2;
        journal.base = (kept - 1)->first;
        journal.changes.erase(journal.changes.begin(), kept);
    }
    journal.changes.emplace_back(state.textVersion, &label);
}

std::optional<bool> CanvasRegistry::AnyTextChangedSince(std::uint64_t since,
                                                        bool (*test)(const Text&, const void*),
                                                        const void* context) {
    const State& state = Registry();
    if (since == state.textVersion) return false;
    const TextJournal& journal = state.journal;
    if (since < journal.base) return std::nullopt;
    // The journal runs in the order of the versions: the changes since are those at its end.
    for (auto it = journal.changes.rbegin(); it != journal.changes.rend() && it->first > since; ++it)
        if (test(*it->second, context)) return true;
    return false;
}

bool CanvasRegistry::TextsChangedSince(std::uint64_t since, std::vector<const Text*>& out) {
    out.clear();
    const State& state = Registry();
    if (since == state.textVersion) return true;
    const TextJournal& journal = state.journal;
    if (since < journal.base) return false;
    for (const auto& [version, label] : journal.changes)
        if (version > since && std::find(out.begin(), out.end(), label) == out.end()) out.push_back(label);
    return true;
}

void CanvasRegistry::AddLabel(const Text& label) {
    Registry().labels.insert(&label);
}

void CanvasRegistry::RemoveLabel(const Text& label) {
    State& state = Registry();
    state.labels.erase(&label);
    std::erase_if(state.journal.changes, [&label](const auto& change) { return change.second == &label; });
}

void CanvasRegistry::AddField(const InputField& field) {
    Registry().fields.push_back(&field);
}

void CanvasRegistry::RemoveField(const InputField& field) {
    std::erase(Registry().fields, &field);
}

void CanvasRegistry::LabelsHolding(std::string_view text, std::vector<const Text*>& out) {
    out.clear();
    for (const Text* label : Registry().labels)
        if (label->Shows(text)) out.push_back(label);
}

void CanvasRegistry::KeepHolding(std::string_view text, std::vector<const Text*>& labels) {
    const State& state = Registry();
    // A label made where a destroyed one was is looked at as itself.
    std::erase_if(labels,
                  [&](const Text* label) { return !state.labels.contains(label) || !label->Shows(text); });
}

bool CanvasRegistry::FieldHolds(std::string_view text) {
    for (const InputField* field : Registry().fields)
        if (field->text().find(text) != std::string::npos ||
            (field->placeholder() && field->placeholder()->Shows(text)))
            return true;
    return false;
}

}  // namespace hw::platform

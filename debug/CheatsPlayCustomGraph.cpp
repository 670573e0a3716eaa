/*
 * Lists the graphs of the registered categories in a dropdown and plays the chosen one for the
 * active person. Awake locks the controls and starts a short countdown in Update, after which
 * WarmupGraphs fills allGraphs_ and unlocks them. Typing narrows allGraphs_ into visibleGraphs_,
 * which has to match the dropdown row for row because Play uses the selected row as an index into
 * it. A press that is refused paints the button red until the next press.
 */
#include "debug/CheatsPlayCustomGraph.h"

#include <algorithm>
#include <cctype>

#include "debug/ListenerGroup.h"
#include "events/GraphsActionSystemController.h"
#include "events/graph/BaseGraph.h"
#include "events/selection/BaseCategoryGroup.h"
#include "events/selection/CategoryGroupRegistry.h"
#include "life/interaction/SelectInteractivePersonController.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/Person.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"

namespace hw::debug {

namespace {

std::string Lower(std::string text) {
    // The cast matters: std::tolower is undefined for negative values, which a plain char can hold
    // for bytes above 127.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Blank text ends here; going on would call substr with npos and throw.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

std::string CheatsPlayCustomGraph::Label(const Entry& entry) {
    // Index 3 with the name Fire gives "n3_Fire"; a null graph gives "n3_".
    return "n" + std::to_string(entry.first) + "_" + (entry.second ? entry.second->name() : std::string());
}

std::vector<CheatsPlayCustomGraph::Entry> CheatsPlayCustomGraph::Filter(const std::vector<Entry>& all,
                                                                        const std::string& text) {
    // Typing " N1 " searches for "n1", which keeps n1_ but also n10_ to n19_, since the match is
    // on any part of the label.
    const std::string wanted = Lower(Trim(text));
    if (wanted.empty()) return all;
    std::vector<Entry> kept;
    for (const auto& entry : all)
        if (Lower(Label(entry)).find(wanted) != std::string::npos) kept.push_back(entry);
    return kept;
}

void CheatsPlayCustomGraph::Awake() {
    if (dropDown) {
        dropDown->ClearOptions();
        dropDown->SetInteractable(false);
    }
    if (playButton) playButton->SetInteractable(false);
    if (hideUiUntilLoaded) SetGraphUiVisible(false);
    // The graphs are collected a frame later, once the panel has been shown.
    framesToWarmup_ = 1;
    Listen<platform::InputField>(disposables_, inputField, &platform::InputField::onValueChanged,
                                 [this](const std::string& text) { OnInputFieldChanged(text); });
    if (auto* registry = events::CategoryGroupRegistry::Instance())
        category_ = registry->Get(events::ActionCategoryType::Danger);
    Listen<platform::Button>(disposables_, playButton, &platform::Button::onClick, [this] { Play(); });
}

void CheatsPlayCustomGraph::Update() {
    // Counts 1, 0, -1: the first Update lowers 1 to 0 and returns, the second finds 0 and collects
    // the graphs. From then on the negative value stops the method at its first test.
    if (framesToWarmup_ < 0 || framesToWarmup_-- > 0) return;
    WarmupGraphs();
}

void CheatsPlayCustomGraph::OnDestroy() {
    disposables_.Dispose();
}

void CheatsPlayCustomGraph::SetGraphUiVisible(bool visible) {
    if (inputField) inputField->gameObject().SetActive(visible);
    if (dropDown) dropDown->gameObject().SetActive(visible);
    if (playButton) playButton->gameObject().SetActive(visible);
}

void CheatsPlayCustomGraph::WarmupGraphs() {
    // Keeps the collection to a single run, whatever the counter held.
    framesToWarmup_ = -1;
    allGraphs_.clear();
    // The same graph referenced by two categories is listed twice, as each would play it.
    if (auto* registry = events::CategoryGroupRegistry::Instance()) {
        // Each graph's number is the size of the list before it is added, so numbers equal
        // positions in allGraphs_ and skipped null graphs leave no gaps.
        for (const auto& group : registry->GetAll()) {
            if (!group) continue;
            for (auto& graph : group->ReferencedGraphs())
                if (graph) allGraphs_.emplace_back(static_cast<int>(allGraphs_.size()), std::move(graph));
        }
    }
    UpdateDropdown(allGraphs_);
    if (dropDown) dropDown->SetInteractable(true);
    if (playButton) playButton->SetInteractable(true);
    graphsLoaded_ = true;
    SetGraphUiVisible(true);
}

void CheatsPlayCustomGraph::OnInputFieldChanged(const std::string& input) {
    // Text typed before the warm-up has no effect, and the warm-up itself shows the full list.
    if (!graphsLoaded_) return;
    UpdateDropdown(Filter(allGraphs_, input));
}

void CheatsPlayCustomGraph::UpdateDropdown(std::vector<Entry> entries) {
    // The entries arrive by value, so passing allGraphs_ copies it and the full list survives the
    // move. Filtered entries keep their original numbers.
    visibleGraphs_ = std::move(entries);
    if (!dropDown) return;
    dropDown->ClearOptions();
    std::vector<std::string> labels;
    for (const auto& entry : visibleGraphs_) labels.push_back(Label(entry));
    dropDown->AddOptions(labels);
    dropDown->RefreshShownValue();
}

void CheatsPlayCustomGraph::Flash() {
    // Red until the next press: the refusal stays visible for the tester.
    if (auto* image = playButton ? playButton->gameObject().GetComponent<platform::Image>() : nullptr)
        image->SetColor({1, 0, 0, 1});
}

void CheatsPlayCustomGraph::Play() {
    if (auto* image = playButton ? playButton->gameObject().GetComponent<platform::Image>() : nullptr)
        image->SetColor(platform::Color::White());
    auto* graphs = events::GraphsActionSystemController::Instance();
    if (graphs && graphs->IsGraphActive().Value()) {
        platform::Log::Error("GRAPH ALREADY ACTIVE");
        Flash();
        return;
    }
    const int index = dropDown ? dropDown->value() : 0;
    // A filter that matches nothing leaves visibleGraphs_ empty, so even index 0 is out of range
    // and the press ends without a flash.
    if (!graphs || index < 0 || index >= static_cast<int>(visibleGraphs_.size())) return;
    const std::shared_ptr<events::BaseGraph>& graph = visibleGraphs_[static_cast<std::size_t>(index)].second;
    auto* selection = life::SelectInteractivePersonController::Instance();
    people::Person* person = selection ? selection->ActivePerson() : nullptr;
    auto* household = people::HousePeopleContainer::Instance();
    // The id is -1 when there is no active person or no household; CanProcess then decides whether
    // the graph can run that way.
    const int personId = person && household ? household->GetPersonId(*person) : -1;
    if (graph->CanProcess(personId)) {
        graphs->PlayGraph(graph, category_, personId, nullptr);
        return;
    }
    platform::Log::Error("cant process for " + (person ? person->gameObject().name() : std::string()) +
                         ", select other person");
    Flash();
}

}  // namespace hw::debug

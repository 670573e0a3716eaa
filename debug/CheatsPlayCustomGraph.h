#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/runtime/Disposable.h"

namespace hw::platform {
class Button;
class Dropdown;
class InputField;
}  // namespace hw::platform
namespace hw::events {
class BaseCategoryGroup;
class BaseGraph;
}  // namespace hw::events

namespace hw::debug {

// The graph player of the developer panel: lists every graph the registered categories reference as
// "n{index}_{name}", filters the list by typed text, and plays the chosen graph for the controlled person
// under the danger category.
class CheatsPlayCustomGraph final : public platform::Component {
  public:
    using Entry = std::pair<int, std::shared_ptr<events::BaseGraph>>;

    // Authored.
    platform::Dropdown* dropDown = nullptr;
    platform::InputField* inputField = nullptr;
    platform::Button* playButton = nullptr;
    bool hideUiUntilLoaded = true;

    static std::string Label(const Entry& entry);
    // The entries whose label holds the trimmed text, letter case ignored; all for blank text.
    static std::vector<Entry> Filter(const std::vector<Entry>& all, const std::string& text);

    void OnInputFieldChanged(const std::string& input);
    void UpdateDropdown(std::vector<Entry> entries);
    bool GraphsLoaded() const { return graphsLoaded_; }
    const std::vector<Entry>& VisibleGraphs() const { return visibleGraphs_; }

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void SetGraphUiVisible(bool visible);
    void WarmupGraphs();
    void Play();
    void Flash();

    std::vector<Entry> allGraphs_;
    std::vector<Entry> visibleGraphs_;
    std::shared_ptr<events::BaseCategoryGroup> category_;
    bool graphsLoaded_ = false;
    int framesToWarmup_ = -1;
    platform::CompositeDisposable disposables_;
};

}  // namespace hw::debug

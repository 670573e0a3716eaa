#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Inject.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/UiEvent.h"
#include "ui/popups/BasePopup.h"

namespace hw::core {
class UIButtonManager;
}
namespace hw::events {
class PersonStatView;
}
namespace hw::people {
class AllPeopleDataContainer;
class PetsController;
}  // namespace hw::people
namespace hw::platform {
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace hw::platform
namespace hw::services {
class AnalyticsController;
}
namespace hw::ui {
class PersonPreviewView;
}

namespace hw::life {

class LiveBalanceViewsPool;
class PersonLiveBalanceView;

// The popup behind the HUD's person button: the person the player controls (name, age, relationship,
// job, education, the household's pets and the three stats), and a row for every other member of the
// household; a row's tap makes that member the controlled person and shows them here.
class SelectPersonPopup : public ui::BasePopup {
  public:
    static constexpr float kCameraSeconds = 0.7f;
    static constexpr float kRowHeight = 130.0f;

    using Inject = platform::Deps<people::AllPeopleDataContainer, people::PetsController,
                                  services::AnalyticsController, core::UIButtonManager>;

    // Authored.
    platform::Text* nameLabel = nullptr;
    platform::Text* ageLabel = nullptr;
    platform::Text* relationshipLabel = nullptr;
    platform::Text* workLabel = nullptr;
    platform::Text* educationLabel = nullptr;
    platform::Text* petLabel = nullptr;
    events::PersonStatView* healthView = nullptr;
    events::PersonStatView* intellectView = nullptr;
    events::PersonStatView* happinessView = nullptr;
    ui::PersonPreviewView* personPreviewView = nullptr;
    platform::Button* closeButton = nullptr;
    platform::RectTransform* viewsRoot = nullptr;
    platform::GameObject* noOtherCharactersObject = nullptr;
    platform::GameObject* bottomShadowObject = nullptr;
    LiveBalanceViewsPool* pool = nullptr;
    // Formatted with the colour as {0} and the value as {1}.
    platform::LocalizedString ageLocalizedString;
    platform::LocalizedString relationshipLocalizedString;
    platform::LocalizedString professionLocalizedString;
    platform::LocalizedString educationLocalizedString;
    platform::LocalizedString petsLocalizedString;
    std::string hexColorValue = "#344C6E";
    // Read by the new-person tutorial.
    platform::RectTransform* OtherFamilyMemberTooltipPoint = nullptr;
    platform::RectTransform* CharacterInfoFocusTransform = nullptr;
    platform::RectTransform* CharacterInfoTooltipPoint = nullptr;
    platform::RectTransform* NeedsFocusTransform = nullptr;
    platform::RectTransform* NeedsTooltipPoint = nullptr;

    void Construct(std::shared_ptr<people::AllPeopleDataContainer> allPeople,
                   std::shared_ptr<people::PetsController> pets,
                   std::shared_ptr<services::AnalyticsController> analytics,
                   std::shared_ptr<core::UIButtonManager> buttons);

    void Show(bool immediately = false, Callback callback = nullptr) override;
    void Hide(bool immediately = false, Callback callback = nullptr) override;

    // Fills the shown person, then the rows of everybody else.
    void SetupViews();
    // The tutorial's tap on the first row.
    void EmulateViewClick();
    // The last row (the tutorial's finger), or null.
    platform::Transform* OtherFamilyMemberFingerPoint2() const;

    int SelectedPersonId() const { return selectedPersonId_; }
    bool IsActive() const { return isActive_; }
    // The rows by person id, in the household's order.
    const std::vector<std::pair<int, PersonLiveBalanceView*>>& Rows() const { return idsToViews_; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    bool InitializeSelectedPersonData(std::string& error);
    void InitializeOtherCharactersData();
    void SelectMember(int personId, platform::Button* rowButton);
    std::string Formatted(const platform::LocalizedString& format, const std::string& value) const;

    std::shared_ptr<people::AllPeopleDataContainer> allPeople_;
    std::shared_ptr<people::PetsController> pets_;
    std::shared_ptr<services::AnalyticsController> analytics_;
    std::shared_ptr<core::UIButtonManager> buttons_;
    std::vector<std::pair<int, PersonLiveBalanceView*>> idsToViews_;
    bool isActive_ = false;
    int selectedPersonId_ = -1;
    platform::UiEvent<>::ListenerId closeListener_ = 0;
    platform::Button* listenedClose_ = nullptr;
};

}  // namespace hw::life

// Every stored record the game parses when it loads a save, each read by the game's own loader from a
// store holding the input under its key (or, for the lists read inside bigger controllers, bound into
// the record type those controllers bind).
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "house/areas/AreaCostSaveData.h"
#include "house/areas/AreaProgressData.h"
#include "house/areas/AreasController.h"
#include "house/areas/BuildableAreasContainer.h"
#include "house/areas/CurrentAreaCostController.h"
#include "house/customize/EquippedCustomizeData.h"
#include "life/DaySystemController.h"
#include "people/household/HousePeopleContainer.h"
#include "people/records/AllPeopleDataContainer.h"
#include "people/records/PersonChildHoodDataController.h"
#include "people/records/PersonConnectPeopleDataController.h"
#include "people/records/PersonEducationDataController.h"
#include "people/records/PersonMainDataController.h"
#include "people/records/PersonRelationshipDataController.h"
#include "people/records/PersonStatsDataController.h"
#include "people/records/PersonWorkDataController.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Preferences.h"
#include "progression/CollectedRewardsSaveV2.h"
#include "progression/TrophyRoadCollectedRewardsSaveService.h"

namespace {

using hw::platform::Preferences;

template <class Controller>
void LoadPersonRecord(Preferences& store, const std::string& text) {
    store.SetString(Controller::Key(1), text);
    Controller controller;
    controller.Initialize(1);
    (void)controller.LoadData();
}

// Bound as a loader binds it, and checked against parsing the document first and binding that: both
// ways give the same record, answer and warnings for every text.
template <class Record>
void Bind(std::string_view text) {
    Record record{};
    std::vector<std::string> warnings;
    const bool bound = hw::platform::TryParse(text, record, &warnings, "fuzz");
    Record viaDocument{};
    std::vector<std::string> documentWarnings;
    std::optional<hw::platform::Json> document = hw::platform::ParseJson(text, "fuzz");
    const bool documentBound = document && hw::platform::FromJson(*document, viaDocument, &documentWarnings);
    if (bound != documentBound || warnings != documentWarnings ||
        hw::platform::Dump(record) != hw::platform::Dump(viaDocument))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    hw::fuzz::QuietLog();
    const std::string text(hw::fuzz::AsText(data, size));
    auto store = Preferences::CreateInMemory();
    Preferences::SetCurrent(store);

    using namespace hw::people;
    LoadPersonRecord<PersonMainDataController>(*store, text);
    LoadPersonRecord<PersonStatsDataController>(*store, text);
    LoadPersonRecord<PersonWorkDataController>(*store, text);
    LoadPersonRecord<PersonEducationDataController>(*store, text);
    LoadPersonRecord<PersonRelationshipDataController>(*store, text);
    LoadPersonRecord<PersonChildHoodDataController>(*store, text);
    LoadPersonRecord<PersonConnectPeopleDataController>(*store, text);

    // The household list over the person records just stored under id 1.
    store->SetString(AllPeopleDataContainer::kIdsKey, text);
    {
        AllPeopleDataContainer people;
        people.Setup();
        people.Dispose();
    }
    store->SetString(AllPeopleDataContainer::kIdsKey, "[1]");
    {
        AllPeopleDataContainer people;
        people.Setup();
        people.Dispose();
    }

    store->SetString(hw::life::DaySystemController::kDayTimeDataKey, text);
    {
        hw::life::DaySystemController clock;
        clock.Load();
    }

    // A room record as the loading scene's furniture preload reads it, before any house exists.
    store->SetString(hw::house::AreasController::GetAreasKey(0), text);
    (void)hw::house::AreasController::GetAreasProgress(
        0, {{"", hw::core::AreaType::H01BedRoom, 2}, {"", hw::core::AreaType::H01KitchenRoom, 3}});

    store->SetString(hw::house::CurrentAreaCostController::PlayerPrefsKey, text);
    hw::house::CurrentAreaCostController().Initialize();

    std::vector<std::int32_t> indices;
    (void)hw::progression::TrophyRoadCollectedRewardsSaveService::TryParseIndexArray(text, indices);
    Bind<hw::progression::CollectedRewardsSaveV2>(text);
    Bind<std::vector<int>>(text);  // the household's ids
    Bind<std::vector<hw::house::AreaProgressData>>(text);
    Bind<std::vector<hw::house::AreaCostSaveData>>(text);
    Bind<std::vector<hw::house::EquippedCustomizeData>>(text);
    (void)hw::platform::DateTime::ParseIso(text);  // the energy's last update

    Preferences::SetCurrent(nullptr);
    return 0;
}

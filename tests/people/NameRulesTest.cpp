/*
 * Checks how much of a typed name is kept and which model a visitor kind gets. Model lookups run
 * first on a small hand-made container and then on the shared one, whose models must exist among
 * the registered person templates.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "people/household/NPCModelsContainer.h"
#include "people/household/PersonNameRules.h"
#include "people/person/PersonTemplates.h"
#include "platform/engine/TemplateRegistry.h"

namespace hw::people {
namespace {

struct NameCase {
    const char* typed;
    const char* kept;
};

class NameRulesTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameRulesTest, ANameIsKeptAsTypedUpToItsLength) {
    EXPECT_EQ(PersonNameRules::Limit(GetParam().typed), GetParam().kept);
}

// Tab, newline and carriage return are dropped, while a typed backslash followed by n stays. The
// alphabet loses y and z. Nine times Zoë is 27 characters and is cut to eight, which is 24
// characters but 32 bytes in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Names, NameRulesTest,
    ::testing::Values(NameCase{"Ann Miller", "Ann Miller"},
                      // Markup and escapes mean nothing in a name: they stay as they were typed.
                      NameCase{"<b>Ann</b> /=\\n", "<b>Ann</b> /=\\n"}, NameCase{"A\tB\nC\r", "ABC"},
                      NameCase{"Abcdefghijklmnopqrstuvwxyz", "Abcdefghijklmnopqrstuvwx"},
                      // 24 characters, not 24 bytes: the last one is never cut in two.
                      NameCase{"ZoëZoëZoëZoëZoëZoëZoëZoëZoë", "ZoëZoëZoëZoëZoëZoëZoëZoë"}, NameCase{"", ""}));

TEST(NPCModels, TheFirstEntryOfAKindGivesItsModel) {
    NPCModelsContainer models;
    models.modelsToTypes = {
        {NPCModelType::Thief, "ThiefModel"}, {NPCModelType::Thief, "OtherThief"}, {NPCModelType::Doctor, ""}};
    ASSERT_NE(models.GetNPCModel(NPCModelType::Thief), nullptr);
    EXPECT_EQ(*models.GetNPCModel(NPCModelType::Thief), "ThiefModel");
    EXPECT_EQ(models.GetNPCModel(NPCModelType::Doctor), nullptr);
    EXPECT_EQ(models.GetNPCModel(NPCModelType::None), nullptr);
}

TEST(NPCModels, EveryVisitorOfTheContentHasAPersonModel) {
    platform::TemplateRegistry templates;
    RegisterPersonTemplates(templates);
    const NPCModelsContainer& models = NPCModelsContainer::Instance();
    // Eleven entries, with each of the eleven kinds finding one, leave no room for duplicates. A
    // new kind needs this number and the loop's bound raised together.
    ASSERT_EQ(models.modelsToTypes.size(), 11u);
    for (int kind = 1; kind <= 11; ++kind) {
        const std::string* model = models.GetNPCModel(static_cast<NPCModelType>(kind));
        ASSERT_NE(model, nullptr) << kind;
        EXPECT_TRUE(templates.Contains(*model)) << *model;
    }
}

}  // namespace
}  // namespace hw::people

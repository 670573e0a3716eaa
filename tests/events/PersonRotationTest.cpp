/*
 * Checks whose turn it is among the people of a house: the rotation passes to the person after the
 * one who played and saves the new index in the preferences. A test writes a saved index, hands
 * the ids to Setup and then compares the current person, the next person and the stored index.
 */
#include <gtest/gtest.h>

#include <memory>

#include "events/selection/SelectPersonForCategory.h"
#include "platform/runtime/Preferences.h"

namespace hw::events {
namespace {

class PersonRotationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A new in-memory store per test keeps a saved index from carrying over.
        platform::Preferences::SetCurrent(platform::Preferences::CreateInMemory());
        rotation_.Construct();
    }
    void Start(std::vector<int> ids, int savedIndex) {
        // The index must be saved before Setup, which picks the current person by it.
        SelectPersonForCategory::SetPrefsPersonIndex(savedIndex);
        rotation_.Setup(std::move(ids));
    }
    SelectPersonForCategory rotation_;
};

TEST_F(PersonRotationTest, TurnPassesToThePersonAfterTheOneWhoPlayedAndIsSaved) {
    Start({11, 22, 33}, 1);
    EXPECT_EQ(rotation_.GetCurrentPersonId(), 22);
    rotation_.SetNextPerson(22);
    EXPECT_EQ(rotation_.GetCurrentPersonId(), 33);
    EXPECT_EQ(SelectPersonForCategory::PrefsPersonIndex(), 2);
    rotation_.SetNextPerson(33);
    EXPECT_EQ(rotation_.GetCurrentPersonId(), 11);
    EXPECT_EQ(SelectPersonForCategory::PrefsPersonIndex(), 0);
    // A restart keeps whose turn it is.
    SelectPersonForCategory again;
    // Setup is called without Start, which would overwrite the saved index. The stored 0 gives 11.
    again.Setup({11, 22, 33});
    EXPECT_EQ(again.GetCurrentPersonId(), 11);
}

TEST_F(PersonRotationTest, WalkAndEdgeCases) {
    Start({11, 22, 33}, 4);
    EXPECT_EQ(rotation_.GetCurrentPersonId(), 11);              // past the end: the first, in memory
    EXPECT_EQ(SelectPersonForCategory::PrefsPersonIndex(), 4);  // until an event sets a new index
    EXPECT_EQ(rotation_.GetNextPersonId(11), 22);
    EXPECT_EQ(rotation_.GetNextPersonId(33), 11);
    // An unknown id leads to the first person.
    EXPECT_EQ(rotation_.GetNextPersonId(99), 11);

    rotation_.OnPersonAdded(44);  // a newborn joins the end
    EXPECT_EQ(rotation_.GetNextPersonId(33), 44);
    rotation_.OnPersonRemoved(22);
    // The list is now 11, 33, 44, so 22 has no successor and the turn goes to index 0, replacing
    // the saved 4.
    rotation_.SetNextPerson(22);  // who played has left the house
    EXPECT_EQ(SelectPersonForCategory::PrefsPersonIndex(), 0);

    rotation_.SetupLose();
    EXPECT_FALSE(rotation_.HasAnyPersonId());
    EXPECT_EQ(rotation_.GetCurrentPersonId(), -1);
    EXPECT_EQ(rotation_.GetNextPersonId(11), -1);
}

}  // namespace
}  // namespace hw::events

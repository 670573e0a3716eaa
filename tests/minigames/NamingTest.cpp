#include "minigames/naming/NR_Buttons.h"
#include "minigames/naming/PickTheName.h"
#include "platform/ui/Text.h"
#include "tests/minigames/MiniGameSceneFixture.h"

namespace hw::minigames::testing {
namespace {

constexpr int kNaming = 2;

class NamingTest : public MiniGameSceneTest {
  protected:
    ~NamingTest() override { NamingLevels::ResetForTests(); }
    // The game builds its level as it is created: the level and four one-name pictures stand in for the
    // content.
    void OpenLevel(NamingLevels::Level level) {
        auto content = std::make_shared<NamingLevels>();
        content->levels = {level};
        for (const char* job : {"name_doctor", "name_pilot", "name_judge", "name_writer"})
            content->pictures.push_back({"picture", {job}, {job}, {job}});
        NamingLevels::SetInstanceForTests(content);
        Open(kNaming);
    }
    PickTheName& Naming() { return Game<PickTheName>(); }
    NR_ImageButton& PictureOf(const NR_TextButton& name) {
        for (NR_ImageButton* picture : Naming().ImageList())
            if (picture->_index == name._index) return *picture;
        ADD_FAILURE() << "no picture for " << name.Text();
        return *Naming().ImageList().front();
    }
    void Connect(NR_TextButton& name, NR_ImageButton& picture) {
        Naming().SelectName(name);
        Naming().SelectImage(picture);
        RunFor(0.5);
    }
};

// Each name given to its picture completes it; the goal's pictures complete win the level.
TEST_F(NamingTest, NamesGivenToTheirPicturesWin) {
    NamingLevels::Level level;
    level._movesToComplete = 2;
    OpenLevel(level);
    ASSERT_EQ(Naming().NameList().size(), 2u);
    for (int i = 0; i < 2; ++i) {
        NR_TextButton& name = *Naming().NameList().front();
        Connect(name, PictureOf(name));
    }
    EXPECT_EQ(Naming().CurrentScore(), 2);
    EXPECT_TRUE(WinShown());
    EXPECT_EQ(Stored(PickTheName::kLevelKey), 1);
}

// A picture tapped with no name picked warns; a decoy name fits no picture and only costs time.
TEST_F(NamingTest, NoNameWarnsAndADecoyMatchesNothing) {
    NamingLevels::Level level;
    level._movesToComplete = 1;
    level._extraNames = 1;
    OpenLevel(level);
    Naming().SelectImage(*Naming().ImageList().front());
    EXPECT_TRUE(Manager()._warningtPopup->activeSelf());
    ASSERT_EQ(Naming().NameList().size(), 2u);
    ASSERT_EQ(Naming().ImageList().size(), 1u);
    NR_ImageButton& picture = *Naming().ImageList().front();
    for (NR_TextButton* name : Naming().NameList())
        if (name->_index != picture._index) Connect(*name, picture);
    EXPECT_TRUE(Manager()._wrongPopup->activeSelf());
    EXPECT_EQ(Naming().CurrentScore(), 0);
}

// A locked name says how many pictures it waits for and opens after that many.
TEST_F(NamingTest, ALockedNameOpensAfterAPictureIsComplete) {
    NamingLevels::Level level;
    level._movesToComplete = 2;
    level._lockedNames = 1;
    level._movesToUnlock = {1, 1};  // after one picture
    OpenLevel(level);
    NR_TextButton* locked = nullptr;
    NR_TextButton* open = nullptr;
    for (NR_TextButton* name : Naming().NameList()) (name->IsLocked() ? locked : open) = name;
    ASSERT_NE(locked, nullptr);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(locked->_lockedText->text(), "1 Match Left to Unlock!");
    Connect(*open, PictureOf(*open));
    EXPECT_FALSE(locked->IsLocked());
}

}  // namespace
}  // namespace hw::minigames::testing

// The game QIM193: the retrigger pop-ups with their sound, and the platform's app background on phones and tablets.
#include <gmock/gmock.h>

#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Retriggers at 20, 40, 60 and 80 free games show the pop-up, the one at 100 the limit; each plays the sound, which no
// transition's end stops.
TEST(QIM193, RetriggersShowThePopUpBelowNinetyAndTheLimitFromThereEachWithItsSound) {
    Play play(PackConfig("game-QIM193"));
    play.Settle("retrigger-limit", 60000);
    const std::vector<std::string> sounds = play.Lines({"PlaySound \"RetriggerSound\""});
    ASSERT_THAT(sounds, SizeIs(5));
    const int limit = play.FrameOf("movie \"FreeGamesLimit\"");
    ASSERT_GT(limit, 0);
    EXPECT_GT(limit, play.FrameOf("movie \"RetriggerPopup\""));
    EXPECT_GT(limit, std::stoi(sounds[3]));
    EXPECT_LE(limit, std::stoi(sounds[4]) + 1);
    EXPECT_THAT(play.Lines({"StopSound \"RetriggerSound\""}), IsEmpty());
}

void SayDrawn(Previous<&WinCycle::DrawAward> previous, WinCycle& self, const Award& award) {
    self.game.Print("award drawn");
    previous(self, award);
}

// The free games' win cycle draws its awards until a retrigger covers it, and nothing while the pop-up plays. The stages
// swap 1.5 s into the pop-up, before its movie of 2 s ends it.
TEST(QIM193, NoAwardIsDrawnUnderTheRetriggerPopUpWhichSwapsTheStagesBeforeItEnds) {
    Play play(PackConfig("game-QIM193"));
    play.game().BonusStates.Slot<WinCycle>("winCycle")->DrawAward.Wrap(SayDrawn);
    play.Settle("retrigger", 60000);
    const int covered = play.FrameOf("state Bonus:Branch");
    ASSERT_GT(covered, 0);
    std::vector<int> drawn;
    for (const std::string& line : play.Lines({"console award drawn"})) drawn.push_back(std::stoi(line));
    ASSERT_FALSE(drawn.empty());
    EXPECT_LT(drawn.front(), covered);
    int uncovered = -1;
    for (const std::string& line : play.Lines({"state Bonus:freeSpinMeterRollup"}))
        if (std::stoi(line) > covered) {
            uncovered = std::stoi(line);
            break;
        }
    ASSERT_GT(uncovered, covered);
    EXPECT_TRUE(std::none_of(drawn.begin(), drawn.end(), [&](int frame) { return frame > covered && frame <= uncovered; }));
    const int shown = play.FrameOf("PlaySound \"RetriggerSound\"");
    EXPECT_EQ(play.FrameOf("swap Bonus Bonus"), shown + 90);
    EXPECT_EQ(uncovered, shown + 120);
}

// A layer under the game that announces a bonus trigger as a bonus choice: the game's trigger still reads as free games.
void LowerBonusSelect(Game& game) {
    game.MainUtility->bonusSelect = true;
}
const Module lowerBonusSelect{"features/QIM193LOWER", "Main", LowerBonusSelect};

void SayMessage(Previous<&SystemText::SetMessage> previous, SystemText& self, std::string_view text, std::string_view area,
                const Tint& color) {
    self.game.Print("message {}", text);
    previous(self, text, area, color);
}

TEST(QIM193, ABonusTriggerAnnouncesFreeGamesNotABonusChoice) {
    Play play(PackConfig("game-QIM193", "layers = [\"common\", \"families/QIM097\", \"features/QIM193LOWER\", \"games/QIM193\"]\n"));
    play.game().SystemText->SetMessage.Wrap(SayMessage);
    play.Settle("bonus", 60000);
    EXPECT_THAT(play.Lines({"message FREE GAMES AWARDED!"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"message BONUS SELECT AWARDED!"}), IsEmpty());
}

// The family's background would loop its glass movie on the tablet.
TEST(QIM193, PhonesAndTabletsDrawThePlatformsBackgroundInPlaceOfTheFamilys) {
    for (const std::string_view platform : {"TABLET/VRX", "SMARTPHONE/VRX"}) {
        Play play(PackConfig("game-QIM193"), platform);
        for (int frame = 0; frame < 300; ++frame) play.session.Step();
        EXPECT_THAT(play.Lines({"movie \"Glass_Background\""}), IsEmpty()) << platform;
    }
}

}  // namespace
}  // namespace rw::test

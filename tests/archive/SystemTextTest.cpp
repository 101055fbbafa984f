// The older message areas: the award messages in mixed case, and no jackpot message.
#include <gmock/gmock.h>

#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "tests/archive/ArchiveGame.h"

namespace rw::test {
namespace {

TEST(ArchiveSystemText, AwardMessagesAreInMixedCaseAndThereIsNoJackpotMessage) {
    ArchiveGame archive;
    Game& game = archive.Boot();
    SystemTextUpdate& update = *game.SystemText->Update;
    const MessageLine& left = game.MainUtility->messages.Area(SystemText::Left);
    update.PickBonusAwarded();
    EXPECT_EQ(left.text, "Pick Bonus Awarded!");
    update.BonusSelectAwarded();
    EXPECT_EQ(left.text, "Bonus Select Awarded!");
    update.FGAwarded();
    EXPECT_EQ(left.text, "FREE GAMES AWARDED!");
    EXPECT_FALSE(update.JackpotAwarded);

    // The bonus record writes through the main one's setter.
    game.Stage = game.BonusStage;
    game.BonusUtility->SetMessage("Free Game 1 of 8", SystemText::Left, {});
    EXPECT_EQ(game.BonusUtility->messages.Area(SystemText::Left).text, "Free Game 1 of 8");
}

}  // namespace
}  // namespace rw::test

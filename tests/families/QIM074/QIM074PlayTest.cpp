#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/StageUtility.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// On the development host, both roads into the pick: back in the main stage the pick's multiplier multiplies the whole win
// meter and the host pays what it adds, so the round ends with the win meter at the multiplied win and the credit meter on
// the host's balance. The trigger's win that the free games carried is multiplied with theirs; rolled up before them, it is
// not in the meter and not multiplied.
TEST(QIM074Play, TheHostPaysWhatTheMultiplierAddsToTheWinMeter) {
    struct Case {
        std::string_view config, gaffe;
        int multiplier;
        bool carried;
    };
    for (const std::string_view platform : {"PROTOTYPE/VRX", "SMARTPHONE/VRX"})
        for (const Case each : {Case{"family-QIM074", "trigger-win-pick", 3, true}, Case{"family-QIM074", "crown-gate", 3, true},
                                Case{"family-QIM074-preroll", "trigger-win-pick", 3, false}}) {
            const std::string where = Cat(platform, " ", each.config, " ", each.gaffe);
            Play play(PackConfig(std::string(each.config)), platform);
            for (int frame = 0; frame < 10; ++frame) play.session.Step();
            play.Start(each.gaffe);
            // Back in the main stage the round ends in the return's win cycle, which waits for a press once its roll-up is over.
            ASSERT_TRUE(PlayRoundPicking(play, "Main:returnFromBonusWinCycle")) << where;
            for (int frame = 0; frame < 3000 && !play.session.AtRest() && !play.session.AtRestInWinCycle(); ++frame) play.session.Step();
            ASSERT_EQ(play.session.host.spins().size(), 1) << where;
            Game& game = play.game();
            Money freeGames;
            for (const host::StageResult& played : game.StoredBonusSpins)
                if (!played.acts.empty() && !played.acts[1].stops.empty()) freeGames += played.win;
            const dev::SpinRecord& spin = play.session.host.spins().back();
            const Money multiplied = (each.carried ? spin.main.win : Money()) + freeGames;
            EXPECT_EQ(game.MainUtility->winMeter, multiplied * Money(each.multiplier)) << where;
            EXPECT_EQ(play.session.host.GetCredits() - (spin.startCredits - spin.bet),
                      spin.main.win + freeGames + multiplied * Money(each.multiplier - 1))
                << where;
            EXPECT_EQ(game.MainUtility->credits, play.session.host.GetCredits()) << where;
        }
}

}  // namespace
}  // namespace rw::test

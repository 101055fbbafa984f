#include <gmock/gmock.h>

#include <algorithm>

#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "families/QIM243/QIM243.h"
#include "families/QIM243/Wheel.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// At rest, or in the round's last win cycle with every award shown, where it waits for the next press.
bool Settled(Play& play) {
    Game& game = play.game();
    const std::string& state = play.session.StateName();
    const bool cycling = state == "Main:winCycle" || state == "Main:returnFromBonusWinCycle";
    // A state entered on this frame starts on the next.
    const bool started = game.SlotState->lastState.get() == game.CurrentMainState.get();
    return play.session.AtRest() || (cycling && started && game.MainUtility->allAwardsShown && !game.RollupPlayer->IsRollingUp() &&
                                     !game.TransitionPlaying && !play.session.host.RequestPending());
}

// Plays the round to rest, touching the wheel whenever it waits for its spin.
void PlayThrough(Play& play) {
    for (int frame = 0; frame < 30000 && (frame < 3 || !Settled(play)); ++frame) {
        const std::vector<Area> targets = play.game().PickTargets();
        if (play.session.StateName() == "Main:WheelSpin" && !targets.empty())
            play.Tap({targets.front().x + targets.front().width / 2, targets.front().y + targets.front().height / 2});
        else
            play.session.Step();
    }
}

bool Entered(const Play& play, std::string_view state) {
    const std::vector<std::string> states = play.States();
    return std::find(states.begin(), states.end(), state) != states.end();
}

// Every wheel road on every platform of the family: the wheel shows where the act triggers it and stops on the wedge of the
// tier that the host's count names, also where that is not the tier paid, the round's whole win is paid once into the
// credits, and the win meter ends on it.
TEST(QIM243WheelRoads, PayTheRoundsWinOnceOnEveryPlatform) {
    struct Case {
        std::string_view gaffe;
        bool wheel, freeGames;
        long long cents;        // the host's win of the round, the free games aside; 0: the reels' Minor tier of 20 bets
        std::string_view tier;  // the tier of the wedge that the wheel stops on
    };
    for (const std::string_view platform : {"PROTOTYPE/VRX", "SMARTPHONE/VRX", "TABLET/VRX"})
        for (const Case each : {Case{"wheel-credit", true, false, 100000, "Minor"}, Case{"wheel-minor", true, false, 100000, "Minor"},
                                Case{"wheel-alone", true, false, 0, "Minor"}, Case{"wheel-shown-apart", true, false, 100000, "Major"},
                                Case{"wheel-free-games", true, true, 0, "FG"}, Case{"wheel-unmatched", false, false, 35000, ""}}) {
            Play play(PackConfig("family-QIM243"), platform);
            Game& game = play.game();
            for (int frame = 0; frame < 10; ++frame) play.session.Step();
            StageUtility& main = *game.MainUtility;
            const Money before = main.credits, bet = main.GetBet();
            play.Start(each.gaffe);
            PlayThrough(play);
            const std::string where = Cat(platform, " ", each.gaffe);
            EXPECT_TRUE(Settled(play)) << where << " stays in " << play.session.StateName();
            EXPECT_EQ(main.credits, play.session.host.GetCredits()) << where;
            EXPECT_EQ(Entered(play, "Main:WheelSpin"), each.wheel) << where;
            EXPECT_EQ(Entered(play, "Main:WheelRevealRollup"), each.wheel) << where;
            if (each.wheel) {
                EXPECT_EQ(QIM243::WheelProgressionOf(game).ProgressiveEarned, each.tier) << where;
            }
            if (each.freeGames) continue;
            const Money win = each.cents ? Money(each.cents) : bet * Money(20);
            EXPECT_EQ(main.credits - (before - bet), win) << where;
            EXPECT_EQ(main.winMeter, win) << where;
        }
}

// The free-games wheel, and a first free spin that adds five games: the family's retrigger pop-up plays its movie and sound,
// and the round still comes back to rest with the host's credits.
TEST(QIM243WheelRoads, ARetriggerInTheWheelsFreeGamesShowsTheFamilysPopUp) {
    Play play(PackConfig("family-QIM243"));
    for (int frame = 0; frame < 10; ++frame) play.session.Step();
    play.Start("wheel-retrigger");
    PlayThrough(play);
    EXPECT_TRUE(Settled(play)) << play.session.StateName();
    EXPECT_TRUE(Entered(play, "Main:WheelSpin"));
    // Five games within the cap: the pop-up of spins added, with their number.
    EXPECT_FALSE(play.Lines({"draw Slot.movie \"FGRetriggerAddSpins\""}).empty());
    EXPECT_FALSE(play.Lines({"draw Slot.string \"LargeRetriggerFont\" \"5\""}).empty());
    EXPECT_FALSE(play.Lines({"sound", "ExtraGames"}).empty());
    EXPECT_EQ(play.game().MainUtility->credits, play.session.host.GetCredits());
}

// The phone publisher's own ways out of the win cycle (a downward swipe, the replay key) end the act through its alternative:
// for a wheel act that is the wheel intro, or the wheel and its award would be passed by.
TEST(QIM243WheelRoads, ThePublishersOwnWayOutOfTheWinCycleLeadsIntoTheWheel) {
    Play play(PackConfig("family-QIM243"), "SMARTPHONE/VRX");
    for (int frame = 0; frame < 10; ++frame) play.session.Step();
    play.Start("wheel-credit");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    WinCycle& cycle = *play.game().MainStates.winCycle;
    EXPECT_TRUE(cycle.FinishActAlternativeCheck());
    EXPECT_EQ(cycle.FinishActAlternative(), "WheelIntro");
}

}  // namespace
}  // namespace rw::test

#include <gmock/gmock.h>

#include "common/Library/Spinner.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "core/Error.h"
#include "features/TUMBLETRIGGERS/TumbleTriggers.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// What the game's error says, once it stops with one; "" when it plays on.
std::string ErrorOf(Play& play) {
    try {
        for (int frame = 0; frame < 2000; ++frame) play.session.Step();
    } catch (const Error& error) {
        return error.what();
    }
    return "";
}

// Plays until the spin's last act rests: in idle, or in a win cycle that waits for the player.
void Rest(Play& play) {
    Game& game = play.game();
    const auto last = [&] { return game.MainUtility->CurrentAct == game.GameResults.at("Main").acts.size(); };
    for (int frame = 0; frame < 5000 && !play.session.AtRest() && !(play.session.StateName() == "Main:winCycle" && last()); ++frame)
        play.session.Step();
}

TEST(Triggers, ActivatorsWithoutAWinCascadeThroughTheIntroTheTransformAndTheExplosions) {
    Play play(PackConfig("tumbletriggers"));
    Game& game = play.game();
    play.session.Step();
    EXPECT_TRUE(game.MainUtility->Ext<CharacterIdleFlag>().DrawCharacterIdle);
    EXPECT_THAT(play.Lines({"draw Main.movie \"CharacterIdle\""}), Not(IsEmpty()));
    play.Start("trigger");
    ASSERT_TRUE(play.Until("Main:explodeIntro"));
    play.session.Step();
    // The paid spin landed on the standard reels; the acts after it tumble.
    EXPECT_THAT(play.Lines({"console Switch to ReelTumbler"}), SizeIs(1));
    EXPECT_EQ(game.MainUtility->ReelSpinner, game.ReelTumbler);
    EXPECT_TRUE(game.MainUtility->tumbling);
    EXPECT_TRUE(game.MainStates.winCycle->ContinuousAnimation);
    // Every royal of the act is marked to pop; nothing else is.
    const Grid<bool>& pops = *game.GameResults.at("Main").acts[1].Ext<TumbleAct>().pops;
    for (int reel = 1; reel <= 5; ++reel)
        for (int segment = 1; segment <= 3; ++segment)
            EXPECT_EQ(pops[reel][segment], game.Stage->CheckSymbolAttr(game.MainUtility->VisibleSymbols[reel][segment], "Royal"))
                << reel << " " << segment;

    EXPECT_EQ(play.FrameOf("PlaySound \"SpecialFeature\""), play.FrameOf("state Main:explodeIntro") + 1);
    // Reel 1 shows F5 F6 M4 and reel 2 M3 A1 F8: the first royal is F8, the numbers count per symbol in reel-then-segment order.
    const List<ExplodeCell>& cells = game.MainStates.Slot<Explode>("explode")->Ext<TriggerExplode>().SymbolsToExplode;
    ASSERT_THAT(cells, Not(IsEmpty()));
    EXPECT_EQ(cells[1].reel, 2);
    EXPECT_EQ(cells[1].movieName, "F8Explode1");
    std::map<std::string, int> numbers;
    for (const ExplodeCell& cell : cells) {
        const std::string name = game.Stage->GetSymbolName(game.MainUtility->VisibleSymbols[cell.reel][cell.segment]);
        EXPECT_EQ(cell.movieName, Cat(name, "Explode", ++numbers[name]));
    }
    // Each activator plays its reel's movie over its hidden cell.
    EXPECT_THAT(play.Lines({"draw Main.movie \"A1Left\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"draw Main.movie \"A1Right\""}), Not(IsEmpty()));
    EXPECT_FALSE(game.MainUtility->SymbolAttr()[2][2].show);

    ASSERT_TRUE(play.Until("Main:explodeTransform"));
    // The rumble started once the dim was due, and the idle character stopped.
    EXPECT_THAT(play.Lines({"PlaySound \"RumbleIntro\""}), SizeIs(1));
    EXPECT_FALSE(game.MainUtility->Ext<CharacterIdleFlag>().DrawCharacterIdle);
    EXPECT_THAT(play.Lines({"draw Main.sprite \"ReelFade\""}), Not(IsEmpty()));
    ASSERT_TRUE(play.Until("Main:explode"));
    EXPECT_EQ(game.MainUtility->VisibleSymbols[2][2], 0);
    EXPECT_EQ(game.MainUtility->VisibleSymbols[4][2], 0);
    EXPECT_EQ(game.MainUtility->SymbolAttr()[4][2].name, "WW");
    EXPECT_THAT(play.Lines({"PlaySound \"SFTransform\""}), SizeIs(1));
    // The reels fade back in from half a second after the explosions are done.
    const TriggerExplode& explode = game.MainStates.Slot<Explode>("explode")->Ext<TriggerExplode>();
    for (int frame = 0; frame < 2000 && !explode.dimTimerStart; ++frame) play.session.Step();
    ASSERT_TRUE(explode.dimTimerStart);
    EXPECT_DOUBLE_EQ(*explode.dimTimerStart - game.Now(), 0.5);

    Rest(play);
    // Four acts: three explodes, each after the act's wins if it has any.
    std::vector<std::string> states = From(play.States(), "Main:spin");
    EXPECT_EQ(std::count(states.begin(), states.end(), "Main:spin"), 4);
    EXPECT_EQ(std::count(states.begin(), states.end(), "Main:explodeIntro"), 3);
    EXPECT_EQ(std::count(states.begin(), states.end(), "Main:explodeTransform"), 3);
    EXPECT_EQ(std::count(states.begin(), states.end(), "Main:explode"), 3);
    // Each explode picks its sound's tier by the royals it has; the rumble and its outro play every time.
    EXPECT_THAT(play.Lines({"PlaySound \"RoyalExplodeTier"}), SizeIs(3));
    EXPECT_THAT(play.Lines({"PlaySound \"Rumble\""}), SizeIs(3));
    EXPECT_THAT(play.Lines({"draw Main.movie \"RumbleOutro\""}), Not(IsEmpty()));
    // Every landing of a tumble sounds, panned across the reels.
    EXPECT_THAT(play.Lines({"PlaySound \"TumblerStop\" pan=-0.5"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"PlaySound \"TumblerStop\" pan=1"}), Not(IsEmpty()));
    // The last act puts the standard reels back for the next paid spin, and the idle character returns.
    EXPECT_THAT(play.Lines({"console Staying as a StandardSpinner"}), SizeIs(1));
    EXPECT_EQ(game.MainUtility->ReelSpinner, game.StandardSpinner);
    EXPECT_FALSE(game.MainUtility->tumbling);
    EXPECT_FALSE(game.MainStates.winCycle->ContinuousAnimation);
    EXPECT_TRUE(game.MainUtility->Ext<CharacterIdleFlag>().DrawCharacterIdle);
}

TEST(Triggers, AWinIsPresentedBeforeTheActivatorsAndOneActivatorOnlySounds) {
    Play win(PackConfig("tumbletriggers"));
    win.Start("trigger-win");
    ASSERT_TRUE(win.Until("Main:explode"));
    EXPECT_THAT(From(win.States(), "Main:spin"),
                ElementsAre("Main:spin", "Main:animate", "Main:winCycle", "Main:explodeIntro", "Main:explodeTransform", "Main:explode"));

    Play play(PackConfig("tumbletriggers"));
    play.Round("one-activator");
    play.session.Step();
    EXPECT_THAT(From(play.States(), "Main:spin"), ElementsAre("Main:spin", "Main:idle"));
    // Reel 2's activator is a step towards a trigger: the activators' sound, and no anticipation.
    EXPECT_THAT(play.Lines({"event SFSmart"}), SizeIs(1));
    EXPECT_THAT(play.Lines({"event BO1Smart"}), IsEmpty());
    EXPECT_THAT(play.Lines({"PlaySound \"SpecialStop1\""}), SizeIs(1));
    EXPECT_THAT(play.Lines({"AnticipationTriggered"}), IsEmpty());
    EXPECT_THAT(play.Lines({"console Staying as a StandardSpinner"}), SizeIs(1));
}

TEST(Triggers, BonusSymbolsWinTheSmartSoundsAndTheLayoutIsPutBack) {
    Play play(PackConfig("tumbletriggers"));
    Game& game = play.game();
    const bool offsetBefore = game.LYT.Has("SPINNER.ANTICIPATION.SYMBOL.THRESHOLD_OFFSET");
    play.Round("bonus");
    // The paid spin's events come before its presentation.
    const int presented = play.FrameOf("state Main:animate");
    const auto before = [&](std::string_view text) {
        std::vector<std::string> lines = play.Lines({text});
        std::erase_if(lines, [presented](const std::string& line) { return std::stoi(line) > presented; });
        return lines;
    };
    EXPECT_THAT(before("event BO1Smart"), SizeIs(1));
    EXPECT_THAT(before("event SFSmart"), IsEmpty());
    EXPECT_THAT(play.Lines({"PlaySound \"BonusStop1\""}), Not(IsEmpty()));
    EXPECT_EQ(game.LYT.Has("SPINNER.ANTICIPATION.SYMBOL.THRESHOLD_OFFSET"), offsetBefore);
    EXPECT_EQ(std::get<int>(game.AnticipationHandler->symbol), game.Stage->GetBonusSymbol());
}

TEST(Triggers, SequentialExplosionsStartOneAtATimeAndASlamHidesTheRestAndKeepsTheOutro) {
    Play play(PackConfig("tumbletriggers"));
    Game& game = play.game();
    play.Start("trigger");
    ASSERT_TRUE(play.Until("Main:explode"));
    play.session.Step();
    TriggerExplode& triggers = game.MainStates.Slot<Explode>("explode")->Ext<TriggerExplode>();
    // The first starts on the first frame; the others keep their symbols until their turn.
    ASSERT_THAT(triggers.ExplodedSymbols, SizeIs(1));
    const int waiting = triggers.SymbolsToExplode.size();
    ASSERT_GT(waiting, 1);
    const ExplodeCell& first = triggers.ExplodedSymbols[1];
    EXPECT_FALSE(game.MainUtility->SymbolAttr()[first.reel][first.segment].show);
    for (const ExplodeCell& cell : triggers.SymbolsToExplode) EXPECT_TRUE(game.MainUtility->SymbolAttr()[cell.reel][cell.segment].show);
    for (int frame = 0; frame < 12; ++frame) play.session.Step();
    EXPECT_THAT(triggers.ExplodedSymbols, SizeIs(2));

    play.Press();
    play.session.Step();
    EXPECT_TRUE(triggers.slammed);
    EXPECT_THAT(triggers.SymbolsToExplode, IsEmpty());
    EXPECT_THAT(triggers.ExplodedSymbols, SizeIs(waiting + 1));
    for (const ExplodeCell& cell : triggers.ExplodedSymbols) EXPECT_FALSE(game.MainUtility->SymbolAttr()[cell.reel][cell.segment].show);
    EXPECT_THAT(play.Lines({"StopSound \"Rumble\""}), SizeIs(1));
    EXPECT_THAT(play.Lines({"StopSound \"RoyalExplodeTier"}), SizeIs(1));
    ASSERT_TRUE(play.Until("Main:spin"));
    EXPECT_THAT(play.Lines({"PlaySound \"RumbleOutro\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"StopSound \"RumbleOutro\""}), IsEmpty());
}

TEST(Triggers, AllAtOnceEveryRoyalExplodesOnTheFirstFrameWithoutADim) {
    Play play(PackConfig("tumbletriggers-together"));
    Game& game = play.game();
    play.Start("trigger");
    ASSERT_TRUE(play.Until("Main:explode"));
    const int start = play.FrameOf("state Main:explode");
    play.session.Step();
    TriggerExplode& triggers = game.MainStates.Slot<Explode>("explode")->Ext<TriggerExplode>();
    EXPECT_THAT(triggers.SymbolsToExplode, IsEmpty());
    EXPECT_GT(triggers.ExplodedSymbols.size(), 3);
    for (const ExplodeCell& cell : triggers.ExplodedSymbols)
        EXPECT_THAT(play.Lines({Cat("draw Main.movie \"", cell.movieName, "\"")}), Not(IsEmpty())) << cell.movieName;
    // No dim from the intro on, but the fade-out still runs after the explosions.
    for (const std::string& line : play.Lines({"draw Main.sprite \"ReelFade\""})) EXPECT_GT(std::stoi(line), start);
    ASSERT_TRUE(play.Until("Main:spin"));
    EXPECT_THAT(play.Lines({"draw Main.sprite \"ReelFade\""}), Not(IsEmpty()));
}

// Thresholds 5 and 10: a count equal to a threshold stays in the lower tier.
TEST(Triggers, TheExplodeSoundTierCountsTheRoyalsAboveEachThreshold) {
    for (const auto& [thresholds, tier] : {std::pair{"{4,10}", 1}, {"{3,10}", 2}, {"{1,3}", 3}}) {
        Play play(PackConfig("tumbletriggers",
                             Cat("[layout.GAME_FEATURE.TUMBLE_TRIGGERS_CONFIG]\nSYMBOL_EXPLODE_THRESHOLDS = \"", thresholds, "\"\n")));
        play.Start("trigger");
        ASSERT_TRUE(play.Until("Main:explode"));
        play.session.Step();
        // The trigger's window holds four royals.
        EXPECT_THAT(play.Lines({Cat("PlaySound \"RoyalExplodeTier", tier, "\"")}), SizeIs(1)) << thresholds;
    }
}

TEST(Triggers, AResultWithoutPopsNamesTheFieldAndAMissingKeyNamesItsKey) {
    Play play(PackConfig("tumbletriggers", R"(
[gaffes.bare.result]
win = "0"
[[gaffes.bare.result.acts]]
win = "0"
stops = [31, 31, 31, 31, 31]
[[gaffes.bare.result.acts.awards]]
win = "0"
type = -1
[[gaffes.bare.result.acts]]
win = "0"
stops = [6, 6, 6, 6, 6]
)"));
    play.Start("bare");
    EXPECT_THAT(ErrorOf(play), HasSubstr("\"pops\""));

    // As a layout without the key reads.
    Play lacking(PackConfig("tumbletriggers"));
    TriggersOf(lacking.game()).SequenceTimer.reset();
    lacking.Start("trigger");
    EXPECT_THAT(ErrorOf(lacking), HasSubstr("SEQUENCE_TIME"));
}

// A single reel has no width to pan its landings across: they play in the middle.
TEST(Triggers, OneReelLandsItsTumblesUnpanned) {
    Play play(PackConfig("tumbletriggers", R"(
[maths.Main]
paylines = [[2]]
bet_units = 1
strips = [["A1", "F9", "F8", "M1", "M2", "M3", "M4", "F5", "F6", "M1", "M2", "M3"]]
[gaffes]
trigger = false
trigger-win = false
one-activator = false
short-trigger = false
no-win = false
bonus = false
anticipation = false
small-win = false
big-win = false
retrigger = false
[gaffes.one-reel]
stops = [0]
[layout.GAME_FEATURE.TUMBLE_TRIGGERS_CONFIG]
ACTIVATOR_REELS = "{1}"
ACTIVATOR_SYMBOL_NAMES = "{A1Left}"
)"));
    play.Start("one-reel");
    ASSERT_TRUE(play.Until("Main:explode"));
    Rest(play);
    EXPECT_THAT(play.Lines({"PlaySound \"TumblerStop\" pan=0"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"PlaySound \"TumblerStop\" pan=nan"}), IsEmpty());
    EXPECT_THAT(play.Lines({"PlaySound \"TumblerStop\" pan=-1"}), IsEmpty());
}

}  // namespace
}  // namespace rw::test

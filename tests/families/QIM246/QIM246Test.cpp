#include <gmock/gmock.h>

#include <algorithm>

#include "common/Library/Events.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "families/QIM246/QIM246.h"
#include "features/STEPPER/Stepper.h"
#include "tests/families/QIM032/PickPlay.h"

namespace rw::test {
namespace {

using namespace QIM246;

// The multiplier numbers drawn over the centre cell, each once, in order.
std::vector<std::string> CentreMultipliers(const Play& play) {
    std::vector<std::string> shown;
    for (const std::string& line : play.Lines({"draw Slot.sprite \"Multiplier", " 45 "})) {
        const std::size_t start = line.find("Multiplier"), end = line.find('"', start);
        const std::string name = line.substr(start, end - start);
        if (shown.empty() || shown.back() != name) shown.push_back(name);
    }
    return shown;
}

// Both roads into a respin show the burst and raise the centre multiplier to the coming act's number, while reel 2 holds
// its stop; after the last act the respins end with their closing sound, and the held reel shows its symbols again.
TEST(QIM246Respins, EveryRespinRaisesTheCentreMultiplierWithTheCentreReelHeld) {
    struct Case {
        std::string_view gaffe;
        std::vector<std::string> multipliers;
    };
    for (const Case& c : {Case{"respin", {"Multiplier1", "Multiplier2", "Multiplier3", "Multiplier4"}},
                          Case{"respin-bell", {"Multiplier1", "Multiplier2", "Multiplier3"}}}) {
        SCOPED_TRACE(c.gaffe);
        Play play(PackConfig("family-QIM246"), "TABLET/VRX");
        play.Round(c.gaffe);
        EXPECT_EQ(CentreMultipliers(play), c.multipliers);
        EXPECT_EQ(CreditsGap(play), Money(0));
        const host::StageResult& result = play.game().GameResults.at("Main");
        for (const host::Act& act : result.acts) EXPECT_EQ(act.stops[2], 13);
        EXPECT_FALSE(play.game().SpinnerState[2]->isDisabled);
        // The last respin won, so the game rests in its win cycle: the next game ends the respins. The music used to play on.
        EXPECT_TRUE(RespinOf(play.game()).showRespinOverlay);
        play.Round("no-win");
        EXPECT_FALSE(RespinOf(play.game()).showRespinOverlay);
        EXPECT_EQ(RespinOf(play.game()).respinUnderscore, "N/A");
        EXPECT_EQ(play.Lines({"sound", "\"UnderscoreTerm\""}).size(), 1u);
        // The base spin without awards names the burst itself; the one with awards passes through the bell and win cycle.
        const std::vector<std::string> states = play.States();
        EXPECT_TRUE(InOrder(states, c.gaffe == "respin" ? std::vector<std::string_view>{"Main:spin", "Main:respinBurst", "Main:spin"}
                                                        : std::vector<std::string_view>{"Main:bell", "Main:winCycle", "Main:respinBurst"}));
    }
}

// The spin names the burst for a respin after an act without awards, and a later layer's return to the spin hears that name.
TEST(QIM246Respins, AnActWithoutAwardsReturnsToTheSpinThroughTheBurst) {
    struct Returns {
        std::vector<std::string> names;
    };
    Play play(PackConfig("family-QIM246"), "TABLET/VRX");
    play.game().MainStates.spin->ReturnToSpin = [](Spin& self, std::string_view next) {
        self.game.Ext<Returns>().names.emplace_back(next);
    };
    play.Round("respin");
    EXPECT_EQ(play.game().Ext<Returns>().names, std::vector<std::string>(3, "respinBurst"));
}

// A burst that is over before the raise's delay ends without raising the multiplier: every respin keeps the one it had.
TEST(QIM246Respins, AShortBurstLeavesTheMultiplierAsItWas) {
    Play play(PackConfig("family-QIM246", "[layout.GAME_FEATURE]\nMULTIPLIER_INCREASE_DELAY = \"5\"\n"), "TABLET/VRX");
    play.Round("respin");
    EXPECT_EQ(CentreMultipliers(play), std::vector<std::string>({"Multiplier1"}));
    EXPECT_EQ(RespinOf(play.game()).multiplier, 1);
    EXPECT_EQ(RespinOf(play.game()).multOverlay, 1);
}

// A base spin without respins leaves the centre empty and plays no closing sound.
TEST(QIM246Respins, ABaseSpinAloneShowsNothingAtTheCentre) {
    Play play(PackConfig("family-QIM246"), "TABLET/VRX");
    play.Round("no-win");
    EXPECT_TRUE(CentreMultipliers(play).empty());
    EXPECT_EQ(RespinOf(play.game()).multiplier, 1);
    EXPECT_TRUE(play.Lines({"sound", "UnderscoreTerm"}).empty());
}

// Music plays only while respins run: it starts with the first respin, ducks under a respin's roll-up and comes back to full
// volume at its end, and stops with its closing sound; a base game alone plays none.
TEST(QIM246Music, TheRespinMusicPlaysOnlyDuringRespins) {
    Play play(PackConfig("family-QIM246"), "TABLET/VRX");
    play.Round("no-win");
    EXPECT_TRUE(play.Lines({"PlaySound \"Underscore\""}).empty());
    play.Round("respin");
    const int start = play.FrameOf("PlaySound \"Underscore\" loop"), ducked = play.FrameOf("SetSoundVolume \"Underscore\" 0.5");
    ASSERT_GT(start, 0);
    EXPECT_GT(ducked, start);
    const std::vector<std::string> restored = play.Lines({"SetSoundVolume \"Underscore\" 1"});
    ASSERT_FALSE(restored.empty());
    EXPECT_GT(std::stoi(restored.back()), ducked);
    // Every end of a roll-up gives the volume back before it is announced, in the same frame.
    int ends = 0;
    for (auto line = play.trace.begin(); line != play.trace.end(); ++line) {
        if (line->find("event RollupPlayerSlam") == std::string::npos || std::stoi(*line) < start) continue;
        ++ends;
        const auto before = std::find_if(std::make_reverse_iterator(line), play.trace.rend(), [&](const std::string& earlier) {
            return std::stoi(earlier) != std::stoi(*line) || earlier.find("SetSoundVolume \"Underscore\" 1") != std::string::npos;
        });
        ASSERT_NE(before, play.trace.rend()) << *line;
        EXPECT_NE(before->find("SetSoundVolume \"Underscore\" 1"), std::string::npos) << *line;
    }
    EXPECT_GT(ends, 0);
    play.Round("no-win");
    EXPECT_EQ(play.Lines({"StopSound \"Underscore\""}).size(), 1u);
    EXPECT_EQ(play.Lines({"PlaySound \"UnderscoreTerm\""}).size(), 1u);
}

// A bell in a respin silences the respin music as it starts, and the music comes back only when the roll-up after it ends.
TEST(QIM246Music, ABellInARespinSilencesTheMusicUntilItsRollupEnds) {
    Play play(PackConfig("family-QIM246"), "TABLET/VRX");
    play.Round("respin-bell");
    const int music = play.FrameOf("PlaySound \"Underscore\" loop");
    ASSERT_GT(music, 0);
    int bell = -1;
    for (const std::string& line : play.Lines({" state Main:bell"}))
        if (std::stoi(line) > music) bell = std::stoi(line);
    ASSERT_GT(bell, 0) << "the last respin rings the bell";
    // The first frame from `from` on with a line that ends in the text.
    const auto frameOf = [&](std::string_view text, int from) {
        for (const std::string& line : play.trace)
            if (std::stoi(line) >= from && line.ends_with(text)) return std::stoi(line);
        return -1;
    };
    // The state is entered at the end of a frame and starts in the next.
    const int silenced = frameOf("SetSoundVolume \"Underscore\" 0", bell);
    EXPECT_GE(silenced, bell);
    EXPECT_LE(silenced, bell + 1);
    const int restored = frameOf("SetSoundVolume \"Underscore\" 1", bell);
    EXPECT_GT(restored, silenced);
    EXPECT_EQ(frameOf("event RollupPlayerSlam", bell), restored);
}

// With the roll-up sounds on the beat, a base game's roll-up sounds at once: no respin music is on record to wait for.
TEST(QIM246Music, ABaseGameRollupDoesNotWaitForABeat) {
    Play play(PackConfig("family-QIM246-beats"), "TABLET/VRX");
    play.Round("respin-bell");
    const int music = play.FrameOf("PlaySound \"Underscore\" loop");
    ASSERT_GT(music, 0);
    // The base game's roll-up, rung by the bell before the first respin: it used to wait for a beat of music that never plays.
    std::vector<int> rollups;
    for (const std::string& line : play.Lines({"PlaySound \"Rollup"}))
        if (line.find("RollupTerm") == std::string::npos) rollups.push_back(std::stoi(line));
    ASSERT_FALSE(rollups.empty());
    EXPECT_LT(rollups.front(), music);
}

// A celebration during the respin music waits with its roll-up for the next beat; the roll-up's wait takes the place of the
// celebration's, so the roll-up sound starts on the beat and the celebration's loop does not.
TEST(QIM246Music, ACelebrationOnTheBeatLeavesItsLoopToTheRollupsWait) {
    Play play(PackConfig("family-QIM246-beats"), "TABLET/VRX");
    play.Round("no-win");
    Game& game = play.game();
    // The respin music on record and playing, as in a respin.
    for (int frame = 0; frame < 10; ++frame) play.session.Step();
    RespinOf(game).respinUnderscore = "Underscore";
    game.Stage->PlaySound("Underscore", "loop");
    for (int frame = 0; frame < 10; ++frame) play.session.Step();
    RollupPlayer& player = *game.RollupPlayer;
    const std::size_t started = play.trace.size();
    player.Start(Money(10000000), Money(100), std::nullopt);
    ASSERT_TRUE(player.celebration);
    for (int frame = 0; frame < 90; ++frame) play.session.Step();
    const std::vector<std::string> after(play.trace.begin() + started, play.trace.end());
    const auto played = [&](std::string_view sound) {
        return std::ranges::any_of(after,
                                   [&](const std::string& line) { return line.find(Cat("PlaySound \"", sound)) != std::string::npos; });
    };
    EXPECT_TRUE(played(player.rollupName));
    EXPECT_FALSE(played("Celebration\""));
}

// The family's roll-up start syncs only the roll-up sound to the respin music: a bonus stage's major symbol plays no sync
// sound of its own, whatever the layout says.
TEST(QIM246Music, ARollupSyncsNoMajorSymbolSound) {
    Play play(PackConfig("family-QIM246"), "TABLET/VRX");
    play.Round("no-win");
    Game& game = play.game();
    game.LYT.Set("SOUND.BONUS_MAJOR_SYNC", true);
    game.LYT.Set("ROLLUP.Bonus.SYNC", true);
    game.BonusUtility->highestWin = 2;
    RollupPlayer& player = *game.RollupPlayer;
    player.GetCurrentStage = [](RollupPlayer&) { return std::string("Bonus"); };
    play.trace.clear();
    player.Start(Money(300), Money(100), std::nullopt);
    ASSERT_GT(player.index, 0);
    EXPECT_THAT(play.Lines({"PlaySound \"M1Sync\""}), testing::IsEmpty());
}

// The configuration's symbol numbers.
int SymbolOf(std::string_view name) {
    const std::map<std::string_view, int> symbols{{"WW", 0}, {"WD2", 1}, {"M1", 2}, {"M2", 3}, {"F5", 7}, {"F6", 8}, {"B1", 12}};
    return symbols.at(name);
}

host::Award AwardOf(Game&, std::string_view symbol, int win) {
    host::Award award;
    award.type = SymbolOf(symbol);
    award.win = Money(win);
    return award;
}

// Only a bell symbol's award rings the bell, whatever the win; the best award leads, and a wild one turns the centre into
// the jackpot sign.
TEST(QIM246Bell, BellSymbolsRingAndAWildBestShowsTheJackpot) {
    Play play(PackConfig("family-QIM246"), "TABLET/VRX");
    play.Round("no-win");
    Game& game = play.game();
    ParseAwards& parse = *game.MainUtility->parseAwards;
    struct Case {
        std::vector<std::pair<std::string_view, int>> awards;
        bool bell, wild;
    };
    for (const Case& c : {Case{{{"F5", 50000}}, false, false}, Case{{{"M2", 500}, {"F5", 2000}}, true, false},
                          Case{{{"WW", 4000}, {"M1", 1000}}, true, true}, Case{{{"M1", 0}}, true, false}}) {
        List<host::Award> awards;
        for (const auto& [symbol, win] : c.awards) awards.push_back(AwardOf(game, symbol, win));
        EXPECT_EQ(parse.DetermineNextState(awards), c.bell ? "bell" : "winCycle") << c.awards[0].first;
        parse.HandleBell(awards);
        EXPECT_EQ(RespinOf(game).bellIsWild, c.wild) << c.awards[0].first;
    }
    EXPECT_TRUE(parse.SortAwards(AwardOf(game, "F5", 2000), AwardOf(game, "F6", 1000)));
    EXPECT_FALSE(parse.SortAwards(AwardOf(game, "F5", 500), AwardOf(game, "F6", 1000)));
}

// What the held reel's record shows the handlers of the spinner's start events in a respin.
struct HeldReelSeen {
    std::vector<bool> disabledAtBuckUp;
    std::vector<std::string> stateAtStart;
};

void SeeBuckUp(Game& game, const EventArgs& event) {
    if (InRespin(game) && event.p1.Int() == 2) game.Ext<HeldReelSeen>().disabledAtBuckUp.push_back(game.SpinnerState[2]->isDisabled);
}

void SeeStart(Game& game, const EventArgs&) {
    if (InRespin(game)) game.Ext<HeldReelSeen>().stateAtStart.push_back(game.SpinnerState[2]->state);
}

// In a respin the held reel is disabled while the reels buck up and stands "Done" by the time the start is raised.
TEST(QIM246Respins, TheHeldReelIsDoneBeforeTheSpinnerStartIsRaised) {
    Play play(PackConfig("family-QIM246"), "TABLET/VRX");
    Game& game = play.game();
    game.Event->Register("ReelSpinnerBuckUp", SeeBuckUp);
    game.Event->Register("ReelSpinnerStart", SeeStart);
    play.Round("respin-bell");
    const HeldReelSeen& seen = game.Ext<HeldReelSeen>();
    EXPECT_EQ(seen.disabledAtBuckUp, std::vector<bool>({true, true}));
    EXPECT_EQ(seen.stateAtStart, std::vector<std::string>({"Done", "Done"}));
}

// The bonus symbol's smart-movie rewinds, by name, as the anticipation set-up makes them.
std::vector<std::string>& Rewound() {
    static std::vector<std::string> names;
    return names;
}

// In a respin the held reel's picture is changed before the bonus symbol's smart movies are rewound for it: a bonus
// symbol that the host's picture shows on the held reel rewinds nothing of its own, and the reel's intro is rewound once,
// with every reel's.
TEST(QIM246Anticipation, TheHeldReelsPictureIsTakenBeforeTheSmartMoviesRewind) {
    Play play(PackConfig("family-QIM246"), "TABLET/VRX");
    play.Round("respin");
    Game& game = play.game();
    ASSERT_TRUE(InRespin(game));
    game.LYT.Set("SPINNER.ANTICIPATION.SMART_MOVIE.INTRO", "Intro");
    game.MainStage->GetReelPicture = [](GameStage&, int, int reel, int) { return reel == 2 ? SymbolOf("B1") : SymbolOf("F5"); };
    game.MainStage->RewindMovie = [](Surface&, std::string_view name) {
        if (name.starts_with("B1")) Rewound().emplace_back(name);
    };
    game.StandardSpinner->start().AnticipationHandlerStart();
    EXPECT_EQ(std::ranges::count(Rewound(), "B1Intro2"), 1);
    EXPECT_EQ(game.AnticipationHandler->ReelPicture[2], List<int>({6, 0, 6}));
}

// A multiplier wild shows the number it carries, except while the centre cell shows the jackpot.
TEST(QIM246WinCycle, AMultiplierWildShowsNoNumberWhileTheJackpotShows) {
    Play play(PackConfig("family-QIM246"), "TABLET/VRX");
    play.Round("no-win");
    Game& game = play.game();
    RespinState& respin = RespinOf(game);
    respin.multOverlay = 3;
    for (const int multiplier : {1, 0}) {
        respin.multiplier = multiplier;
        play.trace.clear();
        game.Symbol->Ext<MultiplierSymbol>().DrawMultiplierOverlay(2, 2, std::nullopt);
        play.session.Step();
        EXPECT_EQ(play.Lines({"draw Slot.sprite \"Multiplier3\""}).empty(), multiplier == 0) << multiplier;
    }
}

// In the win cycle of the base spin the multiplier on a multiplier wild is drawn straight after that cell, before the
// next cell: a later cell's animation on the same layer may cover it. Only the base spin's win cycle is read.
TEST(QIM246WinCycle, TheMultiplierOnAWildFollowsItsOwnCell) {
    Play play(PackConfig("family-QIM246"), "TABLET/VRX");
    play.Round("respin-bell");
    std::vector<std::string> draws;
    bool winCycle = false;
    for (const std::string& line : play.trace) {
        if (line.find(" state Main:winCycle") != std::string::npos) winCycle = true;
        if (winCycle && line.find(" state Main:respinBurst") != std::string::npos) break;
        if (winCycle && line.find(" draw ") != std::string::npos) draws.push_back(line);
    }
    int wilds = 0;
    for (std::size_t i = 0; i + 1 < draws.size(); ++i)
        if (draws[i].find("draw Main.movie \"WD2\"") != std::string::npos) {
            ++wilds;
            EXPECT_NE(draws[i + 1].find("draw Slot.sprite \"Multiplier1\""), std::string::npos) << draws[i + 1];
        }
    EXPECT_GT(wilds, 0);
}

// The sounds played whose names start so, in order.
std::vector<std::string> SoundsPlayed(const Play& play, std::string_view prefix) {
    std::vector<std::string> names;
    for (const std::string& line : play.Lines({Cat("PlaySound \"", prefix)})) {
        const std::size_t start = line.find("PlaySound \"") + 11, end = line.find('"', start);
        names.push_back(line.substr(start, end - start));
    }
    return names;
}

// A run of the major symbol or of wilds along the middle row from reel 1 anticipates the next reel, announces its symbol and
// names the anticipation sound and the smart stops after it; without one the stepper's own rules decide. Wilds either side
// of the multiplier wild also bring respins: only the base spin is read.
TEST(QIM246Anticipation, TheMiddleRowRunChoosesTheSymbolAndTheSound) {
    struct Case {
        std::string_view gaffe;
        std::string sound;
        std::vector<std::string> stops;
    };
    for (const Case& c : {Case{"anticipation", "Anticipation_HP1", {"BonusStop1", "BonusStop2"}},
                          Case{"wild-anticipation", "Anticipation_WD1", {"BonusStop1", "BonusStop2Wild"}}, Case{"no-win", "", {}}}) {
        SCOPED_TRACE(c.gaffe);
        Play play(PackConfig("family-QIM246"), "TABLET/VRX");
        play.Round(c.gaffe);
        const std::vector<std::string> sounds = SoundsPlayed(play, "Anticipation");
        const std::vector<std::string> stops = SoundsPlayed(play, "BonusStop");
        if (c.sound.empty()) {
            EXPECT_TRUE(sounds.empty());
        } else {
            ASSERT_FALSE(sounds.empty());
            EXPECT_EQ(sounds[0].substr(0, c.sound.size()), c.sound);
        }
        EXPECT_EQ(std::vector<std::string>(stops.begin(), stops.begin() + std::min(stops.size(), c.stops.size())), c.stops);
        // The anticipation covers the screen in the bezel's place, and the bezel comes back after it.
        EXPECT_EQ(play.Lines({"movie \"Anticipation\" 0 0 "}).empty(), c.sound.empty());
        EXPECT_TRUE(play.game().Ext<StepperRender>().BezelVisible);
    }
}

// The symbol announced for the spin, and the triggers that the middle-row run found, on the touch screens and the cabinet.
TEST(QIM246Anticipation, TheAnnouncedSymbolFollowsTheRun) {
    for (const auto& [platform, major] : {std::pair{"TABLET/VRX", true}, {"TABLET/VRX", false}, {"PROTOTYPE/VRX", true}}) {
        SCOPED_TRACE(platform);
        Play play(PackConfig("family-QIM246"), platform);
        play.Round(major ? "anticipation" : "no-win");
        Game& game = play.game();
        EXPECT_EQ(game.StandardSpinner->Ext<AnnouncedSymbol>().AnticipationSymbol, major ? Major : game.Stage->GetBonusSymbol());
        EXPECT_EQ(game.StandardSpinner->Ext<StepperSpinner>().AnticipationSound, major ? "Anticipation_HP1" : "Anticipation");
        EXPECT_EQ(game.AnticipationHandler->Ext<MiddleRunTriggers>().numLines, major ? 1 : 0);
    }
}

// In a respin the held reel counts as a wild in the middle, its smart stops skip a number for it, every respin spins to a
// sound of its own act, and the anticipation shows its respin movie.
TEST(QIM246Anticipation, ARespinCountsTheHeldReelAsAWild) {
    Play play(PackConfig("family-QIM246"), "TABLET/VRX");
    play.Round("respin-anticipation");
    EXPECT_EQ(SoundsPlayed(play, "BonusStop"), std::vector<std::string>({"BonusStop1", "BonusStop3"}));
    EXPECT_EQ(SoundsPlayed(play, "ReelRespin"), std::vector<std::string>({"ReelRespin2"}));
    EXPECT_FALSE(play.Lines({"movie \"RespinAnticipation\" 0 0 "}).empty());
    EXPECT_EQ(play.game().AnticipationHandler->ReelPicture[2], List<int>({6, Wild, 6}));

    play.Round("respin");
    EXPECT_EQ(SoundsPlayed(play, "ReelRespin"), std::vector<std::string>({"ReelRespin2", "ReelRespin2", "ReelRespin3", "ReelRespin4"}));
}

// The analysis on hand-made middle rows: the run stops at once where the reels left cannot reach the threshold, a major
// symbol on the last reel alone announces the major but keeps the wild sound, and the record's reading is put back.
TEST(QIM246Anticipation, TheMiddleRowRunStopsWhereTheThresholdIsOutOfReach) {
    Play play(PackConfig("family-QIM246"), "TABLET/VRX");
    play.Round("no-win");
    Game& game = play.game();
    const int blank = 6, other = SymbolOf("F5");
    struct Case {
        std::vector<int> middle;
        int threshold;
        std::vector<bool> smart, trigger;
        std::optional<int> announced;
        std::string sound;
    };
    const int bonus = game.Stage->GetBonusSymbol();
    for (const Case& c : {Case{{Major, Major, other}, 2, {true, true, false}, {false, true, false}, Major, "Anticipation_HP1"},
                          Case{{Wild, Major, Major}, 2, {true, true, true}, {false, true, false}, Major, "Anticipation_HP1"},
                          Case{{Wild, Wild, Major}, 2, {true, true, true}, {false, true, false}, Major, "Anticipation_WD1"},
                          Case{{Major, Major, Major}, 4, {false, false, false}, {false, false, false}, bonus, ""},
                          Case{{other, Major, Major}, 2, {false, false, false}, {false, false, false}, bonus, ""}}) {
        SCOPED_TRACE(::testing::PrintToString(c.middle) + " threshold " + std::to_string(c.threshold));
        AnticipationHandler& record = *game.AnticipationHandler;
        record.threshold = c.threshold;
        record.symbolByReel = List<std::string>({"1", "1", "1"});
        record.smartSound = List<bool>({false, false, false});
        record.antiTrigger = List<bool>({false, false, false});
        for (int reel = 1; reel <= 3; ++reel) record.ReelPicture[reel] = List<int>({blank, c.middle[reel - 1], blank});
        game.IntelliSymbols->ProcessBySymbol(record);
        // The stepper's own rules may mark more reels once the run finds nothing: only the run's marks are compared.
        if (c.sound.empty()) {
            EXPECT_EQ(game.AnticipationHandler->Ext<MiddleRunTriggers>().numLines, 0);
        } else {
            for (int reel = 1; reel <= 3; ++reel) {
                EXPECT_EQ(record.smartSound.ValueOr(reel), c.smart[reel - 1]) << "reel " << reel;
                EXPECT_EQ(record.antiTrigger.ValueOr(reel), c.trigger[reel - 1]) << "reel " << reel;
            }
            EXPECT_EQ(game.StandardSpinner->Ext<StepperSpinner>().AnticipationSound, c.sound);
        }
        EXPECT_EQ(game.StandardSpinner->Ext<AnnouncedSymbol>().AnticipationSymbol, c.announced);
        EXPECT_EQ(record.threshold, c.threshold);
        EXPECT_EQ(record.symbolByReel, List<std::string>({"1", "1", "1"}));
    }

    // An earlier rule that reads with an offset of its own leaves the layout's for the next spin.
    MiddleRun& run = game.IntelliSymbols->Ext<MiddleRun>();
    run.common_ProcessBySymbol = [](IntelliSymbols& self, AnticipationHandler&) {
        self.game.LYT.Set("SPINNER.ANTICIPATION.SYMBOL.THRESHOLD_OFFSET", Tree(5));
    };
    const int before = game.LYT.Int("SPINNER.ANTICIPATION.SYMBOL.THRESHOLD_OFFSET", 1);
    game.IntelliSymbols->ProcessBySymbol(*game.AnticipationHandler);
    EXPECT_EQ(game.LYT.Int("SPINNER.ANTICIPATION.SYMBOL.THRESHOLD_OFFSET", 1), before);
}

}  // namespace
}  // namespace rw::test

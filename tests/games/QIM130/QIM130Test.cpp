// The game QIM130: the main explosion's end silences all but the underscore, the black transition envelopes of phones and
// tablets, the main celebration, and the retrigger limit from fifty free games.
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "features/TUMBLING/Tumbling.h"
#include "tests/common/LayerTest.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Boots the game over the tumbling pack on a touch platform, with the art, sounds and scene that
// the tests need put on the host first. The explosion's end is called directly, with no spin
// played.
struct QIM130 : LayerGame {
    explicit QIM130(std::string_view platform = "TABLET") : game(BootGame(platform)) {}
    Game& game;

    Game& BootGame(std::string_view platform) {
        testHost.platform = std::string(platform);
        testHost.subDirectory = "Mobile";
        testHost.SetScene({{"PRESENTATION/SHOW_TRANSITION_ENVELOPE", "TRUE"}});
        // The layout names a celebration movie of its own, so a test can tell the game's
        // replacement on main from the value that the bonus stage still takes.
        testHost.tags["WINCYCLE"].Set("CELEBRATION_MOVIE", Tree("LayoutCelebration"));
        testHost.slot.movies.insert("B1");
        for (const char* sprite : {"common_leftMovieEnvelope", "common_rightMovieEnvelope"}) testHost.slot.sprites.insert(sprite);
        for (int voice = 1; voice <= 8; ++voice) testHost.main.sounds.insert(Cat("Sound", voice));
        Game& booted = Boot({{"features/TUMBLING"}, {"games/QIM130"}});
        // LYT belongs to the booted game, so these layers can be set only now.
        for (const char* layer : {"LAYERS.TransitionFromBonus", "LAYERS.Max", "LAYERS.XPMeter"}) booted.LYT.Set(layer, 100);
        return booted;
    }

    // Eight sounds on voices 1 to 8; the stage's explosion ends; the voices that still play.
    std::vector<int> AfterExplosion(std::string_view stage, std::optional<int> underscore) {
        // The sounds go to game.Stage, which stays the main stage even when `stage` names the
        // bonus; that is why main's voices are read below.
        for (int voice = 1; voice <= 8; ++voice) game.Stage->PlaySound(Cat("Sound", voice));
        // The voices count from 1, so 0 matches none of them and means no underscore.
        game.Utility(stage).UnderscoreVoice = {underscore.value_or(0)};
        game.States(stage).Find("explode")->OnStateEnd(game.MainStates.Find("idle").get());
        std::vector<int> playing;
        for (const auto& [id, name] : testHost.main.voices) playing.push_back(id);
        // Cleared so that the next call in the same test sees only its own eight voices.
        testHost.main.voices.clear();
        return playing;
    }
};
struct QIM130Test : testing::Test, QIM130 {};

TEST_F(QIM130Test, TheMainExplosionsEndStopsEveryVoiceButTheUnderscores) {
    EXPECT_THAT(AfterExplosion("Main", 3), ElementsAre(3));
    EXPECT_THAT(AfterExplosion("Main", std::nullopt), IsEmpty()) << "no underscore plays";
    // The free games keep the pack's end.
    EXPECT_THAT(AfterExplosion("Bonus", std::nullopt), testing::SizeIs(8));
}

TEST_F(QIM130Test, TheTransitionEnvelopesAreBlack) {
    // Set by hand, so that one Render draws the envelopes with no transition run.
    game.TransitionPlaying = true;
    game.Platform->UI->Render();
    const host::Color black{.alpha = 1, .red = 0, .green = 0, .blue = 0};
    EXPECT_EQ(testHost.slot.spriteDrawn["common_leftMovieEnvelope"].color, black);
    EXPECT_EQ(testHost.slot.spriteDrawn["common_rightMovieEnvelope"].color, black);
}

TEST_F(QIM130Test, OnlyTheMainWinCycleCelebratesWithItsOwnMovie) {
    EXPECT_EQ(game.MainStates.winCycle->CelebrationMovie, "MobileCelebration");
    EXPECT_EQ(game.BonusStates.winCycle->CelebrationMovie, "LayoutCelebration");
}

TEST_F(QIM130Test, TheRetriggerShowsTheLimitFromFiftyFreeGamesOnTheMeter) {
    Transition& t = *game.Transition;
    // Branch 1 is the usual pop-up and 2 the limit; 49 and 50 sit on either side of the change, 80
    // well past it.
    for (const auto& [meter, branch] : {std::pair{49, 1}, {50, 2}, {80, 2}}) {
        game.BonusUtility->totalFreeSpinsMeter = meter;
        EXPECT_EQ(t.GetRetriggerBranch(), branch) << meter;
    }
}

// Twenty free games, then forty and sixty: the third retrigger finds sixty on the meter.
TEST(QIM130Play, ARetriggerFromFiftyFreeGamesPlaysTheLimit) {
    Play play(PackConfig("game-QIM130"), "TABLET/VRX");
    play.Start("retrigger-limit");
    bool limit = false;
    // `seen` carries over from frame to frame, so a trace line is searched only once; the cap of
    // 20000 frames makes a limit that never comes fail the check instead of running on.
    for (std::size_t seen = 0, frame = 0; frame < 20000 && !limit; ++frame) {
        play.session.Step();
        for (; seen < play.trace.size(); ++seen)
            limit = limit || play.trace[seen].find("draw Slot.movie \"RetriggerLimit\"") != std::string::npos;
    }
    ASSERT_TRUE(limit);
    play.session.Step();
    // The movie that each pop-up starts with: its drawing pauses between pop-ups.
    std::vector<std::string> popUps;
    // Starts at -2 so that a movie drawn in frame 0 counts as new: 0 > -2 + 1.
    int last = -2;
    for (const std::string& line : play.Lines({"draw Slot.movie \"Retrigger"})) {
        const int frame = std::stoi(line);
        // Drawings in frames 10, 11 and 12 are one pop-up; a next one at 40 leaves a gap and
        // starts another. The text kept begins at the quote before the movie's name.
        if (frame > last + 1) popUps.push_back(line.substr(line.find('"')));
        last = frame;
    }
    EXPECT_THAT(popUps, ElementsAre(testing::StartsWith("\"RetriggerPopUp\""), testing::StartsWith("\"RetriggerPopUp\""),
                                    testing::StartsWith("\"RetriggerLimit\"")))
        << "the second finds forty on the meter, before its own twenty are counted";
    // The limit plays the pop-up's sound too: two pop-ups and one limit make three.
    EXPECT_THAT(play.Lines({"PlaySound \"RetriggerPopUp\""}), testing::SizeIs(3));
    EXPECT_THAT(play.Lines({"common_leftMovieEnvelope"}), Not(IsEmpty())) << "on the way into the free games";
}

}  // namespace
}  // namespace rw::test

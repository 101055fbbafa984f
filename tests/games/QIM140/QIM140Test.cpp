// The game QIM140: the scatter's win sound first, and the retrigger pop-up that knows the bonus symbols' full award.
#include <gmock/gmock.h>

#include "common/Library/Settings.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;

// Symbols of the configuration: B1 the bonus scatter, M1 a line symbol; the cap is fifteen free games.
constexpr int B1 = 1, M1 = 2;

host::Award Of(std::optional<int> type, int count) {
    return {.type = type, .ofAKindCount = count};
}

// The six-by-four record with both stages' bezels, where the bonus symbol has no offset whatever the layout gives it.
TEST(QIM140Settings, BezelsAndNoOffsetForTheBonusSymbol) {
    Play play(PackConfig("game-QIM140", "[layout.B1YOFSSET]\nSTATIC = \"40\"\nANIM = \"67\"\n"));
    const Settings& settings = *play.game().Settings2;
    EXPECT_TRUE(settings.symbolOffsets.empty());
    EXPECT_TRUE(settings.backgroundDimensions.contains("Main") && settings.backgroundDimensions.contains("Bonus"));
}

// Three bonus symbols are worth seven, four fifteen. One spin under the cap always shows the one-spin pop-up, the cap the
// limit; an award that fits but is less than the bonus symbols' worth was cut. An act without a bonus award is worth
// nothing uncut, so below the cap, and not one spin under it, any award of it shows the capped pop-up.
TEST(QIM140Retrigger, TheBranchKnowsTheFullAward) {
    struct Case {
        int total, awarded;
        List<host::Award> awards;
        int branch;
    };
    Play play(PackConfig("game-QIM140"));
    play.Round("no-win");
    Game& game = play.game();
    for (const Case& test : {Case{0, 7, {Of(B1, 3)}, 1}, Case{0, 15, {Of(M1, 3), Of(B1, 4)}, 1}, Case{7, 8, {Of(B1, 4)}, 2},
                             Case{4, 7, {Of(B1, 4)}, 2}, Case{14, 1, {Of(B1, 3)}, 3}, Case{14, 1, {}, 3}, Case{15, 0, {Of(B1, 3)}, 4},
                             Case{0, 7, {Of(std::nullopt, 0)}, 2}, Case{7, 8, {}, 2}, Case{10, 7, {}, 2}, Case{14, 0, {}, 3}}) {
        game.BonusUtility->totalFreeSpinsMeter = test.total;
        host::Act& act = game.CurrentAct();
        act.nextStageSpins = test.awarded;
        act.awards = test.awards;
        EXPECT_EQ(game.Transition->GetRetriggerBranch(), test.branch) << test.total << " " << test.awarded << " " << test.awards.size();
    }
}

// The scatter's win sound plays whatever the order of the awards, and the scatter is the highest win; where the scatter has
// no sound, every question is answered with the scatter again, so the act plays no win sound and the scatter stays highest.
// An earlier act without a scatter leaves nothing behind.
TEST(QIM140Sound, TheScatterSoundsFirstAndAloneEvenWithoutASound) {
    for (const bool scatterSound : {true, false}) {
        Play play(PackConfig("game-QIM140", scatterSound ? "" : "[assets.sounds]\nB1 = false\n"));
        play.Round("no-win");
        Game& game = play.game();
        List<host::Award> lineOnly{{.win = Money(5000), .type = M1, .paylines = {1}}};
        game.MainUtility->parseAwards->AudioControl(lineOnly);
        List<host::Award> awards{{.win = Money(5000), .type = M1, .paylines = {1}}, {.win = Money(100), .type = B1}};
        play.trace.clear();
        game.MainUtility->parseAwards->AudioControl(awards);
        std::vector<std::string> played;
        for (const std::string_view sound : {"\"B1\"", "\"M1\""})
            if (!play.Lines({"PlaySound", sound}).empty()) played.emplace_back(sound);
        if (scatterSound)
            EXPECT_THAT(played, ElementsAre("\"B1\""));
        else
            EXPECT_THAT(played, testing::IsEmpty());
        EXPECT_EQ(game.MainUtility->highestWin, B1) << scatterSound;
    }
}

}  // namespace
}  // namespace rw::test

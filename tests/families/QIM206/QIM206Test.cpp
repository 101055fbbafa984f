#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/StageUtility.h"
#include "features/PICKBONUS/PickBonus.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;
using testing::Not;

// Touches the middle of a pick object of the tier, from 1.
void Pick(Play& play, int tier, int option) {
    const Ref<PickObject>& object = TierObjects(play.game(), tier)[option];
    const Area area = object->TouchArea();
    play.Tap({area.x + area.width / 2, area.y + area.height / 2});
}

// Picks until the pick leaves its loop for good or the frames run out, touching each tier's objects in order, a pick every
// `between` frames; each frame's collected credits go to `credits` when it is given.
void PlayPick(Play& play, std::string_view gaffe, int between = 90, std::vector<Money>* credits = nullptr) {
    play.Start(gaffe);
    ASSERT_TRUE(play.Until("Main:PickLoop"));
    const auto step = [&] {
        play.session.Step();
        if (credits && (credits->empty() || credits->back() != PickBonusOf(play.game()).CurrentCreditValue))
            credits->push_back(PickBonusOf(play.game()).CurrentCreditValue);
    };
    for (int frame = 0, next = 1; frame < 3000 && play.session.StateName() != "Main:PickOutro"; ++frame) {
        if (play.session.StateName() == "Main:PickLoop") {
            const PickBonus& pick = PickBonusOf(play.game());
            const List<Ref<PickObject>>& objects = TierObjects(play.game(), pick.CurrentTier);
            next = 1;
            while (next <= objects.size() && objects[next]->Status == "Picked") ++next;
            if (next <= objects.size()) Pick(play, pick.CurrentTier, next);
            for (int wait = 0; wait < between; ++wait) step();
        } else {
            step();
        }
    }
}

// Lives land with their fly-up, credits and a continue pay when theirs land, a grobble costs a life, and the outro with
// lives left shows the credits earned and added.
TEST(QIM206Pick, AwardsCountWhenTheirFlyUpsLand) {
    Play play(PackConfig("family-QIM206"));
    PlayPick(play, "pick");
    ASSERT_EQ(play.session.StateName(), "Main:PickOutro");
    const PickBonus& pick = PickBonusOf(play.game());
    EXPECT_EQ(pick.NumberLives, 2);
    EXPECT_EQ(pick.CurrentCreditValue, play.game().Stage->GetBet() * 7);
    EXPECT_THAT(play.Lines({"PickLifeFlyUp"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"PickGrobbleFlyUp"}), Not(IsEmpty()));
    for (int frame = 0; frame < 120; ++frame) play.session.Step();
    EXPECT_THAT(play.Lines({"movie \"PickOutroLives\""}), Not(IsEmpty()));
}

// Picks made faster than their fly-ups fly: each landing adds its own pick's credits, in the order they were picked.
TEST(QIM206Pick, FlyUpsInFlightTogetherEachDeliverTheirOwnPick) {
    Play play(PackConfig("family-QIM206", "[layout.FLYUP_GOAL]\nTIME = \"3\"\n"));
    std::vector<Money> credits;
    PlayPick(play, "pick", 3, &credits);
    ASSERT_EQ(play.session.StateName(), "Main:PickOutro");
    // The continue left before the credits' fly-up had landed.
    const int continued = play.FrameOf("PlaySound \"PickContinueFlyUp\""), landed = play.FrameOf("PlaySound \"PickCreditsBurst\"");
    ASSERT_GE(continued, 0);
    EXPECT_LT(continued, landed);
    const Money bet = play.game().Stage->GetBet();
    EXPECT_THAT(credits, testing::ElementsAre(Money{}, bet * 4, bet * 7));
    EXPECT_EQ(PickBonusOf(play.game()).NumberLives, 2);
}

// Without the lives switch a grobble ends the pick when its fly-up lands, however many lives are left: no later pick is made.
TEST(QIM206Pick, WithoutGrobbleLivesAGrobbleEndsThePick) {
    Play play(PackConfig("family-QIM206", "[layout.GAME_FEATURE.PICK_BONUS]\nUSES_GROBBLE_LIVES = \"FALSE\"\n"));
    PlayPick(play, "pick");
    ASSERT_EQ(play.session.StateName(), "Main:PickOutro");
    const PickBonus& pick = PickBonusOf(play.game());
    EXPECT_TRUE(pick.EndPick);
    EXPECT_EQ(pick.NumberLives, 3);
    EXPECT_EQ(pick.CurrentCreditValue, play.game().Stage->GetBet() * 4);
    EXPECT_EQ(play.FrameOf("PlaySound \"PickContinueFlyUp\""), -1);
}

// The last life lost ends the pick, which shows the plain outro.
TEST(QIM206Pick, TheLastLifeLostEndsThePick) {
    Play play(PackConfig("family-QIM206"));
    PlayPick(play, "pick-lost");
    ASSERT_EQ(play.session.StateName(), "Main:PickOutro");
    EXPECT_EQ(PickBonusOf(play.game()).NumberLives, 0);
    for (int frame = 0; frame < 120; ++frame) play.session.Step();
    EXPECT_THAT(play.Lines({"movie \"PickOutroLives\""}), IsEmpty());
}

// A jackpot on a spin that wins nothing else still plays the animate state, for as long as "TopAward" plays, and every win
// sound is the jackpot's.
TEST(QIM206Jackpot, TheJackpotPlaysTheAnimateStateToTheEndOfItsMovie) {
    Play play(PackConfig("family-QIM206"));
    play.Round("jackpot");
    const int animate = play.FrameOf("state Main:animate");
    ASSERT_GE(animate, 0);
    EXPECT_GE(play.FrameOf("movie \"TopAward\""), animate);
    EXPECT_THAT(play.Lines({"console Hit JackpotActive"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"PlaySound \"Jackpot\""}), Not(IsEmpty()));
}

// The act gives reel 4 the variant twelve places on from the first wild: that reel's wild lands as it, the others' as
// themselves.
TEST(QIM206Reels, EachReelsWildIsTheActsVariantForIt) {
    Play play(PackConfig("family-QIM206"));
    play.Round("wild-variant");
    const List<int>& reel4 = play.game().Utility().VisibleSymbols[4];
    EXPECT_NE(std::find(reel4.begin(), reel4.end(), 12), reel4.end());
    EXPECT_THAT(play.Lines({"sprite \"WX\""}), Not(IsEmpty()));
}

// The scatters of reels 1 and 2 became the pick-bonus symbol: their smart stops count up in the pick's sound, and the
// anticipation that reel 2 starts is the pick's; reel 3's, whose bonus symbol stayed, is the free games'.
TEST(QIM206Reels, TheSmartSoundsSayWhatTheBonusSymbolBecame) {
    Play play(PackConfig("family-QIM206"));
    play.Round("pick-stops");
    const int first = play.FrameOf("PlaySound \"BO2BonusStop1\""), second = play.FrameOf("PlaySound \"BO2BonusStop2\"");
    ASSERT_GE(first, 0);
    EXPECT_GT(second, first);
    EXPECT_EQ(play.FrameOf("PlaySound \"BO2Anticipation\""), second);
    EXPECT_GT(play.FrameOf("PlaySound \"BO1Anticipation\""), second);
}

}  // namespace
}  // namespace rw::test

// The jackpot ladder that the host may end the free games with: an act without stops shows nine tiers of five positions.
// On each tier the player touches one position, which then shows the host's outcome for the tier: an arrow climbs, collect
// takes the tier's prize, and an arrow on the ninth tier wins the top prize. The prize rolls up, a summary shows the free
// games' win, the ladder's and their total, and the game returns to the main stage.
#include <cmath>

#include "common/Library/Events.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "common/TransitionState.h"
#include "families/QIM101/QIM101.h"
#include "features/MAJORCAPTURE/MajorCapture.h"
#include "host/Control.h"
#include "host/Host.h"
#include "host/MetaGame.h"

namespace rw {

// Runs the jackpot ladder, from the choice of the next state to the summary that leads back from
// the free games. Control goes from jackpotIntro to jackpotLoop, where a touch leads either to
// Reveal and back to the loop one tier higher, or to Collect, jackpotRollup and the
// JackpotMathscreen summary. The board lives in the game's Jackpot extension, which the intro
// rebuilds from the current act, while the bonus stage's JackpotUtility holds the wins and the
// replaceable drawing hooks. The flags pickingDone, rollupDone and maxJackpot tell DrawJackpotUI
// which rows and prizes to dim. PayPrize must run once for each ladder, since it adds the win to
// the meters.
Jackpot& JackpotOf(Game& game) {
    return game.Ext<Jackpot>();
}

// Callers need the bonus stage's utility to exist already, Load included. Code that may run
// without it should ask InJackpot, which tests the pointer first.
JackpotUtility& JackpotUtilityOf(Game& game) {
    return Require(game.BonusUtility.get(), "the bonus stage's utility").Ext<JackpotUtility>();
}

bool InJackpot(Game& game) {
    return game.BonusUtility && game.BonusUtility->Ext<JackpotUtility>().InJackpot;
}

// In a tournament the host's control words the amount if there is one; otherwise the game's own
// monetary format does.
std::string TournamentMoney(Game& game, const Money& amount) {
    if (TournamentEnabled(game) && game.host.control) return game.host.control->MoneyFormat(amount.ToText(), "");
    return game.MONETARY_FORMAT(amount, false);
}

// Gives the name of the next state, and leaves the music alone when the answer is "spin". An act
// with five stops spins; one with an empty stop list, inside the bonus, opens the ladder. On that
// path the underscore is stopped and its voice forgotten, so call this only when the answer will
// be followed.
std::string LadderOrSpin(Game& game) {
    const host::Act* const act = game.FindCurrentAct();
    if (!game.InBonus() || !act || !act->stops.empty()) return "spin";
    StageUtility& utility = game.Utility();
    game.Stage->StopSound("Underscore");
    utility.UnderscoreVoice = {};
    return "jackpotIntro";
}

namespace {

// Seconds into the intro at which the ladder takes the screen.
constexpr double LadderSwapTime = 0.5;

// `Ext<HiddenReels>()` of the summary: the bonus stage's symbol drawing, put back at the swap.
struct HiddenReels {
    BodyOf<&DrawSymbols::exec> drawing;
};

int JackpotLayer(Game& game) {
    return game.Layer("Jackpot");
}

// A tier outside the list gives height 0 rather than a bad read. RevealFrame asks for the row
// above the current one, which exists because Pick sends the ninth tier to Collect instead of
// Reveal.
double RowY(Game& game, int tier) {
    const List<double>& rows = QIM101SettingsOf(game).picks.y;
    return rows.Has(tier) ? rows[tier] : 0;
}

double ColumnX(Game& game, int position) {
    const List<double>& columns = QIM101SettingsOf(game).picks.x;
    return columns.Has(position) ? columns[position] : 0;
}

// Uses the same column and row as the sprites in DrawOptions, so the touch areas move with the
// pictures when the layout changes.
Area PositionArea(Game& game, int tier, int position) {
    const QIM101Settings::Picks& picks = QIM101SettingsOf(game).picks;
    return {ColumnX(game, position), RowY(game, tier), picks.touchWidth, picks.touchHeight};
}

// The option that the host gave a position; a short list reads as collect, so that the board still ends.
double OptionAt(const Jackpot& jackpot, int tier, int position) {
    if (!jackpot.options.Has(tier) || !jackpot.options[tier].Has(position)) return jackpot.collectOption;
    return jackpot.options[tier][position];
}

// The host's outcome for a tier: the option that entry `tier` of the act's picked list points at. A missing entry, or one
// outside the options, collects, which ends the ladder with the act's win.
double Outcome(Game& game, int tier) {
    const Jackpot& jackpot = JackpotOf(game);
    const host::Act& act = game.CurrentAct();
    if (!act.pickedList.Has(tier)) return jackpot.collectOption;
    // The host counts from zero and the lists here from one. A picked entry of 7 becomes index 8,
    // which with five options a tier is position 3 of tier 2.
    const int index = act.pickedList[tier] + 1;
    return act.optionsList.Has(index) ? act.optionsList[index] : jackpot.collectOption;
}

void RebuildLadder(Game& game) {
    // Assigning a fresh Jackpot resets the picks, the current tier and the flags of an earlier
    // ladder in one step. The reference still names the game's own object, so the rows pushed
    // below land there.
    Jackpot& jackpot = JackpotOf(game) = Jackpot{};
    const host::Act& act = game.CurrentAct();
    for (int tier = 1; tier <= jackpot.numTiers; ++tier) {
        List<double> row;
        for (int position = 1; position <= jackpot.numOptionsPerTier; ++position) {
            // The act's options are one flat list, tier after tier. With five positions, tier 3
            // and position 2 give (3 - 1) * 5 + 2 = 12. An entry that the list lacks is filled
            // with collect, so each row has its full length.
            const int index = (tier - 1) * jackpot.numOptionsPerTier + position;
            row.push_back(act.optionsList.Has(index) ? act.optionsList[index] : jackpot.collectOption);
        }
        jackpot.options.push_back(std::move(row));
    }
}

// The bet that the tier values multiply, and how long their texts may be.
struct ValueFormat {
    Money bet;
    bool monetary = true;
    int maxLength = 4;
};

ValueFormat FormatOfValues(Game& game) {
    // Tournament values multiply the host's tournament bet and are not shown as money, with a
    // shorter limit on the phone. Otherwise the stage's bet is used.
    if (TournamentEnabled(game) && game.host.metaGame) return {game.host.metaGame->GetTournamentBet(), false, game.OnPhone() ? 3 : 4};
    return {game.Utility().GetBet(), true, 4};
}

// The value is the bet times the tier's multiple, so a bet of 50 with a multiple of 10 shows 500.
// Callers also pass the number after the last tier to get the top prize, so the multiples need one
// entry more than there are tiers; a missing entry counts as 0.
std::string TierValue(Game& game, int tier) {
    const Jackpot& jackpot = JackpotOf(game);
    const ValueFormat format = FormatOfValues(game);
    const int multiple = jackpot.tiers.Has(tier) ? jackpot.tiers[tier] : 0;
    return game.SOCIAL_CONCISE_FORMAT(format.bet * Money(multiple), format.maxLength, true, format.monetary, false);
}

// The scale starts at the low value, peaks when 2 * elapsed reaches a quarter turn, at about 0.79,
// and is low again at about 1.57. An elapsed time of 0 therefore gives a steady low scale, which
// the loop and the reveal rely on.
double Pulse(double low, double high, double elapsed) {
    return low + (high - low) * std::abs(std::sin(2 * elapsed));
}

// The same name starts the music in DrawJackpotUI and stops it in RevealEnd and CollectStart, so
// it has to be built in one place. Tier 3 gives PickLevel3.
std::string LevelMusic(int tier) {
    return Cat("PickLevel", tier);
}

// Positions start at one, so the 0 returned for a tier without a pick matches no position and
// nothing on that row is lit.
int PickedPosition(const Jackpot& jackpot, int tier) {
    return jackpot.pickedList.Has(tier) ? jackpot.pickedList[tier] : 0;
}

// The tier's five options, the picked one lit where its kind is: an arrow with `arrowLit`, a collect with `collectLit`.
void DrawOptions(Game& game, int tier, bool arrowLit, bool collectLit) {
    const Jackpot& jackpot = JackpotOf(game);
    const int picked = PickedPosition(jackpot, tier);
    for (int position = 1; position <= jackpot.numOptionsPerTier; ++position) {
        const bool lit = position == picked;
        const bool collect = OptionAt(jackpot, tier, position) == jackpot.collectOption;
        const std::string_view sprite =
            collect ? (lit && collectLit ? "CollectLit" : "CollectDim") : (lit && arrowLit ? "ArrowLit" : "ArrowDim");
        game.Slot->DrawSprite(sprite, ColumnX(game, position), RowY(game, tier), JackpotLayer(game) + 1, {}, nullptr, 1, 1, {});
    }
}

void DrawCaptain(StageUtility& self, double deltaY) {
    Game& game = self.game;
    const double y = RowY(game, JackpotOf(game).currentTier) + QIM101SettingsOf(game).captainFloatOffset + deltaY;
    game.Slot->DrawMovie("CaptainFloat", 0, y, game.Layer("XPMeter") - 1, 1, 1, {}, nullptr);
    RewindMovieCheck(*game.Slot, "CaptainFloat");
}

void BlinkOption(StageUtility& self, int tier, double elapsed) {
    Game& game = self.game;
    const QIM101Settings& settings = QIM101SettingsOf(game);
    // Whole intervals are counted and the even ones are lit: with an interval of 0.2, a time of
    // 0.3 is in interval 1 and dim. An interval of zero or less keeps the option lit and also
    // skips the division.
    const bool blink = settings.blinkInterval <= 0 || static_cast<long long>(std::floor(elapsed / settings.blinkInterval)) % 2 == 0;
    // Once the reveal's duration has passed, a collect stays lit while an arrow goes on blinking.
    // This shows in Collect, which can last longer than the duration.
    DrawOptions(game, tier, blink, blink || elapsed > settings.revealDuration);
}

void DrawCurrentTierCredits(StageUtility& self, int tier, double elapsed) {
    Game& game = self.game;
    const QIM101Settings& settings = QIM101SettingsOf(game);
    // maxJackpot is set only by an arrow on the last tier, so tier + 1 below is the entry after
    // the last one, the top prize. Until then the lit value is that of the current row.
    if (!JackpotOf(game).maxJackpot) {
        const double scale = Pulse(settings.pickCredits.scale, settings.pickCredits.maxScale, elapsed);
        game.Slot->DrawString("JackpotFontLit", TierValue(game, tier), 0, RowY(game, tier) + settings.pickCredits.y, JackpotLayer(game),
                              Align::Left, {}, scale, scale, {});
        return;
    }
    const double scale = Pulse(settings.jackpotCredits.scale, settings.jackpotCredits.maxScale, elapsed);
    game.Slot->DrawString("MaxJackpotFontLit", TierValue(game, tier + 1), 0, 0, JackpotLayer(game) + 2, Align::Left, {}, scale, scale, {});
}

void DrawJackpotUI(StageUtility& self) {
    Game& game = self.game;
    const Jackpot& jackpot = JackpotOf(game);
    const QIM101Settings& settings = QIM101SettingsOf(game);
    const int current = jackpot.currentTier;
    const int layer = JackpotLayer(game);
    // The level's music is started again whenever it is found silent, which keeps it going.
    // CollectStart must therefore clear backgroundMusic as well as stop the sound, or the next
    // frame would start it again.
    if (!jackpot.pickingDone && jackpot.backgroundMusic && !game.TransitionPlaying && !game.Slot->IsSoundPlaying(LevelMusic(current)))
        game.Slot->PlaySound(LevelMusic(current), std::nullopt);
    for (int tier = 1; tier <= jackpot.numTiers; ++tier) {
        // Rows already climbed show their options for good. The current row is left out until
        // picking is done, because BlinkOption draws it during the reveal and the collect, and
        // before the touch its options stay hidden.
        if (tier < current || (jackpot.pickingDone && tier == current)) DrawOptions(game, tier, true, true);
        if (jackpot.pickingDone || tier > current)
            game.Slot->DrawSprite("PickDimStrip", 0, RowY(game, tier) + settings.pickStripOffset, layer, {}, nullptr, 1, 1, {});
        // The current tier's value is left out while DrawCurrentTierCredits draws it lit. With the
        // top prize won the lit text is the top prize instead, so the current row gets its dim
        // text here.
        if (jackpot.rollupDone || jackpot.maxJackpot || tier != current)
            game.Slot->DrawString("JackpotFontDim", TierValue(game, tier), 0, RowY(game, tier) + settings.pickCredits.y, layer, Align::Left,
                                  {}, settings.pickCredits.scale, settings.pickCredits.scale, {});
    }
    if (jackpot.rollupDone || !jackpot.maxJackpot) {
        const double scale = settings.jackpotCredits.scale;
        game.Slot->DrawString("MaxJackpotFontDim", TierValue(game, jackpot.numTiers + 1), 0, 0, layer, Align::Left, {}, scale, scale, {});
    } else {
        game.Slot->DrawMovie("JackpotGlow", 0, 0, layer + 1, 1, 1, {}, nullptr);
        RewindMovieCheck(*game.Slot, "JackpotGlow");
    }
}

void CommonRender(Game& game) {
    (*game.Utility().CommonRender)();
}

// The intro: the ladder takes the screen at its swap point, in place of a swap of the stages.
void IntroStart(Previous<&State::OnStateStart> previous, State& self, State* from) {
    Game& game = self.game;
    previous(self, from);
    TransitionState& intro = self.As<TransitionState>();
    // The transition was made without a swap condition. The one kept in LadderIntro is put in
    // place at each start, after the wrapped start has run.
    intro.SwapStageCondition = intro.Ext<LadderIntro>().SwapCondition;
    MajorCaptureOf(game).ShouldRender = false;
    // The board is read from the current act, so that act must already be the ladder's. This comes
    // before the swap that lets the ladder show.
    RebuildLadder(game);
    game.SystemText->Update->Clear(SystemText::Left);
}

// This takes the place of the usual swap body, so it has to set StagesHaveSwapped itself. From
// here on InJackpot answers true.
void ShowLadder(TransitionState& self) {
    JackpotUtilityOf(self.game).InJackpot = true;
    self.StagesHaveSwapped = true;
}

// The bridge's meter follows the pick's setting for the whole ladder.
void IntroEnd(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    Game& game = self.game;
    previous(self, next);
    const Tree& showMeter = game.LYT.Find("PRESENTATION.SHOW_METER_IN_PICK");
    // A layout that doesn't name the setting counts as true; only a value present and not true
    // gives false.
    Quillon(game, "OnTransitionStart", {showMeter.IsAbsent() || showMeter.IsTrue()});
}

// Adds the current tier's positions to the targets already offered, and only during jackpotLoop.
// They are the same areas that LoopFrame tests for a press.
std::vector<Area> OfferPositions(Previous<&Game::PickTargets> previous, Game& game) {
    std::vector<Area> targets = previous(game);
    if (!game.InBonus() || !IsNamed(game.CurrentState().get(), "jackpotLoop")) return targets;
    const Jackpot& jackpot = JackpotOf(game);
    for (int position = 1; position <= jackpot.numOptionsPerTier; ++position)
        targets.push_back(PositionArea(game, jackpot.currentTier, position));
    return targets;
}

// The touched position shows the host's outcome: it swaps with the first position of the tier that holds the picked value.
std::string Pick(Game& game, int position) {
    Jackpot& jackpot = JackpotOf(game);
    const int tier = jackpot.currentTier;
    // One position is added for each tier, so entry n of this list is the pick on tier n, and
    // DrawOptions can light it. The host's own picked list is separate and is read by Outcome.
    jackpot.pickedList.push_back(position);
    const bool collect = Outcome(game, tier) == jackpot.collectOption;
    // Whatever is not collect counts as an arrow, so the row is searched for one of just two
    // values.
    const double picked = collect ? jackpot.collectOption : jackpot.arrowOption;
    jackpot.pickSound = collect ? "Collect" : "Pick";
    std::string next = "Reveal";
    if (collect) {
        next = "Collect";
    } else if (tier == jackpot.numTiers) {
        next = "Collect";
        jackpot.maxJackpot = true;
    }
    if (jackpot.options.Has(tier)) {
        List<double>& row = jackpot.options[tier];
        // If the host says collect, the row is arrow, collect, arrow, arrow, arrow and the player
        // touches position 4, the options at 2 and 4 change places. The row keeps its mix of
        // options. If the value isn't in the row, the row stays as it was, though the next state
        // still follows the host.
        for (int other = 1; other <= row.size(); ++other)
            if (row[other] == picked) {
                if (row.Has(position)) std::swap(row[other], row[position]);
                break;
            }
    }
    return next;
}

Ref<State> LoopFrame(State& self) {
    Game& game = self.game;
    JackpotUtility& ladder = JackpotUtilityOf(game);
    const Jackpot& jackpot = JackpotOf(game);
    const int tier = jackpot.currentTier;
    const QIM101Settings& settings = QIM101SettingsOf(game);
    CommonRender(game);
    ladder.drawCaptain(0);
    ladder.DrawCurrentTierCredits(tier, 0);
    game.Slot->DrawSprite("PickLitStrip", 0, RowY(game, tier) + settings.pickStripOffset, JackpotLayer(game) + 2, {}, nullptr, 1, 1, {});
    game.Slot->DrawMovie("RowHighlight", 0, RowY(game, tier) + settings.rowHighlightOffset, JackpotLayer(game) + 3, 1, 1, {}, nullptr);
    RewindMovieCheck(*game.Slot, "RowHighlight");
    // One release makes one pick: the first position that holds the pointer takes it.
    for (int position = 1; position <= jackpot.numOptionsPerTier; ++position) {
        const Area area = PositionArea(game, tier, position);
        // Pick changes the board and names the next state, so the frame returns at once. Going on
        // with the loop could add a second pick to the same tier.
        if (game.ButtonPressed(&area)) return self.DeriveNextState(Pick(game, position));
    }
    return self.DeriveNextState(self.Name);
}

void RevealStart(State& self, State*) {
    Game& game = self.game;
    game.Utility().timer = game.Now();
    // Pick chose this sound just before the state changed, so it already fits the outcome.
    game.Slot->PlaySound(JackpotOf(game).pickSound, std::nullopt);
}

Ref<State> RevealFrame(State& self) {
    Game& game = self.game;
    JackpotUtility& ladder = JackpotUtilityOf(game);
    const int tier = JackpotOf(game).currentTier;
    const double duration = QIM101SettingsOf(game).revealDuration;
    const double elapsed = game.StateTime();
    CommonRender(game);
    // The climb runs on with the time, so the last frame may draw the character a little past the next row.
    const double climb = RowY(game, tier + 1) - RowY(game, tier);
    // The character covers the distance in proportion to time: for a climb of -100 and a duration
    // of 0.5, it is at -50 after 0.25. A duration of zero or less draws it at the next row at once
    // and avoids the division.
    ladder.drawCaptain(duration > 0 ? climb * elapsed / duration : climb);
    ladder.BlinkOption(tier, elapsed);
    ladder.DrawCurrentTierCredits(tier, 0);
    return self.DeriveNextState(elapsed > duration ? "jackpotLoop" : self.Name);
}

void RevealEnd(State& self, State*) {
    Game& game = self.game;
    Jackpot& jackpot = JackpotOf(game);
    // The music must stop before the tier goes up, because its name is built from the current
    // tier; after the step the wrong level would be stopped.
    game.Slot->StopSound(LevelMusic(jackpot.currentTier));
    ++jackpot.currentTier;
}

void CollectStart(State& self, State*) {
    Game& game = self.game;
    Jackpot& jackpot = JackpotOf(game);
    game.Utility().timer = game.Now();
    // Both movies go back to their start, since CollectFrame takes their being done as the sign to
    // pay. A movie left finished by an earlier ladder would cut the wait short.
    game.Slot->RewindMovie("Flyoff");
    game.Slot->RewindMovie("FlyoffSpin");
    game.Slot->StopSound(LevelMusic(jackpot.currentTier));
    jackpot.backgroundMusic = false;
    game.Slot->PlaySound("FlyOff", std::nullopt);
    game.Slot->PlaySound(jackpot.pickSound, std::nullopt);
}

// Plays two movies in turn: the first from the current row, then the spin at the stage's origin
// once the first is done. It stands in for the floating captain during Collect.
void DrawFlyoff(CollectState& self) {
    Game& game = self.game;
    const int layer = JackpotLayer(game) + 2;
    if (!game.Slot->MovieIsDone("Flyoff"))
        game.Slot->DrawMovie("Flyoff", 0, RowY(game, JackpotOf(game).currentTier) + QIM101SettingsOf(game).flyoffOffset, layer, 1, 1, {},
                             nullptr);
    else
        game.Slot->DrawMovie("FlyoffSpin", 0, 0, layer, 1, 1, {}, nullptr);
}

// The ladder's prize is the act's win, whatever the board showed; it rolls up on the bonus meters.
void PayPrize(Game& game) {
    StageUtility& utility = game.Utility();
    JackpotUtility& ladder = JackpotUtilityOf(game);
    // The meter is saved before the prize goes in, because the summary shows the two apart. With
    // 300 on the meter and a prize of 200, bonusWin is 300, pickWin 200 and the total read later
    // from the meter 500.
    ladder.bonusWin = utility.winMeter;
    ladder.pickWin = game.CurrentAct().win;
    // A prize of zero or less starts no roll-up and leaves the meters alone, but both figures are
    // already stored for the summary.
    if (ladder.pickWin <= 0) return;
    game.RollupPlayer->Start(ladder.pickWin, utility.GetBet(), std::nullopt);
    utility.winMeter += ladder.pickWin;
    utility.credits += ladder.pickWin;
}

Ref<State> CollectFrame(CollectState& self) {
    Game& game = self.game;
    JackpotUtility& ladder = JackpotUtilityOf(game);
    const int tier = JackpotOf(game).currentTier;
    const double elapsed = game.StateTime();
    CommonRender(game);
    self.drawCaptain();
    ladder.BlinkOption(tier, elapsed);
    ladder.DrawCurrentTierCredits(tier, elapsed);
    // Both movies must be done before the prize is paid. The state changes in the same frame, so
    // the payment isn't repeated.
    if (!game.Slot->MovieIsDone("Flyoff") || !game.Slot->MovieIsDone("FlyoffSpin")) return self.DeriveNextState(self.Name);
    PayPrize(game);
    return self.DeriveNextState("jackpotRollup");
}

void CollectEnd(State& self, State*) {
    // From now on DrawJackpotUI draws the current row's options itself, dims all the strips and
    // starts no more level music.
    JackpotOf(self.game).pickingDone = true;
}

// Keeps the won value pulsing while the roll-up runs, and a spin press during it calls Slam. The
// frame asks for its own name each time; it is RollupExit, put in as the state's DeriveNextState,
// that decides when to leave.
Ref<State> RollupFrame(State& self) {
    Game& game = self.game;
    RollupPlayer& rollup = *game.RollupPlayer;
    CommonRender(game);
    JackpotUtilityOf(game).DrawCurrentTierCredits(JackpotOf(game).currentTier, game.StateTime());
    rollup.Update();
    if (rollup.IsCelebrating()) game.MainStates.winCycle->DoCelebration();
    if (rollup.IsRollingUp() && game.Platform->Input->SpinPressed()) rollup.Slam();
    return self.DeriveNextState(self.Name);
}

}  // namespace

// Once the roll-up is over, a level gained during the act shows its pop-ups first, where the platform has them, and then the
// summary.
Ref<State> RollupExit(State& self, std::string_view name) {
    Game& game = self.game;
    if (game.RollupPlayer->IsRollingUp()) return game.SlotState->DeriveNextState(self, name);
    const bool advanced = game.MetaGame && (MeterAdvanced(game.MetaGame->Game) || MeterAdvanced(game.MetaGame->Player));
    if (advanced && game.MainStates.Find("levelUp")) return game.SlotState->DeriveNextState(self, "levelUp");
    return game.TransitionStates.Find("JackpotMathscreen");
}

namespace {

void RollupEnd(State& self, State*) {
    // With this set, DrawJackpotUI draws the values of all tiers and the top prize dim, the won
    // one included.
    JackpotOf(self.game).rollupDone = true;
}

std::string CaptureWinText(Game& game) {
    return TournamentMoney(game, JackpotUtilityOf(game).bonusWin);
}

std::string JackpotWinText(Game& game) {
    return TournamentMoney(game, JackpotUtilityOf(game).pickWin);
}

std::string TotalWinText(Game& game) {
    // Reads the meter rather than adding the two parts, so it depends on PayPrize having raised
    // the meter already.
    return TournamentMoney(game, game.BonusUtility->winMeter);
}

// The free games' reels are not drawn under the summary.
void DrawNothing(DrawSymbols&, std::optional<double>) {}

void SummaryStart(Previous<&State::OnStateStart> previous, State& self, State* from) {
    Game& game = self.game;
    DrawSymbols& symbols = *game.BonusUtility->DrawSymbols;
    // The drawing is saved before DrawNothing replaces it; the other way round, DrawNothing would
    // be saved and the reels would stay hidden after the swap.
    self.Ext<HiddenReels>().drawing = symbols.exec.Get();
    symbols.exec = DrawNothing;
    previous(self, from);
}

void SummarySwap(Previous<&TransitionState::SwapStages> previous, TransitionState& self) {
    Game& game = self.game;
    previous(self);
    // The ladder's flag and both capture flags are cleared after the wrapped swap has run, so that
    // swap still sees them as the ladder left them. The reels' drawing saved by SummaryStart is
    // put back last.
    JackpotUtilityOf(game).InJackpot = false;
    MajorCaptureOf(game).allCaptured = false;
    BonusCapturesOf(game).all4captured = false;
    game.BonusUtility->DrawSymbols->exec = self.Ext<HiddenReels>().drawing;
}

// Makes a state, gives it its frame and adds it to the bonus states. A null start or end leaves
// the state's own body in place, so pass nullptr when there is nothing to replace. The typed
// reference is returned so that Load can set more on it.
template <class T = State, class Frame>
Ref<T> AddLadderState(Game& game, std::string_view name, Frame frame, BodyOf<&State::OnStateStart> start, BodyOf<&State::OnStateEnd> end) {
    const Ref<T> state = game.Make<T>(name);
    state->exec = frame;
    if (start) state->OnStateStart = start;
    if (end) state->OnStateEnd = end;
    game.BonusStates.Add(state);
    return state;
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;

    const Ref<TransitionState> intro =
        t.New({t.Movie("JackpotIntro"), t.Sound("JackpotIntro"), t.Sound("JackpotInitiate"), t.Sound("JackpotFlyBy")},
              when.AssetComplete(1), std::nullopt);
    intro->Ext<LadderIntro>().SwapCondition = when.TimeElapsed(LadderSwapTime);
    intro->Name = "jackpotIntro";
    intro->NextState = std::string("jackpotLoop");
    intro->OnStateStart.Wrap(IntroStart);
    intro->OnStateEnd.Wrap(IntroEnd);
    // Assigned rather than wrapped, so the usual swap doesn't run and the bonus stage stays in
    // place under the ladder.
    intro->SwapStages = ShowLadder;
    game.TransitionStates["jackpotIntro"] = intro;

    AddLadderState(game, "jackpotLoop", LoopFrame, nullptr, nullptr);
    AddLadderState(game, "Reveal", RevealFrame, RevealStart, RevealEnd);
    const Ref<CollectState> collect = AddLadderState<CollectState>(game, "Collect", CollectFrame, CollectStart, CollectEnd);
    // This hook belongs to the Collect state and is apart from the one in JackpotUtility, so
    // changing the floating captain leaves the fly-off as it is.
    collect->drawCaptain = DrawFlyoff;
    const Ref<State> rollup = AddLadderState(game, "jackpotRollup", RollupFrame, nullptr, RollupEnd);
    // On the touch platforms the exit comes with the platform's bonus overrides; the others take the same one here.
    if (game.Platform->folder != "MOBILE") rollup->DeriveNextState = RollupExit;

    // The times are copied when the module loads, so the family's settings have to be filled
    // before this runs.
    const QIM101Settings::Times times = QIM101SettingsOf(game).jackpotMathscreen;
    const auto shown = [&](std::string_view font, std::string (*text)(Game&)) {
        return t.AlphaText(std::string(font), text, times.start, times.start, times.stop, times.stop);
    };
    const Ref<TransitionState> summary =
        t.New({t.Movie("JackpotMathscreen"), t.EnduringSound("JackpotMathscreen"), t.EnduringSound("JackpotSummary"),
               shown("CaptureWin", CaptureWinText), shown("JackpotWin", JackpotWinText), shown("JackpotTotalWin", TotalWinText)},
              when.AssetComplete(1), when.TimeElapsed(1.5));
    summary->Name = "JackpotMathscreen";
    summary->NextState = std::string("returnFromBonus");
    summary->OnStateStart.Wrap(SummaryStart);
    summary->SwapStages.Wrap(SummarySwap);
    game.TransitionStates["JackpotMathscreen"] = summary;

    // The states call these through the utility and not directly, so a later module can replace a
    // drawing without touching the states.
    JackpotUtility& ladder = JackpotUtilityOf(game);
    ladder.drawCaptain = DrawCaptain;
    ladder.BlinkOption = BlinkOption;
    ladder.DrawCurrentTierCredits = DrawCurrentTierCredits;
    ladder.DrawJackpotUI = DrawJackpotUI;
    game.PickTargets.Wrap(OfferPositions);
}

const Module module{"BonusStates/BonusJackpot", Load};

}  // namespace
}  // namespace rw

// What the family's states share: the mystery utility, the revealed values and their drawing, and the reveal's flags.
#include "families/QIM117/QIM117.h"

#include "common/BonusUtility/BonusWinMeter.h"
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/MetaGame.h"
#include "common/RollupPlayer.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {

// State is kept per stage utility, so passing the current stage's utility and passing the bonus
// one can reach different records. The bonus spin count is read and cleared on the bonus utility,
// while the mystery win and its paid flag go through whichever stage is current.
MysteryUtility& Mystery(StageUtility& utility) {
    return utility.Ext<MysteryUtility>();
}

// Subtracts the count held on the bonus utility from the stage's own: with 12 spins played and 10
// held, this bonus has played 2. BonusUtility must exist, as it is dereferenced unchecked.
int GamesPlayed(Game& game) {
    return game.Stage->spinsPlayed() - Mystery(*game.BonusUtility).bonusSpinsPlayed;
}

int MysterySymbol(Game& game) {
    return game.Stage->GetSymbolAtAttr("MysteryTallex", std::nullopt);
}

bool IsMysteryAward(Game& game, const host::Award& award) {
    return award.type == MysterySymbol(game);
}

Money MysteryWinOf(Game& game, const host::Act& act) {
    Money win = 0;
    for (const host::Award& award : act.awards)
        if (IsMysteryAward(game, award)) win += award.win;
    return win;
}

// Stores the sum as well as returning it, so the payout line can later subtract the same figure.
// An act without a reveal matrix stores zero, which clears the previous act's amount. With an act
// win of 50 and mystery awards of 20, ComputeWin gets 20 here and leaves 30 to the win cycle.
const Money& HoldMysteryWin(Game& game) {
    return Mystery(game.Utility()).MysteryWin = RevealMatrixOf(game) ? MysteryWinOf(game, game.CurrentAct()) : Money();
}

// Testing the first award before the second makes two mystery awards compare false both ways, as a
// strict ordering needs. An empty result means neither is a mystery award, and the caller falls
// back on its parent's order.
std::optional<bool> MysteryAwardsLast(Game& game, const host::Award& a, const host::Award& b) {
    if (IsMysteryAward(game, a)) return false;
    if (IsMysteryAward(game, b)) return true;
    return std::nullopt;
}

host::Award* SkipMysteryAwards(Previous<&CycleAward::exec> previous, CycleAward& self, WinCycle& state) {
    Game& game = self.game;
    const int count = game.CurrentAct().awards.size();
    host::Award* award = previous(self, state);
    // The first call above counts as try one, so the wrapped cycle steps at most once per award.
    // If all three awards of an act are mystery awards, the third call ends the loop and its award
    // is returned as it is, instead of looping forever.
    for (int tries = 1; award && IsMysteryAward(game, *award) && tries < count; ++tries) award = previous(self, state);
    return award;
}

// An act with no second award keeps "N2": its explosion is silent where the stage has no such sound.
void SecondAwardForN2(Previous<&State::OnStateEnd> previous, State& state, State* next) {
    if (previous) previous(state, next);
    Game& game = state.game;
    StageUtility& utility = game.Utility();
    const List<host::Award>& awards = game.CurrentAct().awards;
    if (utility.highestWin && game.Stage->GetSymbolName(*utility.highestWin) == "N2" && awards.size() >= 2)
        utility.highestWin = awards[2].type;
}

// A cell is left undrawn only when the symbols have exploded, the reveal matrix has an entry for
// it and its animate flag is set. A missing flag counts as false, so such a cell still draws
// through the wrapped method.
std::optional<Point> HideExplodedCells(Previous<&Symbol::Draw> previous, Symbol& self, int reel, int segment, std::string_view sprite,
                                       std::optional<int> depth, std::optional<double> alpha, std::optional<double> scaleX,
                                       std::optional<double> scaleY, std::optional<double> x, std::optional<double> y) {
    Game& game = self.game;
    const Grid<Money>* const values = game.SYMBOLS_HAVE_EXPLODED ? RevealMatrixOf(game) : nullptr;
    const List<Money>* const column = values ? values->Find(reel) : nullptr;
    if (column && column->Find(segment) && game.Utility().AnimateMatrix.ValueOr(reel).ValueOr(segment, false)) return std::nullopt;
    return previous(self, reel, segment, sprite, depth, alpha, scaleX, scaleY, x, y);
}

Ref<State> LevelUpAfterRollup(State& self, Ref<State> next) {
    Game& game = self.game;
    RollupPlayer& rollup = *game.RollupPlayer;
    // The slam comes before the roll-up check below, so a roll-up it ends can lead to the level-up
    // state in the same frame. The meta-game is also updated before its advance is read.
    if (game.Platform->Input->SpinPressed() && rollup.IsRollingUp()) rollup.Slam();
    game.MetaGame->Update();
    if (!rollup.IsRollingUp() && game.MetaGame->Metagame.AdvancedDuringThisAct()) next = self.DeriveNextState("levelUp");
    return next;
}

double NumberMovieWidth(StageUtility& self, std::string_view text) {
    const RevealSettings& reveal = self.game.Settings2->Ext<RevealSettings>();
    const double unit = reveal.mysterySymbolWidth / 65;
    // Separators count for less than a digit. With a symbol width of 65, "1,000" gives 5 * 65 + 15
    // - 15 = 325.
    double width = text.size() * reveal.mysterySymbolWidth + 15;
    for (const char c : text)
        if (c == ',' || c == '.') width -= 15 * unit;
    return width;
}

Point NumberMovieScale(StageUtility& self, std::string_view text) {
    Settings& settings = *self.game.Settings2;
    const double width = self.Ext<MysteryDrawing>().GetNumberMovieWidth(text), most = 0.75 * settings.symbolWidth;
    // Only the width shrinks to fit three quarters of a symbol: a limit of 300 and a text of 400
    // give 0.75. Shorter texts are never stretched, and the height scale comes straight from the
    // settings.
    return {width > most ? most / width : 1, settings.Ext<RevealSettings>().mysterySymbolHeightScale};
}

DigitMovie DigitMovieOf(const RevealSettings& reveal, char c) {
    // Widths in units of a 65-pixel digit.
    const double unit = reveal.mysterySymbolWidth / 65;
    if (c == ',') return {"Number_COMMA", 25 * unit, true};
    if (c == '.') return {"Number_PERIOD", 15 * unit, true};
    if (c == 'K' || c == 'M') return {Cat("Number_", std::string(1, c)), 40 * unit};
    return {Cat("Number_", std::string(1, c)), reveal.mysterySymbolWidth};
}

void DrawDigitMovie(Game& game, std::string_view movie, double x, double y, int layer, Point scale) {
    GameStage& stage = *game.Stage;
    stage.DrawMovie(movie, x, y + 80, layer, scale.x, scale.y);
    // Rewinding a finished movie keeps the digit looping for as long as it is drawn.
    if (stage.MovieIsDone(movie)) stage.RewindMovie(movie);
}

// Returns false for a retrigger, where only the flag is set and the running bonus keeps its meter,
// messages and act. Returns true once the main stage's win meter, credits and bet multiplier have
// been carried over.
bool EnterFreeGamesFromMain(PrepStage& self, GameStage& previousStage) {
    Game& game = self.game;
    StageUtility& bonus = *game.BonusUtility;
    GameStage& stage = *game.BonusStage;
    if (previousStage.GetName() == stage.GetName()) {
        game.Print("Transitioning to self: retrigger! ({})", stage.GetName());
        bonus.justRetriggered = true;
        return false;
    }
    const StageUtility& main = *game.MainUtility;
    for (MessageLine* line : {&bonus.messages.left, &bonus.messages.center, &bonus.messages.right}) *line = {};
    bonus.winMeter = main.winMeter;
    // So that the return does not count the carried win again as the free games'.
    bonus.Ext<CarriedWinMeter>().carried = true;
    // Acts count from 1: the win cycle takes the act whose number equals the list's size as the
    // last.
    bonus.CurrentAct = 1;
    stage.SetBetLevel(1);
    stage.SetBetMultiplier(static_cast<int>(previousStage.GetBetMultiplier()));
    bonus.credits = main.credits;
    return true;
}

bool BonusAct(Game& game) {
    const auto& next = game.CurrentAct().nextStageKey;
    return next && *next == "Bonus";
}

// Gives zero for a missing matrix, reel or segment, so a caller cannot tell an absent cell from
// one worth nothing.
Money RevealValue(Game& game, int reel, int segment) {
    const Grid<Money>* const values = RevealMatrixOf(game);
    if (!values) return 0;
    const List<Money>* const column = values->Find(reel);
    const Money* const value = column ? column->Find(segment) : nullptr;
    return value ? *value : Money(0);
}

Point RevealScale(Game& game) {
    const Settings& settings = *game.Settings2;
    const double bridge = XBridgeScale(game);
    return {settings.horizontalAnimationScale * bridge, settings.verticalAnimationScale * bridge};
}

RevealDraw DrawRevealAsset(Game& game, std::string_view asset, int reel, int segment, bool loop) {
    RevealDraw result;
    if (asset.empty()) return result;
    const Settings& settings = *game.Settings2;
    // The cell is looked up unchecked, so reel and segment must lie within the configured grid.
    const CellPoint& cell = settings.reel[reel][segment];
    GameStage& stage = *game.Stage;
    const Point scale = RevealScale(game);
    if (stage.MovieExists(asset)) {
        result.movie = true;
        stage.DrawMovie(asset, cell.x + settings.symbolAnimationOffset.x, cell.y + settings.symbolAnimationOffset.y, 3, scale.x, scale.y);
        // Completion is read before the rewind, so a looping movie still reports done on the frame
        // it ends. A sprite returns the result untouched, and its position leaves out the
        // animation offset.
        result.done = stage.MovieIsDone(asset);
        if (result.done && loop) stage.RewindMovie(asset);
        return result;
    }
    stage.DrawSprite(asset, cell.x, cell.y, 3, {}, nullptr, scale.x, scale.y);
    return result;
}

namespace {

struct RevealFlags {
    bool comingFromBonus = false;
};

}  // namespace

// Returns a reference to the flag kept with the game, so callers set it through the same call that
// reads it.
bool& ComingFromBonus(Game& game) {
    return game.Ext<RevealFlags>().comingFromBonus;
}

}  // namespace rw

// "FeatureMathscreen", the pick's total-win screen on the way back from the bonus: the free-games win, the pick credits, the
// total multiplier and the whole bonus win, faded in and out over the outro movie; and its money text.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/MetaGame.h"
#include "common/TransitionState.h"
#include "families/QIM125/QIM125.h"

namespace rw::QIM125 {
namespace {

// Concise is tested first, so a concise line skips MoneyText and with it the tournament format.
std::string FormatFunc(Game& game, const Money& value, bool concise) {
    return concise ? game.SHORTNUM_FORMAT(value) : MoneyText(game, value);
}

// Null where PickOf would fail, so the screen's texts can still be made without a pick: the
// feature win then reads as zero and the multiplier as 1.
const PickRecord* RunningPick(Game& game) {
    const std::optional<PickRecord>& pick = game.Ext<PickGlobals>().Pick;
    return pick ? &*pick : nullptr;
}

// Each line has its own layout switch, for example
// PICK_BONUS_MATHSCREEN.FEATURE_WIN.USE_CONCISE_FORMAT.
bool Concise(Game& game, std::string_view line) {
    return game.LYT.IsSet(Cat("PICK_BONUS_MATHSCREEN.", line, ".USE_CONCISE_FORMAT"));
}

// Goes through the FormatFunc hook rather than calling the function above, so a replaced format
// reaches this line too.
std::string FreeGamesWin(Game& game) {
    return CollectToPickTextsOf(game).FormatFunc(CollectToPickOf(game).freeSpinsWin, Concise(game, "FREESPINS_WIN"));
}

std::string FeatureWin(Game& game) {
    const PickRecord* const pick = RunningPick(game);
    return CollectToPickTextsOf(game).FormatFunc(pick ? pick->totalWin : Money(), Concise(game, "FEATURE_WIN"));
}

std::string TotalMultiplier(Game& game) {
    const PickRecord* const pick = RunningPick(game);
    return game.MULTIPLIER_FORMAT(pick ? pick->totalMultiplier : 1.0);
}

// Adds the host's pick win, not the pick record's total: 500 kept from the free games and a pick
// win of 1200 show 1700. This line has no concise switch and is written in full.
std::string TotalWin(Game& game) {
    const CollectToPickStage& stage = CollectToPickOf(game);
    return CollectToPickTextsOf(game).FormatFunc(stage.freeSpinsWin + stage.pickWin, false);
}

// The settings member is a template argument, which leaves a plain function of the game that
// Number can take; the coordinate is read when that function is called.
template <Point PickSettings::*point>
double X(Game& game) {
    return (PickSettingsOf(game).*point).x;
}
template <Point PickSettings::*point>
double Y(Game& game) {
    return (PickSettingsOf(game).*point).y;
}

// Text and coordinates are passed as functions, not as values, so Load does not fix them before
// there is a pick to show.
template <Point PickSettings::*point>
Ref<Component> Line(Transition& t, int layer, std::string_view font, std::string (*text)(Game&)) {
    return t.Position(LayoutFadingText(t, font, Word(text), "TRANSITION.OUTRO_FONT_"), {Number(X<point>), Number(Y<point>)},
                      Number(double(layer)), std::nullopt);
}

void Load(Game& game) {
    // Set without testing for an earlier body, so it replaces one that is already there.
    CollectToPickTextsOf(game).FormatFunc = FormatFunc;
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    // Read once, as the movie and the four texts share this layer.
    const int layer = TransitionLayer(game, "TransitionFromBonus");
    game.TransitionStates["FeatureMathscreen"] =
        t.FromBonus({t.Position(t.Movie("PickOutro"), {0.0, 0.0}, Number(double(layer)), std::nullopt),
                     Line<&PickSettings::PBTranFGWin>(t, layer, "PBTranFGWin", FreeGamesWin),
                     Line<&PickSettings::PBTranFeatureWin>(t, layer, "PBTranFeatureWin", FeatureWin),
                     Line<&PickSettings::PBTranMultiplier>(t, layer, "PBTranMultiplier", TotalMultiplier),
                     Line<&PickSettings::PBTranTotalWin>(t, layer, "PBTotalBonusWin", TotalWin), t.EnduringSound("PickOutro")},
                    when.AssetComplete(1), when.TimeElapsed(game.LYT.Number("PRESENTATION.SWAP_STAGE_OUTRO_TIME", 0)));
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw::QIM125

// The tumbler with the bonus-stop sounds heard from the middle reel outwards: a reel waits for reel 3 (the outer reels for
// their inner neighbour) before it sounds. Symbols fall exactly the cells they cross, "R1" never shows, every drop starts
// with no smart sound played, and a reel sounds its bonus stop at most once from a spin's fresh drop to its last refill.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "families/QIM190/QIM190.h"
#include "features/TUMBLING/ReelStops.h"
#include "features/TUMBLING/Tumbling.h"
#include "host/Host.h"
#include "host/MetaGame.h"

namespace rw {
namespace {

constexpr int MiddleReel = 3;

TumblerState& StateOf(Game& game) {
    return game.Ext<TumblerState>();
}

AnticipationHandler& Smart(Game& game) {
    return *StateOf(game).SmartSoundHandler;
}

// The reel whose falling bonus symbols must have landed before a landing on `reel` may sound; 0 for none.
int LandingNeighbour(int reel) {
    if (reel == 1) return 0;
    return reel <= MiddleReel + 1 ? MiddleReel : reel - 1;
}

// The reel that must have finished its drop before a bonus symbol that stays in place on `reel` sounds; 0 for none.
int StayingNeighbour(int reel) {
    if (reel == MiddleReel) return 0;
    if (reel == 1) return 2;
    return reel <= MiddleReel + 1 ? MiddleReel : reel - 1;
}

bool IsR1(Game& game, int symbol) {
    return game.Stage->GetSymbolName(symbol) == "R1";
}

// What the act puts in place of an "R1" on the reel; the symbol itself where the act replaces nothing.
int Replaced(Game& game, int reel, int symbol) {
    const std::optional<Act::Replacement>& replacement = game.CurrentAct().replacement;
    if (!replacement) return symbol;
    const std::map<int, int>* const table = replacement->reels.Find(reel);
    if (!table) return symbol;
    const auto found = table->find(symbol);
    return found == table->end() ? symbol : found->second;
}

// A strip's "R1" shows the symbol that the evaluation put in its cell.
int FreshSymbol(TumblerStart& self, int reel, int segment, int topStop) {
    Game& game = self.game;
    const int strip = game.Stage->GetSymbolFromReel(reel, Modulo(topStop + segment - 1, game.Stage->GetStopCount(reel)) + 1);
    return IsR1(game, strip) ? game.Stage->GetReelPicture(game.Utility().CurrentAct, reel, segment) : strip;
}

int RefillSymbol(TumblerStart& self, int reel, int segment) {
    Game& game = self.game;
    return game.Stage->GetReelPicture(game.Utility().CurrentAct, reel, segment);
}

// A refill's "R1" shows the act's replacement for it, once the evaluated symbol has been checked for the answer for none.
int RefillShownAs(TumblerStart& self, int reel, int symbol) {
    return IsR1(self.game, symbol) ? Replaced(self.game, reel, symbol) : symbol;
}

// Symbols fall exactly the cells they cross; every refill starts with no smart sound played, a staying bonus symbol waits for
// the reel to its left from reel 2 on, and a new bonus symbol leaves its reel's sound as it was, so that a reel sounds once a
// spin.
const DropRules Drop{
    .freshSymbol = FreshSymbol,
    .refillSymbol = RefillSymbol,
    .refillShownAs = RefillShownAs,
    .dropHeight = [](TumblerStart&) { return 0.0; },
    .stayingBonusWaits = [](TumblerStart&, int reel) { return reel > 1; },
    .onRefillBonus = nullptr,
    .refillClearsSmartSoundPlayed = true,
};

void DoFreshTumble(TumblerStart& self) {
    LayFreshDrop(self, Drop);
}

void DoMoreTumble(TumblerStart& self, const Grid<bool>& pops) {
    LayRefillDrop(self, pops, Drop);
}

}  // namespace

void LandFromTheMiddle(TumbleReel& self, int segment, Surface& sounds) {
    Game& game = self.game;
    TumblerState& state = StateOf(game);
    const int reel = self.reelIndex;
    const int neighbour = LandingNeighbour(reel);
    const bool neighbourReady = neighbour == 0 || BonusesLanded(game, neighbour);
    const bool smartSound = Smart(game).smartSound.ValueOr(reel, false);
    ReelTumbler& tumbler = game.ReelTumbler->As<ReelTumbler>();
    if (neighbourReady && smartSound && !tumbler.IsSmartReel(reel) && (!state.CheckSmartTimer || game.Now() > state.SmartTimer)) {
        tumbler.HandleSmartSoundsForReel(reel, segment);
        game.Print("Playing Smart from Tumbler");
        state.SmartTimer = game.Now() + game.LYT.Number("TUMBLER.SMART_SOUND_DELAY");
    } else {
        sounds.PlaySound(Cat("ReelStop", reel), Cat("pan=", NumberText(ReelStopPan(game, reel))));
    }
    game.Event->Trigger("TumbleDone", reel, segment);
}

namespace {

void OnTumbleDone(TumbleReel& self, int segment) {
    LandFromTheMiddle(self, segment, *self.game.Stage);
}

void InstallOnTumbleDone(TumblerInit& self) {
    for (const Ref<SpinRecord>& record : StateOf(self.game).reels) record->As<TumbleReel>().onTumbleDone = OnTumbleDone;
}

bool HandleSmartSoundsForReel(ReelTumbler& self, int reel, int segment) {
    Game& game = self.game;
    TumblerState& state = StateOf(game);
    AnticipationHandler& record = Smart(game);
    SmartSounds& smart = record.Ext<SmartSounds>();
    TumbleReel& tumbleReel = state.Reel(reel);
    const bool smartSound = record.smartSound.ValueOr(reel, false);
    if (!smartSound || tumbleReel.smartReel || !smart.smartSoundFinished.Has(reel)) return smartSound && tumbleReel.smartReel;
    const FallingSymbol* const symbol = tumbleReel.symbols.Find(segment);
    bool played = false;
    const auto play = [&] {
        game.Stage->PlaySound(Cat("BonusStop", reel));
        smart.smartSoundFinished[reel] = true;
        state.SmartSoundPlayed = played = true;
    };
    if (!smart.lineTriggeredBonus) {
        const int neighbour = StayingNeighbour(reel);
        const bool neighbourDone = neighbour == 0 || state.ReelFinished.ValueOr(neighbour, false);
        if (symbol && !smart.smartSoundFinished[reel] && (symbol->normalBonus || (symbol->specialSmartDetected && neighbourDone))) play();
    } else {
        const List<int> rows = BonusPositions(record, reel);
        const int active = Require(game.host.metaGame, "the host's meta-game").GetActivePaylines();
        const bool onPayline = PaylineActive(game.Stage->GetPaylines(), rows, active);
        if (onPayline && segment - 1 == rows[reel]) play();
        // The rows are the whole drop's, so a payline test that fails fails for every later landing of the drop: the reel
        // is settled, or its staying bonus symbols would hold the drop unfinished waiting for a sound that cannot come. A
        // landing beside the bonus row settles nothing: the bonus symbol's own landing still sounds.
        if (!onPayline) smart.smartSoundFinished[reel] = true;
    }
    if (played || smart.smartSoundFinished[reel]) tumbleReel.smartReel = true;
    return played || tumbleReel.smartReel;
}

void Load(Game& game) {
    ReelTumbler& tumbler = game.ReelTumbler->As<ReelTumbler>();
    TumblerStart& start = tumbler.start();
    start.DoFreshTumble = DoFreshTumble;
    start.DoMoreTumble = DoMoreTumble;
    start.init().OnTumbleDone = InstallOnTumbleDone;
    tumbler.HandleSmartSoundsForReel = HandleSmartSoundsForReel;
}

const Module module{"ReelTumbler", Load};

}  // namespace
}  // namespace rw

// The pick bonus's record: the switches of GAME_FEATURE.PICK_BONUS, read at load, on a reload and before each pick, and the
// running values of the pick under way.
#include "features/PICKBONUS/PickBonus.h"

#include <cmath>

#include "common/Library/LayoutSeconds.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MetaGame.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "host/Host.h"
#include "host/MetaGame.h"

namespace rw {

namespace {

// Fills the pick record from the layout, guards access to it, and keeps account of how much of the
// pick win has been paid out. LoadPickOptions must come first, since PickBonusOf fails without a
// record; ResetPickBonus then readies the running values for a pick. All of this state hangs on
// the game through PickGlobals. CountPickWin and SettlePickWin share two running counts, which let
// part payments and a final settlement add up to the win.
constexpr std::string_view Section = "FEATURE.PICK_BONUS";
constexpr std::string_view SceneTag = "GAME_FEATURE.PICK_BONUS";

// Key("NUM_TIERS") gives "FEATURE.PICK_BONUS.NUM_TIERS".
std::string Key(std::string_view key) {
    return Cat(Section, ".", key);
}

bool Switch(Game& game, std::string_view key) {
    return game.LYT.IsSet(Key(key));
}

// A missing key gives an empty value, not zero, so that the caller can tell the two apart and
// decide whether the key is required.
std::optional<double> Seconds(Game& game, std::string_view key) {
    return game.LYT.FindNumber(Key(key));
}

std::string SceneText(Game& game, std::string_view key) {
    return LayoutScenes(game).GetSceneString(SceneTag, key);
}

// The per-tier lists: "OPTIONS_PER_TIER.TIER_<t>" for every tier, each required.
List<int> PerTier(Game& game, std::string_view key, int tiers) {
    List<int> values;
    // Pushing in tier order makes the list index the tier number: three tiers read TIER_1 to
    // TIER_3 into places 1 to 3.
    for (int tier = 1; tier <= tiers; ++tier) values.push_back(game.LYT.Int(Cat(Section, ".", key, ".TIER_", tier)));
    return values;
}

// Writes only what comes from the layout and leaves the running values alone, so it can be used in
// the middle of a pick. The per-tier lists are left to the callers, which need the NumTiers read
// here.
void ReadSwitches(Game& game, PickBonus& pick, bool withMeterPanel) {
    pick.UsesCircleButtons = Switch(game, "USES_CIRCLE_BUTTONS");
    pick.NumTiers = game.LYT.Int(Key("NUM_TIERS"));
    pick.RollupAfterTier = Switch(game, "ROLLUP_AFTER_TIER");
    pick.RollupAfterPick = Switch(game, "ROLLUP_AFTER_PICK");
    pick.AfterPickRollupToCredits = Switch(game, "AFTER_PICK_ROLLUP_TO_CREDITS");
    pick.RollupBeforeOutro = Switch(game, "ROLLUP_BEFORE_OUTRO");
    pick.RollupAfterOutro = Switch(game, "ROLLUP_AFTER_OUTRO");
    // The layout's own spelling.
    pick.UsesLoopHighlight = Switch(game, "USES_LOOP_HIGHLIGH");
    pick.DrawsOnReel = Switch(game, "DRAWS_ON_REEL");
    pick.PlaysExplode = Switch(game, "PLAYS_EXPLODE");
    pick.HighlightMinDelay = Seconds(game, "HIGHLIGHT_MIN_DELAY");
    pick.HighlightMaxDelay = Seconds(game, "HIGHLIGHT_MAX_DELAY");
    // Without the highlight switch, either delay may stay empty.
    if (pick.UsesLoopHighlight && (!pick.HighlightMinDelay || !pick.HighlightMaxDelay))
        Fail("{} needs HIGHLIGHT_MIN_DELAY and HIGHLIGHT_MAX_DELAY with USES_LOOP_HIGHLIGH", SceneTag);
    pick.MultiplierAddsPick = Switch(game, "MULTIPLIER_ADDS_PICK");
    pick.PostRevealPause = Seconds(game, "POST_REVEAL_PAUSE");
    // Every pick ends by this pause: without one of some seconds, none could.
    if (!pick.PostRevealPause) Fail("{} needs POST_REVEAL_PAUSE, the seconds after a reveal that end every pick", SceneTag);
    CheckLayoutSeconds(*pick.PostRevealPause, Cat(SceneTag, ".POST_REVEAL_PAUSE"));
    pick.UsesSequentialIntroMovies = Switch(game, "USES_SEQUENTIAL_INTRO_MOVIES");
    pick.UsesMultipleIntroMovies = Switch(game, "USES_MULTIPLE_INTRO_MOVIES");
    pick.UsesMultipleLoopMovies = Switch(game, "USES_MULTIPLE_LOOP_MOVIES");
    pick.UsesGrobbleLives = Switch(game, "USES_GROBBLE_LIVES");
    pick.DrawPickAreas = Switch(game, "DRAW_PICK_AREAS");
    pick.UsesPickLevels = Switch(game, "USES_PICK_LEVELS");
    // A reload passes false and so keeps the meter panel setting from the load.
    if (withMeterPanel) pick.DrawMeterPanel = Switch(game, "DRAW_METER_PANEL");
    pick.IntroSoundTrail = Switch(game, "INTRO_SOUND_TRAIL");
    pick.AfterPickState = SceneText(game, "AFTER_PICK_STATE");
    pick.WidgetPrefix = SceneText(game, "PICK_OBJECT_PREFIX");
}

}  // namespace

// Fails with the key's name instead of indexing past the list: with three tiers, asking for tier 4
// ends here.
int PickBonus::PicksOf(int tier) const {
    if (!PicksPerTier.Has(tier)) Fail("{} has no PICKS_PER_TIER.TIER_{}", SceneTag, tier);
    return PicksPerTier[tier];
}

int PickBonus::OptionsOf(int tier) const {
    if (!OptionsPerTier.Has(tier)) Fail("{} has no OPTIONS_PER_TIER.TIER_{}", SceneTag, tier);
    return OptionsPerTier[tier];
}

// A prefix of "Obj" with tier 2 and option 3 gives "Obj2_3".
std::string PickBonus::WidgetOf(int tier, int option) const {
    return Cat(WidgetPrefix, tier, "_", option);
}

PickGlobals& PickOfGame(Game& game) {
    return game.Ext<PickGlobals>();
}

// The reference points into PickGlobals, where LoadPickOptions builds a new record, so do not hold
// it across a load.
PickBonus& PickBonusOf(Game& game) {
    PickGlobals& globals = PickOfGame(game);
    if (!globals.Record) Fail("the pick bonus has no record before its pack loads");
    return *globals.Record;
}

List<double>& PickOptions(Game& game) {
    List<double>* const options = PickOfGame(game).PickOptions;
    if (!options) Fail("the pick has taken no \"optionsList\" from the act");
    return *options;
}

List<int>& PickList(Game& game) {
    List<int>* const picks = PickOfGame(game).PickList;
    if (!picks) Fail("the pick has taken no \"pickedList\" from the act");
    return *picks;
}

List<Ref<PickObject>>& TierObjects(Game& game, int tier) {
    static thread_local List<Ref<PickObject>> none;
    List<List<Ref<PickObject>>>& objects = PickOfGame(game).PickObjects;
    if (!objects.Has(tier)) {
        // The empty list is shared by all calls on the thread. Clearing it keeps anything that a
        // caller added from showing up as another tier's objects; such additions are lost.
        none.clear();
        return none;
    }
    return objects[tier];
}

void LoadPickOptions(Game& game) {
    PickGlobals& globals = PickOfGame(game);
    // Building the record anew also puts every running value back to its default, unlike a reload.
    globals.Record.emplace();
    PickBonus& pick = *globals.Record;
    ReadSwitches(game, pick, true);
    pick.OptionsPerTier = PerTier(game, "OPTIONS_PER_TIER", pick.NumTiers);
    pick.PicksPerTier = PerTier(game, "PICKS_PER_TIER", pick.NumTiers);
}

void ReloadPickOptions(Game& game) {
    PickBonus& pick = PickBonusOf(game);
    ReadSwitches(game, pick, false);
    // Outside a pick the lists can be replaced freely. During one they stay as they were, so that
    // its object counts and pick limits do not change under the player.
    if (!pick.InPick) {
        pick.OptionsPerTier = PerTier(game, "OPTIONS_PER_TIER", pick.NumTiers);
        pick.PicksPerTier = PerTier(game, "PICKS_PER_TIER", pick.NumTiers);
        return;
    }
    // A running pick keeps its objects' states; only their widgets are read again.
    int index = 1;
    for (int tier = 1; tier <= pick.NumTiers; ++tier) {
        List<Ref<PickObject>>& objects = TierObjects(game, tier);
        // The index runs on across tiers and also counts places without an object: after three
        // options in tier 1, the first option of tier 2 has index 4.
        for (int option = 1; option <= pick.OptionsOf(tier); ++option, ++index)
            if (objects.Has(option)) objects[option]->Remake(index, pick.WidgetOf(tier, option), std::nullopt, std::nullopt);
    }
}

// Win, InPick and GoToBonus are not touched here; their values pass through a reset. Where pick
// levels are used, the current act must already hold the pick award.
void ResetPickBonus(Game& game) {
    PickBonus& pick = PickBonusOf(game);
    pick.PicksPerTier = PerTier(game, "PICKS_PER_TIER", pick.NumTiers);
    pick.AfterPickState = SceneText(game, "AFTER_PICK_STATE");
    pick.CurrentTier = pick.CurrentPick = 1;
    pick.CurrentCreditValue = 0;
    pick.CurrentMultiplierValue = 1;
    pick.FinishPickLoop = pick.EndPick = false;
    pick.TotalAfterBonusWin = 0;
    pick.NumberLives = -1;
    // Both counts start at zero, so a settlement with no roll-up before it pays the whole win to
    // the meter and to the credits.
    pick.CountedWin = pick.CreditedWin = 0;
    // Only the text "Stage" selects the stage; otherwise the slot is the surface.
    pick.DrawObject = game.LYT.Is(Key("DRAW_OBJECT"), "Stage") ? static_cast<Surface*>(&*game.Stage) : &*game.Slot;
    if (!pick.UsesPickLevels) return;
    // The level follows the number of trigger cells of the last pick award.
    int cells = -1;
    for (const host::Award& award : game.CurrentAct().awards)
        if (IsPickAward(award)) cells = award.involved.size();
    // The count stays at -1 only when no award carries a picked list; a pick award with zero cells
    // still counts as found.
    if (cells < 0) Fail("the act has no award with a \"pickedList\", which a pick level is counted from");
    // Five trigger cells read NUM_PICKS_PER_LEVEL.5_SYMBOLS.
    const std::string level = Key(Cat("NUM_PICKS_PER_LEVEL.", cells, "_SYMBOLS"));
    pick.PickLevel = std::string(game.LYT.Text(level));
}

bool PickKeyGiven(Game& game, std::string_view key) {
    return game.LYT.Has(Key(key));
}

// Sets both names together so that the underscore and the roll-ups agree. It starts nothing: the
// caller starts the music afterwards, as the tier transition does.
void NamePickMusic(Game& game, std::string_view name) {
    game.UnderscoreMusic->Name = name;
    game.RollupPlayer->UnderscoreName = name;
}

Surface& PickSurface(Game& game) {
    PickBonus& pick = PickBonusOf(game);
    return pick.DrawObject ? *pick.DrawObject : static_cast<Surface&>(*game.Slot);
}

bool PickMovieDone(Surface& surface, std::string_view movie) {
    // The existence test comes first, so the surface is never asked about the progress of a movie
    // it lacks.
    return !surface.MovieExists(movie) || surface.MovieIsDone(movie);
}

// The comparison is strict: with a pause of 2 and a start at 10, the clock must be above 12. The
// start must be a real clock reading, since the -1 of an unset timer would end that pause at clock
// 1. PickRollup sets its timer before it asks.
bool PausePassed(Game& game, double since) {
    const PickBonus& pick = PickBonusOf(game);
    if (!pick.PostRevealPause) Fail("{} has no POST_REVEAL_PAUSE, which ends every pick", SceneTag);
    return game.Now() > since + *pick.PostRevealPause;
}

// Not a plain query: once the pause is over and free games are due, it ends the pick and takes the
// finish-act transition.
std::string BonusOrOutro(Game& game, double since, std::string_view stay) {
    PickBonus& pick = PickBonusOf(game);
    if (!PausePassed(game, since)) return std::string(stay);
    if (!pick.GoToBonus) return "PickOutro";
    // This route goes past the outro, so the pick is marked as over here.
    pick.InPick = false;
    return PickToBonus(game);
}

Money PickBet(Game& game) {
    host::MetaGame* const meta = game.host.metaGame;
    // Needs both a running tournament and a host meta-game; if either is absent, the stage's bet
    // is used.
    if (TournamentEnabled(game) && meta) return meta->GetTournamentBet();
    return game.Stage->GetBet();
}

std::string PlainNumber(double value) {
    // 3.0 gives "3" and 2.5 gives "2.5". Whole values must fit a long long for the cast.
    return value == std::floor(value) ? fmt::format("{}", static_cast<long long>(value)) : fmt::format("{}", value);
}

// The meter and the credits are counted apart because a roll-up may show a win without crediting
// it. A win added to either one without this call would be added again by SettlePickWin.
void CountPickWin(Game& game, const Money& win, bool credits) {
    PickBonus& pick = PickBonusOf(game);
    StageUtility& utility = game.Utility();
    utility.winMeter += win;
    pick.CountedWin += win;
    if (!credits) return;
    utility.credits += win;
    pick.CreditedWin += win;
}

// Pays each side only what it still lacks. With a win of 500 of which 200 was counted without
// credits, the meter gets 300 and the credits 500.
void SettlePickWin(Game& game) {
    PickBonus& pick = PickBonusOf(game);
    StageUtility& utility = game.Utility();
    utility.winMeter += pick.Win - pick.CountedWin;
    utility.credits += pick.Win - pick.CreditedWin;
    // Bringing both counts up to the win makes a second call add nothing.
    pick.CountedWin = pick.CreditedWin = pick.Win;
}

std::string PickToBonus(Game& game) {
    FinishAct& finish = *game.MainUtility->finishAct;
    const std::string transition = game.TransitionLookup(game.StageName(), "Bonus");
    // A stage without a "Bonus" entry gives the name "invalid", and the finish-act step is not
    // called.
    return transition.empty() ? std::string("invalid") : finish.TransitionCall(transition);
}

namespace {

void Load(Game& game) {
    LoadPickOptions(game);
    // Drops objects left from an earlier load; TierObjects then gives empty lists until new ones
    // are built.
    PickOfGame(game).PickObjects.clear();
}

const Module module{"PickBonus", Load};

}  // namespace
}  // namespace rw

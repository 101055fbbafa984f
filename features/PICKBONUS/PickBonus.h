#pragma once

#include <optional>
#include <string>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/Platform.h"
#include "core/Functor.h"
#include "core/List.h"
#include "core/Maybe.h"
#include "core/Money.h"
#include "host/Results.h"

// The pick bonus: after a spin whose act carries a picked list, the player picks objects on a pick screen, tier after tier,
// and each touched object shows the award that the host listed for that pick. Families and games build on these types.
namespace rw {

struct Surface;

// What the host adds to an award: the award that carries a picked list is the pick award. `award.Ext<PickAward>()`.
struct PickAward {
    Maybe<List<int>> pickedList;
    // The award's own win, which the award take-over holds back until the intro ends.
    Money HeldWin;
};
inline bool IsPickAward(const host::Award& award) {
    const PickAward* const pick = award.FindExt<PickAward>();
    return pick && pick->pickedList;
}

// The pick's one record: the switches of GAME_FEATURE.PICK_BONUS and the running values of the pick under way.
// `game.Ext<PickGlobals>().PickBonus`, made whole by LoadPickOptions.
struct PickBonus {
    // Layout switches; a key that the layout lacks is false.
    bool UsesCircleButtons = false;
    int NumTiers = 0;
    // Per tier from 1: objects, and the pick limit (-1 for none), counted over the whole bonus.
    List<int> OptionsPerTier, PicksPerTier;
    bool RollupAfterTier = false, RollupAfterPick = false, AfterPickRollupToCredits = false, RollupBeforeOutro = false,
         RollupAfterOutro = false;
    bool UsesLoopHighlight = false, DrawsOnReel = false, PlaysExplode = false;
    Maybe<double> HighlightMinDelay, HighlightMaxDelay;
    bool MultiplierAddsPick = false;
    Maybe<double> PostRevealPause;
    bool UsesSequentialIntroMovies = false, UsesMultipleIntroMovies = false, UsesMultipleLoopMovies = false;
    bool UsesGrobbleLives = false, DrawPickAreas = false, UsesPickLevels = false, DrawMeterPanel = false, IntroSoundTrail = false;
    std::string AfterPickState, WidgetPrefix;

    // Running values.
    Surface* DrawObject = nullptr;
    // The pick win in cents: the wins of the act's pick awards.
    Money Win;
    int CurrentTier = 1, CurrentPick = 1;
    Money CurrentCreditValue;
    double CurrentMultiplierValue = 1;
    bool InPick = false, GoToBonus = false;
    Maybe<std::string> NextStageHolder;
    bool AfterPick = false, FinishPickLoop = false, EndPick = false;
    Money TotalAfterBonusWin;
    int NumberLives = -1;
    Maybe<std::string> PickLevel;
    // What this pick has put on the win meter and the credits so far, so that the pick win reaches each once.
    Money CountedWin, CreditedWin;

    // Held for the social publisher's experience and level-up awards.
    Money PickPlayerCreditLevelupAward, PickGameCreditLevelupAward, PickPlayerXP, PickGameXP;
    int PickPlayerSpinsLevelupAward = 0, PickGameSpinsLevelupAward = 0;
    bool HandledPlayerLevelup = false, HandledGameLevelup = false, AddAdditionalGame = false, AddAdditionalPlayer = false;

    // The pick limit of a tier; an Error naming the key for a tier the layout lacks.
    int PicksOf(int tier) const;
    int OptionsOf(int tier) const;
    // The widget that an object is made from: "<WidgetPrefix><t>_<o>".
    std::string WidgetOf(int tier, int option) const;
};

struct PickObject;

// The behaviour tables of the pick objects, one per object state, shared by every object: `PickObjectStatesOf(game)`.
// Families change the pick by replacing their members, the kind tests and kind handlers above all.
struct PickObjectState : Kind<PickObjectState> {
    using Kind::Kind;
    HOOK(Render, void(PickObject& object));
    HOOK(Update, void(PickObject& object));
    HOOK(OnStateStart, void(PickObject& object));
    HOOK(OnStateEnd, void(PickObject& object));
};
struct PickLoopObjectState : Kind<PickLoopObjectState, PickObjectState> {
    using Kind::Kind;
    HOOK(HandlePickedObject, void(PickObject& object));
    HOOK(CheckIsMultiplier, bool(PickObject& object));
    HOOK(CheckIsBonusAward, bool(PickObject& object));
    HOOK(CheckIsLives, bool(PickObject& object));
    HOOK(CheckIsGrobble, bool(PickObject& object));
    HOOK(CheckIsContinue, bool(PickObject& object));
    HOOK(HandleMultiplierObject, void(PickObject& object));
    HOOK(HandleBonusObject, void(PickObject& object));
    HOOK(HandleLivesObject, void(PickObject& object));
    HOOK(HandleGrobbleObject, void(PickObject& object));
    HOOK(HandleContinueObject, void(PickObject& object));
    HOOK(HandleCreditObject, void(PickObject& object));
    HOOK(GetNumberPicksAwarded, int(PickObject& object));
    HOOK(HandleLoopHighlight, void(PickObject& object));
};
struct PickObjectStates {
    Ref<PickLoopObjectState> Loop;
    Ref<PickObjectState> Revealing, Revealed;
    // The table of a state name; an Error for another.
    PickObjectState& Of(std::string_view state) const;
};
PickObjectStates& PickObjectStatesOf(Game& game);

// The running pick's globals: `PickOfGame(game)`.
struct PickGlobals {
    Maybe<PickBonus> Record;
    // By tier, by option: the pick objects, rebuilt at every intro start.
    List<List<Ref<PickObject>>> PickObjects;
    // The act's own lists, not copies: the index swap edits the act record.
    List<double>* PickOptions = nullptr;
    List<int>* PickList = nullptr;
    // The object whose behaviour members every new object copies, and the shared behaviour tables.
    Ref<PickObject> Prototype;
    Maybe<PickObjectStates> States;
};
PickGlobals& PickOfGame(Game& game);
// The record; an Error before the pack has loaded.
PickBonus& PickBonusOf(Game& game);
// The option list and picked list of the running pick; Errors naming the field when none is taken.
List<double>& PickOptions(Game& game);
List<int>& PickList(Game& game);
// The objects of a tier; none for a tier that has none.
List<Ref<PickObject>>& TierObjects(Game& game, int tier);

// Builds a fresh record from the layout; rereads the switches (a running pick's objects are remade); readies a new pick.
void LoadPickOptions(Game& game);
void ReloadPickOptions(Game& game);
void ResetPickBonus(Game& game);

// The music that the underscore plays and that the roll-ups follow.
void NamePickMusic(Game& game, std::string_view name);
// The surface that every pick asset goes through: the record's DrawObject, `Slot` before the first pick.
Surface& PickSurface(Game& game);
// A movie that has played through, or that the surface lacks: nothing waits for a movie that is not there.
bool PickMovieDone(Surface& surface, std::string_view movie);
// After the last reveal or roll-up: the free games or the outro once POST_REVEAL_PAUSE has passed since `since`, else `stay`.
bool PausePassed(Game& game, double since);
std::string BonusOrOutro(Game& game, double since, std::string_view stay);

// The bet that picks are worth: the tournament's where one runs, else the stage's.
Money PickBet(Game& game);
// A number as the names of assets write it: 3, not 3.0.
std::string PlainNumber(double value);

// One touchable place of the pick screen, made from the widget "<WidgetPrefix><t>_<o>".
struct PickObject : Kind<PickObject> {
    using Kind::Kind;

    // The prototype whose behaviour members `Make` copies into each new object: `PickObjectPrototype(game)`.
    HOOK(Render, void());
    HOOK(Update, void());
    HOOK(CheckPick, void(Point coords));
    HOOK(SwapState, void(std::string_view name));
    HOOK(ForceReveal, void());
    HOOK(Remake, void(int index, std::string_view widget, std::optional<int> reel, std::optional<int> segment));
    // Reads a new object from its widget; a family wraps it to read keys of its own.
    HOOK(Make, void(int index, std::string_view widget, std::optional<int> reel, std::optional<int> segment));

    std::string LoopAsset, LoopHighlightAsset, FontAssetBase, CreditAssetBase, MultiplierAssetBase, FreeGamesAssetBase, GrobbleAssetBase,
        ContinueAssetBase, LivesAssetBase;
    Point Position;
    struct {
        double offsetX = 0, offsetY = 0, width = 0, height = 0, radius = 0;
    } ClickArea;
    Point RevealOffset, FontOffset, AssetScale{1, 1}, FontScale{1, 1};

    std::string RevealAsset, RevealSound, RevealedAsset;
    int InternalIndex = 0;
    Money Value;
    bool PauseForReveal = false, RenderHighlight = false, Picked = false;
    double HighlightTime = 0;
    std::string State = "Loop", NextState = "Loop", Status = "NotPicked";
    bool FirstLoopRun = true;

    // The option value now at this object, after the swaps: PickOptions at InternalIndex.
    double Option();
    // The touch area in design-screen pixels.
    Area TouchArea() const;
};
// Draws an asset at the object's place on the pick-object layer at its scale: a movie where the surface has one of that name,
// else the sprite.
void DrawPickAsset(PickObject& object, std::string_view asset, const Tint& tint = {});
// A revealed object: the asset, and over it the object's value (when above 0) in the font, both in the tint.
void DrawRevealedAward(PickObject& object, std::string_view asset, std::string_view font, const Tint& tint);
// A movie of the surface that has played through starts again, so that it loops.
void RewindPickMovieWhenDone(Surface& surface, std::string_view movie);
// The kind tests of picks without multipliers: an option of 0 is a grobble, a negative one a continue, a positive one a credit.
void ZeroEndsNegativeContinues(PickLoopObjectState& loop);
// The object from which `MakePickObject` copies the behaviour members; a layer's replacement reaches later objects.
PickObject& PickObjectPrototype(Game& game);
Ref<PickObject> MakePickObject(Game& game, int index, std::string_view widget, std::optional<int> reel = {},
                               std::optional<int> segment = {});

// A state of the pick bonus: a slot state whose frame is input, drawing and logic, in that order, each a member that
// states replace. Make one with `NewPickState<T>(game, name)`.
struct PickState : Kind<PickState, rw::State> {
    using Kind::Kind;
    HOOK(Input, void());
    HOOK(Update, Ref<rw::State>());
    HOOK(Render, void());
    // Set by a family or game to draw its own meters or texts over the background.
    HOOK(CustomUI, void());
};
// The frame of every pick state: Input, Render, then Update, whose answer is the frame's next state.
Ref<rw::State> execFunction(PickState& state);
void MakePickStateDefaults(PickState& state);
template <class T>
Ref<T> NewPickState(Game& game, std::string_view name) {
    const Ref<T> state = game.Make<T>(name);
    MakePickStateDefaults(*state);
    return state;
}

// The pick screen's background, custom interface and meter panel for a tier.
void DrawPickBackgroundFor(PickState& state, int tier);
// The same with a background of this name: a movie, rewound when it ends, else a sprite.
void DrawPickBackgroundNamed(PickState& state, std::string_view background);
// The spin button and the meter panel over the pick screen: the phone's labels on phones; the platform's own panel where it
// has no touch interface.
void DrawPickMeterPanel(Game& game);
// Renders, or updates, every object of a tier in option order.
void RenderTier(Game& game, int tier);
void UpdateTier(Game& game, int tier);

// "PickIntro", in either form: its members live here, on the main state or on the shadow state.
struct PickIntroMembers : Extension<rw::State> {
    HOOK(Render, void());
    HOOK(Update, Ref<rw::State>());
    HOOK(DrawPreviousStateBackground, void());
    HOOK(RenderSequentialMovies, void());
    HOOK(RenderMultipleMovies, void());
    HOOK(RenderSingleMovie, void());
    HOOK(UpdateSequentialMovies, void());
    HOOK(UpdateMultipleMovies, void());
    HOOK(UpdateSingleMovie, void());
    bool DrawLoop = false, DrawOutro = false, DrawPickBackground = false, GoToNextState = false;
    double StartTime = -1;
    Ref<rw::State> PreviousState;
    // The movie variants chosen for this intro, from the three above.
    HOOK(RenderIntroMovie, void());
    HOOK(UpdateIntroMovie, void());
};
// The one-movie intro's update with the movie on a surface of its own: the pick screen comes in half-way through the movie,
// and the intro ends with it.
void UpdateIntroOverMovie(rw::State& intro, Surface& surface, std::string_view movie);
// The intro's state, whichever form the layout chose; an Error before the pack has made it. The name of the table that holds
// it: "MainStates" or "ShadowStates".
rw::State& PickIntroState(Game& game);
std::string_view PickIntroTableType(Game& game);
PickIntroMembers& PickIntroOf(Game& game);

struct PickLoop : Kind<PickLoop, PickState> {
    using Kind::Kind;
    HOOK(DetermineNextState, std::string(std::string_view next));
    HOOK(HandleIndexSwap, void(int index));
    HOOK(DrawPickBackground, void());
    // The pick music of the current tier, which the loop and the tier transition start: one for each tier where there are
    // several.
    HOOK(MusicName, std::string());
    bool ObjectPicked = false;
    Maybe<bool> RollupFromPickLoop;
    Money CurrentObjectWin;
};
struct PickReveal : Kind<PickReveal, PickState> {
    using Kind::Kind;
    HOOK(DetermineNextState, std::string(std::string_view next));
    double TimerStart = -1;
};
struct PickRollup : Kind<PickRollup, PickState> {
    using Kind::Kind;
    HOOK(DetermineNextState, std::string(std::string_view next));
    // The mobile layer's level-up hand-off.
    HOOK(HandleLevelup, void());
    std::string PreviousState;
    double TimerStart = -1;
};
struct PickTierTransition : Kind<PickTierTransition, PickState> {
    using Kind::Kind;
    HOOK(DrawPickBackground, void());
    std::string MovieName;
    // The clock at the state's start, and when the tier movie began (both at the start, where nothing comes before it).
    double StateStart = -1, TransitionStart = -1;
    int DrawingTier = 0;
};
// Starts the tier change's movie and its sound, from the current tier's objects.
void StartTierMovie(PickTierTransition& state, std::string_view movie);
struct PickOutro : Kind<PickOutro, PickState> {
    using Kind::Kind;
    HOOK(DrawNextStateBackground, void());
    HOOK(RenderSequentialMovies, void());
    HOOK(RenderMultipleMovies, void());
    HOOK(RenderSingleMovie, void());
    HOOK(UpdateSequentialMovies, void());
    HOOK(UpdateMultipleMovies, void());
    HOOK(UpdateSingleMovie, void());
    bool DrawLoop = false, DrawOutro = false, DrawPickBackground = true, GoToNextState = false;
    double StartTime = -1;
    // The movie variants chosen for this outro, from the three above.
    HOOK(RenderOutroMovie, void());
    HOOK(UpdateOutroMovie, void());
};
// The one-movie outro's update with the movie on a surface of its own: the stage comes back half-way through the movie, and
// the outro ends with it.
void UpdateOutroOverMovie(PickOutro& outro, Surface& surface, std::string_view movie);

PickLoop& PickLoopOf(Game& game);

// At the intro's end, after its sounds: the side messages go, the game is in the pick, and the win that the award take-over
// held back is in the act again, once, each pick award holding its own share.
void EnterPick(Game& game);

// The win that the pick has not yet put on the meters goes there now: the roll-ups that counted only a pick's share, or
// none, leave the rest to the end of the pick.
void SettlePickWin(Game& game);
// Adds to the stage's win meter, and to the credits where `credits`, keeping count.
void CountPickWin(Game& game, const Money& win, bool credits);

// Whether the layout's GAME_FEATURE.PICK_BONUS gives the key a value, whatever its text: INSERT_AFTER_MAIN and _BONUS.
bool PickKeyGiven(Game& game, std::string_view key);
// The transition lookup's "PickState" entries of these source stages, where the layout puts the intro after the win cycle.
void AddPickStateEntries(Game& game, std::initializer_list<std::string_view> stages);

// The social publisher's experience and level-up shares of the pick: split off the act at the award take-over, and given back
// to the meta-game when the pick's win starts to roll up and when the pick ends.
void SplitPickShares(Game& game);
void RestorePickShares(Game& game);

// The state into which the pick leaves for the free games: what the finish-act step gives for the "Bonus" lookup entry.
std::string PickToBonus(Game& game);

}  // namespace rw

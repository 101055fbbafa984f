// The increasing-multipliers state: after the layout's state of a spin that shows multiplier symbols, each plays its movie,
// a fly-up leaves each for the target after a delay and explodes there, and the spin's multiplier joins the bonus total.
#include "features/INCREASINGMULTIPLIERS/IncreasingMultipliers.h"

#include <algorithm>
#include <cctype>

#include "common/Library/LayoutSeconds.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Animate.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "common/StageUtility.h"

namespace rw {

// Load inserts one state after the layout's chosen state and hangs the hooks below on it.
// EntryCondition scans the screen and gathers the fly-ups, the sounds and the spin's multiplier;
// OnStateStart starts the clock and the sounds; Body draws each frame through DoFlyUps until the
// flight ends or a press cuts it short; OnStateEnd settles what is left and undoes the hiding. The
// flight is timed from FlyUpTimer, and the running total lives on the bonus utility, whichever
// stage the spin belongs to.
BonusMultiplier& TotalOf(Game& game) {
    return game.BonusUtility->Ext<BonusMultiplier>();
}

const Tree& MultiplierConfig(Game& game) {
    return game.LYT.Find("FEATURE.INCREASING_MULTIPLIER_CONFIG");
}

namespace {

constexpr std::string_view Tag = "GAME_FEATURE.INCREASING_MULTIPLIER_CONFIG";
constexpr std::string_view Name = "increasingMultipliers";

bool Single(Game& game) {
    return MultiplierConfig(game).Is("TYPE", "SINGLE");
}

std::string SymbolName(Game& game, int reel, int segment) {
    return game.Stage->GetSymbolName(game.Utility().VisibleSymbols[reel][segment]);
}

// The flight's values, which a layout refresh reads again.
void ReadFlight(Game& game, IncreasingMultipliersState& state) {
    host::Scenes& scenes = LayoutScenes(game);
    const std::string flyUp = Cat(Tag, ".FLYUP");
    state.FlyUpDelay = scenes.GetSceneFloat(flyUp, "DELAY");
    state.FlyUpDuration = scenes.GetSceneFloat(flyUp, "DURATION");
    state.FlyExplodeDuration = scenes.GetSceneFloat(flyUp, "EXPLODE");
    state.Layer = scenes.GetSceneInt(flyUp, "DRAWLAYER");
    const std::string position = Cat(flyUp, ".POSITION");
    state.FlyUpPosition = {static_cast<double>(scenes.GetSceneInt(position, "X")), static_cast<double>(scenes.GetSceneInt(position, "Y"))};
    CheckLayoutSeconds(state.FlyUpDuration, Cat(flyUp, ".DURATION"));
    // DoFlyUps divides by the duration. The negated test also turns down a NaN, which a plain <= 0
    // would let through.
    if (!(state.FlyUpDuration > 0)) Fail("{}.FLYUP DURATION is {}; the flight must last longer than 0 seconds", Tag, state.FlyUpDuration);
}

// With five reels, a SINGLE symbol on reel 1 gets its name plus Left, on reel 5 plus Right, and on
// reel 3 the call fails; other types add Fly on any reel.
std::string GetFlyupName(IncreasingMultipliersState& self, int reel, int segment) {
    Game& game = self.game;
    const std::string name = SymbolName(game, reel, segment);
    if (!Single(game)) return Cat(name, "Fly");
    if (reel == 1) return Cat(name, "Left");
    if (reel == game.Stage->GetReelCount()) return Cat(name, "Right");
    Fail("the multiplier symbol {} landed on reel {}, which is no edge reel of a SINGLE increasing multiplier", name, reel);
}

// The digit that is the second character of the name; 10 where there is none.
int ValueOf(std::string_view name) {
    // A name like M3 gives 3, while M or MX gives 10. The cast is needed because isdigit is
    // undefined for negative char values.
    return name.size() > 1 && std::isdigit(static_cast<unsigned char>(name[1])) ? name[1] - '0' : 10;
}

// Outside SINGLE the cells' values add up, so 2 and 3 give 5; in SINGLE each cell counts 1,
// whatever its name.
void GetMultiplierValue(IncreasingMultipliersState& self, int reel, int segment) {
    Game& game = self.game;
    const int symbol = game.Utility().VisibleSymbols[reel][segment];
    const std::string name = game.Stage->GetSymbolName(symbol);
    if (!Single(game)) {
        self.MultiplierThisSpin += ValueOf(name);
        if (symbol > self.highestMult) {
            self.highestMult = symbol;
            const bool silent = MultiplierConfig(game).IsTrue("IGNORE_MULT_SOUND_WITHOUT_AWARDS") && game.CurrentAct().awards.empty();
            if (!silent) {
                // One slot is kept and overwritten, so a spin with several multipliers plays the
                // sound of the one with the highest symbol index.
                if (self.SoundsToPlay.empty()) self.SoundsToPlay.push_back(name);
                self.SoundsToPlay[1] = name;
            }
        }
    } else {
        if (reel == 1) self.SoundsToPlay.push_back(Cat(name, "Left"));
        if (reel == game.Stage->GetReelCount()) self.SoundsToPlay.push_back(Cat(name, "Right"));
        self.MultiplierThisSpin += 1;
    }
    game.Stage->RewindMovie(name);
}

bool FindMultipliers(IncreasingMultipliersState& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel)
        for (int segment = 1; segment <= stage.GetSegmentCount(reel); ++segment) {
            if (!game.Symbol->Attr(game.Utility().VisibleSymbols[reel][segment], "Multiplier")) continue;
            const std::string movie = self.GetFlyupName(reel, segment);
            self.FlyUpMovies.push_back({reel, segment, movie});
            stage.RewindMovie(movie);
            stage.RewindMovie(Cat(movie, "Explode"));
            self.GetMultiplierValue(reel, segment);
        }
    // More than one queued sound means that several multipliers landed; the bonus symbol's sound
    // then joins them, after the scan so that it is added once.
    if (Single(game) && self.SoundsToPlay.size() > 1) self.SoundsToPlay.push_back(stage.GetSymbolName(stage.GetBonusSymbol()));
    return !self.FlyUpMovies.empty();
}

// FindMultipliers adds to these four, so they are cleared first, or the last spin's values would
// count again. OnStateEnd empties the fly-ups but leaves the sounds in their list.
bool EntryCondition(IncreasingMultipliersState& self, std::string_view) {
    self.MultiplierThisSpin = 0;
    self.highestMult = 0;
    self.FlyUpMovies.clear();
    self.SoundsToPlay.clear();
    return self.FindMultipliers();
}

void OnStateStart(IncreasingMultipliersState& self, State*) {
    Game& game = self.game;
    self.FlyUpTimer = game.Now();
    self.MultiplierAdded = self.explodeSoundPlayed = self.flySoundPlayed = self.Slammed = false;
    for (const std::string& sound : self.SoundsToPlay) game.Stage->PlaySoundOnce(sound);
    if (game.BonusStates.animate) game.BonusStates.animate->animatestarttimer = game.Now();
    self.active = true;
    // The cells are hidden under their movies; DoFlyUps shows a cell again if no movie is drawn
    // for it, and OnStateEnd shows them all.
    if (MultiplierConfig(game).IsTrue("HIDE_SYMBOLS"))
        for (const FlyUp& cell : self.FlyUpMovies) game.VisibleSymbolAttr->Hide(cell.reel, cell.segment);
}

void AddMultiplier(IncreasingMultipliersState& self) {
    TotalOf(self.game).TotalMultiplier += self.MultiplierThisSpin;
    self.MultiplierAdded = true;
}

// The sound joins SoundsToPlay so that OnStateEnd stops it with the others. The flag is passed by
// reference, so the fly and explode sounds each keep their own.
void PlayOnce(Game& game, IncreasingMultipliersState& self, bool& played, std::string_view use, std::string_view id) {
    const Tree& config = MultiplierConfig(game);
    if (played || !config.IsTrue(use)) return;
    const std::string sound(config.Text(id));
    game.Stage->PlaySound(sound);
    self.SoundsToPlay.push_back(sound);
    played = true;
}

void PlayExplodeSound(IncreasingMultipliersState& self) {
    PlayOnce(self.game, self, self.explodeSoundPlayed, "USE_SINGLE_EXPLODE_SOUND", "SINGLE_EXPLODE_SOUND_ID");
}

// With a delay of 1, a flight of 0.5 and an explosion of 0.4 seconds, the fly-ups leave at 1,
// arrive at 1.5 and end at 1.9; the symbol movies are drawn from the start.
void DoFlyUps(IncreasingMultipliersState& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const double t = game.Now() - self.FlyUpTimer;
    const double arrival = self.FlyUpDelay + self.FlyUpDuration;
    // Held at 0 before the flight and at 1 after it: with the same times, t = 1.25 gives 0.5, and
    // the movie stays on the target while it explodes.
    const double progress = std::clamp((t - self.FlyUpDelay) / self.FlyUpDuration, 0.0, 1.0);
    // The explode movies take over once the flight is past its arrival.
    const bool exploding = t > arrival && self.HasExplodeMovie;

    Animate& animate = *game.StageState(&StageStates::animate);
    for (const FlyUp& cell : self.FlyUpMovies)
        if (!animate.DrawSymbolMovieAtPosition(cell.reel, cell.segment, SymbolName(game, cell.reel, cell.segment), std::nullopt))
            game.VisibleSymbolAttr->Show(cell.reel, cell.segment);
    if (t < self.FlyUpDelay) return;

    // Without explode movies the fly-up's own movie rests on the target for the explosion's time.
    if (t < arrival + self.FlyExplodeDuration) {
        PlayOnce(game, self, self.flySoundPlayed, "USE_SINGLE_FLY_SOUND", "SINGLE_FLY_SOUND_ID");
        const Settings& settings = ActiveSettings(game);
        for (const FlyUp& cell : self.FlyUpMovies) {
            const std::string movie = exploding ? Cat(cell.movie, "Explode") : cell.movie;
            const AssetProperties properties = game.Symbol->GetAnimationProperties(movie);
            const CellPoint& from = settings.Cell(cell.reel, cell.segment);
            // Halfway from 100 to 500 is 300; the offsets of the movie and the symbols are added
            // unscaled, so they shift the arrival as well.
            const double x = from.x + (self.FlyUpPosition.x - from.x) * progress + properties.x + settings.symbolAnimationOffset.x;
            const double y = from.y + (self.FlyUpPosition.y - from.y) * progress + properties.y + settings.symbolAnimationOffset.y;
            stage.DrawMovie(movie, x, y, self.Layer, properties.scaleX, properties.scaleY);
        }
    } else {
        // Zero marks the end for the tests below, and the cleared active makes Body leave on the
        // next frame.
        self.FlyUpTimer = 0;
        self.active = false;
    }
    const bool ended = self.FlyUpTimer == 0;
    if (ended || t >= arrival) self.PlayExplodeSound();
    // The end overrides the increase delay: with 0.6 seconds the total would rise at 2.1, but the
    // flight ends at 1.9 and it rises then.
    if ((ended || t >= arrival + MultiplierConfig(game).Number("FLYUP.MULTIPLIER_INCREASE_DELAY")) && !self.MultiplierAdded)
        self.AddMultiplier();
}

Ref<State> Body(IncreasingMultipliersState& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.DrawSymbols)();
    (*utility.CommonRender)();
    // Tested before active, so that a press leaves in the same frame without another step of the
    // flight.
    if (PressedSpin(game)) {
        self.active = false;
        self.Slammed = true;
    }
    if (!self.active) return self.DeriveNextState(self.GetNextState());
    self.DoFlyUps();
    return self.DeriveNextState(self.Name);
}

void OnStateEnd(IncreasingMultipliersState& self, State*) {
    Game& game = self.game;
    // A slam still adds the spin's multiplier.
    if (!self.MultiplierAdded && self.MultiplierThisSpin > 0) self.AddMultiplier();
    for (const std::string& sound : self.SoundsToPlay)
        if (game.Stage->IsSoundPlaying(sound)) game.Stage->StopSound(sound);
    StageUtility& utility = game.Utility();
    // With these flags cleared, the multiplier cells no longer count as winning or animated. The
    // loop needs FlyUpMovies, so the list is emptied after it.
    if (!MultiplierConfig(game).IsTrue("ANIMATE_MULTIPLIERS_WITH_AWARDS"))
        for (const FlyUp& cell : self.FlyUpMovies) {
            if (SymbolCell* const attributes = FindCell(utility.SymbolAttr(), cell.reel, cell.segment))
                attributes->win = attributes->animatedWin = false;
            if (bool* const animates = FindCell(utility.AnimateMatrix, cell.reel, cell.segment)) *animates = false;
        }
    if (MultiplierConfig(game).IsTrue("HIDE_SYMBOLS")) game.VisibleSymbolAttr->ShowAll();
    self.FlyUpMovies.clear();
    self.active = false;
}

// The current stage's copy takes the layout's new flight.
void Refresh(Game& game) {
    if (const Ref<State> state = game.States().Find(Name))
        if (IncreasingMultipliersState* const copy = state->TryAs<IncreasingMultipliersState>()) ReadFlight(game, *copy);
}

void Load(Game& game) {
    host::Scenes& scenes = LayoutScenes(game);
    const Stages stages{.main = scenes.GetSceneBool(Tag, "MAIN"), .bonus = scenes.GetSceneBool(Tag, "BONUS")};
    // Set before the stage test, so the total has its starting value even when neither stage is
    // enabled.
    TotalOf(game).TotalMultiplier = MultiplierConfig(game).Number("STARTING_MULTIPLIER");
    if (!stages.main && !stages.bonus) {
        game.Print(" <!> Warning: Increasing Multipliers - Not enabled for either stage, but declared as a feature? Check your layout.");
        return;
    }
    const std::string after = scenes.GetSceneString(Tag, "STATE");
    const Ref<IncreasingMultipliersState> state = game.ShadowState->InsertAfter<IncreasingMultipliersState>({after}, stages, Name, Body);
    ReadFlight(game, *state);
    // Read here and not in ReadFlight, so a layout refresh does not change it.
    state->HasExplodeMovie = scenes.GetSceneBool(Tag, "HAS_EXPLODE_MOVIE");
    state->EntryCondition = EntryCondition;
    state->OnStateStart = OnStateStart;
    state->OnStateEnd = OnStateEnd;
    state->FindMultipliers = FindMultipliers;
    state->GetFlyupName = GetFlyupName;
    state->GetMultiplierValue = GetMultiplierValue;
    state->AddMultiplier = AddMultiplier;
    state->DoFlyUps = DoFlyUps;
    state->PlayExplodeSound = PlayExplodeSound;
    game.ShadowStates["IncreasingMultipliers"] = state;
    game.Event->Register("RefreshLayout", Refresh);
}

const Module module{"IncreasingMultipliers", Load};

}  // namespace
}  // namespace rw

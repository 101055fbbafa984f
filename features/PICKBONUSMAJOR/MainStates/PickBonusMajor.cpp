// The record of the major pick, the transition that waits for the touch, and the two outros that reveal the picked major:
// its cell's movie, or its static moving to a cell of the layout.
#include "features/PICKBONUSMAJOR/PickBonusMajor.h"

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Animate.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "host/Host.h"

namespace rw {

// Both ways of lacking a target, no PBMajorAct on the act or an unset targetSymbol in it, stop
// with the same error, so callers get a symbol without checking for themselves.
int TargetSymbol(const host::Act& act) {
    const PBMajorAct* const fields = act.FindExt<PBMajorAct>();
    if (!fields || !fields->targetSymbol) Fail("the act that leads into the bonus has no \"targetSymbol\", which the major pick reveals");
    return *fields->targetSymbol;
}

namespace {

// Kept on the game through Ext. Load fills the record first and then the two outros; PBMajorOf and
// GetOutroBranch read them from here.
struct MajorGlobals {
    Ref<PBMajor> record;
    // Both outros, made when the pack loads.
    Ref<TransitionState> movieOutro, movingOutro;
};

constexpr std::string_view Section = "FEATURE.PICK_BONUS_MAJOR_CONFIG";

std::string Key(std::string_view key) {
    return Cat(Section, ".", key);
}

// The pick reels, first and last, from 1.
std::pair<int, int> PickReels(Game& game) {
    // The entries are read at 1 and 2, not 0 and 1, so a REELS of 2 and 4 gives the pair {2, 4},
    // both ends included.
    const List<Tree>& reels = game.LYT.Items(Key("REELS"));
    if (reels.size() != 2) Fail("{}.REELS names the first and the last reel of the pick", Section);
    return {reels[1].Int(), reels[2].Int()};
}

// The one place that turns a cell into a rectangle. The press test and the offered targets both
// use it, so what is offered is what reacts.
Area CellArea(const Settings& settings, int reel, int segment) {
    const CellPoint& cell = settings.Cell(reel, segment);
    return {cell.x, cell.y, settings.symbolWidth, settings.symbolHeight};
}

// The loop's condition, 1 once a cell is pressed and 0 until then. It is more than a question: the
// call that answers 1 has also stored the picked cell and symbol in the record. The point passed
// in is unused, because the cells are tested by area.
int PickTest(Game& game, Point) {
    const auto [first, last] = PickReels(game);
    return PickCellOfReels(game, first, last) ? 1 : 0;
}

// Where the loop offers picks: every cell of the pick reels.
std::vector<Area> OfferCells(Previous<&Game::PickTargets> previous, Game& game) {
    std::vector<Area> targets = previous(game);
    const Ref<State> current = game.CurrentState();
    // The name alone is not enough: a state called PickLoop that is not a TransitionState adds no
    // cells, and the targets found so far go back unchanged.
    if (!current || current->Name != "PickLoop" || !current->TryAs<TransitionState>()) return targets;
    const auto [first, last] = PickReels(game);
    OfferPickCells(game, first, last, targets);
    return targets;
}

// The chain tells the bridge nothing when it starts.
void StartQuietly(TransitionState& self, State* previous) {
    self.StageAtStart = self.game.StageName();
    self.SubState = previous;
}

void AnimateThePickReels(TransitionState& self) {
    const auto [first, last] = PickReels(self.game);
    AnimatePickCells(self.game, first, last);
}

// The wrapped start runs first, so the banner, the hidden cells and the cleared TransitionPlaying
// are set on top of whatever it leaves.
void LoopStart(Previous<&State::OnStateStart> previous, State& self, State* last) {
    previous(self, last);
    const auto [first, final] = PickReels(self.game);
    StartPickOnReels(self.game, first, final);
}

void LoopEnd(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    // Undoes the hiding done by StartPickOnReels. It asks for all symbols, so it needs no record
    // of which cells were hidden.
    self.game.VisibleSymbolAttr->ShowAll();
}

// The cell's movie, drawn where it is placed; it neither waits for a delay nor tells the host that a transition plays.
void PresentCellMovie(MovieComponent& self, double, int layer) {
    Game& game = self.game;
    const std::string asset = self.GetAsset();
    const Point place = PlaceOf(self), scale = ScaleOf(self);
    game.Slot->DrawMovie(asset, place.x, place.y, self.GetLayer(layer), scale.x, scale.y, ColorOf(self));
    // Only a looping movie is rewound and counted here; one that does not loop is left at its end.
    if (self.Loop.IsSet(game) && game.Slot->MovieIsDone(asset)) {
        game.Slot->RewindMovie(asset);
        ++self.LoopCount;
    }
}

// The name is built from the picked cell: reel 2, segment 3 gives "PickAnim23". The layout needs
// one movie per cell that can be picked. Before a pick the name is empty.
std::string CellMovie(Game& game) {
    const PBMajor& major = PBMajorOf(game);
    return major.pickPosition ? Cat("PickAnim", major.pickPosition->r, major.pickPosition->s) : std::string();
}

// Goes through the record's member rather than calling the function below, so a replacement put
// there takes effect.
std::string OutroName(Game& game) {
    return PBMajorOf(game).GetOutroName();
}

// The picked symbol's name, with the layout's OUTRO_NAME appended if USE_OUTRO_NAME is set: "M1"
// and "Win" give "M1Win".
std::string GetOutroName(PBMajor& self) {
    Game& game = self.game;
    if (!game.LYT.IsSet(Key("USE_OUTRO_NAME"))) return self.pickSymbol;
    return Cat(self.pickSymbol, game.LYT.Text(Key("OUTRO_NAME")));
}

// Zero stands in until a cell is picked, since this value is bound at load, long before
// pickPosition is filled.
double PickX(Game& game) {
    const PBMajor& major = PBMajorOf(game);
    return major.pickPosition ? game.Settings2->Cell(major.pickPosition->r, major.pickPosition->s).x : 0;
}
double PickY(Game& game) {
    const PBMajor& major = PBMajorOf(game);
    return major.pickPosition ? game.Settings2->Cell(major.pickPosition->r, major.pickPosition->s).y : 0;
}
double FinalX(Game& game) {
    return game.Settings2->Cell(game.LYT.Int(Key("MOVE.REEL")), game.LYT.Int(Key("MOVE.SEGMENT"))).x;
}
double FinalY(Game& game) {
    return game.Settings2->Cell(game.LYT.Int(Key("MOVE.REEL")), game.LYT.Int(Key("MOVE.SEGMENT"))).y;
}
// The member pointer selects the horizontal or vertical scale, so both axes share one rule. With a
// symbol scale of 0.5 and a crossbridge scale of 2 the result is 1; without USE_SYMBOL_SCALE it is
// 1 * 2 = 2.
double SymbolScale(Game& game, double Settings::*scale) {
    const double symbol = game.LYT.IsSet(Key("USE_SYMBOL_SCALE")) ? (*game.Settings2).*scale : 1;
    return symbol * GetCrossbridgeScale(game);
}
double ScaleX(Game& game) {
    return SymbolScale(game, &Settings::horizontalSymbolScale);
}
double ScaleY(Game& game) {
    return SymbolScale(game, &Settings::verticalSymbolScale);
}

// The flag is cleared after the wrapped start, so a value set by that start does not outlast it.
void OutroStart(Previous<&State::OnStateStart> previous, State& self, State* last) {
    previous(self, last);
    self.game.TransitionPlaying = false;
}

void OutroEnd(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    Game& game = self.game;
    // StartQuietly withheld this message at the start of the chain; it goes out here, as the outro
    // ends, and only where a bridge exists.
    if (game.host.bridge) Quillon(game, "OnTransitionStart", {game.LYT.IsSet("PRESENTATION.SHOW_METER_IN_TRANSITION")});
}

// The moving outro reads the record's members as it plays, so that a layer loaded after the pack that replaces them moves the
// static its own way.
double NumberNow(const Number& value, Game& game, double absent = 0) {
    return value.Get(game).value_or(absent);
}
double OutroPickX(Game& game) {
    return NumberNow(PBMajorOf(game).GetPickPosition.x, game);
}
double OutroPickY(Game& game) {
    return NumberNow(PBMajorOf(game).GetPickPosition.y, game);
}
double OutroFinalX(Game& game) {
    return NumberNow(PBMajorOf(game).GetFinalPosition.x, game);
}
double OutroFinalY(Game& game) {
    return NumberNow(PBMajorOf(game).GetFinalPosition.y, game);
}
// A missing scale falls back to 1, not to the 0 used for positions, which would shrink the static
// to nothing.
double OutroScaleX(Game& game) {
    return NumberNow(PBMajorOf(game).GetSymbolScale.x, game, 1);
}
double OutroScaleY(Game& game) {
    return NumberNow(PBMajorOf(game).GetSymbolScale.y, game, 1);
}

// Built once at load, before there is a pick. The name, positions and scales are therefore handed
// over as functions to be read later, while MOVE.DURATION and MOVE.Z are read now and stay fixed.
Ref<TransitionState> MakeMovingOutro(Game& game) {
    Transition& t = *game.Transition;
    const double duration = game.LYT.Number(Key("MOVE.DURATION"));
    // The same pair places the sprite and starts the move, so the static sets off from the picked
    // cell without a jump.
    const PointValues pick{Number(OutroPickX), Number(OutroPickY)};
    const Ref<Component> sprite = t.Position(t.Sprite(Word(OutroName), {}), pick, Number(game.LYT.Number(Key("MOVE.Z"))),
                                             ScaleValues{Number(OutroScaleX), Number(OutroScaleY)});
    const Ref<Component> moving = t.Move(sprite, pick, PointValues{Number(OutroFinalX), Number(OutroFinalY)}, duration, std::nullopt);
    // Done with the move: once more than its seconds have passed.
    return t.New({moving, t.Sound("TransitionPick", false, {}, false)}, t.Condition->AssetComplete(1), std::nullopt);
}

// Meant to run once for an outro: wrapping the end a second time would send the bridge message
// twice.
void InstallOutro(TransitionState& outro) {
    outro.StartTransitionChain = StartQuietly;
    outro.OnStateStart.Wrap(OutroStart);
    outro.OnStateEnd.Wrap(OutroEnd);
}

// Only "movie" selects the movie outro; any other type, the empty default included, gets the
// moving one. Both outros must exist by now. This changes the "PickOutro" entry but not the links
// between states, so ChainPickIntoBonus has to run after it.
void GetOutroBranch(PBMajor& self) {
    Game& game = self.game;
    MajorGlobals& globals = game.Ext<MajorGlobals>();
    const Ref<TransitionState> outro = self.outroType == "movie" ? globals.movieOutro : globals.movingOutro;
    outro->Name = "PickOutro";
    game.TransitionStates["PickOutro"] = outro;
}

void Load(Game& game) {
    MajorGlobals& globals = game.Ext<MajorGlobals>();
    // The record comes first, because PBMajorOf fails without it and the functions bound below go
    // through it.
    globals.record = game.Make<PBMajor>();
    PBMajor& major = *globals.record;
    major.outroType = std::string(game.LYT.Text(Key("OUTRO_TYPE"), ""));
    major.GetOutroName = GetOutroName;
    major.getOutroBranch = GetOutroBranch;
    // These members are what the moving outro reads through OutroPickX and its siblings. Replacing
    // one later changes the movement without rebuilding the outro.
    major.GetPickPosition = {Number(PickX), Number(PickY)};
    major.GetFinalPosition = {Number(FinalX), Number(FinalY)};
    major.GetSymbolScale = {Number(ScaleX), Number(ScaleY)};

    Transition& t = *game.Transition;
    // The looping sound plays until PickTest reports a pressed cell, which completes the state and
    // lets the chain go on to the outro.
    const Ref<TransitionState> loop = t.New({t.Sound("PickLoop", true, {}, false)}, t.Condition->Pick(PickTest), std::nullopt);
    loop->Name = "PickLoop";
    loop->StartTransitionChain = StartQuietly;
    loop->OnStateUpdate = AnimateThePickReels;
    loop->OnStateStart.Wrap(LoopStart);
    loop->OnStateEnd.Wrap(LoopEnd);
    game.TransitionStates["PickLoop"] = loop;

    globals.movieOutro = MakeMovieOutro(game);
    globals.movingOutro = MakeMovingOutro(game);
    major.getOutroBranch();
    // Only the outro chosen now takes the pack's hooks: a layer that chooses the other one later takes it as it was built.
    InstallOutro(game.TransitionStates.Find("PickOutro")->As<TransitionState>());
    // Follows the choice of outro, since it looks up "PickOutro" by name and links the state
    // registered there at this moment.
    ChainPickIntoBonus(game);
    game.PickTargets.Wrap(OfferCells);
}

const Module module{"MainStates/PickBonusMajor", Load};

}  // namespace

// Links PickLoop to PickOutro to TransitionIntro. The inner call joins outro and intro before the
// loop is joined to them. If one of the three is absent, none is linked.
void ChainPickIntoBonus(Game& game) {
    const Ref<State> loop = game.TransitionStates.Find("PickLoop");
    const Ref<State> outro = game.TransitionStates.Find("PickOutro");
    const Ref<State> intro = game.TransitionStates.Find("TransitionIntro");
    if (loop && outro && intro) loop->As<TransitionState>().Chain(outro->As<TransitionState>().Chain(intro->As<TransitionState>()));
}

// Scans by reel, then by segment from 1, and stops at the first pressed cell. Without a press the
// record stays as it was.
bool PickCellOfReels(Game& game, int first, int last) {
    PBMajor& major = PBMajorOf(game);
    const Settings& settings = *game.Settings2;
    for (int reel = first; reel <= last; ++reel)
        for (int segment = 1; segment <= game.Stage->GetSegmentCount(reel); ++segment) {
            const Area area = CellArea(settings, reel, segment);
            if (!game.ButtonPressed(&area)) continue;
            major.pickPosition = PBMajor::Cell{reel, segment};
            // The symbol comes from the act and not from the touched cell: the touch decides where
            // the reveal happens, not which major is revealed.
            major.pickSymbol = game.Stage->GetSymbolName(TargetSymbol(game.CurrentAct()));
            return true;
        }
    return false;
}

// Appends to the list and keeps what is already in it. Reels 2 to 4 with three segments each add
// nine areas.
void OfferPickCells(Game& game, int first, int last, std::vector<Area>& targets) {
    const Settings& settings = *game.Settings2;
    for (int reel = first; reel <= last; ++reel)
        for (int segment = 1; segment <= game.Stage->GetSegmentCount(reel); ++segment) targets.push_back(CellArea(settings, reel, segment));
}

void AnimatePickCells(Game& game, int first, int last) {
    const std::string movie = Cat(game.Stage->GetSymbolName(game.Stage->GetBonusSymbol()), "PickLoop");
    bool done = false;
    for (int reel = first; reel <= last; ++reel)
        for (int segment = 1; segment <= game.Stage->GetSegmentCount(reel); ++segment)
            done = !game.Symbol->Animate(reel, segment, movie, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    // The rewind waits until the loops are over, because the cells share one movie and a rewind
    // midway would put them on different frames.
    if (done) game.SymbolDrawObject->RewindMovie(movie);
}

void StartPickOnReels(Game& game, int first, int last) {
    game.BannerManager->GoTo("PickOneBanner", true);
    // Symbols are hidden only if a "PickLoop" movie exists; otherwise they stay visible during the
    // pick. LoopEnd shows them again.
    if (game.Stage->MovieExists("PickLoop"))
        for (int reel = first; reel <= last; ++reel)
            for (int segment = 1; segment <= game.Stage->GetSegmentCount(reel); ++segment) game.VisibleSymbolAttr->Hide(reel, segment);
    game.TransitionPlaying = false;
}

Ref<TransitionState> MakeMovieOutro(Game& game) {
    Transition& t = *game.Transition;
    // The name is passed as a function because no cell is picked when this is built; CellMovie
    // then answers for the cell in the record.
    const Ref<Component> movie = t.Movie(Word(CellMovie), false, {}, {});
    movie->As<MovieComponent>().Present = PresentCellMovie;
    return t.New({movie, t.Sound("PickLoop", true, {}, false), t.Sound("PickSelection", false, {}, false)}, t.Condition->AssetComplete(1),
                 std::nullopt);
}

// The pick passes the win cycle by, so the act's own win goes onto the meters as the animation hands on. A family that takes
// the pick on every platform wraps it as the touch platforms do; the outer wrapper then finds the pick named already, and the
// win goes onto the meters once.
Ref<State> IntoThePickInEitherStage(Previous<&State::DeriveNextState> previous, State& self, std::string_view name) {
    Game& game = self.game;
    if (name == "PickLoop") return previous(self, name);
    const Animate& animate = self.As<Animate>();
    // Leaves the usual way on unless the animation has finished or been slammed and the act leads
    // to the bonus.
    if (!(animate.Finished || animate.Slammed) || game.CurrentAct().nextStageKey != "Bonus") return previous(self, name);
    const Ref<State> next = previous(self, "PickLoop");
    // A null result, or the same state again, means the animation has not been left, so nothing is
    // added yet. With a win of 50 and two calls that stay before one that moves on, the meters get
    // 50 once, not 150.
    if (next && next.get() != &self) game.Utility().GoToWinCycle->AddToMeters(game.CurrentAct().win);
    return next;
}

// Limits the detour to the main game; in other stages the requested name passes through untouched.
Ref<State> IntoThePick(Previous<&State::DeriveNextState> previous, State& self, std::string_view name) {
    if (self.game.StageName() != "Main") return previous(self, name);
    return IntoThePickInEitherStage(previous, self, name);
}

PBMajor& PBMajorOf(Game& game) {
    const Ref<PBMajor>& record = game.Ext<MajorGlobals>().record;
    if (!record) Fail("the major pick has no record before its pack loads");
    return *record;
}

}  // namespace rw

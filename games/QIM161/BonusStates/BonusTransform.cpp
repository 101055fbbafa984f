// "transform", after the bonus win cycle: the high symbols that the act captured play their transform movies over their
// cells and their capture movies on the panel, and become scatter payers when it ends.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/ShadowState.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "games/QIM161/QIM161.h"

namespace rw {

void ResetTransforms(Game& game) {
    HighSymbolCaptures& captures = CapturesOf(game);
    for (const std::string_view name : HighSymbols) {
        captures.Transformed[std::string(name)] = false;
        captures.Transforming[std::string(name)] = false;
        game.Stage->RewindMovie(Cat(name, "Transform"));
        game.Stage->RewindMovie(Cat(name, "ScatterCaptured"));
    }
}

namespace {

bool IsTransforming(Game& game, std::string_view name) {
    const auto& transforming = CapturesOf(game).Transforming;
    const auto found = transforming.find(name);
    return found != transforming.end() && found->second;
}

// The marks are made even when the win cycle leaves for a level-up or the pay table, which come back to the win cycle and
// ask again. Run before the pay table, the transform would lead back to it on its return, for ever.
bool EntryCondition(InsertedState& self, std::string_view wouldBeNextState) {
    Game& game = self.game;
    const bool captured = CapturesOf(game).CheckForCapture(game.CurrentAct().awards);
    return captured && wouldBeNextState != "levelUp" && wouldBeNextState != "paytable";
}

void OnStateStart(State& self, State*) {
    Game& game = self.game;
    // The loop that the bonus win cycle started, by the name that it started it under.
    if (const std::optional<int> highest = game.Utility().highestWin) {
        const std::string loop = game.BonusStates.winCycle->GetLoopSoundForSymbolType(*highest);
        if (game.Stage->IsSoundPlaying(loop)) game.Stage->StopSound(loop);
    }
    for (const std::string_view name : HighSymbols)
        if (IsTransforming(game, name)) game.Stage->PlaySound(Cat(name, "ScatterCaptured"), std::nullopt);
}

void OnStateEnd(State& self, State*) {
    HighSymbolCaptures& captures = CapturesOf(self.game);
    for (const std::string_view name : HighSymbols)
        if (IsTransforming(self.game, name)) {
            captures.Transforming[std::string(name)] = false;
            captures.Transformed[std::string(name)] = true;
        }
}

void Loop(Game& game, int reel, int segment, const std::string& movie) {
    game.Symbol->Animate(reel, segment, movie, false);
    Surface& surface = SymbolSurface(game);
    if (surface.MovieIsDone(movie)) surface.RewindMovie(movie);
}

// True once the transform movie has played out: a missing one counts as played.
bool Capture(Game& game, int reel, int segment, int symbol, const std::string& name) {
    const bool playing = game.Symbol->Animate(reel, segment, Cat(name, "Transform"), false);
    Settings& settings = ActiveSettings(game);
    const CapturePanel& panel = settings.Ext<CapturePanel>();
    const Point slot = panel.slots.ValueOr(symbol, Point{});
    game.Stage->DrawMovie(Cat(name, "ScatterCaptured"), panel.captureBanner.x + slot.x, panel.captureBanner.y + slot.y,
                          CaptureLayer(game) + 1, 1, 1, {}, nullptr);
    return !playing;
}

Ref<State> TransformFrame(InsertedState& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
    GameStage& stage = *game.Stage;
    bool capturing = false, transformed = false;
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel)
        for (int segment = 1; segment <= stage.GetSegmentCount(reel); ++segment) {
            if (!utility.AnimateMatrix.ValueOr(reel).ValueOr(segment, false)) continue;
            const int symbol = utility.VisibleSymbols[reel][segment];
            const std::string name = stage.GetSymbolName(symbol);
            const bool major = game.Symbol->Attr(symbol, "Major");
            if (major && IsTransforming(game, name)) {
                capturing = true;
                transformed = Capture(game, reel, segment, symbol, name) || transformed;
            } else {
                Loop(game, reel, segment, major && IsCaptured(game, name) ? Cat(name, "Scatter") : name);
            }
        }
    // Without a cell to transform on, no movie would ever end the state.
    if (transformed || !capturing) return self.DeriveNextState(self.GetNextState());
    return self.DeriveNextState(self.Name);
}

void HandleSwapIntoBonus(Game& game, const EventArgs&) {
    ResetTransforms(game);
}

void Load(Game& game) {
    const Ref<InsertedState> transform = game.ShadowState->InsertAfter({"winCycle"}, BonusOnly, "transform", TransformFrame);
    transform->EntryCondition = EntryCondition;
    transform->OnStateStart = OnStateStart;
    transform->OnStateEnd = OnStateEnd;
    game.ShadowStates["Transform"] = transform;
    game.Event->Register("SwapStages:Bonus", HandleSwapIntoBonus);
}

const Module module{"BonusStates/BonusTransform", Load};

}  // namespace
}  // namespace rw

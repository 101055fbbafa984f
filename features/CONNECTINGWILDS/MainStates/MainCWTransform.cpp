// "CWTransform": the connector cells play their movies and the cells between them theirs, after an optional intro; all of
// them then show the transformed symbol, and the spin state's own choice of the next state follows.
#include "common/Game.h"
#include "common/Library/ShadowState.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/Spin.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"
#include "features/CONNECTINGWILDS/ConnectingWilds.h"

namespace rw {
namespace {

int Transformed(Game& game) {
    return ConnectingWildsConfig(game).Int("TRANFORMED_ID");
}

void Turn(Game& game, const WildConnections::Cell& cell) {
    game.Utility().VisibleSymbols[cell.row][cell.column] = Transformed(game);
    game.VisibleSymbolAttr->UpdateSymbol(cell.row, cell.column);
}

void SwapMidSymbols(CWTransform& self) {
    Game& game = self.game;
    for (const WildConnections::Cell& cell : ConnectionsOf(game)->wild) Turn(game, cell);
}

void OnStateStart(CWTransform& self, State*) {
    Game& game = self.game;
    const Tree& config = ConnectingWildsConfig(game);
    self.TransformMovieLeft = config.Text("TRANSFORM_ASSETS.LEFT", "");
    self.TransformMovieRight = config.Text("TRANSFORM_ASSETS.RIGHT", "");
    self.TransformMovieMid = config.Text("TRANSFORM_ASSETS.MID", "");
    self.TransformMovieMidIntro = config.Text("TRANSFORM_ASSETS.MID_INTRO", "");
    GameStage& stage = *game.Stage;
    if (config.IsTrue("PLAY_TRANSFORM_SOUND")) stage.PlaySound(config.Text("TRANSFORM_SOUND_ASSET", ""));
    const WildConnections& connection = *ConnectionsOf(game);
    for (const WildConnections::Cell& cell : {connection.left, connection.right}) {
        Turn(game, cell);
        game.VisibleSymbolAttr->Hide(cell.row, cell.column);
    }
    if (stage.MovieExists(self.TransformMovieMidIntro)) {
        stage.RewindMovie(self.TransformMovieMidIntro);
        self.IntroExists = self.IntroPlaying = true;
    } else {
        self.SwapMidSymbols();
    }
    stage.RewindMovie(self.TransformMovieLeft);
    stage.RewindMovie(self.TransformMovieRight);
    stage.RewindMovie(self.TransformMovieMid);
}

Ref<State> Frame(CWTransform& self) {
    Game& game = self.game;
    Animate& animate = *game.MainStates.animate;
    WildConnections& connection = *ConnectionsOf(game);
    const bool leftPlaying = animate.DrawSymbolMovieAtPosition(connection.left.row, connection.left.column, self.TransformMovieLeft);
    animate.DrawSymbolMovieAtPosition(connection.right.row, connection.right.column, self.TransformMovieRight);
    // The cells between share one intro and one movie, so they finish together.
    for (const WildConnections::Cell& cell : connection.wild) {
        if (self.IntroExists && self.IntroPlaying) {
            self.IntroPlaying = animate.DrawSymbolMovieAtPosition(cell.row, cell.column, self.TransformMovieMidIntro);
            if (!self.IntroPlaying) self.SwapMidSymbols();
        } else {
            game.VisibleSymbolAttr->Hide(cell.row, cell.column);
            animate.DrawSymbolMovieAtPosition(cell.row, cell.column, self.TransformMovieMid);
        }
    }
    // Adjacent connectors have no cell to play the mid movie on: their own movie ends the state.
    const bool done = connection.wild.empty() ? !leftPlaying : game.Stage->MovieIsDone(self.TransformMovieMid);
    std::string next = self.Name;
    if (done) {
        connection.exist = false;
        next = game.StageState(&StageStates::spin)->DetermineNextState();
        if (const Ref<State> progressive = game.States().Find("Progressive"))
            if (InsertedState* const inserted = progressive->TryAs<InsertedState>()) inserted->afterFunctor.Clear();
    }
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
    return self.DeriveNextState(next);
}

void OnStateEnd(CWTransform& self, State*) {
    self.game.VisibleSymbolAttr->ShowAll();
}

void Load(Game& game) {
    const Ref<CWTransform> state = game.Make<CWTransform>("CWTransform");
    state->exec = Frame;
    state->OnStateStart = OnStateStart;
    state->OnStateEnd = OnStateEnd;
    state->SwapMidSymbols = SwapMidSymbols;
    // The spin state's inserted states that were not tried yet may still follow.
    state->parentState = "spin";
    game.MainStates.Add(state);
}

const Module module{"MainStates/MainCWTransform", Load};

}  // namespace
}  // namespace rw

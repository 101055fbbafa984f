#pragma once

namespace rw {

struct GameStage;

// Gives a stage the members that forward its bet queries to the meta-game service and its reel, symbol and pay queries to
// the evaluator under the stage's own key. "Legacy/BonusStage" then makes the bonus setters do nothing.
void InstallStageQueries(GameStage& stage);

// Whether the stage's symbol names are its evaluator's (the library's GetSymbolName, unwatched): they then hold as long as
// the evaluator's symbol answers do.
bool NamesSymbolsAsEvaluator(const GameStage& stage);

}  // namespace rw

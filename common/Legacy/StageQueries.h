#pragma once

namespace rw {

struct GameStage;

// Gives a stage the members that forward its bet queries to the meta-game service and its reel, symbol and pay queries to
// the evaluator under the stage's own key. "Legacy/BonusStage" then makes the bonus setters do nothing.
void InstallStageQueries(GameStage& stage);

// Whether the stage still names its symbols and tells their attributes as the evaluator does, unwatched: those answers
// then hold while the evaluator's symbol generation stays.
bool AsksEvaluatorForSymbols(const GameStage& stage);

// Whether the stage's CheckSymbolAttr is the one that asks the evaluator, unwatched.
bool AttrsFromEvaluator(const GameStage& stage);

}  // namespace rw

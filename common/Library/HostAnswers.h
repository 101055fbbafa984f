#pragma once

#include "common/Library/Stage.h"

namespace rw {

struct GameStage;
struct Symbol;

// Whether members still have the bodies that pass the host's answers on, with nothing watching them: what they answer then
// changes only with the host's generations (see Generations.h), so a cache keyed on those may skip them.

// The stage names its symbols and answers their attributes, wild multiples and its bonus symbol from the evaluator.
bool AsksEvaluatorForSymbols(const GameStage& stage);
// The stage answers its symbols' attributes from the evaluator.
bool AsksEvaluatorForAttributes(const GameStage& stage);
// The stage names its symbols from the evaluator.
bool AsksEvaluatorForNames(const GameStage& stage);
// The stage answers its symbols' basic types and its bonus symbol from the evaluator.
bool AsksEvaluatorForSymbolTypes(const GameStage& stage);

// The surface finds its sprites on its host screen.
bool AsksScreenForSprites(const Surface& surface);
// The surface finds its sprites and its movies on its host screen.
bool AsksScreenForAssets(const Surface& surface);
// The surface has a screen and hands its sprites to it through the host's own body.
inline bool DrawsStraight(const Surface& surface) {
    return surface.screen && surface.DrawSprite.IsPlain(HostDrawSprite);
}

// The symbol drawer's Attr asks the stage.
bool AttrAsksStage(const Symbol& symbol);

}  // namespace rw

#pragma once

#include "core/List.h"

// Game QIM212: tumbling reels whose oversized symbols cover their neighbours, and bonus symbols on an active payline that
// sound one after another, each with the next of a rising series of stop sounds.
namespace rw {

class Game;

// The symbol's sprite is larger than a cell: its name has an entry in the layout's SPRITE_PROPERTIES.
bool OversizedSymbol(Game& game, int symbol);

// A landed bonus symbol waiting for, playing or done with its stop sound and smart movie.
struct QueuedBonus {
    enum class Sounding { idle, play, done };
    int reel = 1;
    // From the top.
    int segment = 1;
    Sounding state = Sounding::idle;
};

// What the game adds to the tumbler: `game.ReelTumbler->Ext<BonusQueue>()`. Made empty at load, emptied at each fresh tumble.
struct BonusQueue {
    // Entry k sounds "BonusStop<k>", whatever its reel.
    List<QueuedBonus> smartAnimsToPlay;
    // Entries queued since the last fresh tumble.
    int runningBonusSymbols = 0;
    // When the last entry started to sound; 0 after every tumble start, so that the first entry of a tumble waits for none.
    double smartTimer = 0;
};

}  // namespace rw

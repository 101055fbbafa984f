#pragma once

// The integrated network progressive: one meter for the network jackpot, won through an ordinary award of one symbol; the
// host runs the network and the bridge draws the jackpot pop-ups.
namespace rw {

// What the pack keeps beside the common jackpot data: `game.ProgressiveHelper->Ext<IntegratedProgressive>()`.
struct IntegratedProgressive {
    // The symbol (from 0, as award types) whose award wins the jackpot: GAME_FEATURE.INTEGRATED_PROGRESSIVES'
    // PROGRESSIVE_SYMBOL_INDEX, read once.
    int IntegratedProgressiveSymbolIndex = -1;
    // From the award parsing of a spin that won the jackpot to the end of its main bell.
    bool progWinThisSpin = false;
};

}  // namespace rw

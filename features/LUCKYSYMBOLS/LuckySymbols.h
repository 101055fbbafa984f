#pragma once

#include <optional>
#include <string>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/StageUtility.h"
#include "core/Maybe.h"
#include "host/Results.h"

// The lucky-symbols pack: each act names a lucky symbol, or all of them, and a multiplier for its wins. The reels mark every
// lucky symbol with a border while they spin, a run of lucky symbols from the first reel sounds as the reels land, and the
// win presentation shows the multiplier over the winning lucky symbols. The host's wins already carry the multiplier.
namespace rw {

// What the host adds to every act: `act.Ext<LuckyAct>()`.
struct LuckyAct {
    // The lucky symbol's index, 1 to 4, or AllLucky.
    Maybe<int> affectedType;
    // More than one entry makes the act all lucky.
    Maybe<List<int>> LuckyValues;
    // The multiplier of the wins on the lucky symbol.
    Maybe<double> multiplier;
};

// Every symbol from 1 below this index is lucky.
inline constexpr int AllLucky = 5;

// The act's fields; an Error naming the first that the act lacks.
LuckyAct& LuckyFields(host::Act& act);
// The current act's multiplier as its assets are named: "3" for 3, "1.5" for 1.5.
std::string MultiplierText(Game& game);
// Whether the stage in play has an act to present.
bool HasActs(Game& game);

// What the pack adds to the settings: the scale of the lucky movies, and the offsets of the border and of the number from a
// cell's corner; the layout's fade time of the borders, which the borders' fade-out does not read.
struct LuckySettings {
    Point luckySymbolScale, multiplierAnimOffset, multiplierNumOffset;
    double FadeTimer = 0;
};
LuckySettings& LuckySettingsOf(Game& game);
// The lucky scale of this build: the settings' times the scaled build's factor.
Point LuckyScale(Game& game);

// The pack's members of a stage record: `utility.Ext<LuckyStage>()`. The lucky test and the drawing steps are reached
// through the main record; the fade of the loop sound is each stage's own.
struct LuckyStage : Extension<StageUtility> {
    // Whether the cell's symbol, or the given symbol, is lucky in the current act; none before the stage has an act.
    HOOK(CheckLucky, std::optional<bool>(int reel, int segment, std::optional<int> symbol));
    // One frame of the number loop and of the border loop over the animating lucky cells, and of the fade-out of the borders
    // over the others.
    HOOK(DrawLuckySymbolNumbersLoop, void(int depth));
    HOOK(DrawLuckySymbolBordersLoop, void(int depth));
    HOOK(DrawLuckyAnticipationOutro, void(int depth));
    // Starts the multiplier loop sound, or keeps it at the loop volume, while an award has a lucky cell.
    HOOK(PlayLuckyLoop, void());

    // When the borders began to fade; -1 until the first fade-out call after the reels stop.
    double FadeTimerStart = -1;
    // The multiplier loop sound that the win cycle last named.
    std::string MultiplierName;
    // When the loop sound began to fade (0 for not yet), its volume, and the seconds of its fade.
    double loopFadeTimer = 0, loopVolume = 1, loopFadeFactor = 3;
};
LuckyStage& Lucky(Game& game);
bool IsLucky(Game& game, int reel, int segment, std::optional<int> symbol = std::nullopt);

// How the pack cuts a symbol or movie at the reel window: the cut, where it goes, whether the offset's y applies, and how
// far the window's bottom and top are from the point.
using LuckyCut = WindowCut;
struct LuckyReel : Extension<Reel> {
    // The image's height and width are those of the source image that is drawn.
    HOOK(GetSourceRect2, LuckyCut(double x, double y, int reel, int segment, bool oversized, Point offset, int topSegment,
                                  double imageHeight, double imageWidth));
};

// The run of lucky symbols from the first reel in the spin in play: `game.Ext<LuckyRun>()`.
struct LuckyRun {
    // The symbols that continue the run up to the last reel that stopped, once for each match.
    List<int> ActiveLuckySymbols;
    bool LuckyStillPossible = true;
};

}  // namespace rw

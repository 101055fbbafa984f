#pragma once

#include <optional>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Symbol.h"

// Family QIM196: the player chooses one of the four high-pay symbols (1 to 4) between spins, and the chosen one pays as a
// scatter; the host evaluates every spin with it. The free games open with a choice of their own, sent to the host as a pick,
// and play with the symbol chosen there. Wherever the stage's chosen symbol shows, a feature frame marks it.
namespace rw::QIM196 {

inline constexpr int ChoiceCount = 4;

// What the family adds to both stage utilities. The main stage's `Choice` is the base-game choice, 3 at load; the bonus
// stage's is the symbol chosen at bonus entry, 0 from the start of each entry until the player touches one.
struct SymbolChoice : Extension<StageUtility> {
    int Choice = 0;
    // The main stage's only.
    int PrevChoice = 3;
    // The reels on screen may have been evaluated with another choice: the panel shows "NextSpin".
    bool choiceChanged = true;
    // The frame intro over the chosen symbol plays.
    bool DrawFFIntro = false;
    std::string UnderscoreName;
};

// A choice box in design-screen pixels.
struct ChoiceBox {
    double x = 0, y = 0, width = 0, height = 0;
};

// What the family's settings add.
struct SymbolChoiceSettings : Extension<Settings> {
    int numPicks = ChoiceCount;
    // Box i stands for choice i: the base game's, whose edges count as inside, and the bonus entry's, whose do not.
    List<ChoiceBox> mainTouch, bonusTouch;
    PanelPoint pickCenter, banner2;
    Point ffOffset, ffAnimOffset;
    int zoomX = 0, zoomY = 0;
};

// The feature frame over an animating chosen symbol: `game.Symbol->Ext<FeatureFrame>()`.
struct FeatureFrame : Extension<Symbol> {
    // How far right, in pixels, the frame moves from its place; none unless a game gives it.
    HOOK(Shift, double());
};

// The stage utility's record of the choice, and the main and bonus stage's.
SymbolChoice& StageChoice(Game& game);
SymbolChoice& MainChoice(Game& game);
SymbolChoice& BonusChoice(Game& game);

// The family's settings of the published record.
SymbolChoiceSettings& ChoiceSettingsOf(Game& game);

// Sends the base-game choice to the host, as it counts them: 0 for symbol 1.
void SendChoice(Game& game);

// The base game's choice input: a press on one of the boxes chooses its symbol. Once per frame of the states that take it.
void MainPickLoop(Game& game);

// The settings record of the family: the main one with the choice boxes, or the bonus one without.
Settings& MakeChoiceSettings(Game& game, bool withChoices);

// Plays a stage's music looped. The common loop keys say whether the loop points apply; the stage's own ("BASE" or
// "BONUS") give them.
host::Voice PlayUnderscore(Game& game, GameStage& stage, std::string_view name, std::string_view loopKeys);

// Has the host's payline presentation lay the paylines out afresh: what every stage start asks of it.
void InvalidatePaylines(Game& game);

}  // namespace rw::QIM196

#pragma once

#include <optional>
#include <string_view>

#include "core/List.h"
#include "core/Money.h"
#include "core/Tree.h"
#include "host/Results.h"

namespace rw {

class Game;
struct StageUtility;
namespace host {
class Material;
}

// The main stage's spinner section for the layout table in force. It is taken from the table the first time that it is asked
// for after each build, by the main stage's start or by the bonus stage's before it puts its own section in its place, so
// that a table rebuilt in either stage keeps the main settings as built, whichever loader built it.
const Tree& MainSpinner(Game& game);

// The main root's bodies that a base layer of the older generation shares.
namespace root {

// The main stage's record as the root leaves it: empty meters and messages, the first act, award and line, no spinner yet,
// and the first stage start still to come.
void SetMainUtilityDefaults(StageUtility& main);
// Input on, transitions allowed, the full presentation, and four decimals for the exact arithmetic.
void SetMainGlobals(Game& game);

// These answer for the stage in play, whichever record they are reached through.
host::Act* GetCurrentAct(StageUtility& self);
int GetNumberOfLines(StageUtility& self);
Money GetBet(StageUtility& self);

// A bet change within 0.3 seconds of a state change or of another bet change is silent, as is one that the chime of the
// top level has only just begun.
bool MayChime(Game& game);
// The first call is the host's own and silent; level 1 alone has the maximum-bet feature and no "VorpelBanner".
void OnBetLevelChange(StageUtility& self, std::optional<int> level);
// The quality check, then the operator tags.
void LYTOverride(StageUtility& self);
// A movie of the first symbol on Slot or the stage, or its win-cycle movie on the stage: else the reduced presentation.
bool WinAnimationExists(Game& game);

// A material of the shader on each of the host's screens that draws symbols and paylines, for those that offer one.
List<host::Material*> MakeMaterial(Game& game, std::string_view key, std::string_view shader);
// Where the layout animates paylines, each active payline's material with the pre-show's glow constants.
void InitializePaylineMaterials(Game& game);

}  // namespace root
}  // namespace rw

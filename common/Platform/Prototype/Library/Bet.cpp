// The bet keys of the development platform: 1 to 5 choose the bet level, 6 to 0 the bet multiplier level.
#include <array>

#include "common/Game.h"
#include "common/Legacy/Input.h"
#include "common/Library/Bignum.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {
namespace {

// A bet change ends a replay, and the stage's credits are the host's again.
void EndReplay(Game& game) {
    host::Developer* const developer = game.host.developer;
    if (!developer || !developer->HasReplayManager()) return;
    developer->EndReplayMode();
    game.Utility().credits = game.bignum->number(game.Slot->GetCreditsAsString());
}

// On most frames no key is pressed and no menu row chosen, and then no bet key is asked.
bool AnyChoice(Game& game) {
    return AnyBufferedKey(game) || MenuRowMayBeChosen(game);
}

bool Chosen(Game& game, int key, bool shiftBlocks) {
    const bool shift = game.Platform->Input->Ext<PrototypeInput>().moneyToggle && EitherKeyHeld(game, KEY_LSHIFT, KEY_RSHIFT);
    if (!(shiftBlocks && shift) && game.Input->GetBufferedKey(key)) return true;
    return game.Platform->Input->ShortcutPressed(std::string(1, static_cast<char>(key)));
}

bool CheckLineChange(Bet& self) {
    Game& game = self.game;
    if (game.Utility().CheckFeature("Ways") || !game.Platform->Input->IsEnabled() || !AnyChoice(game)) return false;
    for (int level = 1; level <= 5; ++level) {
        // Shift with 4 is the money-format toggle.
        if (!Chosen(game, KEY_0 + level, true)) continue;
        EndReplay(game);
        game.Stage->SetBetLevel(level);
        game.Utility().OnBetLevelChange(level);
        return true;
    }
    return false;
}

bool CheckLevelChange(Bet& self) {
    Game& game = self.game;
    if (!game.Platform->Input->IsEnabled() || !AnyChoice(game)) return false;
    constexpr std::array<int, 5> keys{KEY_6, KEY_7, KEY_8, KEY_9, KEY_0};
    for (int level = 1; level <= 5; ++level) {
        if (!Chosen(game, keys[level - 1], false)) continue;
        EndReplay(game);
        game.Stage->SetBetMultiplierLevel(level);
        game.Utility().OnBetMultiplierChange();
        return true;
    }
    return false;
}

void Load(Game& game) {
    game.Bet = game.Make<Bet>();
    game.Bet->CheckLineChange = CheckLineChange;
    game.Bet->CheckLevelChange = CheckLevelChange;
}

const Module module{"Platform/Prototype/Library/Bet", Load};

}  // namespace
}  // namespace rw

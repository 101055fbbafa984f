// The bonus's captures: an act's award on a high symbol that the bonus has not captured yet marks it for the transform.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "games/QIM161/QIM161.h"

namespace rw {

HighSymbolCaptures& CapturesOf(Game& game) {
    return game.BonusUtility->Ext<HighSymbolCaptures>();
}

bool IsCaptured(Game& game, std::string_view name) {
    const auto& captured = CapturesOf(game).Transformed;
    const auto found = captured.find(name);
    return found != captured.end() && found->second;
}

std::string BonusAsset(Game& game, std::string_view name, std::string_view suffix) {
    return IsCaptured(game, name) ? Cat(name, "Scatter", suffix) : Cat(name, suffix);
}

int CaptureLayer(Game& game) {
    return *ActiveSettings(game).banner->z;
}

std::optional<std::string> StageMovie(Game& game, std::string movie) {
    if (!game.Stage->MovieExists(movie)) return std::nullopt;
    return movie;
}

namespace {

// Only a name that the bonus's start put there can be captured, and only once.
bool CheckForCapture(StageUtility& self, const List<host::Award>& awards) {
    Game& game = self.game;
    HighSymbolCaptures& captures = CapturesOf(game);
    bool captured = false;
    for (const host::Award& award : awards) {
        if (award.type < 0) continue;
        const std::string name = game.Stage->GetSymbolName(*award.type);
        const auto found = captures.Transformed.find(name);
        if (found == captures.Transformed.end() || found->second) continue;
        captures.Transforming[name] = true;
        captured = true;
    }
    return captured;
}

void Load(Game& game) {
    CapturesOf(game).CheckForCapture = CheckForCapture;
    game.Load({"BonusStates/BonusTransform"});
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw

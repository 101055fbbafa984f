// The character's dance has its own layer and a scale for each side, ducks the underscore while it plays, and leads a pick
// act straight into the pick, announced as the dance ends.
#include "common/Library/Stage.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/SystemText.h"
#include "families/QIM032/QIM032.h"

namespace rw {
namespace {

void SetUnderscoreVolume(Game& game, double volume) {
    if (const Voice voice = game.Utility().UnderscoreVoice) game.Stage->SetVoiceVolume(voice, volume);
}

bool DrawCharacter(VardleLineDance& self) {
    Game& game = self.game;
    const std::string movie = Cat(LootConfig::Asset(game, "CHARACTER_DANCE_PREFIX").value_or(""), self.MovieNo);
    return DrawCharacterAnimation(game, movie, self.MovieNo, game.Layer("CharacterAnims"));
}

void DuckUnderscore(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    Game& game = self.game;
    SetUnderscoreVolume(game, game.LYT.Number("SOUND.UNDERSCORE_DUCKING_CHARACTER"));
}

void AnnouncePickAndRestore(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    Game& game = self.game;
    if (HasPick(game.CurrentAct()))
        game.SystemText->SetMessage(game.MainUtility->DescribeAward->DescribePickBonusAward(), SystemText::Left, {});
    previous(self, next);
    SetUnderscoreVolume(game, 1);
}

std::string StateAfterDance(VardleLineDance& self) {
    return HasPick(self.game.CurrentAct()) ? "PickIntro" : "animate";
}

void Load(Game& game) {
    VardleLineDance& dance = DanceOf(game);
    dance.DrawCharacter = DrawCharacter;
    dance.OnStateStart.Wrap(DuckUnderscore);
    dance.OnStateEnd.Wrap(AnnouncePickAndRestore);
    dance.StateAfterDance = StateAfterDance;
}

const Module module{"MainStates/MainVardleLine", Load};

}  // namespace
}  // namespace rw

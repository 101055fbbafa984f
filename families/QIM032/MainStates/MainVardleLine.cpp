// The character's own scene after a loot line wins: it dances one of three dances, then points at the loot line while a
// spoken line plays, and only then does the win presentation go on. A spin press cuts the dance and skips the line.
#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "families/QIM032/QIM032.h"

namespace rw {
namespace {

// Drawn as the dance starts, for both states: the dance, its voice (a choice of three for the second dance) and the line.
struct DanceDraw {
    int dance = 1, voice = 1, line = 1;
};

DanceDraw& DrawOf(Game& game) {
    return DanceOf(game).Ext<DanceDraw>();
}

std::string DanceVoice(const DanceDraw& draw) {
    return Cat("OwlDance", draw.dance, draw.dance == 2 ? draw.voice : 1);
}

void DanceStart(VardleLineDance& self, State*) {
    Game& game = self.game;
    LootFlagsOf(game).IsCharacterAnimating = true;
    DanceDraw& draw = self.Ext<DanceDraw>();
    draw = {.dance = game.Random(1, 3), .voice = game.Random(1, 3), .line = game.Random(1, 24)};
    const std::string dance = Cat("OwlDance", draw.dance);
    game.Stage->PlaySound(dance);
    game.Stage->RewindMovie(dance);
    game.Stage->PlaySound(DanceVoice(draw));
    for (const host::Award& award : game.CurrentAct().awards)
        if (award.involved.empty()) self.NumLootSymbols = award.ofAKindCount;
}

// The reels, the panel, the loot symbols' highlight and the loot line's colour cycle, under both states.
void DrawScene(Game& game) {
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
    (*game.MainUtility->Ext<LootUtility>().VardleSymbolHighlightRender)();
    const LootSettings& loot = LootSettingsOf(game);
    if (!game.Stage->DrawMovie("VardleLineColorCyc", loot.vardleLineColorCyc.x, loot.vardleLineColorCyc.y,
                               game.Layer("VardleLootUIBase") + 1, loot.vardleLineColorCycScale.x, loot.vardleLineColorCycScale.y, {},
                               nullptr))
        game.Stage->RewindMovie("VardleLineColorCyc");
}

bool DrawOnCharacter(Game& game, std::string_view movie, Point offsets, Point scale) {
    const Point owl = PickSettingsOf(game).owl;
    return game.Stage->DrawMovie(movie, owl.x + offsets.x, owl.y + offsets.y, game.Layer("WinBox") + 1, scale.x, scale.y, {}, nullptr);
}

Ref<State> Dance(VardleLineDance& self) {
    Game& game = self.game;
    DrawScene(game);
    const DanceDraw& draw = self.Ext<DanceDraw>();
    const LootPickSettings& settings = PickSettingsOf(game);
    const std::pair<Point, Point> variants[] = {{settings.owlDanceAOffsets, settings.owlDanceAScale},
                                                {settings.owlDanceBOffsets, settings.owlDanceBScale},
                                                {settings.owlDanceCOffsets, settings.owlDanceCScale}};
    const auto& [offsets, scale] = variants[draw.dance - 1];
    const std::string dance = Cat("OwlDance", draw.dance);
    const bool dancing = DrawOnCharacter(game, dance, offsets, scale);
    if (game.Platform->Input->SpinPressed()) {
        game.Stage->RewindMovie(dance);
        game.Stage->StopSound(dance);
        game.Stage->StopSound(DanceVoice(draw));
        return self.DeriveNextState("VardleLinePointing");
    }
    if (dancing) return self.DeriveNextState(self.Name);
    game.Stage->PlaySound(Cat("OwlPointing", draw.line));
    return self.DeriveNextState("VardleLinePointing");
}

// After a cut dance the line never started, so the pointing ends at once.
Ref<State> Pointing(State& self) {
    Game& game = self.game;
    DrawScene(game);
    const LootPickSettings& settings = PickSettingsOf(game);
    if (!DrawOnCharacter(game, "OwlPointing", settings.owlPointingOffsets, settings.owlPointingScale))
        game.Stage->RewindMovie("OwlPointing");
    if (game.Stage->IsSoundPlaying(Cat("OwlPointing", DrawOf(game).line))) return self.DeriveNextState(self.Name);
    game.MainUtility->parseAwards->HandleAnimate(game.CurrentAct().awards);
    game.Stage->RewindMovie("OwlPointing");
    LootFlagsOf(game).IsCharacterAnimating = false;
    return self.DeriveNextState("preShow");
}

void Load(Game& game) {
    const Ref<VardleLineDance> dance = game.Make<VardleLineDance>("VardleLineDance");
    dance->exec = Dance;
    dance->OnStateStart = DanceStart;
    game.MainStates.Add(dance);
    const Ref<State> pointing = game.Make<State>("VardleLinePointing");
    pointing->exec = Pointing;
    game.MainStates.Add(pointing);
}

const Module module{"MainStates/MainVardleLine", Load};

}  // namespace
}  // namespace rw

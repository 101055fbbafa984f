// On touch screens the bezel and the reel dim are drawn per block, through the blocks' mappers; the lines meter counts
// playing areas and the per-line meter is a multiplier.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"
#include "families/QIM173/QIM173.h"

namespace rw {
namespace {

// Replaces the bezel and the reel-area dim with draws that go block by block, and turns the lines
// meter into a count of playing areas. Both block draws count from 1, take the block's top-left
// display cell from the active settings and pass a mapper's render key to the sprite. Customize
// sets the tag that LabelAreas later reads for its label. Load puts all four functions in place.
constexpr std::string_view Areas = "InGame.Tessarel.Areas";

void DrawBezel(PlatformUI& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const BlockGeometry& blocks = BlockGeometryOf(game);
    const Settings& settings = ActiveSettings(game);
    stage.DrawSprite("Logo", 1, 1, game.Layer("Banners"), std::nullopt, nullptr, 1, 1);
    for (int block = 1; block <= blocks.numOfBlocks; ++block) {
        // The list is indexed by block number, from 1. By BlockOfCell, the cell at reel 3, segment
        // 3 lies in block 2 + 3 = 5.
        const BlockDefinition& definition = blocks.BlockDefinitions[block];
        const CellPoint& cell = settings.Cell(definition.DrawReel, definition.DrawSegment);
        stage.DrawSprite("Bezel", cell.x + blocks.TextureOffset.x, cell.y + blocks.TextureOffset.y, 1, std::nullopt, nullptr,
                         blocks.TextureScale.x, blocks.TextureScale.y, {.renderKey = definition.Sprite3DObj});
        stage.DrawSprite("Bezel", cell.x + blocks.BezelOffset.x, cell.y + blocks.BezelOffset.y, 1, std::nullopt, nullptr,
                         blocks.TextureScale.x, blocks.TextureScale.y, {.renderKey = definition.SpriteObj});
    }
}

// Every dim of the reel area is this one, on the dim layer whatever the caller asks.
void DrawBlockDim(PlatformUI& self, int) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const BlockGeometry& blocks = BlockGeometryOf(game);
    const Settings& settings = ActiveSettings(game);
    const BlockUtility& flags = BlocksOf(game);
    const int layer = game.Layer("SymbolDim");
    for (int block = 1; block <= blocks.numOfBlocks; ++block) {
        // The flags start all true, so every block is dimmed until something, such as LightAward,
        // clears some of them.
        if (!flags.InactiveBlocks[block]) continue;
        const BlockDefinition& definition = blocks.BlockDefinitions[block];
        const CellPoint& cell = settings.Cell(definition.DrawReel, definition.DrawSegment);
        stage.DrawSprite("Fade_2x2", cell.x - 2, cell.y - 1, layer, std::nullopt, nullptr, blocks.TextureScale.x, blocks.TextureScale.y,
                         {.renderKey = definition.SpriteObj});
        // Uses the same offset and flat key as the second bezel sprite in DrawBezel, so the dim
        // lands exactly on that frame.
        stage.DrawSprite("BezelDim", cell.x + blocks.BezelOffset.x, cell.y + blocks.BezelOffset.y, layer, std::nullopt, nullptr,
                         blocks.TextureScale.x, blocks.TextureScale.y, {.renderKey = definition.SpriteObj});
    }
}

void LabelAreas(Previous<&MobileUI::DrawUserInterfaceDefault> previous, PlatformUI& self, std::string_view postfix) {
    previous(self, postfix);
    Game& game = self.game;
    int layer = game.Layer("UIBase");
    // With the bet widget up, the dim goes over the default interface just drawn, and the label
    // moves to one layer above the dim.
    if (self.BetWidgetUp) {
        layer = game.Layer("BetWidgetDim");
        self.DrawDimOverlay(layer);
    }
    const MobileUI& ui = self.Ext<MobileUI>();
    game.Slot->DrawString(Cat(ui.LinesTag, postfix), ui.LinesTag, 0, 0, layer + 1, Align::Center, std::nullopt, 1, 1, {});
}

// The earlier body runs first, so the three values set here win over any it sets.
void Customize(Previous<&PlatformUI::Customize> previous, PlatformUI& self) {
    previous(self);
    MobileUI& ui = self.Ext<MobileUI>();
    ui.LinesTag = Areas;
    ui.BetOptionFormatter = MultiplierOption;
    ui.PerLineTag = "common_MultiplierMeter";
}

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    MobileUI& mobile = ui.Ext<MobileUI>();
    mobile.DrawBezel = DrawBezel;
    ui.DrawDimOnReelArea = DrawBlockDim;
    mobile.DrawUserInterfaceDefault.Wrap(LabelAreas);
    ui.Customize.Wrap(Customize);
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw

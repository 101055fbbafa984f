// The common six-by-four template, with the block geometry: a fixed grid of six columns by four rows whatever the host
// reports, the six block definitions, and the blocks' tile mappers, made once.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "families/QIM173/QIM173.h"

namespace rw {
namespace {

constexpr int Columns = 6, Rows = 4;

// How far each block column's extruded copy stands out: x by block column, y by block row.
constexpr double ExtrudeX[] = {0.6, 0, -0.6};

// Makes a flat and an extruded mapper for each of the three by two blocks. All of them span the
// whole reel area, not their own block: with six host reels the width is six symbols plus five
// dividers, and the height is four symbols plus three dividers. It reads the symbol sizes from the
// settings, so it runs after the wrapped calculation.
void MakeTileMappers(Settings& self, int hostReels) {
    Game& game = self.game;
    const BlockGeometry& blocks = self.Ext<BlockGeometry>();
    TileMappers& mappers = game.Ext<TileMappers>();
    game.Print("====== Init Tile Mapper! ======");
    for (int column = 1; column <= 3; ++column)
        for (int row = 1; row <= 2; ++row) {
            host::TileMapper mapper{.x = self.reelStripStart.x,
                                    .y = self.reelStripStart.y,
                                    .width = self.symbolWidth * hostReels + self.dividerWidth * (hostReels - 1),
                                    .height = self.symbolHeight * Rows + self.dividerHeight * (Rows - 1),
                                    .rows = blocks.numOfBigSegments,
                                    .columns = blocks.numOfBigReels,
                                    .xangle = blocks.defaultXangle,
                                    .yangle = blocks.defaultYangle,
                                    .xgap = 25,
                                    .ygap = 50,
                                    .xscale = blocks.defaultXscale,
                                    .yscale = blocks.defaultYscale};
            // The flat mapper is stored before the extrusion fields are set, so the changes below
            // reach only the extruded copy.
            mappers.Flat(column, row) = mapper;
            mapper.draw3D = true;
            // The left, middle and right columns get 6, 0 and -6, and the top and bottom rows 10
            // and -10, so opposite blocks extrude in opposite directions.
            mapper.extrudeX = 10 * ExtrudeX[column - 1];
            mapper.extrudeY = 10 * (row == 1 ? 1 : -1);
            mapper.extrudeZ = 5;
            mappers.Extruded(column, row) = mapper;
            SendTileMappers(game, column, row);
        }
    // With the flag down, later calculations skip this method, and the mappers keep the width of
    // the reel count first seen.
    mappers.tileMapperInit = false;
}

// The layout always gets six columns of four rows. The host's own list serves just as a reel
// count, for the mappers' width and the dividers, and an empty list counts as six.
void CalculateBlocks(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                     std::optional<std::string_view> stageName) {
    List<int> grid;
    for (int column = 1; column <= Columns; ++column) grid.push_back(Rows);
    previous(self, grid, stageName);
    if (self.game.Ext<TileMappers>().tileMapperInit) MakeTileMappers(self, reels.empty() ? Columns : reels.size());

    BlockGeometry& blocks = self.Ext<BlockGeometry>();
    blocks.numOfBlocks = blocks.numOfBigReels * blocks.numOfBigSegments;
    // Every calculation rebuilds the list, so without the clear the definitions would pile up.
    blocks.BlockDefinitions.clear();
    for (int block = 0; block < blocks.numOfBlocks; ++block) {
        BlockDefinition& definition = blocks.BlockDefinitions.push_back({});
        // Blocks count from 0 along the top row, then the bottom one. With three big reels and
        // blocks of two by two cells, block 4 gives reel 4 % 3 + 1 = 2 and segment 2, and its
        // first cell is reel 3, segment 3. With no big reels there are no blocks, so the remainder
        // is not taken.
        definition.TileMapperReel = block % blocks.numOfBigReels + 1;
        definition.TileMapperSegment = block >= blocks.numOfBigReels ? 2 : 1;
        definition.DrawReel = (definition.TileMapperReel - 1) * blocks.numOfReelsPerBlock + 1;
        definition.DrawSegment = (definition.TileMapperSegment - 1) * blocks.numOfSegmentsPerBlock + 1;
        definition.SpriteObj = std::string(FlatKey(definition.TileMapperReel, definition.TileMapperSegment));
        definition.Sprite3DObj = std::string(ExtrudedKey(definition.TileMapperReel, definition.TileMapperSegment));
    }
    // A divider before each host reel, and above each display row.
    self.dividerX.clear();
    // The smaller count wins, so that a host reporting more reels than were laid out cannot index
    // past the columns: twelve reported reels over six columns give six dividers.
    for (int reel = 1; reel <= std::min<int>(reels.empty() ? Columns : reels.size(), self.reel.size()); ++reel)
        self.dividerX.push_back(self.reel[reel][1].x - self.dividerWidth);
}

// Fills the geometry from the layout scenes before wrapping the calculation, which needs the block
// counts and default angles and scales in place when it runs.
void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = scenes.GetSceneFloat("SYMBOL", "SRCWIDTH");
    settings.symbolImageHeight = scenes.GetSceneFloat("SYMBOL", "SRCHEIGHT");
    settings.reelStripStart = {scenes.GetSceneX("REELS_TOP_LEFT", "X"), scenes.GetSceneY("REELS_TOP_LEFT", "Y")};
    settings.reelOffsets = List<Point>::Filled(Columns);
    // The touch layer places the meters, buttons and message areas from its own tags, and banners draw at the origin.
    DropPanelPoints(settings);
    settings.FeatureIndicators = -1;

    BlockGeometry& blocks = settings.Ext<BlockGeometry>();
    const auto number = [&scenes](std::string_view key) { return scenes.GetSceneFloat("BLOCK_SETTINGS", key); };
    // Scene numbers come as floating point, and the casts drop any fraction, since the counts
    // serve as loop bounds and in the remainder that places a block.
    blocks.numOfBigReels = static_cast<int>(number("NUM_REELS"));
    blocks.numOfBigSegments = static_cast<int>(number("NUM_SEGMENTS"));
    blocks.numOfReelsPerBlock = static_cast<int>(number("NUM_REELS_PER_BLOCK"));
    blocks.numOfSegmentsPerBlock = static_cast<int>(number("NUM_SEGMENTS_PER_BLOCK"));
    blocks.defaultXangle = number("DEFAULT_X_ANGLE");
    blocks.defaultYangle = number("DEFAULT_Y_ANGLE");
    blocks.angleDelta = number("ANGLE_DELTA");
    blocks.minBigSymbolScaleX = number("MIN_SCALE_X");
    blocks.minBigSymbolScaleY = number("MIN_SCALE_Y");
    const Point scale = ScenePoint(scenes, "BLOCK_SETTINGS.DEFAULT_SCALE");
    blocks.defaultXscale = scale.x;
    blocks.defaultYscale = scale.y;
    blocks.BezelOffset = blocks.TextureOffset = ScenePoint(scenes, "BLOCK_SETTINGS.BEZEL_OFFSET");
    blocks.TextureScale = ScenePoint(scenes, "BLOCK_SETTINGS.TEXTURE_SCALE");
    blocks.BigSymbolScale = ScenePoint(scenes, "BLOCK_SETTINGS.BIG_SYMBOL_SCALE");
    settings.CalculateSettings.Wrap(CalculateBlocks);
}

const Module module{"16X10_4X6_SETTINGS", Load};

}  // namespace
}  // namespace rw

// The bonus frame around the block: the reels beside it faded, its texture, bezel and meter board, the three group meters with
// their gems, cash values and maximum marks, and the free spins left.
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "features/BLOCKTALLEX/BlockTallex.h"

namespace rw {
namespace {

// Load derives the bonus stage's render from the main one and hangs two replaceable hooks on it. A
// draw runs the parent render first, then the frame unless a transition movie is still playing,
// then the spins left. Positions come from layout scenes, several of them chosen by the block's
// width, and are added to the origin of the block's reel strip, so the frame moves with the block.
// Drawing the meters also updates shared state: the block's maximum marks and its cash values by
// group.
struct BlockRender : Extension<CommonRender> {
    HOOK(IsTransitionPlaying, bool());
    HOOK(RenderSpinsRemaining, void());
};

// The key names default to X and Y; a scene that stores its offsets under other names passes them,
// as the text of the spins left does.
Point Scene(Game& game, std::string_view tag, std::string_view x = "X", std::string_view y = "Y") {
    host::Scenes& scenes = LayoutScenes(game);
    return {scenes.GetSceneX(tag, x), scenes.GetSceneY(tag, y)};
}

Point Plus(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}

// The cash value of a group's meter: the bet times the multiple of its last completed tier, the previous one while it holds.
std::string CashValue(Game& game, BlockStage& block, int group, int tiers) {
    const host::Act* const act = game.FindCurrentAct();
    const BlockTallexAct* fields = act ? act->FindExt<BlockTallexAct>() : nullptr;
    // Without an act or its collection table the meter shows a formatted zero, and the value kept
    // in the block's pays stays as it was.
    if (!fields || !fields->collection) return game.SHORTNUM_FORMAT(Money());
    // With three tiers completed, a held group still shows the value of tier 2 until its hold
    // ends.
    int tier = tiers - (block.hold.Has(group) && block.hold[group] ? 1 : 0);
    const auto list = fields->collection->find(Cat("SF", group));
    // This guard must come before the loop, which reads the found list. A tier without an entry
    // then falls back to the nearest lower one: with multiples for tiers 1 and 3 only, tier 2
    // shows the value of tier 1.
    if (tier <= 0 || list == fields->collection->end()) return game.SHORTNUM_FORMAT(Money());
    while (tier > 0 && !list->second.Has(tier)) --tier;
    if (tier == 0) return game.SHORTNUM_FORMAT(Money());
    const Money value = game.Stage->GetBet() * list->second[tier];
    // The value is stored under the same key as the collection table, such as SF2, and only when a
    // multiple was found.
    block.pays[Cat("SF", group)] = value;
    return game.SHORTNUM_FORMAT(value);
}

void DrawMeters(Game& game, BlockStage& block, const Point& origin) {
    GameStage& stage = *game.Stage;
    const int w = block.boxWidth;
    host::Scenes& scenes = LayoutScenes(game);
    const int perTier = scenes.GetSceneInt("BONUS_BANNERS.OFFSETS", "NUM_GEMS");
    const int info = game.Layer("BonusBezelInfo");
    // Each group's small symbol is drawn whether or not the group has a counter yet; the loop
    // after it covers only the groups that have one.
    for (int group = 1; group <= NumGroups(game); ++group)
        stage.DrawSprite(Cat("SF", group, "Mini"), Plus(origin, Scene(game, Cat("BONUS_BANNERS.REELS_", w, ".SF", group))).x,
                         Plus(origin, Scene(game, Cat("BONUS_BANNERS.REELS_", w, ".SF", group))).y, info, {}, nullptr, 1, 1);
    for (int group = 1; group <= block.collect.size(); ++group) {
        const Point meter = Plus(origin, Scene(game, Cat("BONUS_BANNERS.REELS_", w, ".SF", group)));
        const int count = block.collect[group];
        // The mark is worked out again on each draw, from the whole count and not from the gems of
        // the current tier.
        block.maxReached[group] = count >= scenes.GetSceneInt("BONUS_BANNERS.MAX", Cat("SF", group));
        // With 5 gems to a tier, a count of 12 gives 2 tiers and 2 gems. A layout value of zero
        // gives no tiers instead of a division by zero, and the whole count is then drawn as gems.
        const int tiers = perTier > 0 ? count / perTier : 0;
        int gems = count - perTier * tiers;
        // A count of 10 with 5 to a tier leaves no gems over; where the layout asks for it, the
        // meter shows the 5 gems of the tier just completed instead of an empty row.
        if (tiers > 0 && gems == 0 && scenes.GetSceneBool("BONUS_BANNERS", "KEEP_FULL")) gems = perTier;
        const Point cash = Plus(meter, Scene(game, "BONUS_BANNERS.OFFSETS.CASH_METER"));
        stage.DrawString(Cat("SF", group, "Reward"), CashValue(game, block, group, tiers), cash.x, cash.y, info, Align::Center, {},
                         std::nullopt, std::nullopt);
        // Every gem has its own scene, JEWEL1 and upwards, so the layout needs as many of them as
        // a meter can show.
        for (int gem = 1; gem <= gems; ++gem) {
            const Point at = Plus(meter, Scene(game, Cat("BONUS_BANNERS.OFFSETS.JEWEL", gem)));
            stage.DrawSprite(Cat("SF", group, "Marker"), at.x, at.y, info, {}, nullptr, 1, 1);
        }
        if (block.maxReached[group]) {
            // The maximum mark is placed relative to the first gem, one layer number above the
            // gems.
            const Point at = Plus(Plus(meter, Scene(game, "BONUS_BANNERS.OFFSETS.JEWEL1")),
                                  {static_cast<double>(scenes.GetSceneInt("BONUS_BANNERS.MAX", "OFFSETX")),
                                   static_cast<double>(scenes.GetSceneInt("BONUS_BANNERS.MAX", "OFFSETY"))});
            stage.DrawSprite("MaxCollected", at.x, at.y, info + 1, {}, nullptr, 1, 1);
        }
    }
}

void DrawBonusFrame(Game& game) {
    BlockStage& block = BonusBlock(game);
    GameStage& stage = *game.Stage;
    const Settings& settings = ActiveSettings(game);
    const int w = block.boxWidth;
    // The block covers reelPos up to but not including reelPos plus its width: at position 2 with
    // width 3, reels 2 to 4 stay clear and reels 1 and 5 are faded.
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel)
        if (reel < block.reelPos || reel >= block.reelPos + w)
            stage.DrawSprite("SReelFade", settings.reelStripStart.x + (reel - 1) * (settings.symbolWidth + settings.dividerWidth),
                             settings.reelStripStart.y, game.Layer("ReelFade"), {}, nullptr, 1, 1);
    // Everything drawn from here on is placed from the block's own strip, unlike the fades, which
    // count from the strip of the whole stage.
    const Point origin = BonusReelStripStart(game);
    const Point texture = Plus(origin, Scene(game, "BONUS_REEL_OFFSET"));
    // A layout without a layer for the bonus background uses the main background's layer; the
    // bezel below does the same.
    stage.DrawSprite(Cat("ReelTex", w), texture.x, texture.y, game.LayerOr("BonusBackground", game.Layer("Background")), {}, nullptr, 1, 1);
    const std::string bezel = Cat("Bezel", w);
    const Point scale = BlockSettingsOf(game).bezelScale;
    stage.DrawMovie(bezel, origin.x, origin.y, game.LayerOr("BonusBezel", game.Layer("Bezel")), scale.x, scale.y, {}, nullptr);
    // Rewinding a finished bezel movie makes it loop for as long as the frame is drawn.
    if (stage.MovieIsDone(bezel)) stage.RewindMovie(bezel);
    const Point board = Plus(origin, Scene(game, Cat("BONUS_BANNERS.REELS_", w, ".BANNER_SHIFT")));
    stage.DrawSprite(Cat(w, "ReelMeter"), board.x, board.y, game.Layer("BonusBannerSymbols"), {}, nullptr, 1, 1);
    DrawMeters(game, block, origin);
}

// Made anew from the main render under the bonus copy's id, so what the bonus copy had gained before is not carried over.
constexpr std::string_view RenderId = "BonusUtility.CommonRender";

void RenderBonus(CommonRender& self) {
    // The parent is looked up by the id that Load derived this render under, so both must use the
    // same constant.
    self.Parent(RenderId).CallFor(self);
    BlockRender& render = self.Ext<BlockRender>();
    if (!render.IsTransitionPlaying()) DrawBonusFrame(self.game);
    // The spins left are drawn during a transition too, since only the frame waits for it.
    render.RenderSpinsRemaining();
}

// A movie that the shared assets lack counts as done, so that a game without the main stage's stack movies draws its frame.
bool IsTransitionPlaying(CommonRender& self) {
    Game& game = self.game;
    const std::optional<int> best = game.MainUtility->highestWin;
    // The stack movie is named after the main stage's highest winning symbol: a symbol called Gold
    // would give GoldSuperStack. Without a highest win the plain name is used.
    const std::string stack = best ? Cat(game.MainStage->GetSymbolName(*best), "SuperStack") : "SuperStack";
    const auto playing = [&](std::string_view movie) { return game.Slot->MovieExists(movie) && !game.Slot->MovieIsDone(movie); };
    return playing(BlockValues(game).reelAnim) || playing(stack);
}

void RenderSpinsRemaining(CommonRender& self) {
    Game& game = self.game;
    const StageUtility& bonus = *game.BonusUtility;
    // A meter of zero means there are no free spins to count, so not even the sprite for the last
    // spin appears.
    if (bonus.totalFreeSpinsMeter == 0) return;
    const int remaining = bonus.totalFreeSpinsMeter - game.Stage->spinsPlayed();
    // With 10 spins on the meter, 8 played gives the plural sprite, 9 the singular one, and 10 the
    // sprite for the last spin.
    const std::string sprite = remaining == 0 ? "LastFG" : remaining == 1 ? "FGRemaining" : "FGsRemaining";
    const Settings& settings = ActiveSettings(game);
    const int pos = BlockValues(game).pos;
    // The position is checked against the settings' reels before its first cell is used as the
    // anchor below.
    if (!settings.reel.Has(pos)) return;
    const std::string tag = Cat("BONUS_BANNERS.REELS_", BonusBlock(game).boxWidth, ".SPINS_REMAINING");
    host::Scenes& scenes = LayoutScenes(game);
    const Point at = Plus({settings.Cell(pos, 1).x, settings.Cell(pos, 1).y}, Scene(game, tag));
    const int layer = game.Layer("Banners");
    game.Stage->DrawSprite(sprite, at.x, at.y, layer, Surface::GenerateColor(1, 1, 1, 1), nullptr, scenes.GetSceneFloat(tag, "SCALE_X"),
                           scenes.GetSceneFloat(tag, "SCALE_Y"));
    // The sprite for the last spin stands alone, without a number beside it.
    if (remaining == 0) return;
    const Point number = Plus(at, Scene(game, "FG_SPINS_REMAINING_TEXT", "X_OFFSET", "Y_OFFSET"));
    game.Stage->DrawString("FGMeter", Cat(remaining), number.x, number.y, layer, Align::Left, {}, std::nullopt, std::nullopt);
}

void Load(Game& game) {
    const Ref<CommonRender> derived = extendWithId(game.MainUtility->CommonRender, RenderId);
    game.BonusUtility->CommonRender = derived;
    CommonRender& render = *derived;
    render.exec = RenderBonus;
    // Both hooks have to be set here, because RenderBonus calls them on every draw without testing
    // them.
    BlockRender& block = render.Ext<BlockRender>();
    block.IsTransitionPlaying = IsTransitionPlaying;
    block.RenderSpinsRemaining = RenderSpinsRemaining;
}

const Module module{"BonusUtility/BonusCommonRender", Load};

}  // namespace
}  // namespace rw

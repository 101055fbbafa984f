// What the loot-line pick families share: the pick data, the win rule, the pick cells, the return and the settings.
#include "families/QIM032/QIM032.h"

#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"

namespace rw {

// Carries a pick from the host's act to the credits, and loads the layout values that both
// families draw with. The cells are noted when a pick begins and looked up later by reel, while
// the win comes from the act's option lists alone. `SettleReturnAwards` splits the act's win into
// the pick's part and a rest, so `PickWin` must be set before it runs. `EndPick` then raises
// `returning`, which the two wrapped return hooks read to pay only that rest.
LootPick& PickOf(Game& game) {
    return game.MainUtility->Ext<LootPick>();
}

bool HasPick(const host::Act& act) {
    return !act.optionsList.empty() || !act.pickedList.empty();
}

Money PickWinOf(const host::Act& act, const Money& bet) {
    Money win;
    for (const int picked : act.pickedList) {
        // Picks count from 0 and the list from 1, so pick 0 reads option 1. With options 5, 10,
        // 20, a picked list of 0 and a bet of 2, the win is 5 * 2 = 10. A pick outside the options
        // fails here instead of paying a wrong amount.
        if (!act.optionsList.Has(picked + 1))
            Fail("the act's \"pickedList\" names option {}, which its \"optionsList\" of {} lacks", picked, act.optionsList.size());
        win += Money::FromNumber(act.optionsList[picked + 1]) * bet;
    }
    return win;
}

std::optional<Money> UnchosenValue(const host::Act& act, int i, const Money& bet) {
    // Index 0 reads the second option, since the first is taken as the chosen one; `pickedList` is
    // not consulted. With three options, 0 and 1 give values and 2 gives none.
    if (!act.optionsList.Has(2 + i)) return std::nullopt;
    return Money::FromNumber(act.optionsList[2 + i]) * bet;
}

void FindPickCells(Game& game, int step) {
    GameStage& stage = *game.Stage;
    const int bonus = stage.GetBonusSymbol();
    LootPick& pick = PickOf(game);
    // A step of 2 on five reels visits 1, 3 and 5; the step must be positive or the loop never
    // ends. A later segment overwrites an earlier one, so a bonus symbol on segments 1 and 3
    // leaves 3.
    for (int reel = 1; reel <= stage.GetReelCount(); reel += step)
        for (int segment = 1; segment <= stage.GetSegmentCount(reel); ++segment)
            if (const std::optional<int> shown = ShownAt(game, reel, segment); shown && *shown == bonus) pick.scatterPos[reel] = segment;
}

std::optional<Point> PickCellPoint(Game& game, int reel) {
    // Looked up with `find`, because indexing the map would add the reel with segment 0 and make
    // it look like a noted cell.
    const auto found = PickOf(game).scatterPos.find(reel);
    if (found == PickOf(game).scatterPos.end()) return std::nullopt;
    const Settings& settings = ActiveSettings(game);
    // The point comes from the settings now active, so it follows a change of layout; a reel or
    // segment that they lack gives none.
    const List<CellPoint>* const cells = settings.reel.Find(reel);
    const CellPoint* const cell = cells ? cells->Find(found->second) : nullptr;
    if (!cell) return std::nullopt;
    return Point{cell->x, cell->y};
}

void SettleReturnAwards(Game& game, bool dropAllWithoutCells) {
    host::Act& act = game.CurrentAct();
    const Money pickWin = PickOf(game).PickWin;
    List<host::Award> kept;
    for (host::Award& award : act.awards) {
        const bool pickAward = award.type && game.Stage->CheckSymbolAttr(*award.type, "PickBonus");
        // The check must come before the move below, which empties the award. Dropped awards are
        // simply not carried over to the new list.
        if (award.involved.empty() && (dropAllWithoutCells || pickAward)) continue;
        // Each pick award that is kept gets the whole pick win, not a share of it.
        if (pickAward) award.win = pickWin;
        kept.push_back(std::move(award));
    }
    act.awards = std::move(kept);
    game.BonusUtility->winMeter = act.win;
    // For an act that wins 50 with a pick worth 30, the meter holds 50 and the extra win 20, which
    // `CreditRestOfPickAct` later pays.
    game.BonusUtility->extraWin = act.win - pickWin;
}

namespace {

void CreditRestOfPickAct(Previous<&ReturnFromBonus::CreditBonusWin> previous, ReturnFromBonus& self) {
    Game& game = self.game;
    LootPick& pick = PickOf(game);
    if (!pick.returning) return previous(self);
    // Cleared before crediting, so the rest is paid once and the next ordinary bonus takes the
    // earlier path. From here on `NoBonusWinAfterPick` lets award updates through again.
    pick.returning = false;
    // The switches say only whether the rest rolls up: the full one would pay the pick a second time, both together the
    // whole act twice over, and neither none of the rest.
    StageUtility& main = *game.MainUtility;
    const Money rest = game.BonusUtility->extraWin;
    // Credits and meter rise whether or not a roll-up follows; the roll-up below starts from the
    // same rest, not from the act's win.
    main.credits += rest;
    main.winMeter += rest;
    if (game.LYT.Is("PRESENTATION.POST_ROLL_UP", "TRUE") || game.LYT.Is("PRESENTATION.PARTIAL_POST_ROLL_UP", "TRUE"))
        game.RollupPlayer->Start(rest, main.GetBet());
}

void NoBonusWinAfterPick(Previous<&ReturnFromBonus::UpdateAwardList> previous, ReturnFromBonus& self, List<host::Award>& awards,
                         const Money& bonusWin) {
    // Reads the flag without clearing it; clearing is left to the crediting hook, which still
    // needs it.
    if (!PickOf(self.game).returning) previous(self, awards, bonusWin);
}

}  // namespace

void SettlePickOnReturn(Game& game) {
    ReturnFromBonus& returnFromBonus = *game.MainStates.returnFromBonus;
    returnFromBonus.CreditBonusWin.Wrap(CreditRestOfPickAct);
    returnFromBonus.UpdateAwardList.Wrap(NoBonusWinAfterPick);
}

void EndPick(Game& game) {
    StageUtility& main = *game.MainUtility;
    game.SystemText->Update->ShowTotalWin(main.winMeter, false);
    game.Stage->StopSound("MusicLoop");
    // The slam hook of the roll-up player raises the music volume only while this voice is set, so
    // emptying it keeps a later slam from acting on the ended loop.
    main.UnderscoreVoice = {};
    game.Stage->PlaySound("MusicLoopTerm");
    PickOf(game).returning = true;
}

LootPickSettings& PickSettingsOf(Game& game) {
    // `LoadLootPickSettings` fills the record on `Settings_Definition`, while readers come through
    // the active settings.
    return ActiveSettings(game).Ext<LootPickSettings>();
}

namespace {

Point Position(host::Scenes& scenes, std::string_view tag) {
    return {scenes.GetSceneX(tag, "X"), scenes.GetSceneY(tag, "Y")};
}

Point Scaled(host::Scenes& scenes, std::string_view tag) {
    return {scenes.GetSceneFloat(tag, "SCALEX"), scenes.GetSceneFloat(tag, "SCALEY")};
}

// The dance keys spell their offsets with an underscore, `OFFSET_X`, unlike the `OFFSETX` of the
// credits container and the doors.
DanceMovie Dance(host::Scenes& scenes, std::string_view tag) {
    return {.x = scenes.GetSceneFloat(tag, "OFFSET_X"),
            .y = scenes.GetSceneFloat(tag, "OFFSET_Y"),
            .scale = scenes.GetSceneFloat(tag, "SCALE"),
            .numSounds = scenes.GetSceneInt(tag, "NUM_SOUNDS")};
}

// Called for the safe family only; with doors these fields keep their defaults, offsets of 0 and
// scales of 1.
void LoadCharacter(host::Scenes& scenes, LootPickSettings& pick) {
    pick.owl = Position(scenes, "OWL");
    pick.owlPointingOffsets = ScenePoint(scenes, "OWL_POINTING_OFFSET");
    pick.owlPointingScale = ScenePoint(scenes, "OWL_POINTING_SCALE");
    pick.owlTalkingOffsets = ScenePoint(scenes, "OWL_TALKING_OFFSET");
    pick.owlTalkingScale = ScenePoint(scenes, "OWL_TALKING_SCALE");
    pick.owlFlappingOffsets = ScenePoint(scenes, "OWL_FLAPPING_OFFSET");
    pick.owlFlappingScale = ScenePoint(scenes, "OWL_FLAPPING_SCALE");
    pick.owlSpinOffsets = ScenePoint(scenes, "OWL_SPIN_OFFSET");
    pick.owlSpinScale = ScenePoint(scenes, "OWL_SPIN_SCALE");
    pick.owlDanceAOffsets = ScenePoint(scenes, "OWL_DANCE_A_OFFSET");
    pick.owlDanceBOffsets = ScenePoint(scenes, "OWL_DANCE_B_OFFSET");
    pick.owlDanceCOffsets = ScenePoint(scenes, "OWL_DANCE_C_OFFSET");
    pick.owlDanceDOffsets = ScenePoint(scenes, "OWL_DANCE_D_OFFSET");
    pick.owlDanceAScale = ScenePoint(scenes, "OWL_DANCE_A_SCALE");
    pick.owlDanceBScale = ScenePoint(scenes, "OWL_DANCE_B_SCALE");
    pick.owlDanceCScale = ScenePoint(scenes, "OWL_DANCE_C_SCALE");
    pick.owlDanceDScale = ScenePoint(scenes, "OWL_DANCE_D_SCALE");
    pick.owlMoneyThrowOffsets = ScenePoint(scenes, "OWL_MONEY_THROW_OFFSET");
    pick.owlMoneyThrowScale = ScenePoint(scenes, "OWL_MONEY_THROW_SCALE");
}

void LoadDoorCharacter(host::Scenes& scenes, LootSettings& loot, LootPickSettings& pick) {
    pick.container = {.x = scenes.GetSceneFloat("BONUS_CREDITS_CONTAINER", "OFFSETX"),
                      .y = scenes.GetSceneFloat("BONUS_CREDITS_CONTAINER", "OFFSETY"),
                      .scale = scenes.GetSceneFloat("BONUS_CREDITS_CONTAINER", "SCALE")};
    loot.zantor = Position(scenes, "ZANTOR");
    // Emptied first, so that loading again does not append a second set. The order of the tags
    // below fixes each dance's index.
    loot.zantorDance.clear();
    for (const std::string_view tag :
         {"ZANTOR_POINT", "ZANTOR_ROAR", "ZANTOR_MONEY_THROW", "ZANTOR_CLAP", "ZANTOR_THUMBS_UP", "ZANTOR_JIG"})
        loot.zantorDance.push_back(Dance(scenes, tag));
    pick.zantorPick = Dance(scenes, "ZANTOR_BECKON");
    // Read as a dance for its offsets and scale; the sound count is dropped, as a `Placement` has
    // no room for it.
    const DanceMovie back = Dance(scenes, "ZANTOR_RETURN");
    pick.zantorReturn = {.x = back.x, .y = back.y, .scale = back.scale};
}

// The door places of every odd reel's cells, for the stage's segment counts.
void CalculateDoors(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                    std::optional<std::string_view> stageName) {
    previous(self, reels, stageName);
    host::Scenes& scenes = LayoutScenes(self.game);
    std::map<int, std::map<int, DoorPlace>>& bonus = self.Ext<LootPickSettings>().bonus;
    // Places from an earlier calculation with more reels or segments would otherwise remain in the
    // map.
    bonus.clear();
    const auto offsets = [&](const std::string& tag) {
        return Offsets{scenes.GetSceneFloat(tag, "OFFSETX"), scenes.GetSceneFloat(tag, "OFFSETY"), scenes.GetSceneFloat(tag, "SCALEX"),
                       scenes.GetSceneFloat(tag, "SCALEY")};
    };
    // `reels[r]` is the segment count of reel r. Five reels of three segments give nine places, on
    // reels 1, 3 and 5.
    for (int r = 1; r <= reels.size(); r += 2)
        for (int s = 1; s <= reels[r]; ++s) {
            // Reel 3, segment 2 gives "BONUS.REEL3_SEGMENT2", to which each part adds its own
            // suffix, such as ".DOOR".
            const std::string tag = Cat("BONUS.REEL", r, "_SEGMENT", s);
            DoorPlace& place = bonus[r][s];
            place.door = offsets(tag + ".DOOR");
            place.picked_door = offsets(tag + ".PICKED_DOOR");
            const std::string arrow = tag + ".ARROW", text = tag + ".PICK_TEXT", touch = tag + ".TOUCH_AREA",
                              credits = tag + ".CREDITS_TEXT";
            place.arrow = {scenes.GetSceneFloat(arrow, "X"), scenes.GetSceneFloat(arrow, "Y"), scenes.GetSceneFloat(arrow, "SCALEX"),
                           scenes.GetSceneFloat(arrow, "SCALEY")};
            place.arrow_text = {scenes.GetSceneFloat(text, "X"), scenes.GetSceneFloat(text, "Y"), scenes.GetSceneFloat(text, "SCALE")};
            const Point corner = Position(scenes, touch);
            place.touch_area = {corner.x, corner.y, scenes.GetSceneFloat(touch, "WIDTH"), scenes.GetSceneFloat(touch, "HEIGHT")};
            const Point at = Position(scenes, credits);
            place.credits_text = {at.x, at.y, scenes.GetSceneFloat(credits, "SCALE")};
        }
}

}  // namespace

void LoadLootPickSettings(Game& game, PickFamily family) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolAnimationOffset = ScenePoint(scenes, "SYMBOL_ANIM_OFFSET");
    settings.animationsShouldScale = false;
    settings.animationsLayout = true;
    settings.symbolAnimationScale = ScenePoint(scenes, "SYMBOL_ANIM_SCALE");

    LootSettings& loot = settings.Ext<LootSettings>();
    LootPickSettings& pick = settings.Ext<LootPickSettings>();
    loot.assetScale = ScenePoint(scenes, "ASSET_SCALE");
    // The family decides which keys are read: the character's here and the safe font's scale below
    // for safes, the door character's for doors.
    if (family == PickFamily::Safes) LoadCharacter(scenes, pick);
    pick.staticHLOffsets = ScenePoint(scenes, "STATIC_HL_OFFSET");
    loot.multiplier = Position(scenes, "MULTIPLIER");
    const Point font = Position(scenes, "SAFE_METER_FONT_OFFSET");
    pick.safeBonusOffsets = {font.x, font.y, scenes.GetSceneFloat("SAFE_METER_FONT_OFFSET", "SCALE")};
    if (family == PickFamily::Safes) pick.safeBonusScale = ScenePoint(scenes, "SAFE_METER_FONT_SCALE");
    loot.vardleLineBorder = Position(scenes, "VARDLE_LINE_BORDER");
    loot.vardleLineBorderScale = Scaled(scenes, "VARDLE_LINE_BORDER");
    loot.vardleLineColorCyc = Position(scenes, "VARDLE_LINE_COLOR_CYC");
    loot.vardleLineColorCycScale = Scaled(scenes, "VARDLE_LINE_COLOR_CYC");
    pick.pickSafeAboveOffsets = ScenePoint(scenes, "PICK_SAFE_ABOVE_OFFSET");
    pick.pickSafeBelowOffsets = ScenePoint(scenes, "PICK_SAFE_BELOW_OFFSET");
    pick.barkMovieScale = ScenePoint(scenes, "BARK_MOVIE_SCALE");
    if (family == PickFamily::Doors) LoadDoorCharacter(scenes, loot, pick);
    // Rebuilt from empty on each load, so the line keeps exactly five places. They share one
    // height and differ only in x, read from `SYMBOLX_1` to `SYMBOLX_5`.
    loot.lootLine.clear();
    const double y = scenes.GetSceneY("VARDLE_LINE_DISPLAY", "SYMBOLY_ALL");
    for (int place = 1; place <= 5; ++place) loot.lootLine.push_back({scenes.GetSceneX("VARDLE_LINE_DISPLAY", Cat("SYMBOLX_", place)), y});
    loot.lootLineSizeX = scenes.GetSceneFloat("VARDLE_LINE_DISPLAY.SYMBOL_SCALE", "X");
    loot.lootLineSizeY = scenes.GetSceneFloat("VARDLE_LINE_DISPLAY.SYMBOL_SCALE", "Y");
    pick.owlImageWidth = scenes.GetSceneX("OWL_TOUCHAREA", "WIDTH");
    pick.owlImageHeight = scenes.GetSceneY("OWL_TOUCHAREA", "HEIGHT");
    // The doors are wrapped in rather than read here, because their number depends on the segment
    // counts that `CalculateSettings` receives.
    if (family == PickFamily::Doors) settings.CalculateSettings.Wrap(CalculateDoors);
}

}  // namespace rw

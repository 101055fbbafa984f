// The transition into the free games is a pick of one of the majors: the intro fades in what each major gives (its free
// games and three credit amounts), the pick screen sends the touched major to the host, and the chosen major's outro plays
// while the stages swap. The texts are fixed when the intro starts, from the triggering act and the bet of that moment.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/Transition/ChoiceChain.h"
#include "families/QIM108/QIM108.h"

namespace rw {
namespace {

// The majors that have art: their banners, fonts, backgrounds and outros.
constexpr int MajorsWithArt = 4;

// NUM_MAJORS of the layout, which must name majors that have art and whose areas the layout defines.
int MajorCount(Game& game) {
    const int count = LayoutScenes(game).GetSceneInt("SPINS_PER_WAY", "NUM_MAJORS");
    if (count < 1 || count > MajorsWithArt)
        throw LayoutError("SPINS_PER_WAY.NUM_MAJORS",
                          Cat("SPINS_PER_WAY.NUM_MAJORS is ", count, ", but the family has art for 1 to ", MajorsWithArt, " majors"));
    host::Scenes& scenes = LayoutScenes(game);
    for (int major = 1; major <= count; ++major)
        if (const std::string area = Cat("PICK_AREAS.PICK", major);
            scenes.GetSceneWidth(area, "WIDTH") <= 0 || scenes.GetSceneHeight(area, "HEIGHT") <= 0)
            throw LayoutError(area, Cat("SPINS_PER_WAY.NUM_MAJORS is ", count, ", but the layout gives ", area, " no size"));
    return count;
}

std::vector<Area> PickAreas(Game& game) {
    host::Scenes& scenes = LayoutScenes(game);
    std::vector<Area> areas;
    for (int major = 1, count = MajorCount(game); major <= count; ++major) {
        const std::string tag = Cat("PICK_AREAS.PICK", major);
        areas.push_back({.x = scenes.GetSceneX(tag, "X"),
                         .y = scenes.GetSceneY(tag, "Y"),
                         .width = scenes.GetSceneWidth(tag, "WIDTH"),
                         .height = scenes.GetSceneHeight(tag, "HEIGHT")});
    }
    return areas;
}

// The ways of the triggering act's bonus symbol, by which each major multiplies its free games. An act that gives none
// (its host counts the bonus symbol as a scatter) is read as its picture shows them: the product of the symbol's count on
// each reel, from the first, while the reels show it.
int WaysOfBonusSymbol(Game& game) {
    const host::Act* const act = game.FindCurrentAct();
    if (!act) return 0;
    GameStage& stage = *game.Stage;
    const int bonus = stage.GetBonusSymbol();
    if (act->ways)
        if (const auto found = act->ways->find(bonus); found != act->ways->end()) return found->second;
    int ways = 0;
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel) {
        int count = 0;
        for (int segment = 1; segment <= stage.GetSegmentCount(reel); ++segment)
            count += stage.GetBasicSymbolType(stage.GetReelPicture(game.Utility().CurrentAct, reel, segment)) == bonus;
        if (count == 0) break;
        ways = std::max(ways, 1) * count;
    }
    return ways;
}

std::string PickAmount(Game& game, std::string_view multiple, const Money& bet) {
    const Money amount = Money::FromNumber(LayoutScenes(game).GetSceneFloat("WYSIWYG_MULTS", multiple)) * bet;
    return game.Ext<PickFormatting>().SHORTNUM_FORMAT_PICK(amount);
}

// The intro's movie and sound and the loop's, each followed by every major's three texts: fading in with the intro, and
// in the loop as the intro's blend left them.
void SetupTransitionComponents(Game& game) {
    TransitionState& intro = game.TransitionStates.Find("TransitionIntro")->As<TransitionState>();
    TransitionState& loop = game.TransitionStates.Find("PickLoop")->As<TransitionState>();
    intro.Components.resize(2);
    loop.Components.resize(2);
    Transition& t = *game.Transition;
    host::Scenes& scenes = LayoutScenes(game);
    const double fadeIn = game.LYT.Number("PRESENTATION.TRANSITION.INTRO_FONT_FADEIN", 0);
    const double fadeInDone = fadeIn + game.LYT.Number("PRESENTATION.TRANSITION.INTRO_FONT_FADEIN_DURATION", 0);
    const int ways = WaysOfBonusSymbol(game);
    const Money bet = game.Utility().GetBet();
    for (int major = 1, count = MajorCount(game); major <= count; ++major) {
        const std::string area = Cat("PICK_AREAS.PICK", major), m = Cat("M", major, "_");
        const double left = scenes.GetSceneX(area, "X"), top = scenes.GetSceneY(area, "Y");
        const auto at = [&](std::string_view tag, std::string_view x, std::string_view y) {
            return PointValues{left + scenes.GetSceneX(tag, x), top + scenes.GetSceneY(tag, y)};
        };
        const int games = scenes.GetSceneInt("SPINS_PER_WAY", Cat("MAJOR", major)) * ways;
        const std::string credits = Cat(PickAmount(game, Cat(m, 1), bet), ", ", PickAmount(game, Cat(m, 2), bet), ",");
        const std::string orMore = Cat("OR ", PickAmount(game, Cat(m, 3), bet));
        const Ref<Component> texts[] = {
            t.Position(t.Text("TotalGamesAwarded", Cat(games)), at("PICK_FREEGAMES_OFFSETS", Cat("X", major), Cat("Y", major)), {}, {}),
            t.Position(t.Text("CreditAwards", credits), at("PICK_CREDITS_OFFSETS", Cat("X", major, "_1"), Cat("Y", major, "_1")), {}, {}),
            t.Position(t.Text("CreditAwards2", orMore), at("PICK_CREDITS_OFFSETS", Cat("X", major, "_2"), Cat("Y", major, "_2")), {}, {})};
        for (const Ref<Component>& text : texts) {
            intro.Components.push_back(Owned<Component>(t.AlphaBlend(text, fadeIn, fadeInDone, 999.0, 999.0)));
            loop.Components.push_back(Owned<Component>(text));
        }
    }
}

std::string ChosenOutro(Game& game) {
    return Cat("PBTransitionHP", game.MainUtility->pickChoice, "Outro");
}

void Load(Game& game) {
    BuildChoiceChain(game, {.introMovie = "PBTransitionIntro",
                            .introSound = "PBTransitionIntro",
                            .loopMovie = "PBTransitionLoop",
                            .loopSound = "PBTransitionLoop",
                            .revealMovie = ChosenOutro,
                            .revealSound = ChosenOutro,
                            .holdAct = false,
                            .areas = PickAreas,
                            .onSetup = SetupTransitionComponents});
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw

// "mainPick": the player taps objects; every accepted tap shows the next value of the host's order on the tapped object. A
// credit flies to the credit meter, a multiplier to the multiplier meter and gives the pick back to the picks-remaining meter.
// The meters only display: the return from the pick pays the host's award.
#include <algorithm>
#include <cctype>
#include <cstdint>

#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/MainStates/AddState.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Prototype/Prototype.h"
#include "families/QIM199/QIM199.h"
#include "host/Control.h"
#include "host/Host.h"

namespace rw::QIM199 {
namespace {

// Kept on the game and filled once in Load. DrawPickedObject holds the reveal intro for at least
// this many seconds after the tap.
struct PickExplode {
    double duration = 0;
};

// Linear between the bounds: a random 0.25 between 2 and 6 gives 3. Bounds of 0 give a wait of 0,
// which Highlight has to provide for.
double RandomWait(Game& game) {
    const PickBonusLayout& layout = PickBonusOf(game);
    return layout.highlight.minimum + game.Random() * (layout.highlight.maximum - layout.highlight.minimum);
}

// Objects drawn: the act's options, as far as the layout has places for them.
int DrawnObjects(Game& game) {
    // The smaller count keeps n in range for both pick.options and layout.options, which the loops
    // index without a check.
    return std::min(PickOf(game).numPicks, PickBonusOf(game).options.size());
}

// Fits the sprite into the layout's box: a sprite 100 wide in a box 200 wide gets 2. A sprite
// without a size gets 1, which avoids a division by zero. The object's movies are drawn with the
// same scale.
Point ObjectScale(Game& game, const PickObjectPlace& place, std::string_view sprite) {
    const double width = game.Stage->GetSpriteWidth(sprite), height = game.Stage->GetSpriteHeight(sprite);
    return {width > 0 ? place.width / width : 1, height > 0 ? place.height / height : 1};
}

void DrawObjectSprite(Game& game, std::string_view sprite, const PickObjectPlace& place, int layer, Point scale) {
    game.Stage->DrawSprite(sprite, place.x, place.y, layer, {}, nullptr, scale.x, scale.y, {});
}

// The animation offset belongs to movies alone; sprites sit on the object's place itself.
void DrawObjectMovie(Game& game, std::string_view movie, const PickObjectPlace& place, int layer, Point scale) {
    game.Stage->DrawMovie(movie, place.x + place.animX, place.y + place.animY, layer, scale.x, scale.y, {}, nullptr, {});
}

// Credit values are multiples of the bet: 5 at a bet of 2 is 10. The amount on the object and the
// one its fly-up adds both come from here, so they agree.
Money CreditAmount(Game& game, double value) {
    return Money::FromNumber(value) * PickBet(game);
}

void DrawAmount(Game& game, const PickObjectPlace& place, double value, std::string_view font) {
    const PickBonusLayout& layout = PickBonusOf(game);
    game.Stage->DrawString(font, MainPickOf(game).PICK_FORMAT(CreditAmount(game, value)), place.x + place.fontX, place.y + place.fontY,
                           layout.pickLayer + 1, Align::Center, {}, layout.pickAmountFontScale.x, layout.pickAmountFontScale.y, {});
}

// Multipliers are stored as negative values: -2 with "MultiplierRevealIntrox" names
// "MultiplierRevealIntrox2".
std::string MultiplierName(std::string_view prefix, double value) {
    return Cat(prefix, static_cast<int>(-value));
}

// The k-th value of the host's order; a pick outside the options shows a credit of nothing.
double RevealedValue(const host::Act& act, int k) {
    // The host counts options from 0 and List counts from 1, hence the + 1: a picked 0 reads
    // optionsList[1].
    const int* const index = act.pickedList.Find(k);
    const double* const value = index ? act.optionsList.Find(*index + 1) : nullptr;
    return value ? *value : 0;
}

// Centres the fly-up movie across the meter's text and raises it by a quarter of its height: a
// movie of 100 by 80 bound for text at (500, 300) ends at (450, 280). The size is measured in
// OnStateStart.
Point MeterTarget(Game& game, const PickMeterPlace& meter) {
    const Pick& pick = PickOf(game);
    return {meter.fontX - pick.flyUpWidth / 2, meter.fontY - pick.flyUpHeight / 4};
}

// The adds wait in the record until handleFlyUps lands the burst. What a fly-up does not change
// gets a neutral value: 0 for picks and credit, 1 for the multiplier, since that one is multiplied
// in.
void startFlyUp(State& self, Point from, Point to, int remainingAdd, const Money& creditAdd, int multiplierAdd) {
    Game& game = self.game;
    // The movie is shared and gives every flying record its progress, so a rewind sends those
    // still on their way back to their start as well.
    game.Stage->RewindMovie("FlyUp");
    PickOf(game).flyUps.push_back({.startX = from.x,
                                   .startY = from.y,
                                   .endX = to.x,
                                   .endY = to.y,
                                   .remainingAdd = remainingAdd,
                                   .creditAdd = creditAdd,
                                   .multiplierAdd = multiplierAdd});
    game.Stage->PlaySound("FlyUp", std::nullopt);
}

void AcceptTap(Game& game, int n, const PickObjectPlace& place, const std::string& suffix, Point scale) {
    Pick& pick = PickOf(game);
    const PickBonusLayout& layout = PickBonusOf(game);
    // Draws the closed object once more, as Exec skips its usual drawing on the frame of the tap
    // and the explosion is first drawn on the next one.
    DrawObjectSprite(game, Cat("Object", suffix), place, layout.pickLayer, scale);
    game.Stage->PlaySound("PickExplode", std::nullopt);
    pick.lastTap = game.Now();
    PickOption& option = pick.options[n];
    option.isPicked = true;
    // Locks the pick: Exec takes no further tap until this object's reveal intro has ended and
    // DrawPickedObject sets the index back to 0.
    pick.currentCreditRevealIndex = n;
    // The value depends on how many picks came before, not on the object tapped. It has to be read
    // before nextPick moves on.
    option.pickWin = RevealedValue(game.CurrentAct(), pick.nextPick);
    ++pick.nextPick;
    // The pick is spent at the tap. A multiplier returns it only when its second fly-up lands, so
    // the meter goes from 3 to 2 and back to 3.
    --pick.winsRemaining;
    const Point from{place.x, place.y};
    // Zero counts as a credit; only negative values are multipliers.
    if (option.pickWin >= 0) {
        game.Stage->PlaySound("PickCredit", std::nullopt);
        game.Stage->RewindMovie("CreditRevealIntro");
        MainPickOf(game).startFlyUp(from, MeterTarget(game, layout.creditMeter), 0, CreditAmount(game, option.pickWin), 1);
    } else {
        game.Stage->PlaySound("PickMultiplier", std::nullopt);
        game.Stage->RewindMovie(MultiplierName("MultiplierRevealIntrox", option.pickWin));
        // A value of -3 sends off two fly-ups: one multiplies by 3 and adds no pick, the other
        // adds one pick and multiplies by 1. Both start in the same frame, so the shared movie
        // carries them together.
        MainPickOf(game).startFlyUp(from, MeterTarget(game, layout.multMeter), 0, 0, static_cast<int>(-option.pickWin));
        MainPickOf(game).startFlyUp(from, MeterTarget(game, layout.remainMeter), 1, 0, 1);
    }
    game.Stage->RewindMovie(Cat("Explode", suffix));
}

// Its highlight from its highlight time on: replayed while early enough in its window, else the window moves on.
void Highlight(Game& game, int n, const PickObjectPlace& place, Point scale) {
    Pick& pick = PickOf(game);
    // A reference, so that moving the window below is kept for the next frames.
    double& time = pick.highlightTimes[n];
    const double now = game.Now();
    if (now < time) return;
    const std::string movie = Cat("Highlight", n);
    const double duration = game.Stage->GetMovieDuration(movie);
    if (MovieEnded(game, movie)) {
        // With a time of 10 and a duration of 1, an ended movie starts again only before 10.9; a
        // later start would run well past the window.
        if (now < time + 0.9 * duration) {
            game.Stage->RewindMovie(movie);
        } else {
            // A wait of nothing cannot move the window: it then starts afresh from now.
            const double before = time;
            // Adds waits until the window ends after now: with time 10, duration 1 and now 11.2, a
            // wait of 3 moves the time to 13, and the next frames return early until then.
            while (now >= time + duration) {
                time += RandomWait(game);
                if (time == before) {
                    time = now + duration;
                    break;
                }
            }
        }
    }
    DrawObjectMovie(game, movie, place, PickBonusOf(game).pickLayer, scale);
}

// A picked object: its explosion, then its reveal intro, then its loop. True while the explosion plays.
bool DrawPickedObject(Game& game, int n, const PickObjectPlace& place, const std::string& suffix, Point scale) {
    Pick& pick = PickOf(game);
    const PickBonusLayout& layout = PickBonusOf(game);
    const std::string explode = Cat("Explode", suffix);
    const bool exploding = !MovieEnded(game, explode);
    if (exploding) DrawObjectMovie(game, explode, place, layout.pickLayer, scale);
    const double value = pick.options[n].pickWin;
    const bool credit = value >= 0;
    if (pick.currentCreditRevealIndex == n || !MovieEnded(game, Cat("Explode", n))) {
        const std::string intro = credit ? std::string("CreditRevealIntro") : MultiplierName("MultiplierRevealIntrox", value);
        const double sinceTap = game.Now() - pick.lastTap;
        // The amount joins the intro halfway through the reveal: a duration of 1 shows it after
        // 0.5 seconds.
        if (credit && sinceTap > layout.pickRevealDuration / 2) DrawAmount(game, place, value, "CreditLitFont");
        DrawObjectMovie(game, intro, place, layout.pickLayer + 1, scale);
        // The intro must have ended and the explosion time must have passed, so a short or missing
        // intro cannot release the lock early. Setting the index to 0 lets Exec take the next tap.
        if (MovieEnded(game, intro) && sinceTap > game.Ext<PickExplode>().duration) {
            pick.currentCreditRevealIndex = 0;
            DrawObjectMovie(game, explode, place, layout.pickLayer, scale);
        }
        return exploding;
    }
    DrawRevealedObject(game, n, true);
    return exploding;
}

// Resets everything a former pick left in the shared record, so that each entry starts with closed
// objects, empty meters and no fly-ups.
void OnStateStart(State& self, State*) {
    Game& game = self.game;
    Pick& pick = PickOf(game);
    const host::Act& act = game.CurrentAct();
    pick.options.clear();
    pick.highlightTimes.clear();
    pick.flyUps.clear();
    // Counts from 1, as the index into pickedList does.
    pick.nextPick = 1;
    pick.numPicks = act.optionsList.size();
    for (int n = 1; n <= pick.numPicks; ++n) {
        pick.options.push_back({});
        // Each object draws its own first time, so the highlights do not start in step.
        pick.highlightTimes.push_back(game.Now() + RandomWait(game));
    }
    pick.currentCreditRevealIndex = 0;
    // Only the number shown. Whether a tap is taken depends on nextPick and the length of
    // pickedList, never on this count.
    pick.winsRemaining = 3;
    pick.creditsWon = 0;
    // Starts at 1 because landing fly-ups multiply it; a 0 would stay 0.
    pick.multiplier = 1;
    // Rewinding "PickInitOutro" also holds back the taps, as Exec takes none until that movie has
    // ended.
    for (const std::string_view movie : {"CreditRevealIntro", "CreditRevealLoop", "PickInitOutro"}) game.Stage->RewindMovie(movie);
    game.Stage->PlaySound("PBTranOutro", std::nullopt);
    game.Stage->StopMovie("FlyUp");
    pick.flyUpWidth = game.Stage->GetMovieWidth("FlyUp");
    pick.flyUpHeight = game.Stage->GetMovieHeight("FlyUp");
}

// No objects at all means none unpicked, so a layout or an act without options ends the pick
// instead of waiting for a tap that cannot come.
bool AnyUnpicked(const Pick& pick, int objects) {
    for (int n = 1; n <= objects; ++n)
        if (!pick.options[n].isPicked) return true;
    return false;
}

Ref<State> Exec(State& self) {
    Game& game = self.game;
    Pick& pick = PickOf(game);
    const PickBonusLayout& layout = PickBonusOf(game);
    const host::Act& act = game.CurrentAct();
    const int objects = DrawnObjects(game);
    // More picks than objects to take them cannot be made: the pick ends once every object is open.
    const bool allPicked = pick.nextPick > act.pickedList.size() || !AnyUnpicked(pick, objects);
    // Settled before this frame's taps, so the last tap can end the state on the next frame at the
    // earliest. The loop below sets it back to "mainPick" while an explosion still plays.
    std::string next = allPicked ? "pickReveal" : "mainPick";

    game.Stage->DrawSprite("PickBackground", layout.background.x, layout.background.y, layout.background.z, {}, nullptr, 1, 1, {});
    // The input is updated before the loop below tests the objects for presses.
    game.Platform->Input->Update();
    game.Platform->UI->Update();
    DrawPickPlatformPanel(game);
    MainPickOf(game).DrawPickMeter();

    // Read once, so that all the objects and the transition at the end of the frame go by the same
    // answer.
    const bool outroDone = MovieEnded(game, "PickInitOutro");
    for (int n = 1; n <= objects; ++n) {
        const PickObjectPlace& place = layout.options[n];
        const std::string suffix = AssetSuffix(game, n);
        const Point scale = ObjectScale(game, place, Cat("Object", suffix));
        if (game.LYT.Find("LAYERS").Has("PickArea"))
            DrawRectArea(game, place.x + place.width / 2 - place.radius, place.y + place.height / 2 - place.radius, 2 * place.radius,
                         2 * place.radius);
        PickOption& option = pick.options[n];
        if (option.isPicked) {
            if (DrawPickedObject(game, n, place, suffix, scale)) next = "mainPick";
            continue;
        }
        // Centred in the object's box: a place at (100, 200) of 80 by 60 has its centre at (140,
        // 230).
        const Circle circle{place.x + place.width / 2, place.y + place.height / 2, place.radius};
        // The press is tested last, only when a tap could be taken. AcceptTap sets
        // currentCreditRevealIndex at once, so where circles overlap one press opens only the
        // first object in order.
        const bool accepted =
            pick.nextPick <= act.pickedList.size() && outroDone && pick.currentCreditRevealIndex == 0 && CircleButtonPressed(game, &circle);
        if (accepted) {
            AcceptTap(game, n, place, suffix, scale);
            continue;
        }
        DrawObjectSprite(game, Cat("Object", suffix), place, layout.pickLayer, scale);
        Highlight(game, n, place, scale);
    }
    // Runs after the objects, so a fly-up started by a tap in this frame is already drawn in it.
    MainPickOf(game).handleFlyUps();
    RewindSharedLoops(game);
    if (!outroDone) {
        game.TransitionPlaying = game.Stage->DrawMovie("PickInitOutro", layout.pickTransition.x, layout.pickTransition.y,
                                                       layout.pickTransition.z, 1, 1, {}, nullptr, {});
    } else {
        game.TransitionPlaying = false;
        // This runs on every frame, so the check keeps the loop from being started over and over.
        if (!game.Stage->IsSoundPlaying("PBUnderscore")) game.Stage->PlaySound("PBUnderscore", "loop");
    }
    return self.DeriveNextState(next);
}

// The pick screen's targets: the open objects while a tap would be taken.
std::vector<Area> OpenObjects(Previous<&Game::PickTargets> previous, Game& game) {
    const Ref<State>& current = game.CurrentState();
    // Other states keep the targets of the wrapped hook; only this one answers for the objects.
    if (!current || current->Name != "mainPick") return previous(game);
    const Pick& pick = PickOf(game);
    std::vector<Area> areas;
    // The same conditions as `accepted` in Exec, and the two must change together. While taps are
    // held back the list is empty, and the wrapped hook is not asked.
    if (pick.currentCreditRevealIndex != 0 || !MovieEnded(game, "PickInitOutro") || pick.nextPick > game.CurrentAct().pickedList.size())
        return areas;
    const PickBonusLayout& layout = PickBonusOf(game);
    for (int n = 1; n <= DrawnObjects(game); ++n) {
        if (pick.options[n].isPicked) continue;
        const PickObjectPlace& place = layout.options[n];
        // Makes a square that fits inside the touch circle: its corners lie about 0.99 of the
        // radius from the centre, so any point of it counts as a hit.
        const double r = place.radius * 0.7;
        areas.push_back({place.x + place.width / 2 - r, place.y + place.height / 2 - r, 2 * r, 2 * r});
    }
    return areas;
}

// Every "." followed by two digits goes: a short amount shows no decimals.
std::string DropDecimals(std::string text) {
    for (std::size_t dot = text.find('.'); dot != std::string::npos; dot = text.find('.', dot)) {
        const bool twoDigits = dot + 2 < text.size() && std::isdigit(static_cast<unsigned char>(text[dot + 1])) &&
                               std::isdigit(static_cast<unsigned char>(text[dot + 2]));
        // After the erase, dot already stands at the text that followed. Otherwise it has to step
        // past the ".", or the next find would return the same one without end.
        if (twoDigits)
            text.erase(dot, 3);
        else
            ++dot;
    }
    return text;
}

std::string PICK_FORMAT(State& self, const Amount& amount) {
    Game& game = self.game;
    const std::optional<Money>& exact = amount.ToMoney();
    if (!exact) {
        // An amount without an exact value is cut as text: the last two characters go, so "12345"
        // becomes "123", and a text of two characters or fewer becomes empty.
        const std::string written = amount.Written();
        return game.PUT_COMMAS(written.substr(0, written.size() > 2 ? written.size() - 2 : 0), std::nullopt, false);
    }
    const Money& m = *exact;
    struct Step {
        std::int64_t from, unit;
        const char* suffix;
    };
    // Ordered from the largest down, as the first match wins. Each step starts at a hundred of its
    // units, so 99'999 is written in full and 100'000 becomes 100 with "K".
    static constexpr Step steps[] = {{100'000'000'000, 1'000'000'000, "B"}, {100'000'000, 1'000'000, "M"}, {100'000, 1'000, "K"}};
    // Floored, not rounded, so the short form never shows more than the amount: 1'234'567 becomes
    // 1'234 with "K".
    for (const Step& step : steps)
        if (m >= Money(step.from)) return DropDecimals(PickMoney(game, (m / Money(step.unit)).Floor()) + step.suffix);
    return PickMoney(game, m);
}

// Shows the running totals. Credits and multiplier change only when a burst lands, so they trail
// the value already shown on the object.
void DrawPickMeter(State& self) {
    Game& game = self.game;
    const PickBonusLayout& layout = PickBonusOf(game);
    const Pick& pick = PickOf(game);
    const int layer = layout.pickMeterLayer;
    const auto meter = [&](std::string_view sprite, const PickMeterPlace& place, const std::string& text) {
        game.Stage->DrawSprite(sprite, place.x, place.y, layer, {}, nullptr, place.xScale, place.yScale, {});
        game.Stage->DrawString("PBMeterFont", text, place.fontX, place.fontY, layer, Align::Center, {}, layout.pickMeterFontScale.x,
                               layout.pickMeterFontScale.y, {});
    };
    meter("SelectionsMeter", layout.remainMeter, Cat(pick.winsRemaining));
    // In a tournament the host's control formats the credits where there is one; otherwise they
    // take the game's short number form.
    const std::string credits = TournamentEnabled(game) && game.host.control ? game.host.control->MoneyFormat(pick.creditsWon.ToText(), "")
                                                                             : game.SHORTNUM_FORMAT(pick.creditsWon);
    meter("CreditsMeter", layout.creditMeter, credits);
    meter("MultiplierMeter", layout.multMeter, Cat("X ", pick.multiplier));
}

// Every fly-up follows the one movie "FlyUp"; its burst lands it in the meters once past a fifth of its length.
void handleFlyUps(State& self) {
    Game& game = self.game;
    Pick& pick = PickOf(game);
    const int layer = PickBonusOf(game).pickMeterLayer;
    Surface& stage = *game.Stage;
    for (FlyUpRecord& flyUp : pick.flyUps) {
        if (flyUp.state == "fly") {
            const double duration = stage.GetMovieDuration("FlyUp");
            // The share of the movie played is the share of the way covered: from 100 to 500 a
            // ratio of 0.25 draws at 200. A movie without a length counts as arrived.
            const double ratio = duration > 0 ? std::min(1.0, stage.GetMovieTime("FlyUp") / duration) : 1;
            stage.DrawMovie("FlyUp", flyUp.startX + ratio * (flyUp.endX - flyUp.startX), flyUp.startY + ratio * (flyUp.endY - flyUp.startY),
                            layer, 1, 1, {}, nullptr, {});
            if (MovieEnded(game, "FlyUp")) {
                flyUp.state = "preBurst";
                stage.RewindMovie("Burst");
                stage.PlaySound("Burst", std::nullopt);
            }
        } else if (flyUp.state == "preBurst") {
            stage.DrawMovie("Burst", flyUp.endX, flyUp.endY, layer, 1, 1, {}, nullptr, {});
            const double duration = stage.GetMovieDuration("Burst");
            // The adds are made on the step out of "preBurst", so each record counts exactly once.
            // The second test lets them through even where there is no "Burst" movie to play.
            if (stage.GetMovieTime("Burst") > 0.2 * duration || MovieEnded(game, "Burst")) {
                flyUp.state = "postBurst";
                pick.creditsWon += flyUp.creditAdd;
                pick.multiplier *= flyUp.multiplierAdd;
                pick.winsRemaining += flyUp.remainingAdd;
            }
        } else if (flyUp.state == "postBurst") {
            stage.DrawMovie("Burst", flyUp.endX, flyUp.endY, layer, 1, 1, {}, nullptr, {});
            if (MovieEnded(game, "Burst")) flyUp.state = "end";
        }
    }
    // Finished records go after the loop, since removing them inside it would disturb the
    // iteration.
    pick.flyUps.RemoveIf([](const FlyUpRecord& flyUp) { return flyUp.state == "end"; });
}

void Load(Game& game) {
    const Ref<State> state = AddMainState(game, "mainPick");
    state->exec = Exec;
    state->OnStateStart = OnStateStart;
    // Read from the layout at load and kept outside PickBonusLayout, so a changed layout value
    // takes effect only when this runs again.
    game.Ext<PickExplode>().duration = LayoutScenes(game).GetSceneFloat("GAME_FEATURE.PICK_BONUS", "PICK_EXPLODE_DURATION");
    game.PickTargets.Wrap(OpenObjects);
    MainPick& pick = state->Ext<MainPick>();
    // These functions hang on the state's extension, and the code above calls them through
    // MainPickOf, so a replacement set there takes effect in Exec as well.
    pick.DrawPickMeter = DrawPickMeter;
    pick.startFlyUp = startFlyUp;
    pick.handleFlyUps = handleFlyUps;
    pick.PICK_FORMAT = PICK_FORMAT;
}

const Module module{"MainStates/MainPick", Load};

}  // namespace

// Needs the "mainPick" state, which Load above adds; it must not be called before that.
MainPick& MainPickOf(Game& game) {
    return game.MainStates.Find("mainPick")->Ext<MainPick>();
}

// A prototype draws its meter panel and nothing else, even if a mobile interface is present.
// Without a matching interface nothing is drawn.
void DrawPickPlatformPanel(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    if (game.IsPrototype()) {
        if (PrototypeUI* const prototype = ui.FindExt<PrototypeUI>()) prototype->DrawMeterPanel();
        return;
    }
    if (MobileUI* const mobile = ui.FindExt<MobileUI>()) {
        mobile->DrawSpinButton();
        mobile->DrawUserInterface(game.OnPhone() ? "PHONE" : "");
    }
}

// Draws an opened object at rest: lit with its looping movie, or dimmed with still sprites. A
// number outside the layout's places or the act's options draws nothing.
void DrawRevealedObject(Game& game, int n, bool lit) {
    const PickBonusLayout& layout = PickBonusOf(game);
    const PickObjectPlace* const place = layout.options.Find(n);
    const PickOption* const option = PickOf(game).options.Find(n);
    if (!place || !option) return;
    const std::string suffix = AssetSuffix(game, n);
    const Point scale = ObjectScale(game, *place, Cat("Object", suffix));
    const double value = option->pickWin;
    if (lit) {
        if (value >= 0) {
            DrawObjectMovie(game, "CreditRevealLoop", *place, layout.pickLayer + 1, scale);
            DrawAmount(game, *place, value, "CreditLitFont");
        } else {
            DrawObjectMovie(game, MultiplierName("MultiplierRevealLoopx", value), *place, layout.pickLayer + 1, scale);
        }
        return;
    }
    // The dimmed sprites follow the same naming: object 3 uses "Object3Dim", or "ObjectDim" where
    // a single asset serves all, and a value of -2 uses "NoMult2".
    DrawObjectSprite(game, Cat("Object", suffix, "Dim"), *place, layout.pickLayer, scale);
    if (value >= 0)
        DrawAmount(game, *place, value, "CreditDimFont");
    else
        DrawObjectSprite(game, MultiplierName("NoMult", value), *place, layout.pickLayer + 1, scale);
}

// One movie of each name serves every object; only these loops restart.
void RewindSharedLoops(Game& game) {
    // The names are fixed, so a multiplier other than 2 or 3 needs its loop added here to keep
    // moving. Rewinding once per frame, outside the object loop, keeps objects that share a movie
    // in step.
    for (const std::string_view movie : {"CreditRevealLoop", "MultiplierRevealLoopx2", "MultiplierRevealLoopx3"})
        if (game.Stage->MovieIsDone(movie)) game.Stage->RewindMovie(movie);
}

}  // namespace rw::QIM199

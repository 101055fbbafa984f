// What the lucky-symbols pack's modules share: the act's fields, the settings and the lucky test.
#include "features/LUCKYSYMBOLS/LuckySymbols.h"

#include "common/Library/Symbol.h"

namespace rw {

// Checks the fields in the order listed, so an act without LuckyValues and multiplier is reported
// for LuckyValues. Callers may then dereference all three unchecked. The reference is to the act's
// own fields: when the banner writes affectedType, later lucky tests see it.
LuckyAct& LuckyFields(host::Act& act) {
    LuckyAct& fields = act.Ext<LuckyAct>();
    for (const auto& [present, name] : {std::pair{fields.affectedType.has_value(), "affectedType"},
                                        {fields.LuckyValues.has_value(), "LuckyValues"},
                                        {fields.multiplier.has_value(), "multiplier"}})
        if (!present) Fail("the act has no \"{}\", which every act of a lucky-symbols game carries", name);
    return fields;
}

std::string MultiplierText(Game& game) {
    return NumberText(*LuckyFields(game.CurrentAct()).multiplier);
}

bool HasActs(Game& game) {
    // A stage without a results entry counts the same as one whose act list is empty.
    const auto found = game.GameResults.find(game.StageName());
    return found != game.GameResults.end() && !found->second.acts.empty();
}

LuckySettings& LuckySettingsOf(Game& game) {
    return ActiveSettings(game).Ext<LuckySettings>();
}

Point LuckyScale(Game& game) {
    const Point scale = LuckySettingsOf(game).luckySymbolScale;
    const double bridge = XBridgeScale(game);
    return {scale.x * bridge, scale.y * bridge};
}

// The main record serves both stages, so they share one FadeTimerStart.
LuckyStage& Lucky(Game& game) {
    return game.MainUtility->Ext<LuckyStage>();
}

// With no act yet, CheckLucky gives no answer, which counts here as not lucky, so no borders are
// drawn.
bool IsLucky(Game& game, int reel, int segment, std::optional<int> symbol) {
    return Lucky(game).CheckLucky(reel, segment, symbol).value_or(false);
}

}  // namespace rw

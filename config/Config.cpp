/*
 * Turns a TOML file into a checked Config, and reads the short notations for platforms, key
 * presses and name patterns that go with it. LoadConfig finds the file, follows its `extends` to
 * every parent, merges the tables with the child last and interprets the result. The
 * interpretation goes through one Reader, which throws a ConfigError naming the file and the key
 * at the first problem. Symbol names become indexes into maths.symbols as they are read. The order
 * of reading matters: the bonus flag comes before the maths, the maths and the layout before
 * whatever refers to them, and the gaffes after the maths and the fortune wheel.
 */
#include "config/Config.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <toml++/toml.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>

#include "core/Layers.h"
#include "core/Nearest.h"
#include "core/Text.h"
#include "host/PayStart.h"
#include "host/WaysAward.h"

namespace rw::config {
namespace {

namespace fs = std::filesystem;

// A syntax error is rethrown as a ConfigError, so that callers meet one kind of error for a bad
// file whether it fails to parse or fails a check. The key is left empty because no key path is
// known yet; the line and column take its place in the message.
toml::table ParseFile(const fs::path& file) {
    try {
        return toml::parse_file(file.string());
    } catch (const toml::parse_error& error) {
        const auto& where = error.source().begin;
        throw ConfigError(file.string(), "", fmt::format("line {}, column {}: {}", where.line, where.column, error.description()));
    }
}

// Tables merge key by key; anything else in the child replaces the parent's.
void Merge(toml::table& parent, const toml::table& child) {
    // Lists are not joined: a parent with layers = ["common", "x"] under a child with layers =
    // ["common"] ends with just "common". A child's `false` over a parent's table replaces it too,
    // which is how an extension drops an inherited gaffe, pay row or asset.
    for (const auto& [key, value] : child) {
        // Looking a key up this way does not insert it, so a key that the parent lacks gives null
        // here and is added whole below.
        toml::table* const mine = parent[key].as_table();
        if (mine && value.is_table())
            Merge(*mine, *value.as_table());
        else
            parent.insert_or_assign(key, value);
    }
}

fs::path Locate(std::string_view idOrPath, const fs::path& folder) {
    const fs::path asPath(idOrPath);
    if (idOrPath.find('/') != idOrPath.npos || asPath.extension() == ".toml") {
        if (!fs::exists(asPath)) throw ConfigError(std::string(idOrPath), "", "there is no such file");
        return asPath;
    }
    // An empty folder leaves the bare file name, which is relative to the working directory; the
    // check below tests "." in that case to match.
    const fs::path file = folder / Cat(idOrPath, ".toml");
    // A folder that is not there (a path mistyped, or none named) is said as such, not as a folder of no configurations.
    if (!fs::is_directory(folder.empty() ? fs::path(".") : folder))
        throw ConfigError(file.string(), "", fmt::format("the folder of configurations \"{}\" does not exist", folder.string()));
    // The ids are listed only on this failing path, to count them and to offer up to four near
    // ones in the message.
    if (!fs::exists(file)) {
        const std::vector<std::string> ids = ConfigIds(folder);
        const std::vector<std::string> nearest = Nearest(idOrPath, ids, 4);
        throw ConfigError(file.string(), "",
                          fmt::format("there is no configuration \"{}\" among the {} of {}{}", idOrPath, ids.size(), folder.string(),
                                      nearest.empty() ? "" : fmt::format(": did you mean \"{}\"?", fmt::join(nearest, "\", \""))));
    }
    return file;
}

// The first comment of a file, its lines joined into one.
std::string FirstComment(const fs::path& file) {
    // A file that cannot be opened yields no lines, and so an empty description rather than an
    // error.
    std::ifstream in(file);
    std::string comment;
    for (std::string line; std::getline(in, line);) {
        const std::size_t start = line.find_first_not_of(" \t");
        const bool isComment = start != line.npos && line[start] == '#';
        // Lines ahead of the first comment are skipped, whether blank or settings, and the first
        // line after it that is no comment ends it. A blank line therefore separates the
        // description from later comments.
        if (!isComment) {
            if (comment.empty()) continue;
            break;
        }
        // Searching for the marker, spaces and tabs together strips any run of them, so "## Title"
        // gives "Title". A line with a bare "#" adds no text but does not end the comment: "#
        // One", "#", "# two" gives "One two".
        const std::size_t text = line.find_first_not_of("# \t", start);
        if (text != line.npos) comment += (comment.empty() ? "" : " ") + line.substr(text);
    }
    return comment;
}

// The files that make a configuration, each after everything that it extends: depth first, in the order of each `extends`,
// and each file once, so that two parents on one grandparent share it rather than each bring it back over the other.
void Linearize(const fs::path& file, const fs::path& folder, std::vector<std::string>& chain, std::vector<fs::path>& order,
               std::map<std::string, toml::table>& tables) {
    // `chain` holds just the files between the starting one and this one, so meeting a file in it
    // again means a circle. A parent reached twice by separate branches has already been popped
    // and is not mistaken for one. Without this check a circle would recurse without end.
    if (std::find(chain.begin(), chain.end(), file.string()) != chain.end())
        throw ConfigError(file.string(), "extends", "the configurations extend each other in a circle");
    // Finished files are in `tables`. For A extending B and C, which both extend D, the visit
    // gives D, B, C, A: the second visit to D stops here, so D is not merged again over what B
    // changed.
    if (tables.contains(file.string())) return;
    chain.push_back(file.string());
    toml::table own = ParseFile(file);
    std::vector<std::string> parentIds;
    if (const auto extends = own["extends"]) {
        if (const auto* one = extends.as_string()) parentIds.push_back(one->get());
        if (const auto* several = extends.as_array())
            for (const auto& parent : *several)
                if (const auto* id = parent.as_string()) parentIds.push_back(id->get());
        // Comparing the sizes catches a list with an entry that is not a text: ["a", 3] gives one
        // id for two entries and fails instead of silently losing a parent. An empty list fails as
        // well, since it names no parent.
        const auto* several = extends.as_array();
        if (parentIds.empty() || (several && parentIds.size() != several->size()))
            throw ConfigError(file.string(), "extends", "must be the id of another configuration, or a list of them");
        // The key has done its work and must not reach the merged table, whose top-level keys are
        // checked against a list that does not include it. The erase comes after the last use of
        // the views into `own`.
        own.erase("extends");
    }
    for (const std::string& parentId : parentIds) {
        fs::path parentFile;
        // The error from Locate would name the parent's file, which the reader of the message did
        // not write. It is replaced by one that names the file and the key where the wrong id
        // stands.
        try {
            parentFile = Locate(parentId, folder);
        } catch (const ConfigError&) {
            throw ConfigError(file.string(), "extends", Cat("there is no configuration \"", parentId, "\""));
        }
        Linearize(parentFile, folder, chain, order, tables);
    }
    // The file joins `order` only after its parents have, which is what puts every ancestor ahead
    // of it. It leaves the chain at the same moment, so that a sibling branch may reach it.
    chain.pop_back();
    tables.emplace(file.string(), std::move(own));
    order.push_back(file);
}

// The configuration's table with everything that it extends merged beneath it.
toml::table Resolve(const fs::path& file, const fs::path& folder, std::vector<std::string>& chain) {
    // The caller passes an empty chain. Any entry already in it would be treated as a file being
    // extended, and meeting it would be reported as a circle.
    std::vector<fs::path> order;
    std::map<std::string, toml::table> tables;
    Linearize(file, folder, chain, order, tables);
    toml::table merged;
    // Later files win. With A extending B and C, where those two are unrelated, a number set in
    // both comes from C, and one set in A beats them both. So the order of the ids in `extends`
    // matters.
    for (const fs::path& each : order) Merge(merged, tables.at(each.string()));
    return merged;
}

// Reads values with the file and the key path at hand, for errors that name both.
class Reader {
public:
    // The file is the one that was asked for, even where a value was inherited: after the merge
    // nothing records which parent a key came from.
    explicit Reader(std::string file) : file_(std::move(file)) {}

    // Being declared as never returning lets the reading methods end on a call to it without a
    // return value. It also means that code after a failed check can rely on the checked
    // condition.
    [[noreturn]] void Fail(std::string_view key, std::string_view problem) const {
        throw ConfigError(file_, std::string(key), std::string(problem));
    }

    // A null node means that the key is absent, which is what node() gives for a missing one. The
    // methods from here on treat that as an error, so optional keys are tested by the caller first
    // and these are called just for the ones present.
    std::string Text(const toml::node* node, std::string_view key) const {
        if (!node) Fail(key, "is required");
        if (const auto* text = node->as_string()) return text->get();
        Fail(key, "must be a text");
    }
    long long Integer(const toml::node* node, std::string_view key) const {
        if (!node) Fail(key, "is required");
        if (const auto* number = node->as_integer()) return number->get();
        Fail(key, "must be a whole number");
    }
    // The bound of a thousand million either way lies inside a 32-bit int, whose largest value is
    // 2147483647, so the cast cannot change the number. Values that may be larger, such as pays
    // and the seed, are read with Integer instead.
    int Int(const toml::node* node, std::string_view key) const {
        const long long number = Integer(node, key);
        if (number < -1'000'000'000 || number > 1'000'000'000) Fail(key, "is out of range");
        return static_cast<int>(number);
    }
    // Whole numbers are accepted here too, so a duration may be written 2 as well as 2.0.
    double Number(const toml::node* node, std::string_view key) const {
        if (!node) Fail(key, "is required");
        if (const auto value = node->value<double>()) return *value;
        Fail(key, "must be a number");
    }
    bool Flag(const toml::node* node, std::string_view key) const {
        if (!node) Fail(key, "is required");
        if (const auto* flag = node->as_boolean()) return flag->get();
        Fail(key, "must be true or false");
    }
    // Whole cents as a number, or exact decimal text.
    Money Amount(const toml::node* node, std::string_view key) const {
        if (!node) Fail(key, "is required");
        // A floating-point number is refused on purpose of exactness: 12 and "12" have forms that
        // Money can take, while 12.5 without quotes falls through to the error, because a binary
        // fraction cannot hold most decimal amounts exactly.
        if (const auto* number = node->as_integer()) return Money(number->get());
        if (const auto* text = node->as_string())
            if (const auto parsed = Money::TryParse(text->get())) return *parsed;
        Fail(key, "must be an amount: whole cents, or decimal text");
    }
    const toml::array& Array(const toml::node* node, std::string_view key) const {
        if (!node) Fail(key, "is required");
        if (const auto* array = node->as_array()) return *array;
        Fail(key, "must be a list");
    }
    const toml::table& Table(const toml::node* node, std::string_view key) const {
        if (!node) Fail(key, "is required");
        if (const auto* table = node->as_table()) return *table;
        Fail(key, "must be a table");
    }
    // Each entry is read under its own key, such as "screen[1]", so an error points to the entry
    // and not just to the list. An empty list is accepted; callers that need a length check it
    // themselves.
    std::vector<int> Ints(const toml::node* node, std::string_view key) const {
        std::vector<int> numbers;
        const toml::array& array = Array(node, key);
        for (std::size_t i = 0; i < array.size(); ++i) numbers.push_back(Int(array.get(i), fmt::format("{}[{}]", key, i)));
        return numbers;
    }
    std::vector<double> Numbers(const toml::node* node, std::string_view key) const {
        std::vector<double> numbers;
        const toml::array& array = Array(node, key);
        for (std::size_t i = 0; i < array.size(); ++i) numbers.push_back(Number(array.get(i), fmt::format("{}[{}]", key, i)));
        return numbers;
    }

    // A key that the reader does not know is most likely a misspelt one that it would pass over: `key` names the table.
    void Keys(const toml::table& table, std::string_view key, std::initializer_list<std::string_view> known) const {
        // The comparison is exact, including upper and lower case. A new key has to be added to
        // the list at its call as well as read, or every configuration that uses it is refused.
        // The first unknown key ends the reading.
        for (const auto& [name, value] : table) {
            if (std::ranges::find(known, name.str()) != known.end()) continue;
            const std::string meant = DidYouMean(name.str(), std::vector<std::string>(known.begin(), known.end()));
            Fail(key.empty() ? std::string(name.str()) : Cat(key, ".", name.str()),
                 fmt::format("is not a key of {}{}{} its keys are {}", key.empty() ? "a configuration" : Cat("[", key, "]"), meant,
                             meant.empty() ? ";" : "", fmt::join(known, ", ")));
        }
    }

    const std::string& file() const { return file_; }

private:
    std::string file_;
};

// A layout value as the layout scenes hold it: raw text, with flags as "TRUE" and "FALSE".
Tree LayoutValue(const Reader& reader, const toml::node& node, const std::string& key) {
    // Works down through nested tables and lists, adding to the key on the way, so that a value
    // deep in the layout fails under its full path. Dates and times, which TOML also has, match
    // none of the cases and end in the error.
    if (const auto* table = node.as_table()) {
        Tree tree = Tree::Table(key);
        for (const auto& [name, value] : *table) tree.SetAt(name.str(), LayoutValue(reader, value, Cat(key, ".", name.str())));
        return tree;
    }
    if (const auto* text = node.as_string()) return Tree(text->get());
    if (const auto* flag = node.as_boolean()) return Tree(flag->get() ? "TRUE" : "FALSE");
    // Numbers are stored as text like everything else, with whole ones kept in whole form: 40
    // becomes "40". Code that reads the layout parses them again.
    if (const auto* number = node.as_integer()) return Tree(std::to_string(number->get()));
    if (const auto* number = node.as_floating_point()) return Tree(NumberText(number->get()));
    if (const auto* array = node.as_array()) {
        Tree tree = Tree::Table(key);
        for (std::size_t i = 0; i < array->size(); ++i) tree.Append(LayoutValue(reader, *array->get(i), fmt::format("{}[{}]", key, i)));
        return tree;
    }
    reader.Fail(key, "must be a text, number, flag, list or table");
}

int Symbol(const Reader& reader, const Maths& maths, const toml::node* node, std::string_view key) {
    const std::string name = reader.Text(node, key);
    const int symbol = maths.SymbolIndex(name);
    if (symbol < 0) reader.Fail(key, Cat("names no symbol: \"", name, "\""));
    return symbol;
}

// Reads one stage over a copy of `base`, or over the defaults when there is none. With a base,
// each key left out of the table keeps the base's value, with the exception of the bet units,
// which are worked out again below. The checks run on the combined stage, so a change to the
// strips alone can still fail against inherited rows.
void ReadStage(const Reader& reader, Maths& maths, const toml::table& table, const std::string& stage, const StageMaths* base) {
    StageMaths reels = base ? *base : StageMaths{};
    const std::string key = Cat("maths.", stage);
    reader.Keys(table, key,
                {"strips", "rows", "flags", "paylines", "ways", "feature_ways", "bet_units", "spin_cap", "retrigger_at_cap",
                 "award_past_cap", "host_counts_spins", "stop_step"});
    if (const auto* strips = table["strips"].node()) {
        // Given strips replace the inherited ones as a whole. Without the clear, a bonus with five
        // strips of its own would end with ten.
        reels.strips.clear();
        const toml::array& array = reader.Array(strips, key + ".strips");
        for (std::size_t reel = 0; reel < array.size(); ++reel) {
            const std::string reelKey = fmt::format("{}.strips[{}]", key, reel);
            const toml::array& strip = reader.Array(array.get(reel), reelKey);
            std::vector<int>& symbols = reels.strips.emplace_back();
            for (std::size_t stop = 0; stop < strip.size(); ++stop)
                symbols.push_back(Symbol(reader, maths, strip.get(stop), fmt::format("{}[{}]", reelKey, stop)));
            if (symbols.empty()) reader.Fail(reelKey, "a strip needs a symbol");
        }
    }
    if (reels.strips.empty()) reader.Fail(key + ".strips", "is required");
    if (const auto* rows = table["rows"].node()) {
        // Rows may be one height for the whole stage or a list of one height per reel. For a list,
        // `rows` holds the tallest: [3, 4, 3] gives 4.
        if (rows->is_array()) {
            reels.reelRows = reader.Ints(rows, key + ".rows");
            // Tested before max_element, which would otherwise give the end of an empty list to be
            // dereferenced.
            if (reels.reelRows.empty()) reader.Fail(key + ".rows", "needs the rows of every reel");
            reels.rows = *std::max_element(reels.reelRows.begin(), reels.reelRows.end());
            if (*std::min_element(reels.reelRows.begin(), reels.reelRows.end()) < 1) reader.Fail(key + ".rows", "must be 1 or more");
        } else {
            reels.rows = reader.Int(rows, key + ".rows");
            // A single height must also drop an inherited list, or the stage would carry both and
            // the list's old heights would still be in force.
            reels.reelRows.clear();
        }
    }
    // Stands outside the branch above because the list may be inherited: a Main with five heights
    // and a Bonus that brings six strips and no rows fails here.
    if (!reels.reelRows.empty() && reels.reelRows.size() != reels.strips.size()) reader.Fail(key + ".rows", "needs the rows of every reel");
    if (reels.rows < 1) reader.Fail(key + ".rows", "must be 1 or more");
    if (const auto* flags = table["flags"].node()) reels.flags = reader.Text(flags, key + ".flags");
    // Follows from the flags text, so it is worked out after any new flags are read and before the
    // checks and the display width that depend on it.
    reels.independent = Contains(reels.flags, "Independent");
    if (reels.independent && !reels.reelRows.empty()) reader.Fail(key + ".rows", "an independent stage has rows of one height");
    // The rows are known to be 1 or more by now, so the remainder is defined. With 3 rows, 15
    // strips pass, and 14 fail with 2 left over.
    if (reels.independent && reels.strips.size() % reels.rows != 0)
        reader.Fail(key + ".strips", "an independent stage needs a strip for every cell of its rows");
    if (const auto* paylines = table["paylines"].node()) {
        reels.paylines.clear();
        const toml::array& array = reader.Array(paylines, key + ".paylines");
        for (std::size_t line = 0; line < array.size(); ++line) {
            const std::string lineKey = fmt::format("{}.paylines[{}]", key, line);
            // Each payline has one row per displayed reel, counted from 1 at this level, unlike
            // the stops and cells of results, which count from 0. On a stage of 3 rows, [2, 2, 2,
            // 2, 2] passes and a 0 or a 4 fails. The limit is asked for reel by reel because
            // heights can differ.
            reels.paylines.push_back(reader.Ints(array.get(line), lineKey));
            if (static_cast<int>(reels.paylines.back().size()) != reels.DisplayReels()) reader.Fail(lineKey, "needs a row for every reel");
            for (std::size_t reel = 0; reel < reels.paylines.back().size(); ++reel)
                if (const int row = reels.paylines.back()[reel]; row < 1 || row > reels.RowsOf(reel))
                    reader.Fail(lineKey, "rows count from 1 to the rows of the reels");
        }
    }
    if (const auto* ways = table["ways"].node()) reels.ways = reader.Flag(ways, key + ".ways");
    if (const auto* featureWays = table["feature_ways"].node()) reels.featureWays = reader.Flag(featureWays, key + ".feature_ways");
    // A host's maths name the way they pay, and games ask for it by this flag.
    if (reels.ways && !Contains(reels.flags, "Ways")) reels.flags += reels.flags.empty() ? "Ways" : " Ways";
    if (!reels.ways && reels.paylines.empty()) reader.Fail(key + ".paylines", "a lines game needs paylines");
    // The number of equal parts a bet is split into: one for ways, one per line otherwise, so 20
    // paylines make 20 units. It is computed afresh for each stage, so a bet_units given under
    // Main does not carry over to Bonus. Interpret later requires every bet to divide by it.
    reels.betUnits = reels.ways ? 1 : static_cast<int>(reels.paylines.size());
    if (const auto* units = table["bet_units"].node()) reels.betUnits = reader.Int(units, key + ".bet_units");
    if (reels.betUnits < 1) reader.Fail(key + ".bet_units", "must be 1 or more");
    if (const auto* cap = table["spin_cap"].node()) reels.spinCap = reader.Int(cap, key + ".spin_cap");
    if (const auto* atCap = table["retrigger_at_cap"].node()) reels.retriggerAtCap = reader.Flag(atCap, key + ".retrigger_at_cap");
    if (const auto* past = table["award_past_cap"].node()) reels.awardPastCap = reader.Flag(past, key + ".award_past_cap");
    if (const auto* counts = table["host_counts_spins"].node()) reels.hostCountsSpins = reader.Flag(counts, key + ".host_counts_spins");
    if (const auto* step = table["stop_step"].node()) reels.stopStep = reader.Int(step, key + ".stop_step");
    // Checked whether the step was given or inherited.
    if (reels.stopStep < 1) reader.Fail(key + ".stop_step", "must be 1 or more");
    // The stage is stored only at the end, after the checks, so `base` may point into the same
    // collection: its content was copied before this write.
    maths.stages[stage] = std::move(reels);
}

// The symbols are read first because the sections after them refer to symbols by name and are
// stored by index. The order of the list therefore fixes the indexes used in awards, pays and
// strips, and moving a symbol changes them all. The stages come last, with Bonus built on the
// finished Main.
Maths ReadMaths(const Reader& reader, const toml::table& table, bool hasBonus) {
    reader.Keys(table, "maths",
                {"symbols", "attributes", "basic", "quantities", "pays", "scatter", "jackpots", "jackpot_density", "Main", "Bonus"});
    Maths maths;
    const toml::array& symbols = reader.Array(table["symbols"].node(), "maths.symbols");
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        const std::string name = reader.Text(symbols.get(i), fmt::format("maths.symbols[{}]", i));
        // A repeated name would be unreachable, as the lookup by name gives the first match.
        if (maths.SymbolIndex(name) >= 0) reader.Fail(fmt::format("maths.symbols[{}]", i), Cat("repeats \"", name, "\""));
        maths.symbols.push_back(name);
    }
    if (const auto* attributes = table["attributes"].as_table())
        for (const auto& [name, value] : *attributes) {
            if (value.is_boolean() && !value.as_boolean()->get()) continue;  // as for pays, below
            const std::string key = Cat("maths.attributes.", name.str());
            const int symbol = maths.SymbolIndex(name.str());
            if (symbol < 0) reader.Fail(key, "names no symbol");
            maths.attributes[symbol] = reader.Text(&value, key);
        }
    if (const auto* basic = table["basic"].as_table())
        for (const auto& [name, value] : *basic) {
            const std::string key = Cat("maths.basic.", name.str());
            const int symbol = maths.SymbolIndex(name.str());
            // Both sides of the pair must be symbols: the key is the one being mapped and its text
            // the one it maps to.
            const int of = maths.SymbolIndex(reader.Text(&value, key));
            if (symbol < 0 || of < 0) reader.Fail(key, "names no symbol");
            maths.basic[symbol] = of;
        }
    if (const auto* quantities = table["quantities"].as_table())
        for (const auto& [name, value] : *quantities) {
            const std::string key = Cat("maths.quantities.", name.str());
            const int symbol = maths.SymbolIndex(name.str());
            if (symbol < 0) reader.Fail(key, "names no symbol");
            const int quantity = reader.Int(&value, key);
            if (quantity < 1) reader.Fail(key, "is 1 or more");
            maths.quantities[symbol] = quantity;
        }
    if (const auto* pays = table["pays"].as_table())
        for (const auto& [name, value] : *pays) {
            // Tested before the row is created, so a dropped symbol has no entry at all rather
            // than an empty one.
            if (value.is_boolean() && !value.as_boolean()->get()) continue;  // an extension's way to drop an inherited symbol's pays
            const std::string key = Cat("maths.pays.", name.str());
            const int symbol = maths.SymbolIndex(name.str());
            if (symbol < 0) reader.Fail(key, "names no symbol");
            std::vector<long long>& row = maths.pays[symbol];
            const toml::array& array = reader.Array(&value, key);
            // The values go in as they stand, by position, with no limit on the length of the row.
            for (std::size_t i = 0; i < array.size(); ++i) row.push_back(reader.Integer(array.get(i), fmt::format("{}[{}]", key, i)));
        }
    if (const auto* scatter = table["scatter"].as_table()) {
        reader.Keys(*scatter, "maths.scatter", {"symbol", "pays", "spins"});
        // The symbol is required as soon as the section is present, while the pays and the spins
        // may each be left out.
        maths.scatter = Symbol(reader, maths, (*scatter)["symbol"].node(), "maths.scatter.symbol");
        if (const auto* pays = (*scatter)["pays"].node()) {
            const toml::array& array = reader.Array(pays, "maths.scatter.pays");
            for (std::size_t i = 0; i < array.size(); ++i)
                maths.scatterPays.push_back(reader.Integer(array.get(i), fmt::format("maths.scatter.pays[{}]", i)));
        }
        if (const auto* spins = (*scatter)["spins"].node()) maths.freeSpins = reader.Ints(spins, "maths.scatter.spins");
    }
    if (const auto* jackpots = table["jackpots"].node()) {
        const toml::array& array = reader.Array(jackpots, "maths.jackpots");
        for (std::size_t i = 0; i < array.size(); ++i) {
            const std::string key = fmt::format("maths.jackpots[{}]", i);
            const toml::table& jackpot = reader.Table(array.get(i), key);
            reader.Keys(jackpot, key, {"symbol", "count", "amount"});
            // The reference into the list is used only until the next jackpot is added, since
            // growing the list may move its entries.
            Maths::Jackpot& added = maths.jackpots.emplace_back();
            added.symbol = Symbol(reader, maths, jackpot["symbol"].node(), key + ".symbol");
            added.count = reader.Int(jackpot["count"].node(), key + ".count");
            if (added.count < 3 || added.count > 5) reader.Fail(key + ".count", "a jackpot needs 3 to 5 symbols");
            added.amount = reader.Amount(jackpot["amount"].node(), key + ".amount");
        }
        if (maths.jackpots.size() > 3) reader.Fail("maths.jackpots", "the meters show at most three jackpots");
    }
    if (const auto* density = table["jackpot_density"].node()) {
        maths.jackpotDensity = reader.Number(density, "maths.jackpot_density");
        if (maths.jackpotDensity < 0 || maths.jackpotDensity > 1) reader.Fail("maths.jackpot_density", "a chance lies from 0 to 1");
    }
    // Zeros are allowed, so a game without a bonus may still keep a row such as [0, 0, 0]. With
    // [0, 0, 10] the error names spins[2].
    if (!hasBonus)
        for (std::size_t i = 0; i < maths.freeSpins.size(); ++i)
            if (maths.freeSpins[i] > 0)
                reader.Fail(fmt::format("maths.scatter.spins[{}]", i), "the game has no bonus to give free spins in");
    const toml::table& main = reader.Table(table["Main"].node(), "maths.Main");
    ReadStage(reader, maths, main, "Main", nullptr);
    if (hasBonus) {
        // A bonus without a table of its own is read from an empty one, which makes it a copy of
        // Main that still goes through the checks of a stage.
        static const toml::table none;
        const toml::table* bonus = table["Bonus"].as_table();
        ReadStage(reader, maths, bonus ? *bonus : none, "Bonus", &maths.stages["Main"]);
    }
    return maths;
}

Money ResultAmount(const Reader& reader, const toml::table& table, const std::string& key) {
    return reader.Amount(table["win"].node(), key + ".win");
}

// Reads one scripted result and checks that it adds up: the awards of each act must sum to the
// act's win, and the acts to the result's. `stage` chooses the strips, rows and paylines that all
// the acts are checked against, so a result for the bonus must be read as "Bonus". It needs
// config.maths and config.hasBonus to be set.
host::StageResult ReadResult(const Reader& reader, const toml::table& table, const std::string& key, const Config& config,
                             std::string_view stage = "Main") {
    reader.Keys(table, key, {"win", "acts"});
    host::StageResult result;
    result.win = ResultAmount(reader, table, key);
    const toml::array& acts = reader.Array(table["acts"].node(), key + ".acts");
    if (acts.empty()) reader.Fail(key + ".acts", "a result needs an act");
    const StageMaths& reels = config.maths.Stage(stage);
    Money total;
    for (std::size_t a = 0; a < acts.size(); ++a) {
        const std::string actKey = fmt::format("{}.acts[{}]", key, a);
        const toml::table& actTable = reader.Table(acts.get(a), actKey);
        reader.Keys(actTable, actKey,
                    {"win", "stops", "nextStageKey", "nextStageSpins", "optionsList", "pickedList", "JackpotCreditsValue", "awards"});
        host::Act& act = result.acts.push_back({});
        act.win = ResultAmount(reader, actTable, actKey);
        const std::vector<int> stops = reader.Ints(actTable["stops"].node(), actKey + ".stops");
        // The lengths are compared first because the loop below uses the position of each stop as
        // an index into the strips. Stops count from 0: a strip of 30 symbols has stops 0 to 29.
        // The message counts the reels from 1.
        if (stops.size() != reels.strips.size()) reader.Fail(actKey + ".stops", "needs a stop for every reel");
        for (std::size_t r = 0; r < stops.size(); ++r)
            if (stops[r] < 0 || stops[r] >= static_cast<int>(reels.strips[r].size()))
                reader.Fail(actKey + ".stops", fmt::format("stop {} of reel {} is off its strip", stops[r], r + 1));
        for (const int stop : stops) act.stops.push_back(stop);
        if (const auto* next = actTable["nextStageKey"].node()) {
            act.nextStageKey = reader.Text(next, actKey + ".nextStageKey");
            if (*act.nextStageKey != "Main" && *act.nextStageKey != "Bonus")
                reader.Fail(actKey + ".nextStageKey", "is \"Main\" or \"Bonus\"");
        }
        if (const auto* spins = actTable["nextStageSpins"].node()) act.nextStageSpins = reader.Int(spins, actKey + ".nextStageSpins");
        // A pick's options and the picks made, as 0-based indexes into them.
        if (const auto* options = actTable["optionsList"].node())
            for (const double option : reader.Numbers(options, actKey + ".optionsList")) act.optionsList.push_back(option);
        if (const auto* picked = actTable["pickedList"].node())
            for (const int pick : reader.Ints(picked, actKey + ".pickedList")) {
                // The picks are indexes into the options of the same act, so the options must be
                // read before them. With three options, 0 to 2 are valid; with none, any pick
                // fails.
                if (pick < 0 || pick >= static_cast<int>(act.optionsList.size()))
                    reader.Fail(actKey + ".pickedList", fmt::format("there is no option {}", pick));
                act.pickedList.push_back(pick);
            }
        // The key may name the bonus in any game as far as the spelling goes; a game without one
        // has no such stage to move to.
        if (act.nextStageKey == "Bonus" && !config.hasBonus) reader.Fail(actKey + ".nextStageKey", "the game has no bonus");
        if (const auto* jackpot = actTable["JackpotCreditsValue"].node())
            act.JackpotCreditsValue = reader.Amount(jackpot, actKey + ".JackpotCreditsValue");
        Money awarded;
        if (const auto* awards = actTable["awards"].node()) {
            const toml::array& array = reader.Array(awards, actKey + ".awards");
            for (std::size_t w = 0; w < array.size(); ++w) {
                const std::string awardKey = fmt::format("{}.awards[{}]", actKey, w);
                const toml::table& awardTable = reader.Table(array.get(w), awardKey);
                reader.Keys(awardTable, awardKey,
                            {"win", "type", "paylines", "involved", "ofAKindCount", "startingReel", "reelCount", "outcomeType"});
                host::Award& award = act.awards.push_back({});
                award.win = ResultAmount(reader, awardTable, awardKey);
                awarded += award.win;
                // Left out, the award has no type, as a pick's award has none; -1 is the type of an award of no symbol.
                award.type.reset();
                if (const auto* type = awardTable["type"].node()) {
                    award.type = reader.Int(type, awardKey + ".type");
                    // The symbol indexes run up to one less than the number of symbols: with 12
                    // symbols, -1 to 11 pass.
                    if (*award.type < -1 || *award.type >= static_cast<int>(config.maths.symbols.size()))
                        reader.Fail(awardKey + ".type", "is a symbol index from 0, or -1");
                }
                if (const auto* lines = awardTable["paylines"].node())
                    for (const int line : reader.Ints(lines, awardKey + ".paylines")) {
                        // Payline numbers count from 1 in the order of the stage's list. A stage
                        // with no paylines refuses every number here.
                        if (line < 1 || line > static_cast<int>(reels.paylines.size()))
                            reader.Fail(awardKey + ".paylines", fmt::format("there is no payline {}", line));
                        award.paylines.push_back(line);
                    }
                if (const auto* cells = awardTable["involved"].node()) {
                    const toml::array& list = reader.Array(cells, awardKey + ".involved");
                    for (std::size_t c = 0; c < list.size(); ++c) {
                        const std::vector<int> cell = reader.Ints(list.get(c), fmt::format("{}.involved[{}]", awardKey, c));
                        // The size is tested first, so the two entries are read only when both
                        // exist. On 5 displayed reels of 3 rows, [4, 2] is the last cell and [5,
                        // 0] is outside. The row is compared with the tallest reel, not with the
                        // height of that one reel.
                        if (cell.size() != 2 || cell[0] < 0 || cell[0] >= reels.DisplayReels() || cell[1] < 0 || cell[1] >= reels.rows)
                            reader.Fail(fmt::format("{}.involved[{}]", awardKey, c), "is [reel, segment], both from 0, inside the reels");
                        award.involved.push_back({cell[0], cell[1]});
                    }
                }
                if (const auto* count = awardTable["ofAKindCount"].node())
                    award.ofAKindCount = reader.Int(count, awardKey + ".ofAKindCount");
                if (const auto* start = awardTable["startingReel"].node()) {
                    const int reel = reader.Int(start, awardKey + ".startingReel");
                    if (reel < 0 || reel >= reels.DisplayReels())
                        reader.Fail(awardKey + ".startingReel", "is a reel from 0, inside the reels");
                    award.Ext<host::PayStart>().startingReel = reel;
                }
                if (const auto* reels = awardTable["reelCount"].node())
                    award.Ext<host::WaysSpan>().reelCount = reader.Int(reels, awardKey + ".reelCount");
                if (const auto* outcome = awardTable["outcomeType"].node())
                    award.outcomeType = reader.Text(outcome, awardKey + ".outcomeType");
            }
        }
        // An act without awards has awarded nothing, so it can only declare a win of nothing.
        // Amounts are compared exactly, without a tolerance.
        if (awarded != act.win) reader.Fail(actKey + ".win", fmt::format("is {} but its awards pay {}", act.win, awarded));
        if (act.nextStageKey && act.awards.empty()) reader.Fail(actKey + ".awards", "an act that changes stage needs an award");
        // An act may go without awards only when it is the last and does not change stage, as in a
        // plain losing spin.
        if (!act.nextStageKey && act.awards.empty() && a + 1 < acts.size())
            reader.Fail(actKey + ".awards", "an act that is followed by another needs an award");
        total += act.win;
    }
    if (total != result.win) reader.Fail(key + ".win", fmt::format("is {} but its acts pay {}", result.win, total));
    return result;
}

// The list form of Symbol: each entry fails under its own position. It accepts an empty list, so
// the caller decides whether that is an error.
std::vector<int> Symbols(const Reader& reader, const Maths& maths, const toml::node* node, const std::string& key) {
    std::vector<int> symbols;
    const toml::array& array = reader.Array(node, key);
    for (std::size_t i = 0; i < array.size(); ++i) symbols.push_back(Symbol(reader, maths, array.get(i), fmt::format("{}[{}]", key, i)));
    return symbols;
}

// Needs the maths read beforehand, both for the symbol names and for the number of reels in Main.
FortuneMaths ReadFortune(const Reader& reader, const toml::table& table, const Maths& maths) {
    reader.Keys(table, "fortune", {"strip", "spins", "bonus_spins", "keys", "chests", "wild_strips"});
    FortuneMaths fortune;
    fortune.strip = Symbols(reader, maths, table["strip"].node(), "fortune.strip");
    if (fortune.strip.empty()) reader.Fail("fortune.strip", "the wheel needs a symbol");
    if (const auto* spins = table["spins"].node()) fortune.spins = reader.Int(spins, "fortune.spins");
    if (const auto* spins = table["bonus_spins"].node()) fortune.bonusSpins = reader.Int(spins, "fortune.bonus_spins");
    if (const auto* keys = table["keys"].node()) fortune.keys = reader.Int(keys, "fortune.keys");
    if (const auto* chests = table["chests"].node()) fortune.chests = reader.Int(chests, "fortune.chests");
    // Also checks the defaults where the keys are left out, so giving only `chests = 2` fails if
    // the number of keys in force is 3.
    if (fortune.keys < 1 || fortune.keys > 4 || fortune.chests < fortune.keys)
        reader.Fail("fortune.keys", "from 1 to 4 keys, and a chest for each");
    const toml::array& strips = reader.Array(table["wild_strips"].node(), "fortune.wild_strips");
    for (std::size_t reel = 0; reel < strips.size(); ++reel)
        fortune.wildStrips.push_back(Symbols(reader, maths, strips.get(reel), fmt::format("fortune.wild_strips[{}]", reel)));
    // One wild strip per strip of Main, in the same order, so that a reel's position serves for
    // both lists.
    if (fortune.wildStrips.size() != maths.Stage("Main").strips.size()) reader.Fail("fortune.wild_strips", "needs a strip for every reel");
    return fortune;
}

// Reads a named forced outcome. The main spin is given in one of three ways, tried in this order:
// a stop of the fortune wheel, a full result, or plain stops. Only the first one present is read,
// and when neither of the other two is there the stops are required. Since it checks against the
// stages and the wheel, it is called after both are in the Config.
Gaffe ReadGaffe(const Reader& reader, const std::string& name, const toml::table& table, const Config& config) {
    const std::string key = Cat("gaffes.", name);
    Gaffe gaffe{.name = name};
    const StageMaths& main = config.maths.Stage("Main");
    const auto checkStops = [&](const std::vector<int>& stops, const StageMaths& reels, const std::string& stopsKey) {
        if (stops.size() != reels.strips.size()) reader.Fail(stopsKey, "needs a stop for every reel");
        for (std::size_t r = 0; r < stops.size(); ++r)
            if (stops[r] < 0 || stops[r] >= static_cast<int>(reels.strips[r].size()))
                reader.Fail(stopsKey, fmt::format("stop {} of reel {} is off its strip", stops[r], r + 1));
    };
    if (const auto* fortune = table["fortune"].node()) {
        if (!config.fortune) reader.Fail(key + ".fortune", "the game has no fortune wheel");
        gaffe.fortune = reader.Int(fortune, key + ".fortune");
        if (*gaffe.fortune < 0 || *gaffe.fortune >= static_cast<int>(config.fortune->strip.size()))
            reader.Fail(key + ".fortune", "is off the wheel's strip");
    } else if (const auto* result = table["result"].node()) {
        gaffe.result = ReadResult(reader, reader.Table(result, key + ".result"), key + ".result", config);
    } else {
        gaffe.stops = reader.Ints(table["stops"].node(), key + ".stops");
        checkStops(gaffe.stops, main, key + ".stops");
    }
    if (const auto* bonus = table["bonus"].node()) {
        // Must come before the Bonus stage is asked for below, because Maths::Stage throws for a
        // stage that the game does not have and that error would name no key.
        if (!config.hasBonus) reader.Fail(key + ".bonus", "the game has no bonus");
        const toml::array& array = reader.Array(bonus, key + ".bonus");
        for (std::size_t i = 0; i < array.size(); ++i) {
            const std::string spinKey = fmt::format("{}.bonus[{}]", key, i);
            // Each entry is the stops of one bonus spin, in the order of the list.
            gaffe.bonusStops.push_back(reader.Ints(array.get(i), spinKey));
            checkStops(gaffe.bonusStops.back(), config.maths.Stage("Bonus"), spinKey);
        }
    }
    if (const auto* results = table["bonus_results"].node()) {
        if (!config.hasBonus) reader.Fail(key + ".bonus_results", "the game has no bonus");
        const toml::array& array = reader.Array(results, key + ".bonus_results");
        for (std::size_t i = 0; i < array.size(); ++i) {
            const std::string spinKey = fmt::format("{}.bonus_results[{}]", key, i);
            gaffe.bonusResults.push_back(ReadResult(reader, reader.Table(array.get(i), spinKey), spinKey, config, "Bonus"));
        }
    }
    if (const auto* shares = table["shares"].node()) {
        const toml::array& array = reader.Array(shares, key + ".shares");
        for (std::size_t i = 0; i < array.size(); ++i) {
            const std::string shareKey = fmt::format("{}.shares[{}]", key, i);
            const toml::array& pair = reader.Array(array.get(i), shareKey);
            // A share is a pair of texts. They are kept as a list, so their order and any repeats
            // survive.
            if (pair.size() != 2) reader.Fail(shareKey, "is [event, parameters]");
            gaffe.shares.emplace_back(reader.Text(pair.get(0), shareKey), reader.Text(pair.get(1), shareKey));
        }
    }
    // The remaining keys are free options and are kept as layout values, which is why a gaffe has
    // no list of known keys: a misspelt `bonus` becomes an option instead of an error. A new key
    // that should not appear among the options has to be added to this condition.
    for (const auto& [option, value] : table)
        if (option != "stops" && option != "bonus" && option != "bonus_results" && option != "result" && option != "shares")
            gaffe.options.SetAt(option.str(), LayoutValue(reader, value, Cat(key, ".", option.str())));
    return gaffe;
}

// Appends to `into` without clearing it, so several tables can feed one screen. Other keys in the
// table are ignored here, since the caller passes the top-level table whose remaining keys are
// screens.
void ReadAssets(const Reader& reader, const toml::table& table, std::vector<AssetDecl>& into, const std::string& key, bool pick = false) {
    static constexpr std::pair<std::string_view, AssetDecl::Kind> kinds[] = {{"sprites", AssetDecl::Kind::Sprite},
                                                                             {"movies", AssetDecl::Kind::Movie},
                                                                             {"sounds", AssetDecl::Kind::Sound},
                                                                             {"fonts", AssetDecl::Kind::Font}};
    for (const auto& [kindName, kind] : kinds) {
        const auto* section = table[kindName].as_table();
        if (!section) continue;
        for (const auto& [name, value] : *section) {
            // The asset's name is put in quotes in the key path, as TOML requires for a name with
            // dots or slashes in it.
            const std::string assetKey = Cat(key, ".", kindName, ".\"", name.str(), "\"");
            AssetDecl asset{.kind = kind, .name = std::string(name.str()), .pick = pick};
            // [width, height] for sprites, [width, height, seconds] for movies, seconds for sounds, true for fonts.
            if (value.is_boolean()) {
                // `true` declares an asset with the default sizes and duration, and `false` leaves
                // it out, which lets an extension drop one that it inherits.
                if (!reader.Flag(&value, assetKey)) continue;
            } else if (kind == AssetDecl::Kind::Sound) {
                asset.duration = reader.Number(&value, assetKey);
            } else {
                const toml::array& numbers = reader.Array(&value, assetKey);
                const std::size_t wanted = kind == AssetDecl::Kind::Movie ? 3 : 2;
                if (numbers.size() != wanted)
                    reader.Fail(assetKey, kind == AssetDecl::Kind::Movie ? "is [width, height, seconds]" : "is [width, height]");
                asset.width = reader.Number(numbers.get(0), assetKey);
                asset.height = reader.Number(numbers.get(1), assetKey);
                if (wanted == 3) asset.duration = reader.Number(numbers.get(2), assetKey);
            }
            if (asset.width < 0 || asset.height < 0 || asset.duration < 0) reader.Fail(assetKey, "sizes and durations are not negative");
            into.push_back(std::move(asset));
        }
    }
}

// Reads the merged table into a Config. The sections are not independent, so moving one can break
// another: bonus is read before maths, layout before presses, maths before blank_statics, fortune
// and gaffes, and the wallet before the check of the bets. Optional keys that are absent leave the
// Config's own defaults in place.
Config Interpret(const toml::table& table, const std::string& id, const std::string& file) {
    const Reader reader(file);
    Config config;
    config.id = id;
    config.file = file;
    reader.Keys(table, "", {"platforms",     "layers",        "settings", "bonus_settings", "bonus",         "bridge",
                            "seed",          "screen",        "layout",   "maths",          "gaffes",        "assets",
                            "wallet",        "xbridge",       "features", "fortune",        "partner",       "autoplay_tutorial",
                            "plays",         "blank_statics", "makers",   "presses",        "bonus_presses", "layout_scale",
                            "debug_overlay", "bridge_lacks",  "dims_game"});
    const toml::array& platforms = reader.Array(table["platforms"].node(), "platforms");
    for (std::size_t i = 0; i < platforms.size(); ++i) {
        const std::string key = fmt::format("platforms[{}]", i);
        std::string platform = reader.Text(platforms.get(i), key);
        // The match is on the whole text, so a platform added elsewhere must also be in
        // KnownPlatforms before a configuration can name it.
        if (!KnownPlatforms().contains(platform)) {
            const std::vector<std::string> known(KnownPlatforms().begin(), KnownPlatforms().end());
            // The platforms share their first words, so only a slip of a letter or two is near.
            const std::string meant = DidYouMean(platform, known, 2);
            reader.Fail(key, fmt::format("is no platform: \"{}\"{}{} the platforms are {}", platform, meant, meant.empty() ? ";" : "",
                                         fmt::join(known, ", ")));
        }
        config.platforms.push_back(std::move(platform));
    }
    if (config.platforms.empty()) reader.Fail("platforms", "a configuration runs on a platform at least");
    const toml::array& layers = reader.Array(table["layers"].node(), "layers");
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const std::string key = fmt::format("layers[{}]", i);
        const toml::node* node = layers.get(i);
        // A plain text takes the layer whole and leaves `only` empty.
        if (node->is_string()) {
            config.layers.push_back({reader.Text(node, key)});
            continue;
        }
        // A single module borrowed from another layer: { layer = "families/ABC", only = ["MainStates/MainIdle"] }.
        const toml::table& borrowed = reader.Table(node, key);
        reader.Keys(borrowed, key, {"layer", "only"});
        Layer layer{reader.Text(borrowed["layer"].node(), key + ".layer")};
        const toml::array& only = reader.Array(borrowed["only"].node(), key + ".only");
        for (std::size_t p = 0; p < only.size(); ++p) layer.only.push_back(reader.Text(only.get(p), fmt::format("{}.only[{}]", key, p)));
        config.layers.push_back(std::move(layer));
    }
    // Emptiness is tested first, so front() is called only on a list with an entry. The base has
    // to be first, and the others follow in the order given.
    if (config.layers.empty() || (config.layers.front().name != "common" && config.layers.front().name != "archive"))
        reader.Fail("layers", "the first layer is the base layer, \"common\" or the older generation's \"archive\"");
    // A layer must have modules linked into the program; "common" is let through without that
    // test.
    for (const Layer& layer : config.layers)
        if (!Module::OfLayer(layer.name) && layer.name != "common")
            reader.Fail("layers", Cat("there is no layer \"", layer.name, "\"", DidYouMean(layer.name, LinkedLayers())));
    // The older generation has no form for these publishers.
    if (config.layers.front().name == "archive")
        for (const std::string& platform : config.platforms)
            for (const std::string_view publisher : {"/NWQ", "/TALVO", "/OMRA_EMSCRIPTEN"})
                if (platform.ends_with(publisher))
                    reader.Fail("platforms", Cat("the older generation has no publisher ", publisher.substr(1), " (", platform, ")"));
    if (const auto* settings = table["settings"].node()) config.settingsModule = reader.Text(settings, "settings");
    if (const auto* settings = table["bonus_settings"].node()) config.bonusSettingsModule = reader.Text(settings, "bonus_settings");
    if (const auto* bonus = table["bonus"].node()) config.hasBonus = reader.Flag(bonus, "bonus");
    if (const auto* bridge = table["bridge"].node()) config.bridge = reader.Flag(bridge, "bridge");
    if (const auto* lacks = table["bridge_lacks"].node()) {
        const toml::array& events = reader.Array(lacks, "bridge_lacks");
        for (std::size_t i = 0; i < events.size(); ++i)
            config.bridgeLacks.push_back(reader.Text(events.get(i), fmt::format("bridge_lacks[{}]", i)));
        // Depends on the bridge flag read just above, so the two must stay in this order.
        if (!config.bridge) reader.Fail("bridge_lacks", "leaves events out of a bridge, so the configuration has one (bridge = true)");
    }
    if (const auto* tutorial = table["autoplay_tutorial"].node()) config.autoplayTutorial = reader.Flag(tutorial, "autoplay_tutorial");
    if (const auto* dims = table["dims_game"].node()) config.dimsGame = reader.Flag(dims, "dims_game");
    if (const auto* plays = table["plays"].node()) config.plays = reader.Flag(plays, "plays");
    if (const auto* makers = table["makers"].node()) {
        const toml::array& names = reader.Array(makers, "makers");
        for (std::size_t i = 0; i < names.size(); ++i) config.makers.push_back(reader.Text(names.get(i), fmt::format("makers[{}]", i)));
    }
    if (const auto* partner = table["partner"].node()) config.partner = reader.Text(partner, "partner");
    // Read as a 64-bit number, without the range limit of Int. A negative one wraps round, as the
    // conversion to unsigned defines: -1 becomes 18446744073709551615.
    if (const auto* seed = table["seed"].node()) config.seed = static_cast<std::uint64_t>(reader.Integer(seed, "seed"));
    if (const auto* screen = table["screen"].node()) {
        const std::vector<int> size = reader.Ints(screen, "screen");
        if (size.size() != 2 || size[0] < 1 || size[1] < 1) reader.Fail("screen", "is [width, height] in design pixels");
        config.width = size[0];
        config.height = size[1];
    }
    if (const auto* scale = table["layout_scale"].node()) {
        const std::vector<double> factors = reader.Numbers(scale, "layout_scale");
        // Written as "not more than 0" so that TOML's nan, which compares false with everything,
        // is refused along with 0 and negative factors.
        if (factors.size() != 2 || !(factors[0] > 0) || !(factors[1] > 0))
            reader.Fail("layout_scale", "is [across, down], each more than 0");
        config.layoutScaleX = factors[0];
        config.layoutScaleY = factors[1];
    }
    if (const auto* overlay = table["debug_overlay"].node()) {
        const std::string load = reader.Text(overlay, "debug_overlay");
        if (load != "dormant" && load != "running") reader.Fail("debug_overlay", "is \"dormant\" or \"running\"");
        config.debugOverlay = load == "running";
    }
    if (const auto* scale = table["xbridge"].node()) {
        config.xBridgeScale = reader.Number(scale, "xbridge");
        if (!(*config.xBridgeScale > 0)) reader.Fail("xbridge", "the scale is more than 0");
    }
    if (const auto* layout = table["layout"].node()) config.layout = LayoutValue(reader, reader.Table(layout, "layout"), "layout");
    if (const auto* features = table["features"].node())
        config.features = LayoutValue(reader, reader.Table(features, "features"), "features");
    // The bonus flag decides whether a Bonus stage is built, so it has to be settled by now.
    config.maths = ReadMaths(reader, reader.Table(table["maths"].node(), "maths"), config.hasBonus);
    // The same checks serve both lists; the pointer in each pair says where the accepted presses
    // go.
    for (const auto& [name, list] :
         {std::pair<const char*, std::vector<std::string>*>{"presses", &config.presses}, {"bonus_presses", &config.bonusPresses}}) {
        const auto* presses = table[name].node();
        if (!presses) continue;
        const toml::array& names = reader.Array(presses, name);
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::string key = fmt::format("{}[{}]", name, i);
            std::string press = reader.Text(names.get(i), key);
            // A button is pressed in its middle, so the layout gives it an area.
            const ButtonPress button = ButtonOfPress(press);
            // Keys need nothing from the layout. For a button, "SPIN+2.5" looks up SPIN.WIDTH and
            // SPIN.HEIGHT, and a missing one counts as 0 and fails.
            if (!KeysOfPress(press) &&
                !(config.layout.Number(Cat(button.tag, ".WIDTH"), 0) > 0 && config.layout.Number(Cat(button.tag, ".HEIGHT"), 0) > 0))
                reader.Fail(key, Cat("\"", press,
                                     "\" is neither a key (\"S\", \"2\", \"F1\", \"SPACE\", \"CTRL-G\") nor a button of the layout with a "
                                     "WIDTH and HEIGHT"));
            // A button without "+" has 0 seconds, which is still a value and passes. Only a "+"
            // with something other than a number above 0 after it leaves the seconds empty and
            // ends here.
            if (!KeysOfPress(press) && !button.seconds)
                reader.Fail(key, Cat("\"", press, "\" holds its button for no number of seconds above 0 (\"SPIN+2.5\")"));
            // Moved only after the last check and message that use the text.
            list->push_back(std::move(press));
        }
    }
    if (const auto* blank = table["blank_statics"].node()) {
        const toml::array& names = reader.Array(blank, "blank_statics");
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::string key = fmt::format("blank_statics[{}]", i);
            const std::string name = reader.Text(names.get(i), key);
            const int symbol = config.maths.SymbolIndex(name);
            if (symbol < 0) reader.Fail(key, Cat("is no symbol: \"", name, "\""));
            config.blankStatics.push_back(symbol);
        }
    }
    const bool rowMajor = EqualIgnoringCase(config.layout.Text("SPINNER.INDEPENDENT_REELS.PROPERTIES.ROWMAJOR", ""), "TRUE");
    // Set once both the layout and the stages are known. Stages that are not independent get false
    // whatever the layout says.
    for (auto& [name, stage] : config.maths.stages) stage.rowMajor = stage.independent && rowMajor;
    if (const auto* wallet = table["wallet"].as_table()) {
        reader.Keys(*wallet, "wallet",
                    {"credits", "bet_levels", "bet_level", "bet_options", "real_money", "currency", "xp_per_level", "free_games_xp",
                     "player_xp", "opening_bet", "elsewhere", "tournament", "store"});
        Wallet& w = config.wallet;
        if (const auto* credits = (*wallet)["credits"].node()) w.credits = reader.Amount(credits, "wallet.credits");
        if (const auto* levels = (*wallet)["bet_levels"].node()) {
            // A given list replaces the default levels instead of adding to them; the bet options
            // below do the same. An empty list gets through here and is refused after the wallet
            // is read.
            w.betLevels.clear();
            const toml::array& array = reader.Array(levels, "wallet.bet_levels");
            for (std::size_t i = 0; i < array.size(); ++i)
                w.betLevels.push_back(reader.Amount(array.get(i), fmt::format("wallet.bet_levels[{}]", i)));
        }
        if (const auto* level = (*wallet)["bet_level"].node()) w.betLevel = reader.Int(level, "wallet.bet_level");
        if (const auto* options = (*wallet)["bet_options"].node()) {
            w.betOptions.clear();
            const toml::array& array = reader.Array(options, "wallet.bet_options");
            for (std::size_t i = 0; i < array.size(); ++i)
                w.betOptions.push_back(reader.Number(array.get(i), fmt::format("wallet.bet_options[{}]", i)));
        }
        if (const auto* raz = (*wallet)["real_money"].node()) w.raz = reader.Flag(raz, "wallet.real_money");
        if (const auto* currency = (*wallet)["currency"].node()) {
            w.currency = reader.Text(currency, "wallet.currency");
            static constexpr std::string_view codes[] = {"", "USD", "EUR", "GBP"};
            if (std::find(std::begin(codes), std::end(codes), w.currency) == std::end(codes))
                reader.Fail("wallet.currency", Cat("\"", w.currency, "\" is none of \"\", \"USD\", \"EUR\" and \"GBP\""));
        }
        if (const auto* xp = (*wallet)["xp_per_level"].node()) w.xpPerLevel = reader.Amount(xp, "wallet.xp_per_level");
        if (const auto* free = (*wallet)["free_games_xp"].node()) w.freeGamesXP = reader.Flag(free, "wallet.free_games_xp");
        if (const auto* player = (*wallet)["player_xp"].node()) w.playerXP = reader.Flag(player, "wallet.player_xp");
        if (const auto* bet = (*wallet)["opening_bet"].node()) w.openingBet = reader.Amount(bet, "wallet.opening_bet");
        if (const auto* store = (*wallet)["store"].node()) {
            w.store = reader.Amount(store, "wallet.store");
            if (w.store <= 0) reader.Fail("wallet.store", "a purchase adds more than 0 cents");
        }
        if (const auto* elsewhere = (*wallet)["elsewhere"].node()) {
            const toml::table& table = reader.Table(elsewhere, "wallet.elsewhere");
            // Both keys are required once the table is there: the interval in seconds and the
            // amount of xp.
            reader.Keys(table, "wallet.elsewhere", {"every", "xp"});
            w.elsewhereSeconds = reader.Number(table["every"].node(), "wallet.elsewhere.every");
            w.elsewhereXP = reader.Amount(table["xp"].node(), "wallet.elsewhere.xp");
            if (!(w.elsewhereSeconds > 0)) reader.Fail("wallet.elsewhere.every", "must be more than 0 seconds");
            if (w.elsewhereXP <= 0) reader.Fail("wallet.elsewhere.xp", "must be more than 0");
        }
        if (const auto* tournament = (*wallet)["tournament"].as_table()) {
            reader.Keys(*tournament, "wallet.tournament", {"spins", "seconds", "rivals"});
            // The table alone turns the tournament on, even when it is empty; its keys only change
            // the defaults.
            w.tournament = true;
            if (const auto* spins = (*tournament)["spins"].node()) w.tournamentSpins = reader.Int(spins, "wallet.tournament.spins");
            if (const auto* seconds = (*tournament)["seconds"].node())
                w.tournamentSeconds = reader.Number(seconds, "wallet.tournament.seconds");
            if (const auto* rivals = (*tournament)["rivals"].node()) {
                const toml::array& array = reader.Array(rivals, "wallet.tournament.rivals");
                for (std::size_t i = 0; i < array.size(); ++i)
                    w.tournamentRivals.push_back(reader.Amount(array.get(i), fmt::format("wallet.tournament.rivals[{}]", i)));
            }
        }
    }
    if (const auto* fortune = table["fortune"].as_table()) config.fortune = ReadFortune(reader, *fortune, config.maths);
    // These checks stand outside the wallet section so that they also cover the defaults, and
    // combinations where just one of two related keys was given, such as new levels with the old
    // bet_level.
    const Wallet& w = config.wallet;
    if (w.betLevels.empty()) reader.Fail("wallet.bet_levels", "needs a bet");
    // Levels count from 1: with four bets, 1 to 4 are valid.
    if (w.betLevel < 1 || w.betLevel > static_cast<int>(w.betLevels.size()))
        reader.Fail("wallet.bet_level", "is a level of bet_levels, from 1");
    if (w.betOptions.empty()) reader.Fail("wallet.bet_options", "needs an option");
    if (w.xpPerLevel <= 0) reader.Fail("wallet.xp_per_level", "must be more than 0");
    // Compared with the plain levels, before any bet option scales them.
    if (w.openingBet && std::find(w.betLevels.begin(), w.betLevels.end(), *w.openingBet) == w.betLevels.end())
        reader.Fail("wallet.opening_bet", "is one of bet_levels");
    // Every bet must divide into whole bet units, or wins would carry fractions of a cent.
    for (const auto& [stage, reels] : config.maths.stages)
        for (std::size_t level = 0; level < w.betLevels.size(); ++level)
            for (const double option : w.betOptions) {
                // Each level is tried with each option on each stage. With 20 units, a scaled bet
                // of 100 cents passes at 5 cents a unit, and one of 50 fails with 10 left over.
                // The last comparison refuses a bet that scaling has left with a part of a cent.
                const Money bet = w.betLevels[level].Scaled(option);
                if (bet <= 0 || bet % reels.betUnits != 0 || bet != bet.Floor())
                    reader.Fail(fmt::format("wallet.bet_levels[{}]", level),
                                fmt::format("a bet of {} does not divide into the {} units of the {} stage", bet, reels.betUnits, stage));
            }
    if (const auto* gaffes = table["gaffes"].node())
        for (const auto& [name, value] : reader.Table(gaffes, "gaffes")) {
            if (value.is_boolean() && !value.as_boolean()->get()) continue;  // an extension's way to remove one
            config.gaffes.push_back(ReadGaffe(reader, std::string(name.str()), reader.Table(&value, Cat("gaffes.", name.str())), config));
        }
    if (const auto* assets = table["assets"].node()) {
        const toml::table& all = reader.Table(assets, "assets");
        // Assets declared directly under [assets] are shared by the three screens below. They are
        // assigned before any screen's own table is read, because the assignment would wipe out
        // entries already added.
        std::vector<AssetDecl> shared;
        ReadAssets(reader, all, shared, "assets");
        for (const std::string_view screen : {"Main", "Bonus", "Slot"}) config.assets[std::string(screen)] = shared;
        // The other screens get just what their own tables declare. The four kinds were read above
        // as shared assets and are passed over here, so that they are not taken for screens.
        for (const auto& [name, value] : all) {
            if (!value.is_table() || name == "sprites" || name == "movies" || name == "sounds" || name == "fonts") continue;
            if (name == "pick") {
                std::vector<AssetDecl> pick;
                ReadAssets(reader, *value.as_table(), pick, "assets.pick", true);
                // Pick assets go to both stages, marked by their `pick` flag, and are added after
                // whatever each list already holds.
                for (const std::string_view stage : {"Main", "Bonus"}) {
                    std::vector<AssetDecl>& own = config.assets[std::string(stage)];
                    own.insert(own.end(), pick.begin(), pick.end());
                }
                continue;
            }
            static const std::set<std::string, std::less<>> screens = {"Main",          "Bonus",        "Slot",  "Top",
                                                                       "DigitalTopper", "DigitalGlass", "Kelpad"};
            if (!screens.contains(name.str())) reader.Fail(Cat("assets.", name.str()), "is no screen");
            ReadAssets(reader, *value.as_table(), config.assets[std::string(name.str())], Cat("assets.", name.str()));
        }
    }
    return config;
}

}  // namespace

// Built once, on the first call, and shared after that. The transparent comparison lets a
// string_view be looked up without making a string. Entries have the form that SplitPlatform takes
// apart, and "CANVAS" is the one without a second part.
const std::set<std::string, std::less<>>& KnownPlatforms() {
    static const std::set<std::string, std::less<>> known = {"CANVAS",
                                                             "PROTOTYPE/VRX",
                                                             "PROTOTYPE/DURNA",
                                                             "PROTOTYPE/FERNWICK",
                                                             "PROTOTYPE/ZOL",
                                                             "PROTOTYPE/K82",
                                                             "SMARTPHONE/VRX",
                                                             "SMARTPHONE/QEP",
                                                             "SMARTPHONE/DURNA",
                                                             "SMARTPHONE/NWQ",
                                                             "SMARTPHONE/RAZ",
                                                             "SMARTPHONE/TALVO",
                                                             "SMARTPHONE/OMRA_EMSCRIPTEN",
                                                             "TABLET/VRX",
                                                             "TABLET/QEP",
                                                             "TABLET/DURNA",
                                                             "TABLET/NWQ",
                                                             "TABLET/RAZ",
                                                             "TABLET/TALVO",
                                                             "TABLET/OMRA_EMSCRIPTEN"};
    return known;
}

// The message reads "file: key: problem", or "file: problem" when no key applies, as for a syntax
// error or a file that is not there.
ConfigError::ConfigError(const std::string& file, const std::string& key, const std::string& problem)
    : std::runtime_error(key.empty() ? Cat(file, ": ", problem) : Cat(file, ": ", key, ": ", problem)) {}

bool Maths::IsWild(int symbol) const {
    return Carries(symbol, "Wild");
}

// The attributes of a symbol are one text that may hold several, so this searches within it. A
// symbol with no entry carries none, which also makes -1 a harmless argument.
bool Maths::Carries(int symbol, std::string_view attribute) const {
    const auto found = attributes.find(symbol);
    return found != attributes.end() && Contains(found->second, attribute);
}

// Unlike Carries, the whole text must equal the attribute: a symbol with a second attribute beside
// it does not match. Gives the first match, or -1.
int Maths::SymbolWithOnly(std::string_view attribute) const {
    for (const auto& [symbol, text] : attributes)
        if (text == attribute) return symbol;
    return -1;
}

// The position in the list is the symbol's index everywhere else in the maths. The search is for
// the exact name, and -1 means that there is none.
int Maths::SymbolIndex(std::string_view name) const {
    const auto found = std::find(symbols.begin(), symbols.end(), name);
    return found == symbols.end() ? -1 : static_cast<int>(found - symbols.begin());
}

// Asked many times a frame, of two or three stages: their names differ in length before they differ in text.
const StageMaths& Maths::Stage(std::string_view stage) const {
    const auto found = std::find_if(stages.begin(), stages.end(), [stage](const auto& entry) {
        return entry.first.size() == stage.size() && std::string_view(entry.first) == stage;
    });
    // Asking for a stage that the game lacks is an error in the caller, not a case to be handled
    // by a null: test hasBonus before asking for "Bonus".
    if (found == stages.end()) throw std::out_of_range(Cat("the maths have no stage \"", stage, "\""));
    return found->second;
}

// Gives null when there is no such gaffe. The pointer refers to an entry of this Config, so it
// holds only while the Config lives and its gaffes are not changed.
const Gaffe* Config::FindGaffe(std::string_view name) const {
    for (const Gaffe& gaffe : gaffes)
        if (gaffe.name == name) return &gaffe;
    return nullptr;
}

std::string Config::GaffeNames() const {
    // The views point at the names in the gaffes, which is enough because the joined text is built
    // before the method returns.
    std::vector<std::string_view> names;
    for (const Gaffe& gaffe : gaffes) names.push_back(gaffe.name);
    return names.empty() ? "none" : fmt::format("{}", fmt::join(names, ", "));
}

// Cuts at the first slash: "TABLET/VRX" gives "TABLET" and "VRX", and "CANVAS" gives "CANVAS" and
// an empty second part.
std::pair<std::string, std::string> Config::SplitPlatform(std::string_view platform) {
    const std::size_t slash = platform.find('/');
    if (slash == platform.npos) return {std::string(platform), ""};
    return {std::string(platform.substr(0, slash)), std::string(platform.substr(slash + 1))};
}

// The id is the file's name without its extension even when a path was given, so "some/abc.toml"
// loads as "abc". Any failure on the way leaves as an exception, so no partly read Config is
// returned.
Config LoadConfig(std::string_view idOrPath, const fs::path& folder) {
    const fs::path file = Locate(idOrPath, folder);
    std::vector<std::string> chain;
    const toml::table table = Resolve(file, folder, chain);
    Config config = Interpret(table, file.stem().string(), file.string());
    // Taken from the file itself and not from its parents, as comments do not take part in the
    // merge.
    config.description = FirstComment(file);
    return config;
}

// Looks at the folder itself, not at folders within it, and gives an empty list when it does not
// exist. The sort is needed because a directory is listed in no defined order.
std::vector<std::string> ConfigIds(const fs::path& folder) {
    std::vector<std::string> ids;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".toml") ids.push_back(entry.path().stem().string());
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Gives the key code of a single key, without modifiers, or nothing when the text names no key.
// Names are in capitals: "s" is not a key, while "S" is.
std::optional<int> KeyOfPress(std::string_view press) {
    if (press == "SPACE") return 32;
    if (press == "TAB") return 9;
    if (press == "LEFT") return 37;
    if (press == "RIGHT") return 39;
    // For capital letters and digits the character is its own key code: "S" gives 83 and "2" gives
    // 50. The casts are needed because these functions are undefined for negative char values.
    if (press.size() == 1 && (std::isupper(static_cast<unsigned char>(press[0])) || std::isdigit(static_cast<unsigned char>(press[0]))))
        return press[0];
    // "F" alone was taken as a letter above, so this starts at two characters. F1 is 0x70 and the
    // rest follow in order, so F5 gives 0x74. "F13" and "F2.5" are no keys. The range is tested
    // before the conversion to int, which is undefined for a number that does not fit.
    if (press.size() >= 2 && press[0] == 'F')
        if (const std::optional<double> number = ParseNumber(press.substr(1));
            number && *number >= 1 && *number <= 12 && *number == int(*number))
            return 0x70 + int(*number) - 1;
    return std::nullopt;
}

// Modifiers come first and the key last, in the order to hold them down: "CTRL-G" gives 17 and 71.
// Each prefix is tried once, CTRL before SHIFT, so "CTRL-SHIFT-S" is understood and "SHIFT-CTRL-S"
// is not: after SHIFT is removed, "CTRL-S" is left and names no key.
std::optional<std::vector<int>> KeysOfPress(std::string_view press) {
    std::vector<int> keys;
    // Either Control key and either Shift key read as these.
    for (const auto& [prefix, modifier] : {std::pair<std::string_view, int>{"CTRL-", 17}, {"SHIFT-", 16}})
        if (press.starts_with(prefix)) press.remove_prefix(prefix.size()), keys.push_back(modifier);
    const std::optional<int> key = KeyOfPress(press);
    if (!key) return std::nullopt;
    keys.push_back(*key);
    return keys;
}

// Splits a press such as "SPIN+2.5" into the button's tag and the seconds it is held. It does not
// check that the button exists. No "+" gives 0 seconds, while a "+" followed by no number, or by
// one that is not above 0, gives no seconds at all, so the caller can tell a short press from a
// mistake.
ButtonPress ButtonOfPress(std::string_view press) {
    const std::size_t plus = press.find('+');
    if (plus == press.npos) return {press, 0};
    const std::optional<double> seconds = ParseNumber(press.substr(plus + 1));
    return {press.substr(0, plus), seconds && *seconds > 0 ? seconds : std::nullopt};
}

// The pattern must cover the whole name: `*` stands for any run of characters, also an empty one,
// and `?` for exactly one. Other characters must be equal, including their case.
bool MatchesPattern(std::string_view pattern, std::string_view name) {
    if (pattern.empty()) return name.empty();
    // A star either ends here or takes one more character and stays. For "A*C" and "ABC", the star
    // first tries "C" against "BC", fails, takes the B, and then matches "C" with "C". When the
    // name is used up only the first choice is left, which is what ends the recursion.
    if (pattern.front() == '*')
        return MatchesPattern(pattern.substr(1), name) || (!name.empty() && MatchesPattern(pattern, name.substr(1)));
    if (name.empty()) return false;
    if (pattern.front() != '?' && pattern.front() != name.front()) return false;
    return MatchesPattern(pattern.substr(1), name.substr(1));
}

}  // namespace rw::config

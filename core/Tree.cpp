#include "core/Tree.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "core/Text.h"

namespace rw {
namespace {

const Tree Absent;

// Layers look up dozens of keys a frame, so this reads only the length and four characters.
std::size_t Hash(std::string_view key) {
    if (key.empty()) return 0;
    const auto at = [key](std::size_t index) { return std::uint64_t{static_cast<unsigned char>(key[index])}; };
    const std::size_t size = key.size();
    return (size | at(0) << 8 | at(size / 2) << 16 | at(size * 3 / 4) << 24 | at(size - 1) << 32) * 0x9E3779B97F4A7C15 >> 40;
}

// Bumped by every change of a table's shape: a key added or erased, a table put in or taken out, a table's end. A value
// written over a plain value stays where it was, so a remembered look-up still leads to it, and sees the new value.
std::atomic<std::uint64_t> shapes{0};

void Reshaped() {
    shapes.fetch_add(1, std::memory_order_relaxed);
}

// Bumped by every write to a table, its shape's changes among them.
std::atomic<std::uint64_t> writes{0};

// The paths that were looked up last, by the table and the path asked for. Layers ask for the same few dozen paths every
// frame, each a walk through several tables; this makes a repeat a few comparisons. Zero-initialised, so a thread's first
// look-up does not set it up.
//
// A literal path is known by its address. Its look-ups are kept four to a set, the latest first, so that two paths that
// meet in one set do not push each other out every frame, whatever addresses the tables were given; a new one pushes the
// oldest out.
struct RememberedLiteral {
    const void* table;
    const char* literal;
    std::size_t size;
    std::uint64_t shapes;
    const Tree* value;
};
constexpr std::size_t LiteralWays = 4;
using LiteralSet = std::array<RememberedLiteral, LiteralWays>;
// A frame asks for some hundreds of literal paths: with as many sets again, most have a set to themselves and are found
// at its front.
thread_local std::array<LiteralSet, 1024> rememberedLiterals;

// A composed path keeps its text; such paths are rarer, so one look-up a slot.
struct RememberedText {
    static constexpr std::size_t Longest = 56;
    const void* table;
    std::uint64_t shapes;
    const Tree* value;
    std::size_t size;
    char text[Longest];
};
thread_local std::array<RememberedText, 256> rememberedTexts;

// Set by every read that a table's reader was told of: a walk that made one is not remembered, or its repeats would pass
// the reader by.
thread_local bool readTold = false;

// Whether the remembered text is the path: a word at a time, since the memcmp call costs more than these short texts.
bool SameText(const char* remembered, std::string_view path) {
    const char* asked = path.data();
    std::size_t left = path.size();
    for (; left >= sizeof(std::uint64_t); left -= sizeof(std::uint64_t)) {
        std::uint64_t a, b;
        std::memcpy(&a, remembered, sizeof a);
        std::memcpy(&b, asked, sizeof b);
        if (a != b) return false;
        remembered += sizeof a, asked += sizeof b;
    }
    for (; left > 0; --left)
        if (*remembered++ != *asked++) return false;
    return true;
}

// The slot of a table and a path among `Slots`, a power of two.
template <std::size_t Slots>
std::size_t SlotIndex(const void* table, std::string_view path) {
    static_assert(std::has_single_bit(Slots));
    const auto key = reinterpret_cast<std::uintptr_t>(table) ^ reinterpret_cast<std::uintptr_t>(path.data()) ^ path.size();
    return (key * 0x9E3779B97F4A7C15) >> (64 - std::countr_zero(Slots));
}

std::string Join(std::string_view parent, std::string_view path) {
    return Cat(parent, parent.empty() || path.empty() ? "" : ".", path);
}

std::string_view SkipBlanks(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(Blanks), text.size()));
}

}  // namespace

struct Tree::Node {
    Node() = default;
    Node(const Node&) = default;
    ~Node() { Reshaped(); }

    std::string name;
    List<Tree> items;
    std::vector<Entry> entries;
    std::vector<int> buckets;  // Open addressing over the entries; -1 is free.
    std::shared_ptr<Observer> observer;
    std::shared_ptr<Reader> reader;

    Entry* Find(std::string_view key) {
        if (buckets.empty()) return nullptr;
        for (std::size_t bucket = Hash(key);; ++bucket) {
            const int index = buckets[bucket & (buckets.size() - 1)];
            if (index < 0) return nullptr;
            if (entries[index].key == key) return &entries[index];
        }
    }

    void Add(std::string_view key, Tree value) {
        Reshaped();
        entries.push_back({std::string(key), std::move(value)});
        if (entries.size() * 3 > buckets.size()) return Reindex();
        Place(static_cast<int>(entries.size()) - 1);
    }

    void Remove(Entry& entry) {
        Reshaped();
        entries.erase(entries.begin() + (&entry - entries.data()));
        Reindex();
    }

    void Reindex() {
        buckets.assign(std::bit_ceil(entries.size() * 4 + 1), -1);
        for (int index = 0; index < std::ssize(entries); ++index) Place(index);
    }

    void Place(int index) {
        std::size_t bucket = Hash(entries[index].key);
        while (buckets[bucket & (buckets.size() - 1)] >= 0) ++bucket;
        buckets[bucket & (buckets.size() - 1)] = index;
    }
};

Tree::Tree(bool flag) : type_(Type::Flag), number_(flag), text_(flag ? "TRUE" : "FALSE") {}
Tree::Tree(int number) : type_(Type::Number), number_(number), text_(Cat(number)) {}
Tree::Tree(double number) : type_(Type::Number), number_(number), text_(NumberText(number)) {}
Tree::Tree(const char* text) : Tree(std::string(text)) {}
Tree::Tree(std::string_view text) : Tree(std::string(text)) {}
Tree::Tree(std::string text) : type_(Type::Text), text_(std::move(text)) {}

Tree Tree::Table(std::string_view name) {
    Tree table;
    table.Writable().name = name;
    return table;
}

namespace {

const Tree& Walk(const Tree& table, std::string_view path) {
    const Tree* value = &table;
    while (!path.empty()) {
        const std::size_t dot = path.find('.');
        value = &value->At(path.substr(0, dot));
        if (dot == path.npos) break;
        path.remove_prefix(dot + 1);
    }
    return *value;
}

// A literal look-up that was not in its set: the walk, then the front of the set, where it pushes the oldest out.
[[gnu::noinline]] const Tree& RememberLiteral(const Tree& table, const void* node, LiteralSet& set, std::string_view path,
                                              std::uint64_t now) {
    readTold = false;
    const Tree& found = Walk(table, path);
    if (readTold) return found;
    std::copy_backward(set.begin(), set.end() - 1, set.end());
    set[0] = {.table = node, .literal = path.data(), .size = path.size(), .shapes = now, .value = &found};
    return found;
}

// A composed look-up that was not remembered: the walk, then its slot, when the text fits.
[[gnu::noinline]] const Tree& RememberText(const Tree& table, const void* node, std::string_view path, std::uint64_t now) {
    readTold = false;
    const Tree& found = Walk(table, path);
    if (!readTold && path.size() <= RememberedText::Longest) {
        RememberedText& slot = rememberedTexts[SlotIndex<rememberedTexts.size()>(node, path)];
        slot = {.table = node, .shapes = now, .value = &found, .size = path.size()};
        std::memcpy(slot.text, path.data(), path.size());
    }
    return found;
}

// The value of a literal path that its set remembers, or null: what nearly every read of a frame finds. The reads below
// check the set in place and leave the rest to a call, so that such a read needs no frame of its own. A path found behind
// the front stays where it is: moving it costs more than the comparisons that it would save.
[[gnu::always_inline]] inline const Tree* Remembered(const void* node, TreePath path) {
    const std::string_view text = path;
    if (!path.IsLiteral() || !node) return nullptr;
    const LiteralSet& set = rememberedLiterals[SlotIndex<rememberedLiterals.size()>(node, text)];
    const std::uint64_t now = shapes.load(std::memory_order_relaxed);
    for (const RememberedLiteral& slot : set)
        if (slot.table == node && slot.literal == text.data() && slot.size == text.size() && slot.shapes == now) return slot.value;
    return nullptr;
}

// The rest of a read, out of line.
template <class Rest, class... Args>
[[gnu::noinline]] decltype(auto) OutOfLine(Rest rest, const Args&... arguments) {
    return rest(arguments...);
}

}  // namespace

const Tree& Tree::Find(Path path) const {
    if (const Tree* value = Remembered(node_.get(), path)) return *value;
    return OutOfLine(
        [](const Tree& table, Path path) -> const Tree& {
            const std::string_view text = path;
            if (text.empty()) return table;
            if (!table.node_) return Absent;
            const void* const node = table.node_.get();
            const std::uint64_t now = shapes.load(std::memory_order_relaxed);
            if (path.IsLiteral())
                return RememberLiteral(table, node, rememberedLiterals[SlotIndex<rememberedLiterals.size()>(node, text)], text, now);
            const RememberedText& slot = rememberedTexts[SlotIndex<rememberedTexts.size()>(node, text)];
            if (slot.table == node && slot.shapes == now && slot.size == text.size() && SameText(slot.text, text)) return *slot.value;
            return RememberText(table, node, text, now);
        },
        *this, path);
}

const Tree& Tree::At(std::string_view key) const {
    const Entry* entry = node_ ? node_->Find(key) : nullptr;
    if (!entry) return Absent;
    if (node_->reader) [[unlikely]]
        Read(key, entry->value);
    return entry->value;
}

const Tree& Tree::Peek(std::string_view key) const {
    const Entry* entry = node_ ? node_->Find(key) : nullptr;
    return entry ? entry->value : Absent;
}

// Out of line, so that a read of a table without a reader pays one test.
[[gnu::noinline]] void Tree::Read(std::string_view key, const Tree& value) const {
    // Held, since the reader may stop its own reading.
    const std::shared_ptr<Reader> reader = node_->reader;
    reader->Reading(key, value);
    readTold = true;
}

bool Tree::IsSet(Path path) const {
    const Tree* value = Remembered(node_.get(), path);
    if (!value) value = &Find(path);
    return value->IsFlag() ? value->number_ != 0 : !value->IsAbsent();
}

bool Tree::IsTrue(Path path) const {
    const Tree* value = Remembered(node_.get(), path);
    if (!value) value = &Find(path);
    return value->IsFlag() && value->number_ != 0;
}

bool Tree::Is(Path path, std::string_view text) const {
    const Tree& value = Find(path);
    return value.IsFlag() ? EqualIgnoringCase(value.text_, text) : value.FindText() == text;
}

double Tree::Number(Path path) const {
    const std::optional<double> number = FindNumber(path);
    if (!number) FailToRead(path, "a number");
    return *number;
}

double Tree::Number(Path path, double fallback) const {
    // A number, or nothing there, as most reads find, without the optional.
    if (const Tree* value = Remembered(node_.get(), path)) {
        if (value->IsNumber()) return value->number_;
        if (value->IsAbsent()) return fallback;
    }
    return OutOfLine(
        [](const Tree& table, Path path, double fallback) {
            const Tree& value = table.Find(path);
            if (value.IsNumber()) return value.number_;
            if (value.IsAbsent()) return fallback;
            return table.FindNumber(path).value_or(fallback);
        },
        *this, path, fallback);
}

std::optional<double> Tree::FindNumber(Path path) const {
    const Tree& value = Find(path);
    if (value.IsNumber()) return value.number_;
    if (!value.IsSet()) return std::nullopt;
    const std::optional<double> number = ParseNumber(value.text_);
    if (!number) FailToRead(path, "a number");
    return number;
}

int Tree::Int(Path path) const {
    // Half the range, so that depths and counts can be added to each other.
    constexpr double Widest = std::numeric_limits<int>::max() / 2;
    if (const Tree* value = Remembered(node_.get(), path); value && value->IsNumber() && std::abs(value->number_) <= Widest) {
        // Rounded down without the library's floor: within this range the truncation is exact.
        const int truncated = static_cast<int>(value->number_);
        return truncated - (value->number_ < truncated ? 1 : 0);
    }
    return OutOfLine(
        [](const Tree& table, Path path) {
            if (const Tree& value = table.Find(path); value.IsNumber() && std::abs(value.number_) <= Widest) {
                const int truncated = static_cast<int>(value.number_);
                return truncated - (value.number_ < truncated ? 1 : 0);
            }
            const double number = table.Number(path);
            if (!(std::abs(number) <= Widest)) table.FailToRead(path, "a whole number in range");
            return static_cast<int>(std::floor(number));
        },
        *this, path);
}

int Tree::Int(Path path, int fallback) const {
    return IsSet(path) ? Int(path) : fallback;
}

std::string_view Tree::Text(Path path) const {
    const std::optional<std::string_view> text = FindText(path);
    if (!text) FailToRead(path, "a text");
    return *text;
}

std::string_view Tree::Text(Path path, std::string_view fallback) const {
    return FindText(path).value_or(fallback);
}

std::optional<std::string_view> Tree::FindText(Path path) const {
    const Tree& value = Find(path);
    if (value.IsAbsent() || value.IsTable()) return std::nullopt;
    return value.text_;
}

Tree Tree::Section(Path path) const {
    const Tree& value = Find(path);
    if (!value.IsTable()) FailToRead(path, "a table");
    return value;
}

const List<Tree>& Tree::Items(Path path) const {
    static const List<Tree> none;
    const Tree& value = Find(path);
    return value.node_ ? value.node_->items : none;
}

const std::vector<Tree::Entry>& Tree::Entries(Path path) const {
    static const std::vector<Entry> none;
    const Tree& value = Find(path);
    return value.node_ ? value.node_->entries : none;
}

void Tree::Set(std::string_view path, Tree value, std::source_location place) {
    const std::size_t dot = path.find('.');
    if (dot == path.npos) return SetAt(path, std::move(value), place);

    const std::string_view key = path.substr(0, dot);
    if (!Peek(key).IsTable()) {
        if (value.IsAbsent()) return;
        SetAt(key, Table(), place);
    }
    node_->Find(key)->value.Set(path.substr(dot + 1), std::move(value), place);
}

void Tree::SetAt(std::string_view key, Tree value, std::source_location place) {
    Node& node = Writable();
    if (node.observer) [[unlikely]] {
        const std::shared_ptr<Observer> observer = node.observer;
        observer->Writing(key, Peek(key), value, place);
    }
    Entry* const entry = node.Find(key);
    value.Christen(node.name, key);
    if (value.IsAbsent()) {
        if (entry) node.Remove(*entry);
    } else if (entry) {
        if (entry->value.IsTable() || value.IsTable()) Reshaped();
        entry->value = std::move(value);
    } else {
        node.Add(key, std::move(value));
    }
}

void Tree::Erase(std::string_view path, std::source_location place) {
    Set(path, {}, place);
}

void Tree::Observe(std::shared_ptr<Observer> observer) {
    Writable().observer = std::move(observer);
}

std::shared_ptr<Tree::Observer> Tree::observer() const {
    return node_ ? node_->observer : nullptr;
}

void Tree::ObserveReads(std::shared_ptr<Reader> reader) {
    Writable().reader = std::move(reader);
    // The look-ups remembered before pass by the reader.
    Reshaped();
}

std::shared_ptr<Tree::Reader> Tree::reader() const {
    return node_ ? node_->reader : nullptr;
}

void Tree::Append(Tree item) {
    Writable().items.push_back(std::move(item));
}

Tree Tree::Clone() const {
    Tree copy = *this;
    if (!node_) return copy;
    copy.node_ = std::make_shared<Node>(*node_);
    copy.node_->observer = nullptr;
    copy.node_->reader = nullptr;
    for (Entry& entry : copy.node_->entries) entry.value = entry.value.Clone();
    for (Tree& item : copy.node_->items) item = item.Clone();
    return copy;
}

bool Tree::operator==(const Tree& other) const {
    return type_ == other.type_ && node_ == other.node_ && (IsText() ? text_ == other.text_ : number_ == other.number_);
}

// Only a change of table counts: a value that keeps its table, as a cache that takes the same section again, writes nothing.
Tree& Tree::operator=(const Tree& other) {
    if (node_ != other.node_) writes.fetch_add(1, std::memory_order_relaxed);
    type_ = other.type_;
    number_ = other.number_;
    text_ = other.text_;
    node_ = other.node_;
    return *this;
}

Tree& Tree::operator=(Tree&& other) noexcept {
    if (node_ != other.node_) writes.fetch_add(1, std::memory_order_relaxed);
    type_ = other.type_;
    number_ = other.number_;
    text_ = std::move(other.text_);
    node_ = std::move(other.node_);
    return *this;
}

std::uint64_t Tree::Writes() {
    return writes.load(std::memory_order_relaxed);
}

Tree::Node& Tree::Writable() {
    writes.fetch_add(1, std::memory_order_relaxed);
    if (!node_) {
        Reshaped();
        *this = {};
        type_ = Type::Table;
        node_ = std::make_shared<Node>();
    }
    return *node_;
}

// A table is known by the first place that it was put in.
void Tree::Christen(std::string_view parent, std::string_view key) const {
    if (!node_ || !node_->name.empty()) return;
    node_->name = Join(parent, key);
    for (const Entry& entry : node_->entries) {
        if (entry.value.node_ && entry.value.node_->name == entry.key) entry.value.node_->name.clear();
        entry.value.Christen(node_->name, entry.key);
    }
}

void Tree::FailToRead(std::string_view path, std::string_view wanted) const {
    const std::string whole = Join(node_ ? std::string_view(node_->name) : "", path);
    const Tree& value = Find(path);
    if (value.IsAbsent()) throw LayoutError(whole, fmt::format("layout value {} is absent", whole));
    throw LayoutError(whole, fmt::format("layout value {} is not {}: it is {}", whole, wanted,
                                         value.IsTable() ? "a table" : Cat("\"", value.text_, "\"")));
}

Tree Tree::Typed(std::string_view text) {
    Tree value(text);
    if (const std::optional<double> number = ParseNumber(text)) {
        value.type_ = Type::Number;
        value.number_ = *number;
    } else if (const bool flag = EqualIgnoringCase(text, "true"); flag || EqualIgnoringCase(text, "false")) {
        value.type_ = Type::Flag;
        value.number_ = flag;
    }
    return value;
}

// Consumes `text` from after an opening brace to after its closing one.
Tree Tree::ParseList(std::string_view& text, int depth) {
    constexpr int DeepestList = 64;
    if (depth > DeepestList) Fail("a layout list is nested more than {} deep", DeepestList);

    Tree list = Table();
    while (!(text = SkipBlanks(text)).empty()) {
        const std::string_view item = text.substr(0, std::min(text.find_first_of(",{}"), text.find_first_of(Blanks)));
        const char mark = text.front();
        text.remove_prefix(std::max<std::size_t>(item.size(), 1));
        if (!item.empty())
            list.Append(Typed(item));
        else if (mark == '{')
            list.Append(ParseList(text, depth + 1));
        else if (mark == '}')
            break;
    }
    return list;
}

Tree ConvertTableTypes(Tree table) {
    if (!table.node_) return table;
    const auto convert = [](Tree& value) {
        if (value.IsTable()) ConvertTableTypes(value);
        if (!value.IsText()) return;
        std::string_view text = SkipBlanks(value.text_);
        const bool list = text.starts_with('{');
        if (list) text.remove_prefix(1);
        value = list ? Tree::ParseList(text, 1) : Tree::Typed(text);
    };
    for (Tree::Entry& entry : table.node_->entries) convert(entry.value);
    for (Tree& item : table.node_->items) convert(item);
    // Texts became tables in place.
    Reshaped();
    writes.fetch_add(1, std::memory_order_relaxed);
    return table;
}

ScopedValue::ScopedValue(const Tree& table, std::string_view path, Tree value) {
    const std::size_t dot = path.rfind('.');
    table_ = table.Section(dot == path.npos ? "" : path.substr(0, dot));
    key_ = path.substr(dot + 1);
    saved_ = table_.At(key_);
    table_.SetAt(key_, std::move(value));
}

ScopedValue::~ScopedValue() {
    table_.SetAt(key_, std::move(saved_));
}

}  // namespace rw

/*
 * Converts values to JSON text and back by way of an in-memory nlohmann tree. A write callback
 * fills a TreeWriter, whose tree is dumped once at the end; a read callback gets a TreeReader on
 * the root of a text that has already been parsed in full. Readers for child nodes are temporaries
 * that point to their parent's reader, so a failure deep in the tree can spell out its path. Read
 * failures travel as exceptions up to ReadJsonDocument, which turns them into an outcome and an
 * error text, while WriteJsonDocument lets exceptions through to its caller.
 */
#include "engine/base/record.h"
#include "engine/base/text.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace plumerin {
namespace {

// Ordered, so that members come out in the order they were written and free JSON keeps its order.
using JsonTree = nlohmann::ordered_json;

// The names carry their article because Found sets them straight into a sentence such as "expected
// a string, found an integer".
std::string_view KindName(JsonKind kind) {
    switch (kind) {
        case JsonKind::Null:
            return "null";
        case JsonKind::Bool:
            return "a boolean";
        case JsonKind::Integer:
            return "an integer";
        case JsonKind::Float:
            return "a number";
        case JsonKind::String:
            return "a string";
        case JsonKind::Array:
            return "an array";
        case JsonKind::Object:
            return "an object";
    }
    return "a value";
}

JsonKind KindOf(const JsonTree& node) {
    switch (node.type()) {
        case JsonTree::value_t::boolean:
            return JsonKind::Bool;
        // The parser stores a number without a minus sign as unsigned and one with it as signed;
        // callers see a single integer kind.
        case JsonTree::value_t::number_integer:
        case JsonTree::value_t::number_unsigned:
            return JsonKind::Integer;
        case JsonTree::value_t::number_float:
            return JsonKind::Float;
        case JsonTree::value_t::string:
            return JsonKind::String;
        case JsonTree::value_t::array:
            return JsonKind::Array;
        case JsonTree::value_t::object:
            return JsonKind::Object;
        default:
            return JsonKind::Null;
    }
}

// An indent of -1 gives one compact line; zero or more puts each element on a line of its own.
// Non-ASCII text stays as UTF-8 and is not escaped.
std::string Dump(const JsonTree& node, int indent) {
    // Invalid UTF-8 in a string becomes U+FFFD rather than an exception.
    return node.dump(indent, ' ', false, JsonTree::error_handler_t::replace);
}

// Builds a tree; a value goes into the open array, under the pending key of the open object, or becomes the root.
class TreeWriter final : public JsonWriter {
public:
    void Null() override { Put(nullptr); }
    void Bool(bool value) override { Put(value); }
    void Int(std::int64_t value) override { Put(value); }
    void UInt(std::uint64_t value) override { Put(value); }
    void Float(float value) override {
        // JSON has no NaN or infinity; the double nearest the float's shortest text prints as that text.
        double nearest = 0;
        if (std::isfinite(value)) {
            const auto text = FloatText(value);
            // For 0.1f the text is "0.1", which parses to the double 0.1 and prints as 0.1.
            // Widening the float directly would print 0.10000000149011612.
            std::from_chars(text.data(), text.data() + text.size(), nearest);
        }
        Put(std::isfinite(value) ? JsonTree(nearest) : JsonTree(nullptr));
    }
    // Needs no check like the one in Float: nlohmann dumps a NaN or an infinity as null.
    void Double(double value) override { Put(value); }
    void String(std::string_view value) override { Put(std::string(value)); }
    // The text is parsed and grafted in as a subtree, so it takes the indent of the whole document
    // and cannot break its syntax. Empty text stands for null.
    void Json(std::string_view text) override {
        if (text.empty()) {
            Put(nullptr);
            return;
        }
        try {
            Put(JsonTree::parse(text));
        } catch (const JsonTree::parse_error& error) {
            throw std::invalid_argument("free JSON text does not parse: " + std::string(error.what()));
        }
    }
    // Put returns the value at its final place in the tree, and that address is what gets pushed.
    // Each Begin needs its matching End, since the End methods pop without checking.
    void BeginArray() override { _open.push_back(&Put(JsonTree::array())); }
    void EndArray() override { _open.pop_back(); }
    void BeginObject() override { _open.push_back(&Put(JsonTree::object())); }
    // One pending key is enough for nested objects: BeginObject uses it up through Put before a
    // Key call inside the new object overwrites it.
    void Key(std::string_view name) override { _key = name; }
    void EndObject() override { _open.pop_back(); }

    // Null until the first value is put.
    const JsonTree& Root() const { return _root; }

private:
    // Returns the stored value, not the argument, so that the Begin methods can keep its address.
    JsonTree& Put(JsonTree value) {
        // With no container open, a second value replaces the first one as the root.
        if (_open.empty()) return _root = std::move(value);
        auto& parent = *_open.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return parent.back();
        }
        // A key written twice keeps its first position and takes the last value.
        return parent[_key] = std::move(value);
    }

    JsonTree _root;
    // Each entry is the last value added to the one before it, so no later insertion moves it.
    std::vector<JsonTree*> _open;
    std::string _key;
};

// A view of one node that knows its way back to the root, for messages such as "at Wallet.Coins[2]".
class TreeReader final : public JsonReader {
public:
    // A reader holds references to its node and parent, so both must outlive it.
    explicit TreeReader(const JsonTree& node) : _node(node) {}
    TreeReader(const JsonTree& node, const TreeReader& parent, std::string_view key)
        : _node(node), _parent(&parent), _key(key) {}
    TreeReader(const JsonTree& node, const TreeReader& parent, std::size_t index)
        : _node(node), _parent(&parent), _index(index) {}

    JsonKind Kind() const override { return KindOf(_node); }
    bool Bool() const override {
        Expect(JsonKind::Bool);
        return _node.get<bool>();
    }
    std::int64_t Int() const override {
        // This must come first: is_number_integer is also true for unsigned numbers, and
        // 9223372036854775808 would otherwise wrap to a negative value.
        if (_node.is_number_unsigned() && _node.get<std::uint64_t>() > INT64_MAX) Fail("the number is out of range");
        if (_node.is_number_integer()) return _node.get<std::int64_t>();
        // Lets 3.0 or 1e3 pass as 3 and 1000; a node that is no number fails inside WholeNumber.
        return static_cast<std::int64_t>(WholeNumber(-0x1p63, 0x1p63));
    }
    std::uint64_t UInt() const override {
        if (_node.is_number_unsigned()) return _node.get<std::uint64_t>();
        // Unsigned numbers have already returned, so in a parsed text this one was written with a
        // minus sign.
        if (_node.is_number_integer()) Fail("a negative number where a count is expected");
        return static_cast<std::uint64_t>(WholeNumber(0, 0x1p64));
    }
    double Double() const override {
        // Takes integers as well as floats, which Expect(JsonKind::Float) would refuse.
        if (!_node.is_number()) Fail(Found("a number"));
        return _node.get<double>();
    }
    std::string String() const override {
        Expect(JsonKind::String);
        return _node.get<std::string>();
    }
    // Works on a node of any kind. The result is compact, so the blanks and line breaks of the
    // source text are lost.
    std::string Json() const override { return Dump(_node, -1); }
    void ForEachElement(const std::function<void(const JsonReader&)>& visit) const override {
        Expect(JsonKind::Array);
        // The child reader lives only for the duration of the call, so visit must not keep a
        // reference to it.
        for (std::size_t i = 0; i < _node.size(); ++i) visit(TreeReader(_node[i], *this, i));
    }
    void ForEachMember(const std::function<void(std::string_view, const JsonReader&)>& visit) const override {
        Expect(JsonKind::Object);
        for (const auto& [key, value] : _node.items()) visit(key, TreeReader(value, *this, std::string_view(key)));
    }
    // Gives messages such as "at Wallet.Coins[2]: expected an integer, found a string". It does
    // not return, so callers may treat the code after it as the good case.
    [[noreturn]] void Fail(std::string_view fault) const override {
        const auto path = Path();
        throw JsonReadError((path.empty() ? std::string("at the top level") : "at " + path) + ": " +
                            std::string(fault));
    }

private:
    std::string Found(std::string_view expected) const {
        return "expected " + std::string(expected) + ", found " + std::string(KindName(Kind()));
    }
    void Expect(JsonKind kind) const {
        if (Kind() != kind) Fail(Found(KindName(kind)));
    }
    // A float read where an integer belongs must be whole and in [low, high).
    double WholeNumber(double low, double high) const {
        if (!_node.is_number_float()) Fail(Found("an integer"));
        const double value = _node.get<double>();
        // For 2.5 the message is "expected an integer, found 2.5".
        if (value != std::floor(value)) Fail("expected an integer, found " + Dump(_node, -1));
        // The upper bound is excluded because 2^63 and 2^64 are exact doubles but lie one past the
        // largest integer of their type; casting them would be undefined.
        if (value < low || value >= high) Fail("the number is out of range");
        return value;
    }
    // Recurses up to the root, whose path is empty, and adds one step on the way back: "Wallet",
    // then "Wallet.Coins", then "Wallet.Coins[2]". The empty check keeps a top-level name free of
    // a leading dot.
    std::string Path() const {
        if (!_parent) return {};
        auto path = _parent->Path();
        if (_index) return path + "[" + std::to_string(*_index) + "]";
        return path.empty() ? std::string(_key) : path + "." + std::string(_key);
    }

    const JsonTree& _node;
    // Null only for the root reader.
    const TreeReader* _parent = nullptr;
    std::string_view _key;
    // Set for array elements, where _key stays empty; a member has a key and no index.
    std::optional<std::size_t> _index;
};

// nlohmann's message is "[json.exception.parse_error.101] parse error at line 1, column 5: ..."; the bracketed
// tag means nothing to a reader.
std::string ParseErrorText(const nlohmann::json::exception& error) {
    std::string_view text = error.what();
    if (const auto tagEnd = text.find("] "); tagEnd != std::string_view::npos) text.remove_prefix(tagEnd + 2);
    if (text.starts_with("parse error at ")) text.remove_prefix(std::string_view("parse error at ").size());
    return std::string(text);
}

template <class Parse>
auto ReadText(const JsonReader& reader, Parse parse) {
    // The parser returns a Result. Fail throws, so the value is taken out only after a successful
    // parse.
    auto parsed = parse(reader.String());
    if (!parsed) reader.Fail(parsed.Error());
    return std::move(parsed).Value();
}

// Runs a conversion that throws std::out_of_range, and fails at the reader's place instead.
template <class Convert>
auto InRange(const JsonReader& reader, Convert convert) {
    try {
        return convert();
    } catch (const std::out_of_range& error) {
        reader.Fail(error.what());
    }
}

}  // namespace

void WriteJson(JsonWriter& writer, bool value) { writer.Bool(value); }
void WriteJson(JsonWriter& writer, float value) { writer.Float(value); }
void WriteJson(JsonWriter& writer, double value) { writer.Double(value); }
void WriteJson(JsonWriter& writer, std::string_view value) { writer.String(value); }
void WriteJson(JsonWriter& writer, const std::string& value) { writer.String(value); }
// Without this overload a string literal would pick the bool one, because pointer to bool is a
// standard conversion and beats the conversion to string_view. The pointer must not be null.
void WriteJson(JsonWriter& writer, const char* value) { writer.String(value); }
void WriteJson(JsonWriter& writer, const JsonText& value) { writer.Json(value.Text); }
void WriteJson(JsonWriter& writer, DateTime value) { writer.String(value.ToIsoText()); }
void WriteJson(JsonWriter& writer, TimeSpan value) { writer.String(value.ToText()); }

void ReadJson(const JsonReader& reader, bool& value) { value = reader.Bool(); }
void ReadJson(const JsonReader& reader, float& value) {
    // A number past the float range would become infinity, which no JSON holds: the record could not be written back.
    const double number = reader.Double();
    // Written as a negated comparison so that a NaN, for which every ordering test is false, fails
    // too.
    if (!(std::abs(number) <= static_cast<double>(std::numeric_limits<float>::max())))
        reader.Fail("the number is out of range");
    value = static_cast<float>(number);
}
void ReadJson(const JsonReader& reader, double& value) { value = reader.Double(); }
void ReadJson(const JsonReader& reader, std::string& value) { value = reader.String(); }
// A JSON null is read as the text "null", not as an empty text.
void ReadJson(const JsonReader& reader, JsonText& value) { value.Text = reader.Json(); }
void ReadJson(const JsonReader& reader, DateTime& value) { value = ReadText(reader, DateTime::ParseIso); }
void ReadJson(const JsonReader& reader, TimeSpan& value) { value = ReadText(reader, TimeSpan::Parse); }

void TicksJson::Read(const JsonReader& reader, DateTime& value) {
    // Int runs inside the lambda, but its own failures already name the place; InRange is there
    // for the std::out_of_range of the conversion.
    value = InRange(reader, [&reader] { return DateTime::FromTicks(reader.Int()); });
}

void UnixSecondsJson::Read(const JsonReader& reader, DateTime& value) {
    value = InRange(reader, [&reader] { return DateTime::FromUnixSeconds(reader.Int()); });
}

void UnixMillisecondsJson::Read(const JsonReader& reader, DateTime& value) {
    value = InRange(reader, [&reader] { return DateTime::FromUnixMilliseconds(reader.Int()); });
}

void GeneralDateJson::Read(const JsonReader& reader, DateTime& value) {
    value = ReadText(reader, DateTime::ParseGeneral);
}

void SecondsJson::Read(const JsonReader& reader, TimeSpan& value) {
    // Reads a double, so fractions such as 1.5 seconds are accepted.
    value = InRange(reader, [&reader] { return TimeSpan::FromSeconds(reader.Double()); });
}

namespace detail {

void FailOutOfRange(const JsonReader& reader, std::string_view text) {
    reader.Fail(std::string(text) + " is out of range");
}

bool SameMemberName(std::string_view declared, std::string_view found, bool ignoreCase) {
    return ignoreCase ? EqualsIgnoreCase(declared, found) : declared == found;
}

std::string WriteJsonDocument(const std::function<void(JsonWriter&)>& write, int indent) {
    // If the callback writes nothing, the root is still null and the document is "null".
    TreeWriter writer;
    write(writer);
    return Dump(writer.Root(), indent);
}

// Sets error only when the outcome is Error. Nothing here undoes what the callback stored before
// it failed.
JsonOutcome ReadJsonDocument(std::string_view text, const std::function<void(const JsonReader&)>& read,
                             std::string& error) {
    try {
        const auto document = JsonTree::parse(text);
        // A top-level null is reported as an outcome of its own, and read is not called.
        if (document.is_null()) return JsonOutcome::Null;
        read(TreeReader(document));
        return JsonOutcome::Value;
    } catch (const JsonTree::parse_error& parseError) {
        error = ParseErrorText(parseError);
    } catch (const std::exception& readError) {
        error = readError.what();
    } catch (...) {
        error = "a converter failed without saying why";
    }
    return JsonOutcome::Error;
}

}  // namespace detail
}  // namespace plumerin

// Records that list their members once: JSON writing and reading come from PLUMERIN_RECORD's list.
#pragma once

#include "engine/base/date_time.h"
#include "engine/base/for_each.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace plumerin {

enum class JsonKind { Null, Bool, Integer, Float, String, Array, Object };

// Builds one JSON value; the calls nest as the text they make does.
class JsonWriter {
public:
    virtual ~JsonWriter() = default;
    virtual void Null() = 0;
    virtual void Bool(bool value) = 0;
    virtual void Int(std::int64_t value) = 0;
    virtual void UInt(std::uint64_t value) = 0;
    // Written as the shortest text that reads back as the same float: 0.1f is 0.1, not 0.10000000149.
    virtual void Float(float value) = 0;
    virtual void Double(double value) = 0;
    virtual void String(std::string_view value) = 0;
    // Free JSON text, embedded as its value; empty text is null. Throws std::invalid_argument if it does not parse.
    virtual void Json(std::string_view text) = 0;
    virtual void BeginArray() = 0;
    virtual void EndArray() = 0;
    virtual void BeginObject() = 0;
    virtual void Key(std::string_view name) = 0;
    virtual void EndObject() = 0;
};

// Thrown while reading; the message starts with where in the document the fault is.
class JsonReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One value of a parsed document. Asking for the wrong kind fails with a JsonReadError that names the place.
class JsonReader {
public:
    virtual ~JsonReader() = default;
    virtual JsonKind Kind() const = 0;
    bool IsNull() const { return Kind() == JsonKind::Null; }
    virtual bool Bool() const = 0;
    // Integers, and floats with a whole value in range.
    virtual std::int64_t Int() const = 0;
    virtual std::uint64_t UInt() const = 0;
    virtual double Double() const = 0;
    virtual std::string String() const = 0;
    // The value as compact JSON text.
    virtual std::string Json() const = 0;
    virtual void ForEachElement(const std::function<void(const JsonReader&)>& visit) const = 0;
    virtual void ForEachMember(const std::function<void(std::string_view, const JsonReader&)>& visit) const = 0;
    [[noreturn]] virtual void Fail(std::string_view fault) const = 0;
};

// Free JSON kept as text and written back as it came.
struct JsonText {
    std::string Text;
    bool operator==(const JsonText&) const = default;
};

// The built-in converters. A type of its own may add a WriteJson/ReadJson pair in its namespace, found by ADL.
void WriteJson(JsonWriter& writer, bool value);
void WriteJson(JsonWriter& writer, float value);
void WriteJson(JsonWriter& writer, double value);
void WriteJson(JsonWriter& writer, std::string_view value);
void WriteJson(JsonWriter& writer, const std::string& value);
void WriteJson(JsonWriter& writer, const char* value);
void WriteJson(JsonWriter& writer, const JsonText& value);
void WriteJson(JsonWriter& writer, DateTime value);
void WriteJson(JsonWriter& writer, TimeSpan value);
void ReadJson(const JsonReader& reader, bool& value);
void ReadJson(const JsonReader& reader, float& value);
void ReadJson(const JsonReader& reader, double& value);
void ReadJson(const JsonReader& reader, std::string& value);
void ReadJson(const JsonReader& reader, JsonText& value);
void ReadJson(const JsonReader& reader, DateTime& value);
void ReadJson(const JsonReader& reader, TimeSpan& value);

namespace detail {
[[noreturn]] void FailOutOfRange(const JsonReader& reader, std::string_view text);
bool SameMemberName(std::string_view declared, std::string_view found, bool ignoreCase);
}  // namespace detail

template <class T>
concept JsonInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>;

template <JsonInteger T>
void WriteJson(JsonWriter& writer, T value) {
    if constexpr (std::is_signed_v<T>)
        writer.Int(value);
    else
        writer.UInt(value);
}

template <JsonInteger T>
void ReadJson(const JsonReader& reader, T& value) {
    if constexpr (std::is_signed_v<T>) {
        const auto read = reader.Int();
        if (read < std::numeric_limits<T>::min() || read > std::numeric_limits<T>::max())
            detail::FailOutOfRange(reader, std::to_string(read));
        value = static_cast<T>(read);
    } else {
        const auto read = reader.UInt();
        if (read > std::numeric_limits<T>::max()) detail::FailOutOfRange(reader, std::to_string(read));
        value = static_cast<T>(read);
    }
}

// Enumerations are written as their numbers, so that renaming an entry keeps old data readable.
template <class T>
    requires std::is_enum_v<T>
void WriteJson(JsonWriter& writer, T value) {
    WriteJson(writer, static_cast<std::underlying_type_t<T>>(value));
}

template <class T>
    requires std::is_enum_v<T>
void ReadJson(const JsonReader& reader, T& value) {
    std::underlying_type_t<T> number{};
    ReadJson(reader, number);
    value = static_cast<T>(number);
}

// Calls the converter that overload resolution and ADL find for T.
struct DefaultJson {
    template <class T>
    static void Write(JsonWriter& writer, const T& value) {
        WriteJson(writer, value);
    }
    template <class T>
    static void Read(const JsonReader& reader, T& value) {
        ReadJson(reader, value);
    }
};

// Marks one member in a record's choice of converter.
template <auto Member>
struct RecordMember {};

template <auto Member>
struct RecordField {
    std::string_view Name;
};

template <class T>
concept Record = requires { T::PlumerinRecordFields(); };

template <class T>
void WriteJson(JsonWriter& writer, const std::optional<T>& value);
template <class T>
void ReadJson(const JsonReader& reader, std::optional<T>& value);
template <class T>
void WriteJson(JsonWriter& writer, const std::shared_ptr<T>& value);
template <class T>
void ReadJson(const JsonReader& reader, std::shared_ptr<T>& value);
template <class T>
void WriteJson(JsonWriter& writer, const std::vector<T>& values);
template <class T>
void ReadJson(const JsonReader& reader, std::vector<T>& values);
template <class T>
void WriteJson(JsonWriter& writer, const std::vector<std::pair<std::string, T>>& values);
template <class T>
void ReadJson(const JsonReader& reader, std::vector<std::pair<std::string, T>>& values);
template <class T, class Less>
void WriteJson(JsonWriter& writer, const std::map<std::string, T, Less>& values);
template <class T, class Less>
void ReadJson(const JsonReader& reader, std::map<std::string, T, Less>& values);
template <Record T>
void WriteJson(JsonWriter& writer, const T& record);
template <Record T>
void ReadJson(const JsonReader& reader, T& record);

// An empty optional is null, and null reads back as empty.
template <class T>
void WriteJson(JsonWriter& writer, const std::optional<T>& value) {
    if (value)
        WriteJson(writer, *value);
    else
        writer.Null();
}

template <class T>
void ReadJson(const JsonReader& reader, std::optional<T>& value) {
    if (reader.IsNull()) {
        value.reset();
        return;
    }
    ReadJson(reader, value.emplace());
}

// A record shared by several owners: an empty pointer is null, and a value reads into a new object, so a read
// never changes what others already hold.
template <class T>
void WriteJson(JsonWriter& writer, const std::shared_ptr<T>& value) {
    if (value)
        WriteJson(writer, *value);
    else
        writer.Null();
}

template <class T>
void ReadJson(const JsonReader& reader, std::shared_ptr<T>& value) {
    if (reader.IsNull()) {
        value.reset();
        return;
    }
    auto fresh = std::make_shared<T>();
    ReadJson(reader, *fresh);
    value = std::move(fresh);
}

template <class T>
void WriteJson(JsonWriter& writer, const std::vector<T>& values) {
    writer.BeginArray();
    for (const auto& value : values) WriteJson(writer, value);
    writer.EndArray();
}

template <class T>
void ReadJson(const JsonReader& reader, std::vector<T>& values) {
    values.clear();
    reader.ForEachElement([&values](const JsonReader& element) { ReadJson(element, values.emplace_back()); });
}

// A vector of pairs is an object whose members keep their order.
template <class T>
void WriteJson(JsonWriter& writer, const std::vector<std::pair<std::string, T>>& values) {
    writer.BeginObject();
    for (const auto& [key, value] : values) {
        writer.Key(key);
        WriteJson(writer, value);
    }
    writer.EndObject();
}

template <class T>
void ReadJson(const JsonReader& reader, std::vector<std::pair<std::string, T>>& values) {
    values.clear();
    reader.ForEachMember([&values](std::string_view key, const JsonReader& member) {
        auto& entry = values.emplace_back(std::string(key), T{});
        ReadJson(member, entry.second);
    });
}

template <class T, class Less>
void WriteJson(JsonWriter& writer, const std::map<std::string, T, Less>& values) {
    writer.BeginObject();
    for (const auto& [key, value] : values) {
        writer.Key(key);
        WriteJson(writer, value);
    }
    writer.EndObject();
}

template <class T, class Less>
void ReadJson(const JsonReader& reader, std::map<std::string, T, Less>& values) {
    values.clear();
    reader.ForEachMember([&values](std::string_view key, const JsonReader& member) {
        T value{};
        ReadJson(member, value);
        values.insert_or_assign(std::string(key), std::move(value));
    });
}

namespace detail {

template <class T, auto Member>
using RecordConverter = decltype(T::PlumerinJsonConverter(RecordMember<Member>{}));

template <class T>
constexpr bool RecordIgnoresCase() {
    if constexpr (requires { T::PlumerinIgnoreCase; })
        return T::PlumerinIgnoreCase;
    else
        return false;
}

}  // namespace detail

// Members in declared order.
template <Record T>
void WriteJson(JsonWriter& writer, const T& record) {
    writer.BeginObject();
    std::apply(
        [&](auto... fields) {
            const auto writeField = [&]<auto Member>(RecordField<Member> field) {
                writer.Key(field.Name);
                detail::RecordConverter<T, Member>::Write(writer, record.*Member);
            };
            (writeField(fields), ...);
        },
        T::PlumerinRecordFields());
    writer.EndObject();
}

// A member missing from the text keeps its initialiser; a member the record does not list is ignored.
template <Record T>
void ReadJson(const JsonReader& reader, T& record) {
    constexpr bool ignoreCase = detail::RecordIgnoresCase<T>();
    reader.ForEachMember([&record](std::string_view key, const JsonReader& member) {
        std::apply(
            [&](auto... fields) {
                const auto readField = [&]<auto Member>(RecordField<Member> field) {
                    if (!detail::SameMemberName(field.Name, key, ignoreCase)) return false;
                    detail::RecordConverter<T, Member>::Read(member, record.*Member);
                    return true;
                };
                (readField(fields) || ...);
            },
            T::PlumerinRecordFields());
    });
}

// Stock converters a record may pick for one member with PLUMERIN_RECORD_CONVERTER.
struct TicksJson {
    static void Write(JsonWriter& writer, DateTime value) { writer.Int(value.Ticks()); }
    static void Write(JsonWriter& writer, TimeSpan value) { writer.Int(value.Ticks()); }
    static void Read(const JsonReader& reader, DateTime& value);
    static void Read(const JsonReader& reader, TimeSpan& value) { value = TimeSpan::FromTicks(reader.Int()); }
};

struct UnixSecondsJson {
    static void Write(JsonWriter& writer, DateTime value) { writer.Int(value.ToUnixSeconds()); }
    static void Read(const JsonReader& reader, DateTime& value);
};

struct UnixMillisecondsJson {
    static void Write(JsonWriter& writer, DateTime value) { writer.Int(value.ToUnixMilliseconds()); }
    static void Read(const JsonReader& reader, DateTime& value);
};

// The en-US general text, "3/7/2025 12:05:09 AM".
struct GeneralDateJson {
    static void Write(JsonWriter& writer, DateTime value) { writer.String(value.ToGeneralText()); }
    static void Read(const JsonReader& reader, DateTime& value);
};

struct SecondsJson {
    static void Write(JsonWriter& writer, TimeSpan value) { writer.Double(value.TotalSeconds()); }
    static void Read(const JsonReader& reader, TimeSpan& value);
};

// A document's outcome: a value, the literal null ("no record"), or an error with its place.
template <class T>
class JsonResult {
public:
    static JsonResult Value(T value) { return JsonResult(std::in_place_index<1>, std::move(value)); }
    static JsonResult Null() { return JsonResult(std::in_place_index<0>); }
    static JsonResult Failed(std::string error) { return JsonResult(std::in_place_index<2>, std::move(error)); }

    bool HasValue() const { return _state.index() == 1; }
    bool IsNull() const { return _state.index() == 0; }
    bool IsError() const { return _state.index() == 2; }
    explicit operator bool() const { return HasValue(); }
    // Throws std::logic_error when there is no value.
    const T& Get() const& { return Checked(*this); }
    T& Get() & { return Checked(*this); }
    T Get() && { return std::move(Checked(*this)); }
    // "line 3, column 7: ..." for text that does not parse, "at Wallet.Coins: ..." for a value of the wrong kind.
    const std::string& Error() const;

private:
    template <class... Args>
    explicit JsonResult(Args&&... args) : _state(std::forward<Args>(args)...) {}

    template <class Self>
    static auto& Checked(Self& self) {
        if (self._state.index() != 1) throw std::logic_error(self.IsNull() ? "no record (null)" : self.Error());
        return std::get<1>(self._state);
    }

    std::variant<std::monostate, T, std::string> _state;
};

template <class T>
const std::string& JsonResult<T>::Error() const {
    static const std::string none;
    return IsError() ? std::get<2>(_state) : none;
}

namespace detail {

enum class JsonOutcome { Value, Null, Error };

std::string WriteJsonDocument(const std::function<void(JsonWriter&)>& write, int indent);
// Parses text and hands the top value to read unless it is null; never throws.
JsonOutcome ReadJsonDocument(std::string_view text, const std::function<void(const JsonReader&)>& read,
                             std::string& error);

}  // namespace detail

// Compact by default; an indent of n puts each member on its own line, n spaces deeper per level.
template <class T>
std::string ToJson(const T& value, int indent = -1) {
    return detail::WriteJsonDocument([&value](JsonWriter& writer) { WriteJson(writer, value); }, indent);
}

template <class T>
JsonResult<T> FromJson(std::string_view text) {
    T value{};
    std::string error;
    switch (detail::ReadJsonDocument(text, [&value](const JsonReader& reader) { ReadJson(reader, value); }, error)) {
        case detail::JsonOutcome::Value:
            return JsonResult<T>::Value(std::move(value));
        case detail::JsonOutcome::Null:
            return JsonResult<T>::Null();
        case detail::JsonOutcome::Error:
            break;
    }
    return JsonResult<T>::Failed(std::move(error));
}

}  // namespace plumerin

#define PLUMERIN_DETAIL_RECORD_FIELD(member) ::plumerin::RecordField<&PlumerinRecordType::member>{#member},

// Inside a struct: PLUMERIN_RECORD(Type, Member1, Member2, ...) lists the members that its JSON holds, in order,
// and keeps the type's own name as written, for files and logs named after the record.
#define PLUMERIN_RECORD(Type, ...)                                                       \
    using PlumerinRecordType = Type;                                                     \
    static constexpr std::string_view PlumerinRecordName() { return #Type; }             \
    static constexpr auto PlumerinRecordFields() {                                       \
        return std::tuple{PLUMERIN_FOR_EACH(PLUMERIN_DETAIL_RECORD_FIELD, __VA_ARGS__)}; \
    }                                                                                    \
    template <auto Member>                                                               \
    static ::plumerin::DefaultJson PlumerinJsonConverter(::plumerin::RecordMember<Member>);

// After PLUMERIN_RECORD: reads and writes one member with another converter, e.g. UnixSecondsJson.
#define PLUMERIN_RECORD_CONVERTER(member, Converter) \
    static Converter PlumerinJsonConverter(::plumerin::RecordMember<&PlumerinRecordType::member>);

// After PLUMERIN_RECORD: member names match in any ASCII case when reading.
#define PLUMERIN_RECORD_IGNORE_CASE() static constexpr bool PlumerinIgnoreCase = true;

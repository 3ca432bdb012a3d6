// JSON as the command line writes it: null, a flag, a number, a text, a list or an object,
// written four spaces deeper a level, with the keys of an object in the order of their bytes
// and every number in its shortest exact text, integers without a fraction. It writes the bytes
// that Qt's QJsonDocument wrote for tarvo-cli before, so that scripts read the same output, and
// needs no Qt, so that every build of the report writes it.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tarvo {

class JsonValue;

// The members of an object, each key once; written in the order of the keys' bytes.
class JsonObject
{
public:
    // Sets key to value, in place of a value it had.
    void insert(std::string key, JsonValue value);
    // The value of key, taken out of the object; null where it has none.
    JsonValue take(const std::string &key);
    const std::vector<std::pair<std::string, JsonValue>> &members() const { return m_members; }

private:
    std::vector<std::pair<std::string, JsonValue>> m_members;
};

using JsonArray = std::vector<JsonValue>;

class JsonValue
{
public:
    JsonValue() = default; // null
    JsonValue(std::nullptr_t) { }
    JsonValue(bool flag) : m_value(flag) { }
    // A number; one that is not finite is null, as JSON has no such number.
    JsonValue(double number);
    JsonValue(int number) : JsonValue(double(number)) { }
    // A whole number, written as its digits whatever its size.
    JsonValue(long long number) : m_value(number) { }
    JsonValue(std::string text) : m_value(std::move(text)) { }
    JsonValue(const char *text) : m_value(std::string(text)) { }
    JsonValue(JsonArray array) : m_value(std::move(array)) { }
    JsonValue(JsonObject object) : m_value(std::move(object)) { }

    using Value = std::variant<std::monostate, bool, double, long long, std::string, JsonArray,
                               JsonObject>;
    const Value &value() const { return m_value; }

private:
    Value m_value;
};

// The object as a document: indented, a line end after its closing brace.
std::string jsonDocument(const JsonObject &object);

// A number as the document writes it: an integer of at most 2^53 in magnitude as an integer
// ("2400000000", "-0" as "0"), any other in the shorter of its plain and exponent forms of the
// fewest digits that read back exactly ("0.003", "1.5e-05", "2.5e+20"); "null" for one that is
// not finite.
std::string jsonNumberText(double number);

// A text as the document writes it, in quotes: the quote, the backslash and the control
// characters escaped ("\n", "\u001b"), the rest of its UTF-8 as it is.
std::string jsonStringText(const std::string &text);

} // namespace tarvo

/*
 * Holds JSON objects as a list of key and value pairs and writes them as indented text. JsonObject
 * keeps keys unique and in order of insertion, while the writer sorts them, so equal contents give
 * equal text however they were built. jsonDocument starts at depth 0, and write, writeObject and
 * writeArray call one another down the tree, all appending to one string. Numbers and strings go
 * through jsonNumberText and jsonStringText.
 */
#include "report/json.h"

#include "report/numberchars.h"

#include <algorithm>
#include <cmath>

namespace tarvo {

void JsonObject::insert(std::string key, JsonValue value)
{
    // A key already present keeps its place and takes the new value, so a second insert replaces
    // and does not duplicate. The search is linear in the number of members.
    for (auto &member : m_members) {
        if (member.first == key) {
            member.second = std::move(value);
            return;
        }
    }
    m_members.emplace_back(std::move(key), std::move(value));
}

JsonValue JsonObject::take(const std::string &key)
{
    const auto found = std::find_if(m_members.begin(), m_members.end(),
                                    [&](const auto &member) { return member.first == key; });
    if (found == m_members.end())
        return {};
    // The value is moved out before the erase, which destroys the member. A key that is not found
    // gives a default-constructed value and leaves the object as it was.
    JsonValue value = std::move(found->second);
    m_members.erase(found);
    return value;
}

JsonValue::JsonValue(double number)
{
    // JSON has no NaN or infinity, so such a number leaves the value in its default state.
    if (std::isfinite(number))
        m_value = number;
}

std::string jsonNumberText(double number)
{
    if (!std::isfinite(number))
        return "null";
    // Up to 2^53 the conversion to long long is exact. It also turns -0 into "0".
    if (std::trunc(number) == number && std::abs(number) <= 0x1p53)
        return std::to_string(static_cast<long long>(number));

    // The fewest digits that read back, d1.d2...dn · 10^(point - 1).
    const std::string exponentForm = chars::shortestScientific(std::abs(number));
    const std::size_t e = exponentForm.find('e');
    std::string digits = exponentForm.substr(0, e);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    // The count of digits before the point in plain form, zero or negative where zeros follow the
    // point: 22.5 is "2.25e+01", so digits "225" and point 2; 0.00012 is "1.2e-04", so "12" and
    // point -3.
    const int point = std::stoi(exponentForm.substr(e + 1)) + 1;
    const auto length = int(digits.size());

    // The shorter form, plain where both are as long: the exponent form adds its "e", its sign
    // and at least two digits, and a point where there is more than one digit.
    int bias = 4;
    // With all digits before the point, plain form has no point to write while exponent form still
    // does, so plain may run one longer. A single digit below 0.1 or so saves exponent form its
    // point, so plain may run one less: 0.001 stays plain, 0.0001 becomes "1e-04", and 0.00012,
    // seven characters either way, stays plain.
    if (length <= point && length > 1)
        ++bias;
    else if (length == 1 && point <= 0)
        --bias;
    const bool plain = point <= 0 ? 1 - point <= bias : point <= length || point <= length + bias;

    std::string text = number < 0 ? "-" : "";
    if (plain) {
        if (point <= 0)
            text += "0." + std::string(std::size_t(-point), '0') + digits;
        else if (point >= length)
            text += digits + std::string(std::size_t(point - length), '0');
        else
            text += digits.substr(0, std::size_t(point)) + '.' + digits.substr(std::size_t(point));
        return text;
    }
    text += digits.front();
    if (length > 1)
        text += '.' + digits.substr(1);
    const int exponent = point - 1;
    text += exponent < 0 ? "e-" : "e+";
    // Pads the exponent to two digits, the length the choice of form above counted on.
    if (std::abs(exponent) < 10)
        text += '0';
    return text + std::to_string(std::abs(exponent));
}

std::string jsonStringText(const std::string &text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string quoted = "\"";
    for (const char byte : text) {
        // Unsigned, because where char is signed the bytes of a UTF-8 character are negative and
        // would pass the test for control characters below. As it is they are copied unchanged.
        const auto code = static_cast<unsigned char>(byte);
        switch (code) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\b':
            quoted += "\\b";
            break;
        case '\f':
            quoted += "\\f";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            if (code < 0x20) {
                quoted += "\\u00";
                quoted += kHex[code >> 4];
                quoted += kHex[code & 0xf];
            } else {
                quoted += byte;
            }
        }
    }
    return quoted + '"';
}

namespace {

void write(const JsonValue &value, std::string &json, int depth);

std::string indent(int depth)
{
    return std::string(std::size_t(4 * depth), ' ');
}

void writeObject(const JsonObject &object, std::string &json, int depth)
{
    // Pointers are sorted, so neither the values are copied nor the object's own order changed.
    // The order is by byte, capitals before small letters: "As" comes before "b".
    std::vector<const std::pair<std::string, JsonValue> *> members;
    for (const auto &member : object.members())
        members.push_back(&member);
    std::sort(members.begin(), members.end(),
              [](const auto *left, const auto *right) { return left->first < right->first; });
    json += "{\n";
    for (std::size_t i = 0; i < members.size(); ++i) {
        json += indent(depth + 1) + jsonStringText(members[i]->first) + ": ";
        // The value continues the line of its key, so write adds no indent of its own; depth + 1
        // places its nested members and closing bracket.
        write(members[i]->second, json, depth + 1);
        json += i + 1 < members.size() ? ",\n" : "\n";
    }
    json += indent(depth) + '}';
}

void writeArray(const JsonArray &array, std::string &json, int depth)
{
    json += "[\n";
    for (std::size_t i = 0; i < array.size(); ++i) {
        json += indent(depth + 1);
        write(array[i], json, depth + 1);
        json += i + 1 < array.size() ? ",\n" : "\n";
    }
    json += indent(depth) + ']';
}

// A long long is held apart from a double and prints all its digits, even beyond 2^53. A value
// holding none of the listed types becomes null.
void write(const JsonValue &value, std::string &json, int depth)
{
    const JsonValue::Value &held = value.value();
    if (const auto *flag = std::get_if<bool>(&held))
        json += *flag ? "true" : "false";
    else if (const auto *number = std::get_if<double>(&held))
        json += jsonNumberText(*number);
    else if (const auto *whole = std::get_if<long long>(&held))
        json += std::to_string(*whole);
    else if (const auto *text = std::get_if<std::string>(&held))
        json += jsonStringText(*text);
    else if (const auto *array = std::get_if<JsonArray>(&held))
        writeArray(*array, json, depth);
    else if (const auto *object = std::get_if<JsonObject>(&held))
        writeObject(*object, json, depth);
    else
        json += "null";
}

} // namespace

std::string jsonDocument(const JsonObject &object)
{
    std::string json;
    writeObject(object, json, 0);
    return json + '\n';
}

} // namespace tarvo

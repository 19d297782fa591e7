/*
 * Holds a tool call's arguments against the tool's declared schema, and reads single arguments by
 * name. check walks the members that were given, passes each to checkValue for its type, range,
 * items and choices, then applies the path rule of kPlaces; the first misfit throws Invalid. The
 * readers go through find and report an absent member and one of the wrong type alike, as nothing,
 * so check has to run first for a wrong type to be noticed.
 */
#include "agent/tool_arguments.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "agent/agent_text.h"
#include "support/clean_text.h"
#include "support/saturating.h"

namespace corvalen::ToolArguments {

namespace {

// Argument names come from the caller: a long one is shown cut.
constexpr size_t kShownNameLimit = 100;

// The arguments that name a place on the disk, by tool.
struct Place {
    std::string_view tool;
    std::string_view argument;
};
// An argument listed here must be declared as "string" in its tool's schema, because check reads
// it as a string without testing again.
constexpr Place kPlaces[] = {{"biggest_folders", "path"}, {"find_duplicates", "folder"}};

// The pointer refers into the given arguments and lives only as long as they do. Arguments that
// are null or no object at all give nullptr, like a missing name.
const Json* find(const Json& arguments, std::string_view name) {
    if (!arguments.is_object()) return nullptr;
    auto it = arguments.find(name);
    return it == arguments.end() ? nullptr : &*it;
}

std::string shownName(std::string_view name) {
    return "\"" + cleanText(name, kShownNameLimit) + "\"";
}

// "a", "a or b", "a, b or c" (or with "and").
std::string listed(const std::vector<std::string>& words, std::string_view conjunction) {
    std::string text;
    for (size_t i = 0; i < words.size(); ++i) {
        if (i > 0) text += i + 1 == words.size() ? " " + std::string(conjunction) + " " : ", ";
        text += words[i];
    }
    return text;
}

std::string kindOf(const Json& value) {
    switch (value.type()) {
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::object:
            return "an object";
        default:
            return "null";
    }
}

bool isWholeNumber(const Json& value) {
    if (value.is_number_integer()) return true;
    if (!value.is_number_float()) return false;
    const double number = value.get<double>();
    // Infinity equals its own truncation, so it has to be ruled out separately. 1.0 passes and 1.5
    // does not.
    return std::isfinite(number) && std::trunc(number) == number;
}

// Gives empty text when "type" is missing or is not a string, and ofType then accepts every value.
std::string schemaType(const Json& schema) {
    auto type = schema.find("type");
    return type != schema.end() && type->is_string() ? type->get<std::string>() : std::string();
}

// Whether the value is of the schema's type.
bool ofType(const std::string& type, const Json& value) {
    if (type == "string") return value.is_string();
    if (type == "integer") return isWholeNumber(value);
    if (type == "boolean") return value.is_boolean();
    if (type == "array") return value.is_array();
    // A type not named above is accepted unchecked, so a schema that uses a new type needs a case
    // here and in typeName.
    return true;
}

std::string typeName(const Json& schema) {
    const std::string type = schemaType(schema);
    if (type == "string") return "a string";
    if (type == "integer") return "a whole number";
    if (type == "boolean") return "true or false";
    if (type == "array") {
        auto items = schema.find("items");
        if (items != schema.end() && items->is_object() && schemaType(*items) == "string")
            return "an array of strings";
        return "an array";
    }
    return type;
}

// A bound counts only when the schema writes it as an integer; 10.0 is treated as no bound.
std::optional<int64_t> schemaBound(const Json& schema, const char* keyword) {
    auto bound = schema.find(keyword);
    if (bound == schema.end() || !bound->is_number_integer()) return std::nullopt;
    return bound->get<int64_t>();
}

// A whole number outside the schema's range; the most without a "maximum" is what 64 bits hold, as a
// number beyond them cannot be read without changing it.
void checkRange(const std::string& name, const Json& schema, const Json& value) {
    const auto minimum = schemaBound(schema, "minimum");
    const auto maximum = schemaBound(schema, "maximum");
    const double number = value.get<double>();
    // Tells whether the value can be held in an int64. The upper limit for fractions is exclusive
    // because 2^63 is a double but the largest int64 is not; a signed integer fits by its type, an
    // unsigned one only up to INT64_MAX.
    const bool fits = value.is_number_float()
                          ? number >= -0x1p63 && number < 0x1p63
                          : !value.is_number_unsigned() || value.get<uint64_t>() <= uint64_t(INT64_MAX);
    // The 0 is a filler: when the value does not fit, the next two lines go by the sign of the
    // double instead. 9223372036854775808 thus counts as above, even without a "maximum".
    const int64_t whole = fits ? json::saturatingInt64(value) : 0;
    const bool below = fits ? minimum && whole < *minimum : number < 0;
    const bool above = fits ? maximum && whole > *maximum : number > 0;
    if (!below && !above) return;
    const std::string given = value.dump();
    // With only a minimum of 1, the value 0 gives "must be 1 or more, not 0". In the other cases
    // both ends are named, with the int64 limits in place of an undeclared bound.
    if (!maximum && below && minimum)
        throw Invalid(name + " must be " + std::to_string(*minimum) + " or more, not " + given + ".");
    throw Invalid(name + " must be from " + (minimum ? std::to_string(*minimum) : std::to_string(INT64_MIN)) +
                  " to " + std::to_string(maximum.value_or(INT64_MAX)) + ", not " + given + ".");
}

void checkValue(const std::string& name, const Json& schema, const Json& value) {
    const std::string type = schemaType(schema);
    if (!ofType(type, value)) {
        // A fraction is a number, but not the kind asked for.
        const std::string given = value.is_number_float() && type == "integer" ? "a fraction" : kindOf(value);
        throw Invalid(name + " must be " + typeName(schema) + ", not " + given + ".");
    }
    if (type == "integer") checkRange(name, schema, value);
    if (type == "array") {
        auto items = schema.find("items");
        if (items != schema.end() && items->is_object()) {
            const std::string itemType = schemaType(*items);
            // Items are checked for their type only, not for a range or choices of their own. The
            // message counts from 1, so a bad value[0] is reported as item 1.
            for (size_t i = 0; i < value.size(); ++i)
                if (!ofType(itemType, value[i]))
                    throw Invalid(name + " must be " + typeName(schema) + "; item " + std::to_string(i + 1) +
                                  " is " + kindOf(value[i]) + ".");
        }
    }
    // This has to stay the last check, since a matching choice returns from the whole function.
    // The choices are listed as JSON, so texts appear in quotes.
    auto choices = schema.find("enum");
    if (choices != schema.end() && choices->is_array()) {
        for (const Json& choice : *choices)
            if (choice == value) return;
        std::vector<std::string> words;
        for (const Json& choice : *choices) words.push_back(choice.dump());
        throw Invalid(name + " must be " + listed(words, "or") + ".");
    }
}

}  // namespace

void check(const MCPTool& tool, const Json& arguments) {
    if (arguments.is_null()) return;
    if (!arguments.is_object())
        throw Invalid("The arguments must be an object, not " + kindOf(arguments) + ".");
    for (const auto& [name, value] : arguments.items()) {
        auto schema = tool.properties.find(name);
        if (schema == tool.properties.end()) {
            std::vector<std::string> names;
            for (auto declared = tool.properties.begin(); declared != tool.properties.end(); ++declared)
                names.push_back(declared.key());
            if (names.empty())
                throw Invalid("Unknown argument " + shownName(name) + ": " + tool.name +
                              " takes no arguments.");
            throw Invalid("Unknown argument " + shownName(name) + ": " + tool.name + " takes " +
                          listed(names, "and") + ".");
        }
        // Skipped only after the name was looked up, so an unknown name is refused even when its
        // value is null.
        if (value.is_null()) continue;
        checkValue(name, *schema, value);
        for (const Place& place : kPlaces) {
            if (place.tool != tool.name || place.argument != name) continue;
            const std::string& path = value.get_ref<const std::string&>();
            // "~" and "~/x" pass, while "~name/x", "docs" and empty text are refused.
            if (!path.starts_with("/") && path != "~" && !path.starts_with("~/"))
                throw Invalid(name + " must be an absolute path, ~ or a path that begins with ~/.");
        }
    }
}

std::optional<int64_t> integer(const Json& arguments, std::string_view name) {
    const Json* value = find(arguments, name);
    // JSON true and the text "5" are not numbers, so they give nothing and are not converted.
    if (!value || !value->is_number()) return std::nullopt;
    return json::saturatingInt64(*value);
}

int64_t limit(const Json& arguments, std::string_view name, int64_t defaultValue, int64_t max) {
    // The default is held to the range as well: with a max of 50, a default of 80 gives 50.
    return clamped(integer(arguments, name).value_or(defaultValue), 1, max);
}

std::optional<std::string> text(const Json& arguments, std::string_view name) {
    const Json* value = find(arguments, name);
    if (!value || !value->is_string()) return std::nullopt;
    return AgentText::unescaped(value->get_ref<const std::string&>());
}

std::optional<std::vector<std::string>> texts(const Json& arguments, std::string_view name) {
    const Json* value = find(arguments, name);
    if (!value || !value->is_array()) return std::nullopt;
    std::vector<std::string> result;
    result.reserve(value->size());
    for (const auto& element : *value) {
        // One item that is not text voids the whole list, so a caller does not act on part of what
        // was sent. An empty array is different: it gives an empty list.
        if (!element.is_string()) return std::nullopt;
        result.push_back(AgentText::unescaped(element.get_ref<const std::string&>()));
    }
    return result;
}

bool confirmed(const Json& arguments) {
    const Json* value = find(arguments, "confirm");
    // Only the boolean counts: the text "true", the number 1 and a missing member all mean not
    // confirmed.
    return value && value->is_boolean() && value->get<bool>();
}

}  // namespace corvalen::ToolArguments

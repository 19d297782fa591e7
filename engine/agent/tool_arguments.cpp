#include "agent/tool_arguments.h"

#include "agent/agent_text.h"

#include "support/saturating.h"

namespace corvalen::ToolArguments {

namespace {

const Json* find(const Json& arguments, std::string_view name) {
    if (!arguments.is_object()) return nullptr;
    auto it = arguments.find(name);
    return it == arguments.end() ? nullptr : &*it;
}

}  // namespace

std::optional<int64_t> integer(const Json& arguments, std::string_view name) {
    const Json* value = find(arguments, name);
    if (!value) return std::nullopt;
    if (value->is_boolean()) return value->get<bool>() ? 1 : 0;
    if (value->is_number()) return json::saturatingInt64(*value);
    return std::nullopt;
}

int64_t limit(const Json& arguments, std::string_view name, int64_t defaultValue, int64_t max) {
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
        if (!element.is_string()) return std::nullopt;
        result.push_back(AgentText::unescaped(element.get_ref<const std::string&>()));
    }
    return result;
}

bool confirmed(const Json& arguments) {
    const Json* value = find(arguments, "confirm");
    if (!value) return false;
    if (value->is_boolean()) return value->get<bool>();
    if (value->is_number()) return value->get<double>() == 1.0;
    return false;
}

}  // namespace corvalen::ToolArguments

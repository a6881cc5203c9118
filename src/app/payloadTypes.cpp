/*
 * Compares the type inside a std::any with the kind a payload slot expects, and names types for
 * log lines. BoxedType is the shared table: Holds uses it to test one kind, and HeldTypeName
 * searches it backwards from a value to a kind.
 */
#include "app/payloadTypes.h"

#include <typeinfo>

namespace payload {

namespace {

// Must agree with the PayloadTypeOf specialisations in the header, or the check and the typed
// reader would accept different types.
const std::type_info &BoxedType(PayloadType type) {
    switch (type) {
    case PayloadType::Bool:
        return typeid(bool);
    case PayloadType::Int:
        return typeid(int);
    case PayloadType::Float:
        return typeid(float);
    case PayloadType::Position:
        return typeid(engine::Vector3);
    case PayloadType::String:
        return typeid(std::string);
    case PayloadType::IntList:
        return typeid(std::vector<int>);
    case PayloadType::StringList:
        return typeid(std::vector<std::string>);
    case PayloadType::StoryItems:
        return typeid(std::vector<StoryItem>);
    case PayloadType::Callback:
        return typeid(std::function<void()>);
    case PayloadType::Object:
        return typeid(engine::Component *);
    }
    return typeid(void);
}

// HeldTypeName tries these in turn; a kind left out here would be reported as "another type".
constexpr PayloadType kAllTypes[] = {
    PayloadType::Bool,    PayloadType::Int,        PayloadType::Float,      PayloadType::Position, PayloadType::String,
    PayloadType::IntList, PayloadType::StringList, PayloadType::StoryItems, PayloadType::Callback, PayloadType::Object};

} // namespace

// The match is exact: a box holding int 3 fails for Float, and a pointer to a derived class fails
// for Object unless it was boxed as engine::Component *.
bool Holds(const std::any &value, PayloadType type) {
    if (value.type() != BoxedType(type))
        return false;
    // The type is already confirmed here, so the any_cast cannot throw.
    if (type == PayloadType::Object)
        return std::any_cast<engine::Component *>(value) != nullptr;
    return true;
}

std::string_view TypeName(PayloadType type) {
    switch (type) {
    case PayloadType::Bool:
        return "bool";
    case PayloadType::Int:
        return "int";
    case PayloadType::Float:
        return "float";
    case PayloadType::Position:
        return "world position";
    case PayloadType::String:
        return "string";
    case PayloadType::IntList:
        return "List<int>";
    case PayloadType::StringList:
        return "List<string>";
    case PayloadType::StoryItems:
        return "List<StoryItem>";
    case PayloadType::Callback:
        return "callback";
    case PayloadType::Object:
        return "object";
    }
    return "?";
}

std::string_view HeldTypeName(const std::any &value) {
    if (!value.has_value())
        return "null";
    // Tested before the loop, which would otherwise report a null object reference as "object".
    if (value.type() == typeid(engine::Component *) && !std::any_cast<engine::Component *>(value))
        return "null";
    for (PayloadType type : kAllTypes)
        if (value.type() == BoxedType(type))
            return TypeName(type);
    // The likely slips of a sender: a double literal, a C string.
    if (value.type() == typeid(double))
        return "double";
    // A string literal put straight into a std::any decays to const char *, so it does not count
    // as a String.
    if (value.type() == typeid(const char *))
        return "C string";
    return "another type";
}

} // namespace payload

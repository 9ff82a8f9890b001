#pragma once
// Conditions of the show/hide decorator: terms "<property>=<value>" or "<property>#<value>"
// joined by '&', all of which must hold for the widget to show.
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace nyramanager {

enum Relation { RelationEqual = 1, RelationDifferent = 2 };

struct ConditionTerm
{
    std::string name;
    std::string value;
    int relation = RelationEqual;
};

// A term without '=' or '#', an empty one between two '&' included.
struct UnknownRelation : std::runtime_error
{
    UnknownRelation() : std::runtime_error("Unknown relation in NYRAManager XML script.") {}
};

// The terms in order; blanks are kept; a trailing '&' adds no term. Throws UnknownRelation.
std::vector<ConditionTerm> parseCondition(const std::string& condition);

// The type of a property as the comparison reads it, and its current (element 0) value.
enum PropertyKind { PropertyInt, PropertyReal, PropertyString, PropertyOther };
struct PropertyValue
{
    PropertyKind kind = PropertyOther;
    int intValue = 0;
    double realValue = 0.0;
    std::string text;
};

// Whether one term holds; a property of another type always lets it hold.
bool termHolds(const ConditionTerm& term, const PropertyValue& current);

// Every term in order until the first that fails; lookup gives none for a term whose property the
// proxy lacks, which then has no effect.
bool conditionHolds(const std::vector<ConditionTerm>& terms,
                    const std::function<std::optional<PropertyValue>(const std::string&)>& lookup);

} // namespace nyramanager

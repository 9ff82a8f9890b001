/*
 * Splits a condition string into terms and tests them against property values that the caller's
 * lookup supplies. Parsing knows nothing of property types: a value stays text until termHolds
 * converts it to the current property's type.
 */
#include "ShowHideCondition.hpp"

#include <cstdlib>

namespace nyramanager {

std::vector<ConditionTerm> parseCondition(const std::string& condition)
{
    std::vector<ConditionTerm> terms;
    std::string::size_type start = 0;
    while (start < condition.size()) {
        const auto end = condition.find('&', start);
        const std::string term = condition.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // The first relation character splits the term and later ones stay in the value: "a=b#c"
        // gives name "a" and value "b#c".
        const auto at = term.find_first_of("=#");
        if (at == std::string::npos)
            throw UnknownRelation();
        terms.push_back({term.substr(0, at), term.substr(at + 1), term[at] == '=' ? RelationEqual : RelationDifferent});
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return terms;
}

bool termHolds(const ConditionTerm& term, const PropertyValue& current)
{
    bool equal;
    switch (current.kind) {
    case PropertyInt: equal = current.intValue == std::atoi(term.value.c_str()); break;
    // Exact comparison without a tolerance.
    case PropertyReal: equal = current.realValue == std::atof(term.value.c_str()); break;
    case PropertyString: equal = current.text == term.value; break;
    // Returns before the relation is applied, so '#' holds here just as '=' does.
    default: return true;
    }
    return term.relation == RelationEqual ? equal : !equal;
}

bool conditionHolds(const std::vector<ConditionTerm>& terms,
                    const std::function<std::optional<PropertyValue>(const std::string&)>& lookup)
{
    for (const ConditionTerm& term : terms) {
        const std::optional<PropertyValue> current = lookup(term.name);
        if (current && !termHolds(term, *current))
            return false;
    }
    return true;
}

} // namespace nyramanager

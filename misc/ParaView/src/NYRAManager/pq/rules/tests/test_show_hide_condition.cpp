// Conditions of the show/hide decorator: parsing and evaluation against property values.
#include <gtest/gtest.h>

#include <map>

#include "ShowHideCondition.hpp"

using namespace nyramanager;

namespace {

// Sets the kind together with the one field that termHolds reads for it; the other fields keep
// their defaults.
PropertyValue intValue(int i)
{
    PropertyValue v;
    v.kind = PropertyInt;
    v.intValue = i;
    return v;
}
PropertyValue realValue(double d)
{
    PropertyValue v;
    v.kind = PropertyReal;
    v.realValue = d;
    return v;
}
PropertyValue textValue(const std::string& s)
{
    PropertyValue v;
    v.kind = PropertyString;
    v.text = s;
    return v;
}

// Parses and evaluates in one go, with the map standing for the proxy's properties. A name absent
// from the map gives no value, so its term has no effect; a malformed condition throws before any
// lookup.
bool shows(const std::string& condition, const std::map<std::string, PropertyValue>& proxy)
{
    return conditionHolds(parseCondition(condition), [&proxy](const std::string& name) -> std::optional<PropertyValue> {
        const auto it = proxy.find(name);
        if (it == proxy.end())
            return std::nullopt;
        return it->second;
    });
}

} // namespace

TEST(ShowHideCondition, ParseTerms)
{
    // Covers both relations, a kept blank, a second relation character inside a value and a
    // trailing '&', which adds no fourth term.
    const std::vector<ConditionTerm> terms = parseCondition("TransientMode#0&TimeStepMode=1& a=b#c&");
    ASSERT_EQ(terms.size(), 3u);
    EXPECT_EQ(terms[0].name, "TransientMode");
    EXPECT_EQ(terms[0].value, "0");
    EXPECT_EQ(terms[0].relation, RelationDifferent);
    EXPECT_EQ(terms[1].relation, RelationEqual);
    EXPECT_EQ(terms[2].name, " a"); // blanks stay
    EXPECT_EQ(terms[2].value, "b#c");
    EXPECT_TRUE(parseCondition("").empty());

    // Each has one term without a relation: a bare name, an empty term in the middle, an empty
    // first term and a bare last one.
    for (const char* bad : {"TransientMode", "a=1&&b=2", "&a=1", "a=1&b"})
        EXPECT_THROW(parseCondition(bad), UnknownRelation) << bad;
}

TEST(ShowHideCondition, ManagerConditions)
{
    // All terms must hold: "TransientMode#0&TimeStepMode#2" with 6 and 2 passes its first term,
    // since 6 differs from 0, but fails the second, so the widget is hidden.
    struct Case
    {
        const char* condition;
        int transient, timeStep, temperature;
        bool shown;
    } cases[] = {
        {"TransientMode#0", 0, 1, 0, false},
        {"TransientMode#0", 5, 1, 0, true},
        {"TransientMode#0", 10, 1, 0, true},
        {"TransientMode#0&TimeStepMode#1", 5, 1, 0, false},
        {"TransientMode#0&TimeStepMode#1", 5, 2, 0, true},
        {"TransientMode#0&TimeStepMode#1", 0, 2, 0, false},
        {"TransientMode#0&TimeStepMode#2", 6, 1, 0, true},
        {"TransientMode#0&TimeStepMode#2", 6, 2, 0, false},
        {"WithTemperature=1", 0, 1, 1, true},
        {"WithTemperature=1", 0, 1, 0, false},
        {"", 0, 0, 0, true},
        {"TransientMode#0&Missspelt=3", 5, 1, 0, true},
        {"TransientMode#0&Missspelt=3", 0, 1, 0, false},
        {"Missspelt=3", 0, 1, 0, true},
        {"TransientMode=1.0", 1, 1, 0, true}, // atoi reads "1.0" as 1
        {"TransientMode=abc", 0, 1, 0, true}, // a non-numeric value compares as 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.condition << " " << c.transient << " " << c.timeStep);
        // Missspelt is not in this map, so its term can neither hide nor show: in the rows that
        // combine it with TransientMode, the first term alone decides.
        const std::map<std::string, PropertyValue> proxy = {{"TransientMode", intValue(c.transient)},
                                                            {"TimeStepMode", intValue(c.timeStep)},
                                                            {"WithTemperature", intValue(c.temperature)}};
        EXPECT_EQ(shows(c.condition, proxy), c.shown);
    }
}

TEST(ShowHideCondition, RealTextAndOtherProperties)
{
    // "O" keeps the default kind, PropertyOther.
    const std::map<std::string, PropertyValue> proxy = {
        {"R", realValue(0.1)}, {"S", textValue("semi")}, {"O", PropertyValue{}}};
    // Exact equality works here because the literal 0.1 and the text "0.1" convert to the same
    // double; the next line shows that a tiny difference already fails.
    EXPECT_TRUE(shows("R=0.1", proxy));
    EXPECT_FALSE(shows("R=0.10000001", proxy));
    EXPECT_TRUE(shows("R#0.2", proxy));
    EXPECT_TRUE(shows("S=semi", proxy));
    // The trailing blank belongs to the value, so the texts differ.
    EXPECT_FALSE(shows("S=semi ", proxy));
    EXPECT_FALSE(shows("S#semi", proxy));
    EXPECT_TRUE(shows("O=1", proxy)); // another type of property has no effect
    EXPECT_TRUE(shows("O#1", proxy));
}

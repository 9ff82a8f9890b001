// Record counts of the boundary-condition sections: a negative or absurd count is an error and
// counts as 0, never a huge allocation.
#include <gtest/gtest.h>

#include "BCSetups.hpp"

using namespace bctest;

TEST(ConditionCounts, AbsurdCountsAreErrorsAndReadAsZero)
{
    // The size is reached through a function because each section is a different member of the
    // model; a lambda without captures converts to this plain function pointer.
    const struct
    {
        const char* keyword;
        const char* message;
        size_t (*records)(const NYRAFile&);
    } cases[] = {
        {"numberOfInletBoundaryConditions", "Invalid number of inlet boundary conditions (2000000000)",
         [](const NYRAFile& m) { return m.inletBoundaryConditions.size(); }},
        {"numberOfOutletBoundaryConditions", "Invalid number of outlet boundary conditions (2000000000)",
         [](const NYRAFile& m) { return m.outletBoundaryConditions.size(); }},
        {"numberOfWallBoundaryConditions", "Invalid number of wall boundary conditions (2000000000)",
         [](const NYRAFile& m) { return m.wallBoundaryConditions.size(); }},
        {"numberOfInterfaceConditions", "Invalid number of interface conditions (2000000000)",
         [](const NYRAFile& m) { return m.interfaceConditions.size(); }},
        {"numberOfPassiveScalars", "Invalid number of passive scalars (2000000000)",
         [](const NYRAFile& m) { return m.passiveScalars.size(); }},
    };
    for (const auto& c : cases) {
        // One count is far too large and the other negative; neither may be used to size a vector.
        for (const char* count : {"2000000000", "-2"}) {
            Read read({{c.keyword, count}});
            // Read as 0 (the wall section then holds its one default adiabatic wall).
            EXPECT_LE(c.records(read.model), 1u) << c.keyword << " " << count;
            // Builds the message for the count at hand by replacing the 10 characters of
            // 2000000000, so for -2 it ends in "passive scalars (-2)".
            std::string expected = c.message;
            expected.replace(expected.find("2000000000"), 10, count);
            bool found = false;
            // Accepts an error that begins with the expected text; whatever follows the count,
            // such as a location, is left open.
            for (const auto& problem : read.log)
                if (problem.first == 'E' && problem.second.rfind(expected, 0) == 0) found = true;
            EXPECT_TRUE(found) << expected << "\n" << printed(read.log);
        }
    }
}

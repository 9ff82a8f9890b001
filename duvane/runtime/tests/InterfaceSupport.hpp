#pragma once
// Helpers of the tests that drive libDuvane through its C interface only.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "TestSupport.hpp"
#include "runtime/Duvane.h"

namespace interfacetest {

using Message = std::pair<int, std::string>;

// Every queued message, through duva_get_next_message.
inline std::vector<Message> drain(DuvaneCase* session)
{
    std::vector<Message> all;
    std::vector<char> buffer(64);
    for (;;) {
        const int level = duva_get_next_message(session, buffer.size(), buffer.data());
        if (level == 0) break;
        if (level < 0) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        all.emplace_back(level, buffer.data());
    }
    return all;
}

inline bool has_message(const std::vector<Message>& all, int level, const std::string& text)
{
    for (const auto& m : all)
        if (m.first == level && m.second == text) return true;
    return false;
}

// The value of an entry as OpenFOAM's foamDictionary reads it.
inline std::string foam_value(const std::string& file, const std::string& entry)
{
    std::string out;
    const int status = testsupport::run_command("WM_PROJECT_DIR=/usr/share/openfoam foamDictionary -entry " +
                                                    entry + " -value " + testsupport::shell_quote(file) +
                                                    " 2>&1",
                                                &out);
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return status == 0 ? out : "<foamDictionary failed: " + out + ">";
}

// An initialised library and a fresh session, closed at the end.
class Session : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(duva_init(), 0);
        session = duva_new_session();
        ASSERT_NE(session, nullptr);
    }
    void TearDown() override
    {
        if (session) EXPECT_EQ(duva_close_session(session), 0);
    }
    DuvaneCase* session = nullptr;
};

}  // namespace interfacetest

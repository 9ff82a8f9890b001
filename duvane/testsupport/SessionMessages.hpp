#pragma once
// The messages a session has queued, for tests that check their levels and texts.
#include <string>
#include <utility>
#include <vector>

#include "runtime/DuvaneCase.hpp"

namespace testsupport {

using Messages = std::vector<std::pair<int, std::string>>;

// Every queued message (level, text) in the order sent; the queue is empty afterwards.
inline Messages drain(DuvaneCase& session)
{
    Messages all;
    std::pair<int, std::string> message;
    while (session.pop_message(message)) all.push_back(message);
    return all;
}

}  // namespace testsupport

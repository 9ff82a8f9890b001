/*
 * Delivers each message when its stream object is destroyed: the destructor sends the collected
 * text to the session, if there is one, and to the console. The Info to Debug functions merely
 * create such a stream with a level, for a session pointer that may be null or for a reference.
 * RepeatedMessages stands in front of this: take decides whether a message is worth sending, and
 * summarise later sends one line for those held back.
 */
#include "runtime/MessageStream.hpp"

#include <cstdlib>
#include <iostream>

#include "os/Console.hpp"
#include "runtime/DuvaneCase.hpp"

namespace {
const bool verboseSwitch = std::getenv("DUVA_VERBOSE") != nullptr;
}

bool duva_verbose() { return verboseSwitch; }

namespace {
// One counter per thread, so a caller can compare the value before and after a step without seeing
// errors of other threads.
thread_local long errorsOnThread = 0;
}

long errors_sent_on_thread() { return errorsOnThread; }

size_t location_separator(const std::string& text)
{
    // The first "|" after the last double quote or line end.
    const size_t last = text.find_last_of("\"\n\r");
    // In: bad "a|b" value|system/x the search starts after the second quote, so the "|" inside the
    // quotes is passed over and the one before system/x is found.
    return text.find('|', last == std::string::npos ? 0 : last + 1);
}

DUVAMessageStream::DUVAMessageStream(int level, DuvaneCase* session) : session(session), level(level) {}

// An ostringstream cannot be copied, so a copy takes over session and level but starts with no
// text and no location. It delivers a message of its own when destroyed.
DUVAMessageStream::DUVAMessageStream(const DUVAMessageStream& other)
    : session(other.session), level(other.level)
{
}

DUVAMessageStream::~DUVAMessageStream()
{
    // The text is never searched for a location: a "|" of the user's own (a keyword, a value, a
    // path) stays on the console.
    const std::string shown = text.str();
    // Counted ahead of delivery and also without a session, so a failing append_message does not
    // lose the error.
    if (level == LevelError) ++errorsOnThread;
    if (session && (level != LevelDebug || verboseSwitch)) {
        try {
            session->append_message(level, location.empty() ? shown : shown + "|" + location);
        } catch (...) {
            // A destructor must not throw; the console still gets the message.
        }
    }
    switch (level) {
    case LevelInfo: std::cout << shown << std::endl; break;
    case LevelWarning: std::cout << os::manip::warn << shown << os::manip::end; break;
    case LevelError: std::cout << os::manip::err << shown << os::manip::end; break;
    case LevelNote: std::cout << os::manip::note << shown << os::manip::end; break;
    case LevelDebug:
        if (verboseSwitch) std::cout << shown << std::endl;
        break;
    default: break;
    }
}

DUVAMessageStream Info(void* session) { return DUVAMessageStream(LevelInfo, static_cast<DuvaneCase*>(session)); }
DUVAMessageStream Info(DuvaneCase& session) { return DUVAMessageStream(LevelInfo, &session); }
DUVAMessageStream Warning(void* session) { return DUVAMessageStream(LevelWarning, static_cast<DuvaneCase*>(session)); }
DUVAMessageStream Warning(DuvaneCase& session) { return DUVAMessageStream(LevelWarning, &session); }
DUVAMessageStream Error(void* session) { return DUVAMessageStream(LevelError, static_cast<DuvaneCase*>(session)); }
DUVAMessageStream Error(DuvaneCase& session) { return DUVAMessageStream(LevelError, &session); }
DUVAMessageStream Note(void* session) { return DUVAMessageStream(LevelNote, static_cast<DuvaneCase*>(session)); }
DUVAMessageStream Note(DuvaneCase& session) { return DUVAMessageStream(LevelNote, &session); }
DUVAMessageStream Debug(void* session) { return DUVAMessageStream(LevelDebug, static_cast<DuvaneCase*>(session)); }
DUVAMessageStream Debug(DuvaneCase& session) { return DUVAMessageStream(LevelDebug, &session); }

std::string message_kind(const std::string& text)
{
    std::string kind;
    bool quoted = false, digits = false;
    for (char c : text) {
        if (c == '"') {
            quoted = !quoted;
            if (quoted) kind += "\"\"";
            digits = false;
        } else if (quoted) {
        } else if (c >= '0' && c <= '9') {
            if (!digits) kind += '#';
            digits = true;
        } else {
            kind += c;
            digits = false;
        }
    }
    return kind;
}

RepeatedMessages::RepeatedMessages(void* session, size_t shown) : session(session), shown(shown) {}

// Destruction gives no summary; the user of the object has to call summarise.
RepeatedMessages::~RepeatedMessages() = default;

bool RepeatedMessages::take(int level, const std::string& text)
{
    // The level leads the key, so an error and a warning with the same text are counted apart.
    const std::string kind = std::to_string(level) + message_kind(text);
    auto found = index.find(kind);
    if (found == index.end()) {
        // The index holds the position the new entry is about to get in order, so it must be taken
        // before the emplace_back.
        found = index.emplace(kind, order.size()).first;
        order.emplace_back(kind, Kind{level, 0, text});
    }
    // Counts refused messages too, as summarise needs the total. With shown at 5, the fifth call
    // for a kind returns true and the sixth false.
    return ++order[found->second].second.count <= shown;
}

void RepeatedMessages::summarise()
{
    for (const auto& [kind, seen] : order) {
        if (seen.count <= shown) continue;
        // With 8 seen and 5 shown this is 3, reported as "3 more errors like ...".
        const size_t more = seen.count - shown;
        const char* what = seen.level == LevelError     ? (more == 1 ? "error" : "errors")
                           : seen.level == LevelWarning ? (more == 1 ? "warning" : "warnings")
                                                        : (more == 1 ? "message" : "messages");
        std::ostringstream text;
        text << more << " more " << what << " like \"" << seen.first.substr(0, 200)
             << (seen.first.size() > 200 ? "..." : "") << (more == 1 ? "\" is not shown." : "\" are not shown.");
        // Kinds below error level, even plain information, are summed up as a warning.
        DUVAMessageStream(seen.level == LevelError ? LevelError : LevelWarning, static_cast<DuvaneCase*>(session))
            << text.str();
    }
    // Both containers go together, since index holds positions in order; counting then starts
    // afresh.
    order.clear();
    index.clear();
}

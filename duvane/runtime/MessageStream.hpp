#pragma once
// Messages: a short-lived stream of a level that delivers its text to the session's queue, the
// case log and the console when it is destroyed at the end of the statement.
#include <map>
#include <sstream>
#include <string>
#include <vector>

class DuvaneCase;

enum MessageLevel { LevelInfo = 1, LevelWarning = 2, LevelError = 3, LevelNote = 4, LevelDebug = 5 };

// True when DUVA_VERBOSE was set (any value) when the library was loaded.
bool duva_verbose();

// The position of the "|" before the location in a problem text of the setup model (npos for none).
// A location is one line without double quotes, so a "|" followed by a double quote or a line end
// lies in a quoted name or value of the problem (a path, say) and separates nothing.
size_t location_separator(const std::string& text);

// The setup field a message concerns, streamed into it beside its text: the queue and the log get
// the text, "|" and the location; the console gets the text alone, whatever it holds.
struct MessageLocation
{
    std::string path;
};

class DUVAMessageStream
{
public:
    DUVAMessageStream(int level, DuvaneCase* session);
    DUVAMessageStream(const DUVAMessageStream& other);
    DUVAMessageStream& operator=(const DUVAMessageStream&) = delete;
    ~DUVAMessageStream();

    template <class T>
    DUVAMessageStream& operator<<(const T& value)
    {
        text << value;
        return *this;
    }
    DUVAMessageStream& operator<<(std::ostream& (*manip)(std::ostream&))
    {
        text << manip;
        return *this;
    }
    DUVAMessageStream& operator<<(const MessageLocation& at)
    {
        location = at.path;
        return *this;
    }

private:
    DuvaneCase* session;
    int level;
    std::ostringstream text;
    std::string location;
};

// How many errors were sent from the calling thread so far (to a session or the console alone).
long errors_sent_on_thread();

DUVAMessageStream Info(void* session);
DUVAMessageStream Info(DuvaneCase& session);
DUVAMessageStream Warning(void* session);
DUVAMessageStream Warning(DuvaneCase& session);
DUVAMessageStream Error(void* session);
DUVAMessageStream Error(DuvaneCase& session);
DUVAMessageStream Note(void* session);
DUVAMessageStream Note(DuvaneCase& session);
DUVAMessageStream Debug(void* session);
DUVAMessageStream Debug(DuvaneCase& session);

// The kind of a message: its text with what it quotes and its numbers left out, so that the
// messages of one fault on many lines or keywords share a kind.
std::string message_kind(const std::string& text);

// Lets the first few messages of each kind through and counts the others; summarise says once
// per kind how many were not given. A file of many faulty lines so gives a bounded output.
class RepeatedMessages
{
public:
    explicit RepeatedMessages(void* session, size_t shown = 5);
    ~RepeatedMessages();
    RepeatedMessages(const RepeatedMessages&) = delete;
    RepeatedMessages& operator=(const RepeatedMessages&) = delete;

    // True when the message of level is to be given.
    bool take(int level, const std::string& text);
    void summarise();

private:
    struct Kind
    {
        int level = LevelInfo;
        size_t count = 0;
        std::string first;
    };
    void* session;
    size_t shown;
    std::vector<std::pair<std::string, Kind>> order;  // in the order first met
    std::map<std::string, size_t> index;
};

#pragma once
// Messages: a short-lived stream of a level that delivers its text to the session's queue, the
// case log and the console when it is destroyed at the end of the statement.
#include <sstream>
#include <string>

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

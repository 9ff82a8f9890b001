#pragma once
// The progress value string of the manager's and the comparison's progress bars:
// kind, '|', percent, '|', text. Kind 0 normal, 1 success, 2 failure.
#include <string>

namespace nyramanager {

enum ProgressKind { ProgressNormal = 0, ProgressSuccess = 1, ProgressFailure = 2 };

// "1|100|Done!" for (1, 100, "Done!").
std::string formatProgress(int kind, int percent, const std::string& text);

struct ProgressValue
{
    int kind = 0;
    int percent = 0;
    std::string text;

    // A failure is drawn in red, every other kind in the bar's initial highlight colour.
    bool failureColour() const { return kind == ProgressFailure; }
};

// Reads a value as the bar shows it: a kind or percent that is not a number reads as 0, a missing
// percent as 0, a missing text as empty; a text is cut at its own first '|'.
ProgressValue parseProgress(const std::string& value);

} // namespace nyramanager

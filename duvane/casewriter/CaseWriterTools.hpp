#pragma once
// Helpers of the case-writer routines: the file map, entry paths, transient points, times in
// seconds and the check that setup text written into a dictionary is a plain word.
#include <string>
#include <vector>

#include "dictionary/CaseFiles.hpp"
#include "setup/NYRAFile.hpp"

class DuvaneCase;

namespace casewriter {

// Stores file in the session's file map under its own path (replacing what was there) and returns it.
template <class F>
F* addFile(DuvaneCase& session, F* file);
DUVA::RawFile* storeFile(DuvaneCase& session, DUVA::RawFile* file);

// The entry at path (created on the way) gets value.
void set(DUVA::Item& root, const std::string& path, const std::string& value);
// Removes the direct child of root named name, if there is one.
void removeChild(DUVA::Item& root, const std::string& name);

// A library file name with the platform suffix, in double quotes: "\"libX.so\"".
std::string quotedLibrary(const std::string& base);

// Every transient point (s, p), both from 1, in speedline and point order.
struct TransientPoint
{
    int speedline;
    int point;
};
std::vector<TransientPoint> transientPoints(const DUVA::NYRAFile& setup);

// Point p of speedline s (both from 1): its transient time in seconds.
double transientTimeSeconds(const DUVA::NYRAFile& setup, int speedline, int point);
// A time in seconds at the smallest rotation speed of speedline s (from 1).
double secondsAtSpeedline(const DUVA::NYRAFile& setup, DimensionedTime time, int speedline);
// The angular velocity of a frame in rad/s at speedline s (from 1); 0 when the frame gives none.
double speedAt(const DUVA::NYRAFile::ReferenceFrame& frame, int speedline);
// "( <time> )" with every digit the time needs: the final write time of a transient point.
std::string finalWriteTime(double seconds);

// The energy variable of the steady thermophysical model ("h" or "e"), which names its residual
// series; empty when the physical model solves no energy equation.
std::string steadyEnergyField(const DUVA::NYRAFile& setup);

// Letters, digits and "_-.+" only, not empty: text that cannot start a directive or end an entry.
bool plainWord(const std::string& text);
// Sends an error naming what (e.g. "component name") and returns false when text is not a plain word.
bool checkWord(DuvaneCase& session, const std::string& text, const std::string& what);
// Component and patch names of the setup, which become case patch names.
bool checkComponentNames(DuvaneCase& session, const DUVA::NYRAFile& setup);
bool checkWords(DuvaneCase& session, const std::vector<std::string>& texts, const std::string& what);

template <class F>
F* addFile(DuvaneCase& session, F* file)
{
    storeFile(session, file);
    return file;
}

}  // namespace casewriter

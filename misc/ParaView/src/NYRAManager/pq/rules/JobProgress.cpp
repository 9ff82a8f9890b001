/*
 * Turns the integers of one poll into the texts and flags of the write, calculation and report
 * bars. jobProgressFields() brings the list to a fixed length first, so the readers index it
 * without bounds checks. Each reader then picks its message by a state field; the steady and
 * transient readers share sharedStates() and add the texts of states 3 and 8 themselves. A state
 * without a case leaves its values empty. Nothing is remembered between calls.
 */
#include "JobProgress.hpp"

#include <cstring>

namespace nyramanager {

JobProgressFields jobProgressFields(const std::vector<int>& parsed)
{
    // The braces zero the array, so a short or empty list reads as state 0, which has no case in
    // the readers and changes no bar.
    JobProgressFields v{};
    for (std::size_t i = 0; i < v.size() && i < parsed.size(); ++i)
        v[i] = parsed[i];
    return v;
}

std::string msgSuccess(int percent, const std::string& text)
{
    // The text goes through format() without arguments, so a literal percent sign in it has to be
    // doubled.
    return formatProgress(ProgressSuccess, percent, format(text));
}

std::string msgFailure(int percent, const std::string& text)
{
    return formatProgress(ProgressFailure, percent, format(text));
}

Hms hms(int s)
{
    // 3725 s gives 3725 / 3600 = 1 hour, 62 - 60 * 1 = 2 minutes and 3725 % 60 = 5 seconds.
    return {s / 3600, s / 60 - 60 * (s / 3600), s % 60};
}

int iterationPercent(int done, int end)
{
    // The + 1 avoids a division by zero for an end of 0 and holds a full count under 100: 1000 of
    // 1000 gives 100000 / 1001 = 99. An end of -1 must not be passed.
    return done * 100 / (end + 1);
}

int timePercent(float time, float end)
{
    const float scaled = time * 100.0f;
    // The tiny addend makes 0 of 0 come out as 0, and truncation then rounds down: 0.5 of 2 gives
    // just under 25, so 24.
    return static_cast<int>(static_cast<double>(scaled) / (static_cast<double>(end) + 1e-9));
}

float fieldAsFloat(int field)
{
    float f;
    // Copying the bytes is the defined way to reinterpret them, where a pointer cast would break
    // the aliasing rules. The field 1065353216 becomes 1.0.
    std::memcpy(&f, &field, sizeof f);
    return f;
}

WriteBar writeProgress(const JobProgressFields& v)
{
    WriteBar out;
    // Setting up fills the first half of the bar: 5 of 9 gives 250 / 10 = 25.
    const int a = v[1] * 50 / (v[2] + 1);
    // The write state in v[3] goes first and returns; the setup state in v[0] counts only when
    // v[3] has no case here.
    switch (v[3]) {
    case 1: out.value = msgNormal(0, ""); return out;
    case 2:
    case 3: out.value = msgNormal(75, "Writing case..."); return out;
    case 4:
        out.value = msgSuccess(100, "Done!");
        out.written = true;
        return out;
    case 5: out.value = msgFailure(100, "Write failed!"); return out;
    case 6: out.value = msgFailure(75, "Aborting..."); return out;
    case 7: out.value = msgFailure(100, "Aborted!"); return out;
    default: break;
    }
    switch (v[0]) {
    case 2: out.value = msgNormal(0, "Setting up case..."); break;
    case 3: out.value = msgNormal(a, "Setting up case... %d %%", a); break;
    case 4: out.value = msgNormal(50, "Case set up!"); break;
    case 5: out.value = msgFailure(100, "Setup failed!"); break;
    case 6: out.value = msgFailure(a, "Aborting..."); break;
    default: break;
    }
    return out;
}

namespace {

// The three bars of a calculation for the states shared by the steady and transient tables;
// running (3) and quitting (8) texts come from the caller.
CalculationBars sharedStates(int state, int p, int q, int r)
{
    CalculationBars out;
    auto all = [&out](const std::string& value) { out.point = out.speedline = out.total = value; };
    switch (state) {
    case 1: all(msgNormal(0, "")); out.active = false; break;
    case 2: all(msgNormal(0, "Starting...")); out.active = true; out.starting = true; break;
    case 4: all(msgSuccess(100, "Done!")); out.active = false; break;
    case 5: all(msgFailure(100, "Failed!")); out.active = false; break;
    // Aborting keeps each bar at the percentage it had reached, and the calculation stays active
    // until state 7 reports the end.
    case 6:
        out.point = msgFailure(p, "Aborting...");
        out.speedline = msgFailure(q, "Aborting...");
        out.total = msgFailure(r, "Aborting...");
        out.active = true;
        break;
    case 7: all(msgFailure(100, "Aborted!")); out.active = false; break;
    case 9: all(msgSuccess(100, "Quit!")); out.active = false; break;
    // States 3 and 8 pass through here untouched for the caller to fill. For an unknown state,
    // active stays unset too, so it says nothing about the flag.
    default: break;
    }
    return out;
}

} // namespace

CalculationBars steadyProgress(const JobProgressFields& v)
{
    const int s = v[7];
    const int p = iterationPercent(v[10], v[11]);
    const int q = iterationPercent(v[15], v[16]);
    const int r = iterationPercent(v[18], v[19]);
    CalculationBars out = sharedStates(s, p, q, r);
    if (s == 3) {
        const Hms pt = hms(v[12]), sl = hms(v[17]), tt = hms(v[20]);
        // Point and speedline indices count from 0 and are shown from 1.
        out.point = msgNormal(p, "Point %d: %d/%d (%02d:%02d:%02d left)", v[8] + 1, v[10], v[11], pt.hours,
                              pt.minutes, pt.seconds);
        out.speedline = msgNormal(q, "Speedline %d: %d/%d (%02d:%02d:%02d left)", v[13] + 1, v[15], v[16],
                                  sl.hours, sl.minutes, sl.seconds);
        out.total = msgNormal(r, "Total: %d/%d (%02d:%02d:%02d left)", v[18], v[19], tt.hours, tt.minutes,
                              tt.seconds);
        out.active = true;
        out.running = true;
    } else if (s == 8) {
        out.point = msgNormal(p, "Point %d: %d/%d (Quitting!)", v[8] + 1, v[10], v[11]);
        out.speedline = msgNormal(q, "Speedline %d: %d/%d (Quitting!)", v[13] + 1, v[15], v[16]);
        out.total = msgNormal(r, "Total: %d/%d (Quitting!)", v[18], v[19]);
        // Quitting is still active, but running stays false, unlike in state 3.
        out.active = true;
    }
    return out;
}

CalculationBars transientProgress(const JobProgressFields& v)
{
    const int s = v[21];
    // The times travel as float bit patterns in int fields, so they must be converted before any
    // arithmetic. Fields padded with zeros become 0.0.
    const float pTime = fieldAsFloat(v[24]), pEnd = fieldAsFloat(v[25]);
    const float sTime = fieldAsFloat(v[29]), sEnd = fieldAsFloat(v[30]);
    const float tTime = fieldAsFloat(v[32]), tEnd = fieldAsFloat(v[33]);
    const int p = timePercent(pTime, pEnd);
    const int q = timePercent(sTime, sEnd);
    const int r = timePercent(tTime, tEnd);
    CalculationBars out = sharedStates(s, p, q, r);
    // Floats go through printf as doubles.
    const double pt = pTime, pe = pEnd, st = sTime, se = sEnd, tt = tTime, te = tEnd;
    if (s == 3) {
        // The remaining times are plain seconds, not bit patterns like the times beside them.
        const Hms a = hms(v[26]), b = hms(v[31]), c = hms(v[34]);
        out.point = msgNormal(p, "Point %d: %g s/%g s (%02d:%02d:%02d left)", v[22] + 1, pt, pe, a.hours,
                              a.minutes, a.seconds);
        out.speedline = msgNormal(q, "Speedline %d: %g s/%g s (%02d:%02d:%02d left)", v[27] + 1, st, se,
                                  b.hours, b.minutes, b.seconds);
        out.total = msgNormal(r, "Total: %g s/%g s (%02d:%02d:%02d left)", tt, te, c.hours, c.minutes, c.seconds);
        out.active = true;
        out.running = true;
    } else if (s == 8) {
        out.point = msgNormal(p, "Point %d: %g s/%g s (Quitting!)", v[22] + 1, pt, pe);
        out.speedline = msgNormal(q, "Speedline %d: %g s/%g s (Quitting!)", v[27] + 1, st, se);
        out.total = msgNormal(r, "Total: %g s/%g s (Quitting!)", tt, te);
        out.active = true;
    }
    return out;
}

ReportBar reportProgress(const JobProgressFields& v)
{
    ReportBar out;
    // 3 of 4 gives 300 / 5 = 60; the + 1 also covers a total of 0.
    const int a = v[36] * 100 / (v[37] + 1);
    switch (v[35]) {
    case 1: out.value = msgNormal(0, ""); break;
    case 2: out.value = msgNormal(0, "Generating report..."); break;
    case 3: out.value = msgNormal(a, "Generating report... %d %%", a); break;
    case 4:
        out.value = msgSuccess(100, "Done!");
        out.finished = true;
        break;
    case 5: out.value = msgFailure(100, "Failed!"); break;
    case 6: out.value = msgFailure(a, "Aborting..."); break;
    case 7: out.value = msgFailure(100, "Aborted!"); break;
    default: break;
    }
    return out;
}

} // namespace nyramanager

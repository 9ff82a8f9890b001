#pragma once
// The signs that an operating point of a steady run or of a transient run has diverged, read from
// the solver's output as it comes: a residual or flow that is not a number, an initial residual grown by orders within
// the point, and at the end of each point mass out and in far apart, an inflow far from the one
// its inlets prescribe, or a velocity held at the solver's bound far above what the setup's
// speeds, flows and pressures allow.
#include <map>
#include <string>
#include <vector>

class NYRAInputfile;

// The speed (m/s) that no flow of point p (from 1) of speedline s (from 1) can exceed by far: the
// sum of the inlet speed of its flows (over the measured inlet area), the speed of its largest
// boundary pressure difference, twice the rotors' tip speed over the measured extents and, for a
// gas, the speed of sound at the upper temperature bound. 0 when a boundary's speed is unknown
// (a table, a fan curve, an inlet whose area was not measured).
double setupSpeedLimit(const NYRAInputfile& setup, int s, int p);

// The flow (m^3/s; kg/s for a gas) that the inlets of point p of speedline s prescribe, when every
// inlet is a flow-rate inlet with a value; 0 otherwise.
double setupInflow(const NYRAInputfile& setup, int s, int p);
// Per efficiency probe: whether its inlet is the setup's inlet patches, through which that flow enters.
std::vector<bool> probesAtTheInlets(const NYRAInputfile& setup);

// What the end of a point is judged by: its speed limit and prescribed inflow (0: unknown), and
// whether it is long enough to leave its start behind (else its end is not judged). A prescribed
// volume flow is compared with a probe's mass flow (a two-phase solver's, in kg/s) through the
// density (0: unknown, not compared). Mass out and in are compared unless the mass inside may
// change at will (a transient two-phase point, whose vapour fills or empties the machine).
struct PointLimits
{
    double speed = 0;
    double inflow = 0;
    bool settles = true;
    bool inflowIsVolume = true;
    double density = 0;
    bool balanced = true;
};

// A point that diverged: its index within the speedline (from 0, -1 for none), the iteration at
// which it was seen (a transient run's time, as its solver printed it, and its value) and what
// diverged, a clause such as "mass out/in is 12 at its end"; atEnd when its end was judged.
struct PointFailure
{
    int point = -1;
    int iteration = 0;
    std::string time;
    double timeValue = 0;
    std::string reason;
    bool atEnd = false;

    bool failed() const { return point >= 0; }
};

class DivergenceWatch
{
public:
    // Watches a speedline whose points end at the iterations pointEnds, with the limits of each
    // point, the efficiency probes whose inflow is the prescribed one and the solver's velocity bound.
    DivergenceWatch(std::vector<int> pointEnds, std::vector<PointLimits> limits, std::vector<bool> inletProbes,
                    double UMax);
    // Watches one transient point ending at the simulated time endTime: its end is judged at the
    // solver's last step, whether it reached endTime or was ended early by "next".
    DivergenceWatch(double endTime, PointLimits limit, std::vector<bool> inletProbes, double UMax);

    // One line of solver output, split into words. True once, at the line that shows a divergence.
    bool line(const std::vector<std::string>& words);
    // The lines of a batch; true when one of them showed a divergence.
    bool lines(const std::vector<std::string>& text);

    const PointFailure& failure() const { return failed; }
    // The iteration of the latest time line, 0 before the first.
    int iteration() const { return static_cast<int>(time); }
    // The point (from 0) of an iteration or time; the last point for one beyond the speedline.
    int pointOf(double iteration) const;

private:
    struct Step
    {
        std::vector<double> inflow, outflow;
        std::string unit;  // of the flows, as the function object writes it
        long long clipped = 0;
    };

    bool fail(int point, const std::string& reason);
    // The end of iteration `time`, the next time line showing next (0: the run ended).
    bool endOfStep(double next);
    bool judge(int point);

    std::vector<double> ends;
    bool transient = false;
    std::vector<PointLimits> limits;
    std::vector<bool> inletProbes;
    double UMax;
    double time = 0;
    std::string timeWord;  // the latest time as printed
    int judged = -1;  // the points up to this one are judged
    Step step;
    std::map<std::string, double> lowest;  // initial residuals within the current point
    int residualPoint = -1;
    PointFailure failed;
};

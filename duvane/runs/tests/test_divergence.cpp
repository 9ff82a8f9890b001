// The divergence watch over a steady run's output: what ends a point as failed (not a number, a
// residual grown by orders, mass out and in far apart or a velocity held at a bound far above
// the setup's speeds at the end of a point) and what does not (a start, a point change, a
// point ended early), and the speed limit of a setup from its measured extents.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "CalcFixture.hpp"
#include "runs/Divergence.hpp"

namespace {

struct Step
{
    int time;
    double residual = 0.01;
    double in = 0.5, out = 0.5;
    long long clipped = 0;
    std::string extra;  // a further line of the step
};

std::vector<std::string> stepLines(const Step& step)
{
    std::ostringstream r, in, out;
    r << step.residual;
    in << step.in;
    out << step.out;
    std::vector<std::string> lines = {
        "Time = " + std::to_string(step.time),
        "",
        "smoothSolver:  Solving for Ux, Initial residual = " + r.str() + ", Final residual = 1e-09, No Iterations 2",
        "GAMG:  Solving for p, Initial residual = " + r.str() + ", Final residual = 1e-09, No Iterations 5",
        "region0: UMax bounded in " + std::to_string(step.clipped) +
            " cells and 0 faces, UMax (cell) = 1000, UMax (face) = 1000",
        "",
        " volumetricFlowIn [m3/s] = " + in.str(),
        " volumetricFlowOut [m3/s] = " + out.str(),
        " efficiency [-] = 0.5",
    };
    if (!step.extra.empty()) lines.push_back(step.extra);
    return lines;
}

// Iterations 1 .. n of a sound run, each as given by change(step) afterwards.
std::vector<Step> run(int first, int last, const std::function<void(Step&)>& change = nullptr)
{
    std::vector<Step> steps;
    for (int t = first; t <= last; ++t) {
        Step step{t};
        step.residual = 0.5 * std::pow(0.5, t);
        if (change) change(step);
        steps.push_back(step);
    }
    return steps;
}

}  // namespace

TEST(Divergence, WhatEndsAPointAsFailed)
{
    struct Case
    {
        std::string name;
        std::vector<Step> steps;
        bool ended;          // the log ends with "End"
        double speed;        // the points' speed limit
        int point;           // -1: none failed
        int iteration;
        std::string reason;  // the start of it
        std::vector<bool> settles = {true, true};
        double inflow = 0.5;  // prescribed
    };
    const auto at = [](int time, const std::function<void(Step&)>& change) {
        return [time, change](Step& s) {
            if (s.time == time) change(s);
        };
    };
    const std::vector<Case> cases = {
        {"sound run", run(1, 10), true, 50, -1, 0, ""},
        {"a start with mass apart and clipped velocities",
         run(1, 10, [](Step& s) {
             if (s.time < 4) s.out = 3 * s.in, s.clipped = 100;
         }),
         true, 50, -1, 0, ""},
        {"a residual that is not a number", run(1, 10, at(3, [](Step& s) { s.residual = NAN; })), true, 50, 0, 3,
         "the initial residual of Ux is nan"},
        {"a flow that is not a number", run(1, 10, at(7, [](Step& s) { s.out = INFINITY; })), true, 50, 1, 7,
         "the efficiency probe's volumetricFlowOut is inf"},
        {"a quantity the function object cannot give",
         run(1, 10, at(8, [](Step& s) {
             s.extra = "Atempt to divide by zero: massFlowOut is not finite. Function object efficiency-0 for this "
                       "timestep will be skiped.";
         })),
         true, 50, 1, 8, "the efficiency probe's massFlowOut is not finite"},
        {"an efficiency without a value",
         run(1, 10, [](Step& s) {
             s.extra = s.time == 4 ? " efficiency [-] = nan"
                                   : "Atempt to divide by zero: efficiency is not finite. Function object efficiency-0 "
                                     "for this timestep will be skiped.";
         }),
         true, 50, -1, 0, ""},
        {"a residual grown by orders",
         run(1, 10, [](Step& s) {
             if (s.time == 7) s.residual = 1e-6;
             if (s.time == 9) s.residual = 30;
         }),
         true, 50, 1, 9, "the initial residual of Ux grew from 1e-06 to 30 within the point"},
        {"a residual that grows back at a point change",
         run(1, 10, [](Step& s) {
             if (s.time >= 6) s.residual = s.time == 6 ? 1 : 2;
         }),
         true, 50, -1, 0, ""},
        {"mass apart at the end of the last point", run(1, 10, at(10, [](Step& s) { s.out = 1.6; })), true, 50, 1,
         10, "mass out/in of efficiency probe #1 is 3.2 at its end (out 1.6, in 0.5)"},
        {"no mass in at the end of a point", run(1, 10, at(5, [](Step& s) { s.in = 0; })), true, 50, 0, 5,
         "mass out/in of efficiency probe #1 is unbounded"},
        {"mass apart at the end of a point ended early",
         [] {
             std::vector<Step> steps = run(1, 3, [](Step& s) { s.out = s.time == 3 ? 0.2 : s.out; });
             for (const Step& s : run(6, 10)) steps.push_back(s);
             return steps;
         }(),
         true, 50, 0, 3, "mass out/in of efficiency probe #1 is 0.4 at its end"},
        {"a bound velocity far above the setup's speeds", run(1, 10, at(5, [](Step& s) { s.clipped = 12; })), true,
         50, 0, 5, "the velocity exceeds the solver's bound UMax = 1000 m/s in 12 cells and faces at its end, more "
                   "than ten times the 50 m/s"},
        {"a bound velocity the setup's speeds may reach", run(1, 10, at(5, [](Step& s) { s.clipped = 12; })), true,
         150, -1, 0, ""},
        {"a bound velocity where the setup's speeds are unknown", run(1, 10, at(5, [](Step& s) { s.clipped = 12; })),
         true, 0, -1, 0, ""},
        {"a log that ends within the last point", run(1, 10, at(10, [](Step& s) { s.out = 1.6; })), false, 50, -1,
         0, ""},
        {"mass apart at the end of a point too short to settle",
         run(1, 10, at(5, [](Step& s) { s.in = 0; })), true, 50, -1, 0, "", {false, true}},
        {"an inflow far below the prescribed", run(1, 10, [](Step& s) { s.in = s.out = 0.2; }), true, 50, 0, 5,
         "the inflow of efficiency probe #1 is 0.2 m3/s at its end, against the 0.5 m3/s that the setup's inlets "
         "prescribe"},
        {"an inflow far above the prescribed", run(1, 10, at(10, [](Step& s) { s.in = s.out = 1.2; })), true, 50, 1,
         10, "the inflow of efficiency probe #1 is 1.2"},
        {"an inflow within a factor of two", run(1, 10, [](Step& s) { s.in = s.out = 0.26; }), true, 50, -1, 0, ""},
        {"an inflow that no inlet prescribes", run(1, 10, [](Step& s) { s.in = s.out = 0.2; }), true, 50, -1, 0, "",
         {true, true}, 0},
        {"a resumed speedline", run(6, 10, at(10, [](Step& s) { s.out = 1.6; })), true, 50, 1, 10, "mass out/in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<PointLimits> limits(2);
        for (size_t k = 0; k < 2; ++k) limits[k] = {c.speed, c.inflow, c.settles[k]};
        DivergenceWatch watch({5, 10}, limits, {true}, 1000);
        int found = 0;
        for (const Step& step : c.steps) found += watch.lines(stepLines(step)) ? 1 : 0;
        if (c.ended) found += watch.lines({"End", ""}) ? 1 : 0;
        EXPECT_EQ(watch.failure().point, c.point);
        EXPECT_EQ(found, c.point >= 0 ? 1 : 0) << "a failure is found once";
        if (c.point < 0) continue;
        EXPECT_EQ(watch.failure().iteration, c.iteration);
        EXPECT_EQ(watch.failure().reason.rfind(c.reason, 0), 0u) << watch.failure().reason;
    }
}

// A transient point's watch: times are simulated seconds, and its end is judged at the solver's
// last step, whether it reached the point's time or "next" ended it early; a log cut off without
// the solver's end (a stop) is not judged.
TEST(Divergence, ATransientPointIsJudgedAsASteadyOne)
{
    struct Case
    {
        std::string name;
        int steps;        // of 0.001 s each, in a point of 0.01 s
        int bad;          // the step changed, 0 for none
        std::function<void(Step&)> change;
        bool ended;
        std::string time;  // where it failed, empty for none
        std::string reason;
        bool mass = false;  // a two-phase solver's probe: mass flows in kg/s
        bool balanced = true;
    };
    const auto apart = [](Step& s) { s.out = 1.6; };
    const auto water = [](double flow) { return [flow](Step& s) { s.in = s.out = flow; }; };
    const Case cases[] = {
        {"sound point", 10, 0, nullptr, true, "", ""},
        {"a residual that is not a number", 10, 4, [](Step& s) { s.residual = NAN; }, true, "0.004",
         "the initial residual of Ux is nan"},
        {"a residual grown by orders", 10, 9, [](Step& s) { s.residual = 1000; }, true, "0.009",
         "the initial residual of Ux grew from"},
        {"mass apart at its end", 10, 10, apart, true, "0.01", "mass out/in of efficiency probe #1 is 3.2 at its end"},
        {"mass apart where \"next\" ended it", 6, 6, apart, true, "0.006", "mass out/in of efficiency probe #1 is 3.2"},
        {"mass apart before its end", 10, 5, apart, true, "", ""},
        {"mass apart in a log cut off by a stop", 6, 6, apart, false, "", ""},
        {"a mass inflow of the prescribed volume", 10, 10, water(499), true, "", "", true},
        {"a mass inflow of less than half of it", 10, 10, water(199.6), true, "0.01",
         "the inflow of efficiency probe #1 is 199.6 kg/s at its end, against the 499 kg/s that the setup's inlets "
         "prescribe",
         true},
        {"mass apart in a two-phase point", 10, 10, apart, true, "", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DivergenceWatch watch(0.01, PointLimits{50, 0.5, true, true, 998, c.balanced}, {true}, 1000);
        int found = 0;
        for (int k = 1; k <= c.steps; ++k) {
            Step step{0};
            step.residual = 0.5 * std::pow(0.5, k);
            if (k == c.bad && c.change) c.change(step);
            std::vector<std::string> lines = stepLines(step);
            std::ostringstream time;
            time << 0.001 * k;
            lines[0] = "Time = " + time.str();
            if (c.mass)
                for (std::string& line : lines)
                    if (line.find("FlowIn") != std::string::npos || line.find("FlowOut") != std::string::npos)
                        line = std::regex_replace(std::regex_replace(line, std::regex("volumetricFlow"), "massFlow"),
                                                  std::regex("\\[m3/s\\]"), "[kg/s]");
            found += watch.lines(lines) ? 1 : 0;
        }
        if (c.ended) found += watch.lines({"End", ""}) ? 1 : 0;
        EXPECT_EQ(watch.failure().failed(), !c.time.empty());
        EXPECT_EQ(found, c.time.empty() ? 0 : 1);
        if (c.time.empty()) continue;
        EXPECT_EQ(watch.failure().point, 0);
        EXPECT_EQ(watch.failure().time, c.time);
        EXPECT_EQ(watch.failure().reason.rfind(c.reason, 0), 0u) << watch.failure().reason;
    }
}

TEST(Divergence, TheSetupsSpeedLimitFromItsMeasuredExtents)
{
    // The fixture: a fan at 100 rad/s (frame 2, axis z through 0 0 0.5), a total-pressure inlet at
    // 0 Pa and a fixed outlet pressure of 0 and then 100 Pa, air at 1.2 kg/m^3.
    const auto measured = [](NYRAInputfile& setup) {
        DUVA::GeometryExtents box;
        box.total.x = {-0.3, 0.3};
        box.total.y = {-0.4, 0.4};
        box.total.z = {0, 1};
        setup.componentExtents = {box, box};
        DUVA::simpleGeometryExtents inlet;
        inlet.area = 0.05;
        setup.inletExtents = {inlet, DUVA::simpleGeometryExtents()};
    };
    {
        calctest::CalcCase c;
        NYRAInputfile& setup = *c.setup;
        // Not measured (a case not yet written): unknown.
        EXPECT_EQ(setupSpeedLimit(setup, 1, 1), 0);
        measured(setup);
        const double tip = setup.referenceFrames[1].angularVelocity[0].valueSI() * 0.5;
        // Twice the tip speed at the box's farthest corner, 0.5 m from the axis; then the speed of
        // 100 Pa between outlet and inlet.
        EXPECT_NEAR(setupSpeedLimit(setup, 1, 1), 2 * tip, 1e-9);
        EXPECT_NEAR(setupSpeedLimit(setup, 1, 2), 2 * tip + std::sqrt(2 * 100 / 1.2), 1e-9);
        // The second speedline turns at 150 rad/s.
        EXPECT_NEAR(setupSpeedLimit(setup, 2, 1), 2 * 1.5 * tip, 1e-9);
    }
    {
        // A flow of 0.5 m^3/s through the inlet's 0.05 m^2: 10 m/s; one pressure alone sets no speed.
        calctest::CalcCase c({{"1_inletBoundaryCondition-type", "volumetricFlowRate"},
                              {"1_inletBoundaryCondition-1_volumetricFlowRate", "0.5_m^3/s -0.5_m^3/s"},
                              {"1_inletBoundaryCondition-2_volumetricFlowRate", "0.5_m^3/s 0.5_m^3/s"},
                              {"1_inletBoundaryCondition-1_totalPressure", ""},
                              {"1_inletBoundaryCondition-2_totalPressure", ""}});
        NYRAInputfile& setup = *c.setup;
        measured(setup);
        const double tip = setup.referenceFrames[1].angularVelocity[0].valueSI() * 0.5;
        for (int p : {1, 2}) EXPECT_NEAR(setupSpeedLimit(setup, 1, p), 10 + 2 * tip, 1e-9) << p;
        // Without a measured inlet area the flow's speed is unknown.
        setup.inletExtents.clear();
        EXPECT_EQ(setupSpeedLimit(setup, 1, 1), 0);
    }
}

// The solver of the first speedline ends on a floating-point exception in its second point: that
// point fails by name, the first keeps its result, the second speedline runs, and the run fails.
TEST(Divergence, AFloatingPointExceptionFailsItsPointAndTheStudyGoesOn)
{
    for (const char* processors : {"1", "2"}) {
    SCOPED_TRACE(processors);
    calctest::CalcCase cc(calctest::Changes{{"processors", processors}});
    testsupport::write_file(cc.dir + "system/decomposeParDict", "numberOfSubdomains 2;\n");
    cc.control("incSteadySolver.fpe", "130");
    EXPECT_EQ(cc.run(), 1);
    const auto messages = cc.texts();
    EXPECT_TRUE(calctest::containsPart(messages, "Working point #2 of speedline #1 FAILED: the solver stopped on a "
                                                 "floating-point exception"));
    EXPECT_TRUE(calctest::containsPart(messages, ", at iteration 130."));
    EXPECT_TRUE(calctest::containsPart(messages, "The calculation FAILED at the operating points (speedline.point) "
                                                 "#1.2:"));
    EXPECT_FALSE(calctest::containsPart(messages, "Calculation DONE!"));
    EXPECT_FALSE(calctest::containsPart(messages, "stopped on request"));
    // The first point's result (reconstructed from two processes); the second speedline (from
    // 250) ran to its end.
    EXPECT_TRUE(std::filesystem::is_directory(cc.dir + "100"));
    EXPECT_FALSE(std::filesystem::exists(cc.dir + "200"));
    EXPECT_TRUE(std::filesystem::is_directory(cc.dir + "350"));
    }
}

// The VTK faces of the contour and the cylinder that each plug-in names after itself.
#include "MeridionalContour.hpp"
#include "vtkMeridionalContour.hpp"
#include "vtkMeridionalCylinderSelector.hpp"

#include <gtest/gtest.h>

#include <vtkNew.h>
#include <vtkObjectFactory.h>

#include <string>
#include <vector>

namespace
{
// Smallest concrete subclass, as a plug-in would write it: it passes its options to the base
// constructor and gets its class name from vtkTypeMacro. The constructor is protected, so objects
// are made through New().
class vtkTestContour : public vtkMeridionalContour
{
public:
  static vtkTestContour* New();
  vtkTypeMacro(vtkTestContour, vtkMeridionalContour);

protected:
  vtkTestContour()
    : vtkMeridionalContour(meridional::ContourOptions::circMean())
  {
  }
};
vtkStandardNewMacro(vtkTestContour);

class vtkTestCylinder : public vtkMeridionalCylinderSelector
{
public:
  static vtkTestCylinder* New();
  vtkTypeMacro(vtkTestCylinder, vtkMeridionalCylinderSelector);
};
vtkStandardNewMacro(vtkTestCylinder);
} // namespace

TEST(VtkContour, SettersReachTheContourAndModifyOnlyOnChange)
{
  vtkNew<vtkTestContour> c;
  EXPECT_STREQ(c->GetClassName(), "vtkTestContour");
  EXPECT_TRUE(c->IsA("vtkMeridionalContour"));
  // Shows that the options given in the subclass constructor reached the inner contour.
  EXPECT_TRUE(c->Contour().Options().meanPatchPath);

  struct Case
  {
    const char* what;
    void (*unchanged)(vtkMeridionalContour*);
    void (*changed)(vtkMeridionalContour*);
  };
  // Each first setter repeats the value the object already holds, so the defaults must be origin
  // (0, 0, 0), axis (0, 0, 1) and debug output 0. The second values are checked again after the
  // loop.
  const std::vector<Case> cases = {
    {"origin", [](vtkMeridionalContour* o) { o->SetOrigin(0, 0, 0); },
      [](vtkMeridionalContour* o) { o->SetOrigin(1, 2, 3); }},
    {"axis", [](vtkMeridionalContour* o) { o->SetAxis(0, 0, 1); },
      [](vtkMeridionalContour* o) { o->SetAxis(1, 0, 0); }},
    {"debug output", [](vtkMeridionalContour* o) { o->SetDebugOutput(0); },
      [](vtkMeridionalContour* o) { o->SetDebugOutput(1); }},
  };
  for (const Case& k : cases)
  {
    // Read afresh for each case, because the change made by the case before has already raised it.
    const vtkMTimeType t = c->GetMTime();
    k.unchanged(c);
    EXPECT_EQ(c->GetMTime(), t) << k.what;
    k.changed(c);
    EXPECT_GT(c->GetMTime(), t) << k.what;
  }

  const meridional::MeridionalContour& core = c->Contour();
  // These compare addresses: the getters return the inner contour's own arrays, not copies.
  EXPECT_EQ(c->GetOrigin(), core.Origin);
  EXPECT_EQ(c->GetAxis(), core.Axis);
  double o[3], a[3];
  c->GetOrigin(o);
  c->GetAxis(a);
  EXPECT_EQ(std::vector<double>(o, o + 3), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(std::vector<double>(a, a + 3), (std::vector<double>{1, 0, 0}));
  EXPECT_EQ(core.DebugOutput, 1);
  double p[3] = {4, 5, 6};
  c->SetAxis(p);
  c->SetOrigin(p);
  // The axis is stored as given, without being scaled to unit length.
  EXPECT_EQ(std::vector<double>(core.Axis, core.Axis + 3), (std::vector<double>{4, 5, 6}));
  EXPECT_EQ(std::vector<double>(core.Origin, core.Origin + 3), (std::vector<double>{4, 5, 6}));
}

TEST(VtkContour, RefusedExtractionReportsAndKeepsEarlierResults)
{
  vtkNew<vtkTestContour> c;
  std::vector<std::string> errors;
  c->Contour().ReportError = [&](const std::string& text) { errors.push_back(text); };
  // One point stands in for an earlier result; the refused call must not clear it.
  c->Contour().FullContour = {{1, 2, 0}};
  // The message shows that the resolution is checked before the null inputs.
  EXPECT_EQ(c->ExtractPatchProfiles(nullptr, 5, 0, nullptr, nullptr), 0);
  EXPECT_EQ(errors, std::vector<std::string>{"Please raise the number of samples to at least 10."});
  EXPECT_EQ(c->Contour().FullContour.size(), 1u);
}

TEST(VtkCylinder, ValueGradientAroundAShiftedAxis)
{
  vtkNew<vtkTestCylinder> s;
  EXPECT_STREQ(s->GetClassName(), "vtkTestCylinder");
  s->SetOrigin(1, 0, 0);
  s->SetAxis(0, 1, 0);
  s->SetRadius(2);
  double x[3] = {1, 7, 3}, g[3];
  // Relative to the origin the point is (0, 7, 3). The 7 runs along the axis and drops out,
  // leaving 3 squared minus 2 squared.
  EXPECT_DOUBLE_EQ(s->EvaluateFunction(x), 9 - 4);
  // This point lies on the shifted axis, so only minus the squared radius remains.
  EXPECT_DOUBLE_EQ(s->EvaluateFunction(1, -3, 0), -4);
  s->EvaluateGradient(x, g);
  EXPECT_DOUBLE_EQ(g[0], 0);
  EXPECT_DOUBLE_EQ(g[1], 0);
  // Twice the offset of 3 from the axis.
  EXPECT_DOUBLE_EQ(g[2], 6);
}

// Conditions and the conditional domains on proxies of a builtin session, and the component
// geometry cache driven by server-manager streams as the panel drives it.
#include "Expression.h"
#include "NYRAProxyValues.h"
#include "vtkSMConditionalEnumerationDomain.h"
#include "vtkSMConditionalStringListDomain.h"
#include "vtkNYRASourceCastellatedMeshParameters.h"
#include "vtkNYRASourceLayerMeshParameters.h"

#include <vtkClientServerInterpreterInitializer.h>
#include <vtkInitializationHelper.h>
#include <vtkProcessModule.h>
#include <vtkSMPropertyHelper.h>
#include <vtkSMProxy.h>
#include <vtkSMProxyDefinitionManager.h>
#include <vtkSMProxyProperty.h>
#include <vtkSMSession.h>
#include <vtkSMSessionProxyManager.h>
#include <vtkSMStringVectorProperty.h>
#include <vtkSMUncheckedPropertyHelper.h>
#include <vtkSmartPointer.h>

#include <vtkClientServerStream.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unistd.h>

// Declared by hand to match the C linkage of the function that registers the wrapped classes.
// SetUpTestSuite passes its address to the interpreter initializer.
extern "C" void vtkNYRASourceCS_Initialize(vtkClientServerInterpreter*);

namespace
{
// Two small proxies hold what the tests need. Parent gives Leaf a Type to look up through ":",
// with "fan" as its default. In Leaf, "DDES" is offered when A is not 0, "One" when B is 0, and
// "Fan" when the parent's Type is "stator". S takes the encoded lists as text, and P is a proxy
// property that has no value to compare.
const char* definitions = R"(<ServerManagerConfiguration>
  <ProxyGroup name="nyra_test">
    <Proxy name="Parent">
      <StringVectorProperty name="Type" number_of_elements="1" default_values="fan" />
      <ProxyProperty name="Children" number_of_elements="0" />
    </Proxy>
    <Proxy name="Leaf" label="Leaf proxy">
      <IntVectorProperty name="A" number_of_elements="1" default_values="0" />
      <IntVectorProperty name="B" number_of_elements="1" default_values="0" />
      <IntVectorProperty name="C" number_of_elements="1" default_values="0" />
      <DoubleVectorProperty name="D" number_of_elements="1" default_values="0.5" />
      <DoubleVectorProperty name="V" number_of_elements="3" default_values="0 0 0" />
      <StringVectorProperty name="S" number_of_elements="1" default_values="" />
      <ProxyProperty name="P" />
      <StringVectorProperty name="Model" number_of_elements="1" default_values="kOmegaSST">
        <ConditionalStringListDomain name="models">
          <String value="kOmegaSST" default_visibility="visible" />
          <String value="DDES" default_visibility="hidden" condition="A#0" />
        </ConditionalStringListDomain>
      </StringVectorProperty>
      <IntVectorProperty name="Kind" number_of_elements="1" default_values="1">
        <ConditionalEnumerationDomain name="kinds">
          <Entry text="One" value="1" default_visibility="visible" condition="B=0" />
          <Entry text="Fan" value="10" default_visibility="hidden" condition=":Type=stator" />
        </ConditionalEnumerationDomain>
      </IntVectorProperty>
    </Proxy>
  </ProxyGroup>
</ServerManagerConfiguration>)";

// VTK and the session are set up once for the whole suite and shared through the static pointer.
// Each test makes its own proxies, so property values do not pass from one test to another, but
// definitions loaded into the session stay for the tests that follow.
class Session : public ::testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    // The domains of the XML are created by class name through the wrapped module.
    vtkClientServerInterpreterInitializer::GetInitializer()->RegisterCallback(&vtkNYRASourceCS_Initialize);
    vtkInitializationHelper::Initialize("test_nyrasource", vtkProcessModule::PROCESS_CLIENT);
    session = vtkSMSession::New();
    vtkProcessModule::GetProcessModule()->RegisterSession(session);
    session->GetSessionProxyManager()->GetProxyDefinitionManager()->LoadConfigurationXMLFromString(definitions);
  }
  static void TearDownTestSuite()
  {
    // The teardown mirrors the setup: the process module gives up the session first, then Delete
    // releases the reference that New returned, and VTK is finalised last, when the session is no
    // longer in use.
    vtkProcessModule::GetProcessModule()->UnRegisterSession(session);
    session->Delete();
    session = nullptr;
    vtkInitializationHelper::Finalize();
  }

  vtkSmartPointer<vtkSMProxy> make(const char* name)
  {
    vtkSmartPointer<vtkSMProxy> p;
    // NewProxy hands over a reference owned by the caller; TakeReference adopts it without
    // counting it twice, so the proxy goes when the last smart pointer to it does.
    p.TakeReference(session->GetSessionProxyManager()->NewProxy("nyra_test", name));
    return p;
  }
  // Writes the unchecked value, the one the conditions read. No UpdateVTKObjects is needed for a
  // condition to see it.
  static void set(vtkSMProxy* p, const char* name, int v) { vtkSMUncheckedPropertyHelper(p, name).Set(v); }

  static vtkSMSession* session;
};
vtkSMSession* Session::session = nullptr;

// What a condition prints on standard output while it is built.
std::string built(vtkSMProxy* p, const std::string& text, bool& result)
{
  std::ostringstream captured;
  // cout writes into captured from here on, during both the construction and the evaluation of the
  // condition. Its own buffer has to be put back before the function returns, because captured is
  // local and cout would otherwise point to a buffer that no longer exists.
  std::streambuf* old = std::cout.rdbuf(captured.rdbuf());
  Expression e(p, text);
  result = e();
  std::cout.rdbuf(old);
  return captured.str();
}
}

TEST_F(Session, ConditionsWithoutPrecedence)
{
  auto leaf = make("Leaf");
  // An operator applies to everything on its right. Two rows rule out the other readings. With A=1
  // and the rest 0, "A=1|B=2&C=3" is true, where reading from left to right would give false. With
  // C=3 and the rest 0, "A=1&B=2|C=3" is false, where the usual rank of & over | would give true.
  // Parentheses group as expected.
  struct
  {
    int a, b, c;
    const char* condition;
    bool expected;
  } cases[] = {
    { 0, 2, 0, "A=1|B=2&C=3", false }, // A=1 or (B=2 and C=3)
    { 1, 0, 0, "A=1|B=2&C=3", true },
    { 0, 0, 3, "A=1&B=2|C=3", false }, // A=1 and (B=2 or C=3)
    { 1, 0, 3, "A=1&B=2|C=3", true },
    { 3, 0, 0, "(A=2|A=3)&B=0", true },
    { 0, 0, 11, "(A=1|B=2)|C=11)", true }, // the value "11)" reads 11 on an integer property
    { 0, 0, 0, "", true },
    { 0, 0, 0, "Visible", true },
  };
  for (const auto& c : cases)
  {
    set(leaf, "A", c.a);
    set(leaf, "B", c.b);
    set(leaf, "C", c.c);
    EXPECT_EQ(Expression(leaf, c.condition)(), c.expected) << c.condition << " with " << c.a << c.b << c.c;
  }
  vtkSMUncheckedPropertyHelper(leaf, "D").Set(0.5);
  EXPECT_TRUE(Expression(leaf, "D=0.5")());
  vtkSMUncheckedPropertyHelper(leaf, "S").Set("fan");
  EXPECT_TRUE(Expression(leaf, "S=fan")());
  EXPECT_FALSE(Expression(leaf, "S=Fan")());
  // Both = and # are false for a proxy property, so # is not simply the opposite of = here. The
  // same holds for an integer property compared with text that is no number, as in "A#abc".
  EXPECT_FALSE(Expression(leaf, "P=1")()) << "a proxy property compares false";
  EXPECT_FALSE(Expression(leaf, "P#1")());
}

TEST_F(Session, UnresolvedLeavesPrintAndAreFalse)
{
  auto leaf = make("Leaf");
  // Starts as true, so that the first false has to come from the condition.
  bool result = true;
  // This leaf was never added to a parent's Children, so a name that begins with ":" has nowhere
  // to be looked up. The = and # forms both print the message and give false.
  EXPECT_EQ(built(leaf, ":Type=stator", result), "Invalid parent proxy for expression \":Type=stator\"!\n");
  EXPECT_FALSE(result);
  EXPECT_EQ(built(leaf, ":Type#stator", result), "Invalid parent proxy for expression \":Type#stator\"!\n");
  EXPECT_FALSE(result);
  // Blanks are not removed around the operator: the name looked up is "Type " with its blank, as
  // the message shows. The proxy appears there under its label from the XML, not under its name.
  EXPECT_EQ(built(leaf, "Type = fan", result),
    "Expression \"Type = fan\": Property \"Type \" not found in proxy \"Leaf proxy\"!\n");
  EXPECT_FALSE(result);
  // A value that cannot be read is false without any message, unlike a name that cannot be found.
  EXPECT_EQ(built(leaf, "A=abc", result), "");
  EXPECT_FALSE(result) << "a value that is no integer";
  EXPECT_FALSE(Expression(leaf, "A#abc")());
}

TEST_F(Session, ParentPropertiesAndConditionalDomains)
{
  auto parent = make("Parent");
  auto leaf = make("Leaf");
  // Holding the leaf in its Children property makes this proxy the leaf's parent, which is what
  // lets ":Type" be resolved in the lines that follow.
  vtkSMPropertyHelper(parent, "Children").Add(leaf);
  EXPECT_TRUE(Expression(leaf, ":Type=fan")());
  EXPECT_FALSE(Expression(leaf, ":Type=stator")());

  auto* models = vtkSMConditionalStringListDomain::SafeDownCast(leaf->GetProperty("Model")->GetDomain("models"));
  ASSERT_TRUE(models) << "the XML element creates the domain";
  // A is still 0, so the condition "A#0" hides "DDES" and just "kOmegaSST" is listed. With A at 1
  // and after an Update there are two, and with A back at 0 one again, so the list is built anew
  // and does not merely grow.
  EXPECT_EQ(models->GetNumberOfStrings(), 1u);
  set(leaf, "A", 1);
  models->Update(nullptr);
  EXPECT_EQ(models->GetNumberOfStrings(), 2u);
  set(leaf, "A", 0);
  models->Update(nullptr);
  EXPECT_EQ(models->GetNumberOfStrings(), 1u);

  auto* kinds = vtkSMConditionalEnumerationDomain::SafeDownCast(leaf->GetProperty("Kind")->GetDomain("kinds"));
  ASSERT_TRUE(kinds);
  EXPECT_EQ(kinds->GetNumberOfEntries(), 1u);
  // B becomes 1 and the parent's Type "stator", so "One" goes and "Fan" comes. The number of
  // entries is 1 before and after, and it takes the value 10 to show that the entry was exchanged.
  vtkSMUncheckedPropertyHelper(parent, "Type").Set("stator");
  set(leaf, "B", 1);
  kinds->Update(nullptr);
  ASSERT_EQ(kinds->GetNumberOfEntries(), 1u);
  EXPECT_EQ(kinds->GetEntryValue(0), 10);
  vtkSMUncheckedPropertyHelper(parent, "Type").Set("fan");
  kinds->Update(nullptr);
  EXPECT_EQ(kinds->GetNumberOfEntries(), 0u) << "all conditions false";
  // An entry added by a call has no condition and counts at once, even in a domain whose own
  // entries are all hidden.
  kinds->AddEntryToDomain("Extra", 7);
  EXPECT_EQ(kinds->GetNumberOfEntries(), 1u);
}

TEST_F(Session, ValuesThroughUncheckedProperties)
{
  auto leaf = make("Leaf");
  // A is an integer property; the bool has to survive being stored as a number and read back.
  nyra::SetProperty(leaf, "A", true);
  bool flag = false;
  nyra::GetProperty(leaf, "A", flag);
  EXPECT_TRUE(flag);
  nyra::SetProperty(leaf, "V", nyra::vec3{ 1.5, 0, -2 });
  nyra::vec3 v{};
  nyra::GetProperty(leaf, "V", v);
  EXPECT_EQ(v, (nyra::vec3{ 1.5, 0, -2 }));
  EXPECT_EQ(vtkSMPropertyHelper(leaf, "V").GetAsDouble(0), 0) << "only the unchecked value is set";

  nyra::SetProperty(leaf, "S", std::vector<std::vector<int>>{ { 500 } });
  // Even a single value carries both counts in the stored text: one row, one element, 500.
  EXPECT_EQ(nyra::elementZero(leaf, "S"), "1\n1\n500\n");
  std::vector<std::vector<int>> iterations;
  nyra::GetProperty(leaf, "S", iterations);
  EXPECT_EQ(iterations, (std::vector<std::vector<int>>{ { 500 } }));

  // Two tables share one text property, first the quantities, then the names in the same shape.
  // The single empty name is the blank line at the end of the text, and it is read back as one
  // empty name, not as none.
  nyra::SetProperty(leaf, "S", std::vector<std::vector<DimensionedPressure>>{ { DimensionedPressure("2_bar") } },
    std::vector<std::vector<std::string>>{ { "" } });
  EXPECT_EQ(nyra::elementZero(leaf, "S"), "1\n1\n2_bar\n1\n1\n\n");
  std::vector<std::vector<DimensionedPressure>> pressures;
  std::vector<std::vector<std::string>> names;
  nyra::GetProperty(leaf, "S", pressures, names);
  EXPECT_EQ(pressures[0][0].valueSI(), 2e5);
  EXPECT_EQ(names, (std::vector<std::vector<std::string>>{ { "" } }));

  nyra::SetQuantity(leaf, "S", DimensionedPressure("1_atm"));
  // Starts as a plain 0, so that "1_atm" can come from nowhere but the property.
  DimensionedPressure p(0.0);
  nyra::GetQuantity(leaf, "S", p);
  EXPECT_EQ(p.string(), "1_atm");

  // An empty comma list is stored as an empty text, without a count, unlike the line lists above.
  nyra::SetSimpleVec(leaf, "S", std::vector<std::string>{});
  EXPECT_EQ(nyra::elementZero(leaf, "S"), "");
  nyra::SetSimpleVec(leaf, "S", std::vector<std::string>{ "1:inlet", "1:hub" });
  std::vector<std::string> patches;
  nyra::GetSimpleVec(leaf, "S", patches);
  EXPECT_EQ(patches, (std::vector<std::string>{ "1:inlet", "1:hub" }));

  nyra::SetProperty(leaf, "S", "x\n1");
  // The list holds a 4 before the call. The first line "x" is no count, so reading throws, and the
  // 4 has to be still there afterwards.
  std::vector<int> bad{ 4 };
  EXPECT_THROW(nyra::GetProperty(leaf, "S", bad), std::invalid_argument);
  EXPECT_EQ(bad, (std::vector<int>{ 4 }));
}

namespace
{
// Invokes method on the proxy's VTK object with the arguments; the result of the call.
template <class... Args>
vtkClientServerStream invoke(vtkSMProxy* proxy, const char* method, Args... args)
{
  // A message consists of Invoke, the object, the method name, the arguments and End, in that
  // order. The arguments are written inside a braced list because its elements are evaluated from
  // left to right, which keeps them in the order of the call.
  vtkClientServerStream stream;
  stream << vtkClientServerStream::Invoke << VTKOBJECT(proxy) << method;
  (void)std::initializer_list<int>{ ((void)(stream << args), 0)... };
  stream << vtkClientServerStream::End;
  // The last argument tells the session to ignore errors in the stream. The tests depend on it,
  // since they also send calls with too few arguments and then check that nothing changed.
  proxy->GetSession()->ExecuteStream(proxy->GetLocation(), stream, true);
  return proxy->GetSession()->GetLastResult(proxy->GetLocation());
}

std::string text(const vtkClientServerStream& result)
{
  const char* value = nullptr;
  return result.GetArgument(0, 0, &value) && value ? value : "<none>";
}
}

namespace
{
// The plug-in's proxy document, loaded into the session once.
void loadDocument(vtkSMSession* session)
{
  // The session outlives the single test, so the document needs loading just once. Each test that
  // uses it calls this function first and does not rely on another test having run before.
  static bool loaded = false;
  if (loaded)
    return;
  std::ifstream xml(NYRA_XML);
  std::stringstream definitions;
  definitions << xml.rdbuf();
  session->GetSessionProxyManager()->GetProxyDefinitionManager()->LoadConfigurationXMLFromString(
    definitions.str().c_str());
  loaded = true;
}
}

TEST_F(Session, GeometryCacheThroughStreams)
{
  loadDocument(session);
  vtkSmartPointer<vtkSMProxy> record;
  record.TakeReference(session->GetSessionProxyManager()->NewProxy("utilities", "RegionInfo"));
  ASSERT_TRUE(record);
  // Creates the VTK object behind the proxy; the streams below need it, as they call methods on
  // that object.
  record->UpdateVTKObjects();

  // mkdtemp writes the directory's final name over the X characters, so this has to be an array
  // that can be changed and not a pointer to a literal.
  char pattern[] = "/tmp/nyrastreams-XXXXXX";
  const std::string dir = mkdtemp(pattern);
  // Removed with its contents when the test ends, whatever its outcome.
  struct Removal
  {
    const std::string& dir;
    ~Removal()
    {
      // The form with an error_code reports a failure there instead of throwing, which matters in
      // a destructor: an exception leaving it would end the program.
      std::error_code ec;
      std::filesystem::remove_all(dir, ec);
    }
  } removal{ dir };
  {
    // The block around the stream closes the file, and so writes it out in full, before the cache
    // is asked to read it. Its two triangles form one sloping rectangle with x from 1 to 3, y from
    // -1 to 1 and z from 0 to 5.
    std::ofstream wall(dir + "/wall.stl");
    wall << "solid wall\n facet normal 0 0 0\n  outer loop\n   vertex 1 -1 0\n   vertex 3 -1 0\n   vertex 3 1 5\n"
            "  endloop\n endfacet\n facet normal 0 0 0\n  outer loop\n   vertex 1 -1 0\n   vertex 3 1 5\n"
            "   vertex 1 1 5\n  endloop\n endfacet\nendsolid wall\n";
  }
  // The refresh with exactly its nine arguments, as the panel sends it.
  invoke(record.Get(), "RefreshGeometryCache", 0.0, 0.0, 1.0, 1.0, 0.0, 0.0, 0, dir.c_str(), "");
  EXPECT_EQ(text(invoke(record.Get(), "GetCachedRegions")), "");
  EXPECT_EQ(text(invoke(record.Get(), "GetCachedPatches")), "wall");
  invoke(record.Get(), "RecalculateBoundingBox", "wall", 0.0, 0.0, 0.0);
  // The box was computed inside the VTK object. The properties on the client show it after this
  // call has fetched the values.
  record->UpdatePropertyInformation();
  // The box is measured from the origin at x = 1 that the refresh was given, so the wall's x range
  // of 1 to 3 becomes 0 to 2, while y and z stay as they are. The corners farthest from the z axis
  // then lie at (2, -1) and (2, 1), at a radius of sqrt(4 + 1), the value checked after the box.
  const double box[6] = { 0, 2, -1, 1, 0, 5 };
  for (int i = 0; i < 6; ++i)
    EXPECT_NEAR(vtkSMPropertyHelper(record, "ComponentBoundingBox").GetAsDouble(i), box[i], 1e-12) << i;
  EXPECT_NEAR(vtkSMPropertyHelper(record, "ComponentBoundingCyl").GetAsDouble(2), std::sqrt(5.0), 1e-12);
  EXPECT_EQ(vtkSMPropertyHelper(record, "CylindricalOrigin").GetAsDouble(0), 1);
  EXPECT_EQ(vtkSMPropertyHelper(record, "CylindricalAxis").GetAsDouble(2), 1);

  // A call with one argument too few is refused by the wrapper and changes nothing.
  invoke(record.Get(), "ResetCoordinateFrame", 0.0, 0.0, 1.0, 0.0, 0.0, 0.0);
  record->UpdatePropertyInformation();
  EXPECT_EQ(vtkSMPropertyHelper(record, "CylindricalOrigin").GetAsDouble(0), 1);
  // The same call with its seventh argument is accepted and moves the origin from 1 to 0. This
  // shows that the shorter call was stopped by its argument count and not by its values.
  invoke(record.Get(), "ResetCoordinateFrame", 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0);
  record->UpdatePropertyInformation();
  EXPECT_EQ(vtkSMPropertyHelper(record, "CylindricalOrigin").GetAsDouble(0), 0);
}

TEST_F(Session, ScriptSettersWithoutPropertiesOfTheMeshingRecords)
{
  loadDocument(session);
  vtkSmartPointer<vtkSMProxy> castellation, layers;
  castellation.TakeReference(session->GetSessionProxyManager()->NewProxy("utilities", "CastellatedMeshParameters"));
  layers.TakeReference(session->GetSessionProxyManager()->NewProxy("utilities", "LayerMeshParameters"));
  ASSERT_TRUE(castellation && layers);
  castellation->UpdateVTKObjects();
  layers->UpdateVTKObjects();
  // The builtin session keeps its VTK objects in this process, so the test can read their members
  // directly. That is needed here, as these two settings have no property to read them from.
  auto* c = vtkNYRASourceCastellatedMeshParameters::SafeDownCast(castellation->GetClientSideObject());
  auto* l = vtkNYRASourceLayerMeshParameters::SafeDownCast(layers->GetClientSideObject());
  ASSERT_TRUE(c && l);
  EXPECT_EQ(c->defaultRefinement, (std::array<int, 2>{ -1, -1 })) << "unset until a script sets it";

  // Both levels travel in one call; either changing replaces both and marks the record once.
  vtkMTimeType before = c->GetMTime();
  invoke(castellation.Get(), "SetDefaultRefinement", 2, 3);
  EXPECT_EQ(c->defaultRefinement, (std::array<int, 2>{ 2, 3 }));
  EXPECT_GT(c->GetMTime(), before);
  before = c->GetMTime();
  invoke(castellation.Get(), "SetDefaultRefinement", 2, 3);
  EXPECT_EQ(c->GetMTime(), before) << "the same levels change nothing";
  // Only the second level differs from the stored pair, and that is enough for the record to count
  // as changed.
  invoke(castellation.Get(), "SetDefaultRefinement", 2, 4);
  EXPECT_EQ(c->defaultRefinement, (std::array<int, 2>{ 2, 4 }));
  EXPECT_GT(c->GetMTime(), before);
  before = c->GetMTime();
  invoke(castellation.Get(), "SetDefaultRefinement", 5);
  EXPECT_EQ(c->defaultRefinement, (std::array<int, 2>{ 2, 4 })) << "one level alone is refused by the wrapper";
  EXPECT_EQ(c->GetMTime(), before);

  invoke(layers.Get(), "SetDefaultLayers", 3);
  EXPECT_EQ(l->defaultWallSurfaceLayers, 3);
  before = l->GetMTime();
  // Setting the stored number again must leave the modification time alone, so that a repeated
  // call does not make the record look changed.
  invoke(layers.Get(), "SetDefaultLayers", 3);
  EXPECT_EQ(l->GetMTime(), before);
}

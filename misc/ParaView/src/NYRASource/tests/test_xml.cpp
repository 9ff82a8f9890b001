// The proxy document of the plug-in: proxies, the base proxy's properties, groups and decorators,
// and that it is what the generator writes from its tables.
#include <vtkNew.h>
#include <vtkPVXMLElement.h>
#include <vtkPVXMLParser.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>

namespace
{
// Searches direct children for an element of this kind and name and returns null if there is none.
// The attribute is tested before it is compared because elements without a name yield a null
// pointer.
vtkPVXMLElement* child(vtkPVXMLElement* e, const std::string& element, const std::string& name)
{
  for (unsigned i = 0; i < e->GetNumberOfNestedElements(); ++i)
  {
    vtkPVXMLElement* c = e->GetNestedElement(i);
    if (c->GetName() == element && c->GetAttribute("name") && c->GetAttribute("name") == name)
      return c;
  }
  return nullptr;
}

// Walks the whole tree depth first and adds to the caller's maps, so both must start empty for
// exact totals. A trigger decorator's direct children are tallied by action; a child without that
// attribute counts under the empty key.
void countDecorators(vtkPVXMLElement* e, std::map<std::string, int>& decorators, std::map<std::string, int>& actions)
{
  if (std::string(e->GetName()) == "PropertyWidgetDecorator")
  {
    const std::string type = e->GetAttributeOrEmpty("type");
    ++decorators[type];
    if (type == "NYRASourceTriggerDecorator")
      for (unsigned i = 0; i < e->GetNumberOfNestedElements(); ++i)
        ++actions[e->GetNestedElement(i)->GetAttributeOrEmpty("triggered_action")];
  }
  for (unsigned i = 0; i < e->GetNumberOfNestedElements(); ++i)
    countDecorators(e->GetNestedElement(i), decorators, actions);
}
}

TEST(ProxyDocument, ProxiesPropertiesAndGroups)
{
  vtkNew<vtkPVXMLParser> parser;
  parser->SetFileName(NYRA_XML);
  ASSERT_TRUE(parser->Parse());
  vtkPVXMLElement* root = parser->GetRootElement();
  ASSERT_EQ(root->GetNumberOfNestedElements(), 3u);
  vtkPVXMLElement* utilities = child(root, "ProxyGroup", "utilities");
  ASSERT_TRUE(utilities);
  // The record proxies, the base, and the three representations of the 3D widgets with their wrappers.
  EXPECT_EQ(utilities->GetNumberOfNestedElements(), 30u);
  for (const char* name : { "BackgroundMeshSize", "BoundingBox", "AxisOrigin" })
  {
    EXPECT_TRUE(child(utilities, "Proxy", std::string(name) + "Representation")) << name;
    vtkPVXMLElement* wrapper = child(utilities, "NewWidgetRepresentationProxy", std::string(name) + "WidgetRepresentation");
    ASSERT_TRUE(wrapper) << name;
    EXPECT_STREQ(wrapper->GetAttribute("class"), "vtk3DWidgetRepresentation");
  }

  vtkPVXMLElement* base = child(utilities, "SourceProxy", "NYRASourceBase");
  ASSERT_TRUE(base);
  int properties = 0, groups = 0, ports = 0, lists = 0;
  // The set drops duplicates, so its size equals the property count only if no name is used twice.
  std::set<std::string> names;
  for (unsigned i = 0; i < base->GetNumberOfNestedElements(); ++i)
  {
    const std::string element = base->GetNestedElement(i)->GetName();
    if (element == "PropertyGroup")
      ++groups;
    else if (element == "OutputPort")
      ++ports;
    else
    {
      // Whatever is neither a group nor a port is taken as a property, so a new kind of child
      // element under the base proxy would raise this count.
      ++properties;
      names.insert(base->GetNestedElement(i)->GetAttribute("name"));
      lists += element == "ProxyProperty";
    }
  }
  EXPECT_EQ(properties, 192);
  EXPECT_EQ(names.size(), 192u) << "names are unique";
  EXPECT_EQ(lists, 21);
  EXPECT_EQ(groups, 25);
  EXPECT_EQ(ports, 2);

  std::map<std::string, int> decorators, actions;
  countDecorators(root, decorators, actions);
  EXPECT_EQ(decorators["NYRASourceNestedPropertyGroupDecorator"], 19);
  EXPECT_EQ(decorators["NYRASourceTriggerDecorator"], 209);
  EXPECT_EQ(decorators["NYRASourceDefaultsDecorator"], 89);
  // The four action totals add up to 286 for 209 trigger decorators, so some decorators carry more
  // than one action.
  EXPECT_EQ(actions["show_hide"], 192);
  EXPECT_EQ(actions["set_value"], 76);
  EXPECT_EQ(actions["enable_disable"], 11);
  EXPECT_EQ(actions["domain_update"], 7);
  // The lookups above can add just these four keys to the map, so another key found here must come
  // from the document, such as a misspelled action.
  for (const auto& a : actions)
    EXPECT_TRUE(a.first == "show_hide" || a.first == "set_value" || a.first == "enable_disable" ||
      a.first == "domain_update")
      << a.first;

  vtkPVXMLElement* sources = child(root, "ProxyGroup", "sources");
  ASSERT_TRUE(sources);
  EXPECT_TRUE(child(sources, "SourceProxy", "NYRASource"));
  EXPECT_TRUE(child(sources, "SourceProxy", "NYRAReader"));
  vtkPVXMLElement* writers = child(root, "ProxyGroup", "writers");
  ASSERT_TRUE(writers && child(writers, "WriterProxy", "NYRAWriter"));
}

TEST(ProxyDocument, GeneratedFilesAreCurrent)
{
  // Needs python3 on the search path. The result is 0 only if the shell could start the generator
  // and its check ended with status 0, so a missing interpreter fails the test too.
  const std::string command = std::string("python3 ") + NYRA_GENERATOR + " --check";
  EXPECT_EQ(std::system(command.c_str()), 0) << "run generator/generate.py after changing its tables";
}

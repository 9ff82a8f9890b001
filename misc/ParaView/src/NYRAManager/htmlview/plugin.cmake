# What a plug-in adds to its paraview_add_plugin() to carry the case manager's HTML report view,
# its progress bar widget "progress_bar" and the "NYRA Output" dock: the nyra_htmlview_* lists go to
# MODULES, MODULE_FILES, SERVER_MANAGER_XML, UI_INTERFACES and SOURCES; the plug-in then links
# NYRAManagerClient. The first plug-in to include it carries them (the comparison plug-in looks).
set_property(GLOBAL PROPERTY nyra_htmlview_carrier ON)
set(nyra_htmlview_dir ${CMAKE_CURRENT_LIST_DIR})
set(nyra_htmlview_modules NYRA::HTMLView)
set(nyra_htmlview_module_files ${nyra_htmlview_dir}/vtk.module)
set(nyra_htmlview_xmls ${nyra_htmlview_dir}/HTMLView.xml)

paraview_plugin_add_proxy(
  NAME HTMLView
  INTERFACES nyra_htmlview_view_interfaces
  SOURCES nyra_htmlview_view_sources
  PROXY_TYPE HTMLView
    CLASS_NAME HTMLView
    XML_GROUP views
    XML_NAME HTMLView)
paraview_plugin_add_property_widget(
  KIND WIDGET
  TYPE "progress_bar"
  CLASS_NAME pqNYRAManagerProgressPropertyWidget
  INTERFACES nyra_htmlview_progress_interfaces
  SOURCES nyra_htmlview_progress_sources)
paraview_plugin_add_dock_window(
  CLASS_NAME pqNYRAManagerLogWindow
  DOCK_AREA Bottom
  INTERFACES nyra_htmlview_dock_interfaces
  SOURCES nyra_htmlview_dock_sources)
set(nyra_htmlview_interfaces ${nyra_htmlview_view_interfaces} ${nyra_htmlview_progress_interfaces}
  ${nyra_htmlview_dock_interfaces})
set(nyra_htmlview_sources ${nyra_htmlview_view_sources} ${nyra_htmlview_progress_sources}
  ${nyra_htmlview_dock_sources})

# What the case manager plug-in adds to its paraview_add_plugin() for its client side: the HTML
# report view (server module NYRA::HTMLView with its XML, client view HTMLView), the panel widgets
# and decorator of pqNYRAManagerWidgetsInterface ("command_button_apply", "progress_bar",
# "casepath_widget", "casedir_widget", "component_meshes", "NYRAManagerShowHideDecorator"), the
# "NYRA Output" dock and the auto-start that lets go of Python's lock while the GUI idles. The
# nyra_manager_client_* lists go to MODULES, MODULE_FILES, SERVER_MANAGER_XML, UI_INTERFACES and
# SOURCES; the plug-in then links NYRAManagerClient.
# The first plug-in to include it carries all this (the comparison plug-in looks).
set_property(GLOBAL PROPERTY nyra_manager_client_carrier ON)
set(nyra_manager_client_dir ${CMAKE_CURRENT_LIST_DIR}/../htmlview)
set(nyra_manager_client_modules NYRA::HTMLView)
set(nyra_manager_client_module_files ${nyra_manager_client_dir}/vtk.module)
set(nyra_manager_client_xmls ${nyra_manager_client_dir}/HTMLView.xml)

paraview_plugin_add_proxy(
  NAME HTMLView
  INTERFACES nyra_manager_client_view_interfaces
  SOURCES nyra_manager_client_view_sources
  PROXY_TYPE HTMLView
    CLASS_NAME HTMLView
    XML_GROUP views
    XML_NAME HTMLView)
paraview_plugin_add_dock_window(
  CLASS_NAME pqNYRAManagerLogWindow
  DOCK_AREA Bottom
  INTERFACES nyra_manager_client_dock_interfaces
  SOURCES nyra_manager_client_dock_sources)
paraview_plugin_add_auto_start(
  CLASS_NAME pqNYRAManagerAutostart
  INTERFACES nyra_manager_client_autostart_interfaces
  SOURCES nyra_manager_client_autostart_sources)
set(nyra_manager_client_interfaces ${nyra_manager_client_view_interfaces} ${nyra_manager_client_dock_interfaces}
  ${nyra_manager_client_autostart_interfaces} pqNYRAManagerWidgetsInterface)
set(nyra_manager_client_sources ${nyra_manager_client_view_sources} ${nyra_manager_client_dock_sources}
  ${nyra_manager_client_autostart_sources})

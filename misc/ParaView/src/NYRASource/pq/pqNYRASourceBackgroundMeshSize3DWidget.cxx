/*
 * Shows the settings of a component's background mesh in a grid of child property widgets and
 * drives the preview drawn in the view. The constructor builds the rows through setUpWidget and
 * then listens to the patches, the Euler angles and the axis and origin of the chosen reference
 * frame. A change in these ends in resetBoundingBox, which has the server refresh its geometry
 * cache, recompute the extents and hand them back before the preview is rendered. Values are read
 * unchecked, so the preview follows edits that have not been applied yet. Showing and hiding rows
 * is a separate path, through filterWidgets.
 */
#include "pqNYRASourceBackgroundMeshSize3DWidget.h"

#include "NYRAPanelAccess.h"
#include "NYRASourceRefreshMeshDialog.h"
#include "pqNYRASourcePanelTools.h"
#include "pqNYRASourceDoubleVectorStrictCLocale.h"

#include <pqActiveObjects.h>
#include <pqCoreUtilities.h>
#include <pqDoubleVectorPropertyWidget.h>
#include <pqIntVectorPropertyWidget.h>
#include <pqPropertyWidgetDecorator.h>
#include <pqProxyWidget.h>
#include <pqServer.h>
#include <vtkqttesting/pqTimer.h>

#include <vtkClientServerStream.h>
#include <vtkCommand.h>
#include <vtkEventQtSlotConnect.h>
#include <vtkPVXMLElement.h>
#include <vtkSMPropertyGroup.h>
#include <vtkSMPropertyHelper.h>
#include <vtkSMProxy.h>
#include <vtkSMProxyIterator.h>
#include <vtkSMProxyProperty.h>
#include <vtkSMSession.h>
#include <vtkSMSessionProxyManager.h>
#include <vtkSMUncheckedPropertyHelper.h>
#include <vtkSmartPointer.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QtDebug>

#include <algorithm>

namespace
{
// Indexed by the value of GeometrySource, 0 to 4, so the order is part of the meaning: 2 picks
// ExternalOpenFOAMMesh. An entry added here also needs the size of Paths and the two bounds of 5
// below changed.
const char* const pathNames[] = { "STLDirectory", "MultiSolidSTLFile", "ExternalOpenFOAMMesh", "ExternalFluentMesh",
  "ExternalCGNSMesh" };

// The first unchecked element as text; a null property, one without elements and a null string all
// give an empty string, so callers need no checks of their own.
std::string text(vtkSMProperty* property)
{
  if (!property)
    return {};
  vtkSMUncheckedPropertyHelper helper(property);
  const char* s = helper.GetNumberOfElements() > 0 ? helper.GetAsString(0) : nullptr;
  return s ? s : "";
}
}

pqNYRASourceBackgroundMeshSize3DWidget::pqNYRASourceBackgroundMeshSize3DWidget(
  vtkSMProxy* proxy, vtkSMPropertyGroup* group, QWidget* parent)
  : pqInteractivePropertyWidget("utilities", "BackgroundMeshSizeWidgetRepresentation", proxy, group, parent)
  , Record(proxy)
  , Timer(new pqTimer(this))
{
  // With interval 0 and a single shot, a burst of decorator signals restarts the same timer and
  // ends in one filterWidgets call on the next turn of the event loop.
  this->Timer->setInterval(0);
  this->Timer->setSingleShot(true);
  connect(this->Timer, &QTimer::timeout, this, &pqNYRASourceBackgroundMeshSize3DWidget::filterWidgets);
  // From here the layout, the box and the property pointers stay null and the widget lists empty;
  // resetBoundingBox then returns at once for want of Patches.
  if (!group || group->GetNumberOfProperties() == 0)
    return;
  const char* required[] = { "CylindricalBackgroundMesh", "BackgroundMeshSize", "EulerAlpha", "EulerBeta", "EulerGamma",
    "CylindricalBackgroundMeshRadii", "CylindricalBackgroundMeshGrading", "CylindricalBackgroundMeshWarp",
    "ShowBackgroundMesh" };
  // All nine are checked before anything is built, because the code below uses what GetProperty
  // returns without testing it again.
  for (const char* name : required)
    if (!group->GetProperty(name))
    {
      qCritical() << "Missing properties for BackgroundMeshSize 3D Widget.";
      return;
    }

  this->Layout = new QGridLayout(this);
  this->Layout->setContentsMargins(0, 0, 0, 0);
  this->Layout->setHorizontalSpacing(4);
  this->Layout->setVerticalSpacing(4);

  vtkSMProperty* show = group->GetProperty("ShowBackgroundMesh");
  this->ShowBox = new QCheckBox(QString::fromUtf8(show->GetXMLLabel()), this);
  this->ShowBox->setObjectName("ShowBackgroundMesh");
  this->ShowBox->setToolTip(pqProxyWidget::documentationText(show));
  // Row 8 lies under the eight settings in rows 0 to 7; starting at column 1 lines the box up with
  // the fields, since column 0 holds the labels.
  this->Layout->addWidget(this->ShowBox, 8, 1, 1, 3);

  auto strict = [&](const char* name) {
    return new pqNYRASourceDoubleVectorStrictCLocale(proxy, group->GetProperty(name), this);
  };
  auto plain = [&](const char* name) {
    return new pqDoubleVectorPropertyWidget(group->GetProperty(name), proxy, this);
  };
  // The only row without a label of its own, so its widget spans the full width. The calls need
  // the layout made above, and their order is the order of Widgets and Labels.
  this->setUpWidget(new pqIntVectorPropertyWidget(group->GetProperty("CylindricalBackgroundMesh"), proxy, this),
    group->GetProperty("CylindricalBackgroundMesh"), 0, false);
  this->setUpWidget(strict("BackgroundMeshSize"), group->GetProperty("BackgroundMeshSize"), 1, true);
  this->setUpWidget(
    strict("CylindricalBackgroundMeshRadii"), group->GetProperty("CylindricalBackgroundMeshRadii"), 2, true);
  this->setUpWidget(
    strict("CylindricalBackgroundMeshGrading"), group->GetProperty("CylindricalBackgroundMeshGrading"), 3, true);
  this->setUpWidget(
    plain("CylindricalBackgroundMeshWarp"), group->GetProperty("CylindricalBackgroundMeshWarp"), 4, true);
  this->setUpWidget(strict("EulerAlpha"), group->GetProperty("EulerAlpha"), 5, true);
  this->setUpWidget(strict("EulerBeta"), group->GetProperty("EulerBeta"), 6, true);
  this->setUpWidget(strict("EulerGamma"), group->GetProperty("EulerGamma"), 7, true);

  connect(this->ShowBox, &QCheckBox::toggled, this, &pqInteractivePropertyWidget::setWidgetVisible);
  // Called before the connections below exist, so bringing the preview in line with the box at the
  // start switches no view's axes grid.
  this->setWidgetVisible(this->ShowBox->isChecked());
  // Box and preview follow each other without a loop: setChecked with the state the box already
  // has emits no toggled signal.
  connect(this, &pqInteractivePropertyWidget::widgetVisibilityToggled, this->ShowBox, &QCheckBox::setChecked);
  connect(this->ShowBox, &QCheckBox::toggled, this, &pqNYRASourceBackgroundMeshSize3DWidget::switchAxesGridOnOff);
  connect(this, &pqInteractivePropertyWidget::widgetVisibilityToggled, this,
    &pqNYRASourceBackgroundMeshSize3DWidget::switchAxesGridOnOff);
  connect(this, &pqInteractivePropertyWidget::widgetVisibilityUpdated, this,
    &pqNYRASourceBackgroundMeshSize3DWidget::switchAxesGridOnOff);

  this->GeometrySource = proxy->GetProperty("GeometrySource");
  this->MeshRegion = proxy->GetProperty("MeshRegion");
  for (int i = 0; i < 5; ++i)
    this->Paths[i] = proxy->GetProperty(pathNames[i]);
  this->Patches = vtkSMProxyProperty::SafeDownCast(proxy->GetProperty("Patches"));
  this->Source = nyra::consumerProxy(proxy, 1);
  if (this->Source && vtkSMProxyProperty::SafeDownCast(this->Source->GetProperty("ReferenceFrames")) &&
    proxy->GetProperty("ReferenceFrame"))
    pqCoreUtilities::connect(proxy->GetProperty("ReferenceFrame"), vtkCommand::UncheckedPropertyModifiedEvent, this,
      SLOT(referenceFrameChanged()));
  // Picks up the frame already selected, as no event has come for it yet. It only sets pointers
  // and connections; the constructor sends no extents request itself.
  this->referenceFrameChanged();
  if (this->Patches)
    pqCoreUtilities::connect(
      this->Patches, vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(patchesChanged()));
  for (const char* name : { "EulerAlpha", "EulerBeta", "EulerGamma" })
    pqCoreUtilities::connect(
      proxy->GetProperty(name), vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(resetBoundingBox()));
}

pqNYRASourceBackgroundMeshSize3DWidget::~pqNYRASourceBackgroundMeshSize3DWidget() = default;

// Adds one setting as a grid row and passes its change signals on as this widget's own, so that
// the panel notices edits made in the child. It also creates the decorators named in the
// property's hints.
void pqNYRASourceBackgroundMeshSize3DWidget::setUpWidget(
  pqPropertyWidget* widget, vtkSMProperty* property, int row, bool withLabel)
{
  widget->setProperty(property);
  widget->setObjectName(this->Record->GetPropertyName(property));
  widget->setToolTip(pqProxyWidget::documentationText(property));
  // Besides being passed on, an edit redraws the preview at once, before Apply.
  connect(widget, SIGNAL(changeAvailable()), this, SLOT(render()));
  connect(widget, &pqPropertyWidget::changeAvailable, this, &pqPropertyWidget::changeAvailable);
  connect(widget, &pqPropertyWidget::changeFinished, this, &pqPropertyWidget::changeFinished);
  connect(widget, &pqPropertyWidget::restartRequired, this, &pqPropertyWidget::restartRequired);
  if (withLabel)
  {
    auto* label = new QLabel(QString::fromUtf8(property->GetXMLLabel()), this);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    this->Layout->addWidget(label, row, 0);
    this->Layout->addWidget(widget, row, 1, 1, 3);
    this->Labels.append(label);
  }
  else
  {
    this->Layout->addWidget(widget, row, 0, 1, 4);
    // The null keeps Labels as long as Widgets; filterWidgets uses one index for both lists.
    this->Labels.append(nullptr);
  }
  this->Widgets.append(widget);
  vtkPVXMLElement* hints = property->GetHints();
  for (unsigned int i = 0; hints && i < hints->GetNumberOfNestedElements(); ++i)
  {
    vtkPVXMLElement* element = hints->GetNestedElement(i);
    if (std::string(element->GetName()) != "PropertyWidgetDecorator" || !element->GetAttribute("type"))
      continue;
    if (pqPropertyWidgetDecorator* decorator = nyra::createDecorator(element->GetAttribute("type"), element, widget))
    {
      // Decorators only start the timer, so several that change together cause one pass over the
      // rows.
      connect(decorator, &pqPropertyWidgetDecorator::visibilityChanged, this->Timer, QOverload<>::of(&QTimer::start));
      connect(decorator, &pqPropertyWidgetDecorator::enableStateChanged, this->Timer, QOverload<>::of(&QTimer::start));
    }
  }
}

// Decides each row's visibility in steps: its decorators must all allow it, an advanced setting
// needs the advanced mode or a search hit, and when the search hits any row the others hide. With
// a search that finds only EulerAlpha, the seven other rows go and EulerAlpha shows even if
// advanced, unless a decorator hides it. The show box is not in Widgets and is left alone.
void pqNYRASourceBackgroundMeshSize3DWidget::filterWidgets()
{
  // The panel's search shows the advanced settings it finds, as ParaView's panel does.
  const QString search = panelSearchText(this);
  auto labelled = [&search](pqPropertyWidget* widget) { return labelMatches(widget->property(), search); };
  // When it finds some of the settings here, only those show.
  const bool narrowed = std::any_of(this->Widgets.begin(), this->Widgets.end(), labelled);
  for (int i = 0; i < this->Widgets.size(); ++i)
  {
    pqPropertyWidget* widget = this->Widgets[i];
    bool visible = true;
    bool enabled = true;
    for (const auto& decorator : widget->decorators())
      if (decorator)
      {
        visible = visible && decorator->canShowWidget(this->ShowAdvanced);
        enabled = enabled && decorator->enableWidget();
      }
    const char* panelVisibility = widget->property() ? widget->property()->GetPanelVisibility() : nullptr;
    const bool found = labelled(widget);
    if (panelVisibility && std::string(panelVisibility) == "advanced" && !this->ShowAdvanced && !found)
      visible = false;
    if (narrowed && !found)
      visible = false;
    widget->updateWidget(this->ShowAdvanced);
    widget->setVisible(visible);
    if (this->Labels[i])
      this->Labels[i]->setVisible(visible);
    widget->setEnabled(enabled);
  }
}

void pqNYRASourceBackgroundMeshSize3DWidget::updateWidget(bool showAdvanced)
{
  // Kept because filterWidgets also runs from the timer, where no caller passes the mode.
  this->ShowAdvanced = showAdvanced;
  this->filterWidgets();
}

// The base class requires this slot; here the extents reach the preview through resetBoundingBox.
void pqNYRASourceBackgroundMeshSize3DWidget::placeWidget() {}

// Gives the axes grid of every view that has one the state of the preview. The argument is
// ignored: three signals lead here, and reading isWidgetVisible() makes them agree whatever each
// one carries.
void pqNYRASourceBackgroundMeshSize3DWidget::switchAxesGridOnOff(bool)
{
  pqServer* server = pqActiveObjects::instance().activeServer();
  vtkSMSessionProxyManager* pxm = server ? server->proxyManager() : this->Record->GetSessionProxyManager();
  if (!pxm)
    return;
  const int on = this->isWidgetVisible() ? 1 : 0;
  auto it = vtkSmartPointer<vtkSMProxyIterator>::New();
  it->SetSessionProxyManager(pxm);
  it->SetModeToOneGroup();
  for (it->Begin("views"); !it->IsAtEnd(); it->Next())
  {
    vtkSMProxy* view = it->GetProxy();
    auto* grid = view ? vtkSMProxyProperty::SafeDownCast(view->GetProperty("AxesGrid")) : nullptr;
    vtkSMProxy* axes = grid && grid->GetNumberOfProxies() > 0 ? grid->GetProxy(0) : nullptr;
    // Views without an axes grid are passed over.
    if (!axes || !axes->GetProperty("Visibility"))
      continue;
    vtkSMPropertyHelper(axes, "Visibility").Set(on);
    // Setting a value the property already holds does not mark it as changed; this does, so that
    // UpdateVTKObjects sends it in either case.
    axes->GetProperty("Visibility")->Modified();
    axes->UpdateVTKObjects();
  }
}

void pqNYRASourceBackgroundMeshSize3DWidget::referenceFrameChanged()
{
  // Drops the connections to the frame followed until now, or edits of a frame no longer selected
  // would still trigger requests. The pointers are cleared with them, so each early return below
  // leaves resetBoundingBox on its default axis and origin.
  this->FrameConnections->Disconnect();
  this->FrameAxis = nullptr;
  this->FrameOrigin = nullptr;
  auto* frames = this->Source ? vtkSMProxyProperty::SafeDownCast(this->Source->GetProperty("ReferenceFrames")) : nullptr;
  vtkSMProperty* index = this->Record->GetProperty("ReferenceFrame");
  if (!frames || !index)
    return;
  const int i = vtkSMUncheckedPropertyHelper(index).GetAsInt(0);
  // With two frames the indices 0 and 1 are valid; -1 or 2 leaves no frame followed.
  if (i < 0 || static_cast<unsigned int>(i) >= frames->GetNumberOfProxies())
    return;
  vtkSMProxy* frame = frames->GetProxy(i);
  this->FrameAxis = frame->GetProperty("Axis");
  this->FrameOrigin = frame->GetProperty("Origin");
  for (vtkSMProperty* property : { this->FrameAxis, this->FrameOrigin })
    if (property)
      this->FrameConnections->Connect(
        property, vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(resetBoundingBox()));
}

// Follows the name and type of each patch now in the list, then asks for new extents.
void pqNYRASourceBackgroundMeshSize3DWidget::patchesChanged()
{
  auto* patches = vtkSMProxyProperty::SafeDownCast(this->Patches);
  if (!patches)
    return;
  QSet<vtkSMProperty*> old;
  old.swap(this->PatchProperties);
  for (unsigned int k = 0; k < patches->GetNumberOfProxies(); ++k)
  {
    vtkSMProxy* patch = patches->GetProxy(k);
    vtkSMProperty* name = patch ? patch->GetProperty("PatchName") : nullptr;
    vtkSMProperty* type = patch ? patch->GetProperty("PatchType") : nullptr;
    if (!name || !type)
      continue;
    for (vtkSMProperty* property : { name, type })
    {
      // Connecting a property twice would run resetBoundingBox twice for each edit. When a third
      // patch joins two others, the four properties of those are in the old set and just the two
      // new ones are connected.
      if (!old.contains(property))
        pqCoreUtilities::connect(
          property, vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(resetBoundingBox()));
      this->PatchProperties.insert(property);
    }
  }
  this->resetBoundingBox();
}

// Gathers the geometry choice, patch names, frame and angles, then makes the server calls in a
// fixed order: refresh the cache, recalculate the box, fetch the results, render. Without a
// Patches property nothing is sent.
void pqNYRASourceBackgroundMeshSize3DWidget::resetBoundingBox()
{
  auto* patches = vtkSMProxyProperty::SafeDownCast(this->Patches);
  if (!patches)
    return;
  const int source = this->GeometrySource ? vtkSMUncheckedPropertyHelper(this->GeometrySource).GetAsInt(0) : 0;
  // Source 1 reads MultiSolidSTLFile; a value outside 0 to 4 gives an empty path instead of an
  // index past the array.
  const std::string path = source >= 0 && source < 5 ? text(this->Paths[source]) : std::string();
  const std::string region = text(this->MeshRegion);
  std::string names;
  for (unsigned int k = 0; k < patches->GetNumberOfProxies(); ++k)
  {
    vtkSMProxy* patch = patches->GetProxy(k);
    // Patches with a negative type are left out of the extents. The names of the others are joined
    // by blanks, such as "inlet outlet".
    if (!patch || !patch->GetProperty("PatchType") || vtkSMUncheckedPropertyHelper(patch, "PatchType").GetAsInt(0) < 0)
      continue;
    if (!names.empty())
      names += " ";
    names += text(patch->GetProperty("PatchName"));
  }
  // Without a frame, or for a property the frame lacks, the z axis through the origin is used.
  double axis[3] = { 0, 0, 1 };
  double origin[3] = { 0, 0, 0 };
  for (int i = 0; i < 3; ++i)
  {
    if (this->FrameAxis)
      axis[i] = vtkSMUncheckedPropertyHelper(this->FrameAxis).GetAsDouble(i);
    if (this->FrameOrigin)
      origin[i] = vtkSMUncheckedPropertyHelper(this->FrameOrigin).GetAsDouble(i);
  }
  double angles[3] = { 0, 0, 0 };
  const char* angleNames[] = { "EulerAlpha", "EulerBeta", "EulerGamma" };
  for (int i = 0; i < 3; ++i)
    if (this->Record->GetProperty(angleNames[i]))
      angles[i] = vtkSMUncheckedPropertyHelper(this->Record, angleNames[i]).GetAsDouble(0);

  // Brings the server object up to date first. This sends accepted values only, which is why the
  // unchecked ones travel as arguments of the two calls below.
  this->Record->UpdateVTKObjects();
  vtkSMSession* session = this->Record->GetSession();
  vtkClientServerStream refresh;
  refresh << vtkClientServerStream::Invoke << VTKOBJECT(this->Record) << "RefreshGeometryCache" << axis[0]
          << axis[1] << axis[2] << origin[0] << origin[1] << origin[2] << source << path.c_str() << region.c_str()
          << vtkClientServerStream::End;
  session->ExecuteStream(this->Record->GetLocation(), refresh, false);
  nyra::reportGeometryProblem(this->Record);
  // This call carries no path, region, axis or origin, so it has to come after the refresh that
  // does.
  vtkClientServerStream recalculate;
  recalculate << vtkClientServerStream::Invoke << VTKOBJECT(this->Record) << "RecalculateBoundingBox"
              << names.c_str() << angles[0] << angles[1] << angles[2] << vtkClientServerStream::End;
  session->ExecuteStream(this->Record->GetLocation(), recalculate, false);
  // Counts passes, not streams: the two calls above add one.
  ++this->Requests;
  // The results are computed on the server; until they are fetched, the client's properties hold
  // the earlier extents.
  for (const char* name : { "ComponentBoundingBox", "ComponentBoundingCyl", "CylindricalAxis", "CylindricalOrigin" })
    if (this->Record->GetProperty(name))
      this->Record->UpdatePropertyInformation(this->Record->GetProperty(name));
  this->render();
}

void pqNYRASourceBackgroundMeshSize3DWidget::apply()
{
  // The child widgets were made here, not by the panel, so this loop is how Apply reaches them;
  // reset does the same.
  for (auto* widget : this->Widgets)
    widget->apply();
  pqPropertyWidget::apply();
}

void pqNYRASourceBackgroundMeshSize3DWidget::reset()
{
  for (auto* widget : this->Widgets)
    widget->reset();
  pqInteractivePropertyWidget::reset();
}

void pqNYRASourceBackgroundMeshSize3DWidget::hideEvent(QHideEvent* event)
{
  // The base handler switches the preview off, which through widgetVisibilityToggled would also
  // untick the box. It is therefore passed as a callback for keepPreviewTick to run.
  keepPreviewTick(this, this->ShowBox, false, [&] { pqInteractivePropertyWidget::hideEvent(event); });
}

void pqNYRASourceBackgroundMeshSize3DWidget::showEvent(QShowEvent* event)
{
  // ParaView's widget shows the preview as it was when hidden; the box has the last word.
  keepPreviewTick(this, this->ShowBox, true, [&] { pqInteractivePropertyWidget::showEvent(event); });
}

/*
 * Keeps a combo box of region names in step with the geometry source and mesh path set on the same
 * proxy. A change to a watched property calls sourceChanged, which reads the unchecked values,
 * those edited but not yet applied. It has the geometry refreshed, asks for the cached region
 * names and refills the box. The last source and path are remembered, so an unchanged pair causes
 * no second read. The box's text is linked to the region property, so refilling the box also acts
 * on that property.
 */
#include "pqNYRASourceMeshRegionSelectorPropertyWidget.h"

#include "NYRAPatchTableRules.h"
#include "NYRASourcePropertyLookup.h"
#include "NYRASourceRefreshMeshDialog.h"

#include "pqCoreUtilities.h"
#include "vtkClientServerStream.h"
#include "vtkCommand.h"
#include "vtkSMProxy.h"
#include "vtkSMUncheckedPropertyHelper.h"

#include <QComboBox>
#include <QVBoxLayout>

namespace
{
// A null property, one without elements and a null text all give an empty string.
std::string uncheckedString(vtkSMProperty* property)
{
  if (!property)
    return std::string();
  vtkSMUncheckedPropertyHelper helper(property);
  const char* text = helper.GetNumberOfElements() ? helper.GetAsString() : nullptr;
  return text ? text : "";
}

// Starts with the z axis through the origin and overwrites it with the frame that the component's
// index picks from its consumer's list. A missing property, an empty slot or an index out of range
// keeps the default: with 2 frames, index 1 picks the second, while -1 and 2 leave the axis at (0,
// 0, 1).
void frameOfComponent(vtkSMProxy* proxy, double axis[3], double origin[3])
{
  axis[0] = 0, axis[1] = 0, axis[2] = 1;
  origin[0] = origin[1] = origin[2] = 0;
  vtkSMProxy* consumer = nyra::firstConsumer(proxy);
  vtkSMProperty* frames = consumer ? consumer->GetProperty("ReferenceFrames") : nullptr;
  vtkSMProperty* frameIndex = proxy->GetProperty("ReferenceFrame");
  if (!frames || !frameIndex)
    return;
  vtkSMUncheckedPropertyHelper list(frames);
  const int f = vtkSMUncheckedPropertyHelper(frameIndex).GetAsInt();
  if (f < 0 || f >= static_cast<int>(list.GetNumberOfElements()))
    return;
  vtkSMProxy* frame = list.GetAsProxy(static_cast<unsigned int>(f));
  if (!frame)
    return;
  if (vtkSMProperty* a = frame->GetProperty("Axis"))
    vtkSMUncheckedPropertyHelper(a).Get(axis, 3);
  if (vtkSMProperty* o = frame->GetProperty("Origin"))
    vtkSMUncheckedPropertyHelper(o).Get(origin, 3);
}
}

pqNYRASourceMeshRegionSelectorPropertyWidget::pqNYRASourceMeshRegionSelectorPropertyWidget(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  : Superclass(proxy, parent)
  , Proxy(proxy)
{
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  this->Combo = new QComboBox(this);
  this->Combo->setEditable(false);
  layout->addWidget(this->Combo);
  QObject::connect(this->Combo, SIGNAL(currentTextChanged(QString)), this, SIGNAL(regionChanged(QString)));
  this->addPropertyLink(this, "region", SIGNAL(regionChanged(QString)), property);
  this->SourceProperty = proxy->GetProperty("GeometrySource");
  this->OpenFOAMProperty = proxy->GetProperty("ExternalOpenFOAMMesh");
  this->FluentProperty = proxy->GetProperty("ExternalFluentMesh");
  this->CGNSProperty = proxy->GetProperty("ExternalCGNSMesh");
  this->RegionProperty = proxy->GetProperty("MeshRegion");
  for (vtkSMProperty* observed : { this->SourceProperty, this->OpenFOAMProperty, this->FluentProperty, this->CGNSProperty })
    if (observed)
      pqCoreUtilities::connect(observed, vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(sourceChanged()));
}

pqNYRASourceMeshRegionSelectorPropertyWidget::~pqNYRASourceMeshRegionSelectorPropertyWidget() = default;

QString pqNYRASourceMeshRegionSelectorPropertyWidget::getRegion() const
{
  return this->Combo->currentText();
}

void pqNYRASourceMeshRegionSelectorPropertyWidget::setRegion(const QString& region)
{
  // The box is not editable, so a name that is not among its entries leaves the selection as it
  // is.
  this->Combo->setCurrentText(region);
}

void pqNYRASourceMeshRegionSelectorPropertyWidget::sourceChanged()
{
  if (!this->SourceProperty)
    return;
  const int source = vtkSMUncheckedPropertyHelper(this->SourceProperty).GetAsInt();
  // Sources 2, 3 and 4 each have their own path property; any other number gives an empty path,
  // even if those properties still hold text.
  const std::string path = source == 2 ? uncheckedString(this->OpenFOAMProperty)
    : source == 3                      ? uncheckedString(this->FluentProperty)
    : source == 4                      ? uncheckedString(this->CGNSProperty)
                                       : std::string();
  // LastSource starts at -1, so a first call with source 0 and no path still goes through.
  if (source == this->LastSource && path == this->LastPath)
    return;
  // Must be read before the box is cleared: clearing and refilling emit currentTextChanged, which
  // through the link replaces the property's pending value.
  const QString previous = QString::fromStdString(uncheckedString(this->RegionProperty));
  int count = 0;
  const int index = nyra::positionInConsumer(this->Proxy, "RegionInfoList", &count);
  double axis[3], origin[3];
  frameOfComponent(this->Proxy, axis, origin);

  vtkClientServerStream stream;
  stream << vtkClientServerStream::Invoke << VTKOBJECT(this->Proxy) << "RefreshGeometryCache" << axis[0]
         << axis[1] << axis[2] << origin[0] << origin[1] << origin[2] << source << path.c_str() << ""
         << vtkClientServerStream::End;
  nyra::refreshGeometry(this->Proxy, stream, index, count);

  // Without the reset the stream would still carry the refresh call ahead of this one.
  stream.Reset();
  stream << vtkClientServerStream::Invoke << VTKOBJECT(this->Proxy) << "GetCachedRegions"
         << vtkClientServerStream::End;
  // Without a path there is no mesh, whatever the record still lists from an earlier one.
  const std::vector<std::string> names =
    nyra::rules::replyRegionNames(path.empty() ? std::string() : nyra::executeForString(this->Proxy, stream));
  // Stored even when no names came back, so the same pair is not read again until the source or
  // path changes.
  this->LastSource = source;
  this->LastPath = path;

  this->Combo->clear();
  for (const std::string& name : names)
    this->Combo->addItem(QString::fromStdString(name));
  // Adding the first entry to the empty box selects it. If the earlier region is still listed it
  // is selected again, otherwise that first entry stays.
  this->Combo->setCurrentText(previous);
}

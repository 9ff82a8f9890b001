/*
 * Turns the mesh-status text of a server property into a table of labels, build buttons and
 * display toggles. The text arrives at setMeshState(), is parsed into integers and passed to
 * updateTable(), which lets nyramanager::meshTable decide the rows and only carries them over to
 * Qt. Clicks go the other way as server commands. Since such commands bypass the proxy's
 * properties, toggleMesh() follows them with refreshMeshRepresentation(), which marks the
 * representations out of date and renders. Last and LastCount carry the state between updates: the
 * list to redraw from, and the mesh count the present buttons were made for.
 */
#include "pqNYRAManagerComponentMeshesPropertyWidget.h"

#include "MeshTable.hpp"
#include "NYRAEncoding.h"
#include "pqNYRAManagerCommandPropertyWidget.h"
#include "pqNYRAManagerServerCalls.h"

#include <pqApplicationCore.h>
#include <pqCoreUtilities.h>
#include <pqDataRepresentation.h>
#include <pqOutputPort.h>
#include <pqPipelineSource.h>
#include <pqServerManagerModel.h>
#include <pqTableView.h>
#include <pqActiveObjects.h>
#include <pqView.h>
#include <vtkCommand.h>
#include <vtkNew.h>
#include <vtkSMParaViewPipelineControllerWithRendering.h>
#include <vtkMath.h>
#include <vtkPVDataInformation.h>
#include <vtkSMRenderViewProxy.h>
#include <vtkSMSourceProxy.h>
#include <vtkSMProxy.h>

#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>

#include <iostream>
#include <set>

namespace
{
const char* const ShowTip =
  "Use this button to select the component (or the whole mesh) for display.\nThe chosen meshes will be then "
  "loaded and shown in the selected RenderView\n window. Toggle the eye symbol next to the corresponding "
  "\"Mesh\"\n object in the Pipeline Browser to control the mesh visibility.";
const char* const CasePathNames[] = { "Path", "Dirname", nullptr };
}

pqNYRAManagerComponentMeshesPropertyWidget::pqNYRAManagerComponentMeshesPropertyWidget(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  : Superclass(proxy, parent)
  , Proxy(proxy)
  , Model(new QStandardItemModel(0, 3, this))
  , Table(new pqTableView(this))
{
  this->setShowLabel(false);
  if (pqApplicationCore* core = pqApplicationCore::instance())
  {
    // Stays null when the proxy has no pipeline item; refreshMeshRepresentation() then does
    // nothing, while the table and its commands still work.
    this->Source = core->getServerManagerModel()->findItem<pqPipelineSource*>(proxy);
  }
  this->Table->setModel(this->Model);
  this->Table->setMaximumRowCountBeforeScrolling(50);
  this->Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  this->Table->setSelectionMode(QAbstractItemView::NoSelection);
  this->Table->horizontalHeader()->hide();
  this->Table->verticalHeader()->hide();
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  layout->addWidget(this->Table);

  // The link delivers the property's text to setMeshState() when it changes, which is how a new
  // status list gets into the table.
  this->addPropertyLink(this, "meshState", SIGNAL(meshStateChanged(const QString&)), property);
  for (const char* const* name = CasePathNames; *name; ++name)
  {
    if (vtkSMProperty* watched = proxy->GetProperty(*name))
    {
      pqCoreUtilities::connect(watched, vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(lockUnlockButtons()));
    }
  }
}

QPushButton* pqNYRAManagerComponentMeshesPropertyWidget::button(int row, int column) const
{
  // An empty cell gives a null widget, and the cast passes the null on to the caller.
  return qobject_cast<QPushButton*>(this->Table->indexWidget(this->Model->index(row, column)));
}

void pqNYRAManagerComponentMeshesPropertyWidget::setMeshState(const QString& state)
{
  std::vector<int> list;
  const bool parsed = nyra::convert(state.toUtf8().toStdString(), list);
  // Stored before the test, so that an empty list replaces the former one as well:
  // lockUnlockButtons() then has nothing to redraw from, while the table keeps its present rows.
  this->Last = list;
  if (parsed && !list.empty())
  {
    this->updateTable(list);
  }
}

QPushButton* pqNYRAManagerComponentMeshesPropertyWidget::makeButton(
  int row, int column, const QString& text, bool toggle, int component, const char* slot)
{
  auto* button = new QPushButton(text);
  // A negative number means the row has no component and leaves the property unset. An unset
  // property reads as 0, so such buttons must be given slots that do not read it.
  if (component >= 0)
  {
    button->setProperty("component", component);
  }
  if (toggle)
  {
    button->setCheckable(true);
    button->setChecked(false);
    button->setToolTip(ShowTip);
    button->setStyleSheet("QPushButton:checked { color: black; background-color: rgb(200, 200, 255); }");
  }
  // The table takes ownership of the button and deletes the one that was in the cell before.
  this->Table->setIndexWidget(this->Model->index(row, column), button);
  connect(button, SIGNAL(clicked(bool)), this, slot);
  return button;
}

void pqNYRAManagerComponentMeshesPropertyWidget::updateTable(const std::vector<int>& list)
{
  const std::optional<nyramanager::MeshTable> table = nyramanager::meshTable(list, [this](int c) {
    return GetServerStringProperty(this->Proxy, "ComponentName", c).toStdString();
  });
  // A list that makes no valid table leaves the rows, buttons and LastCount untouched.
  if (!table)
  {
    return;
  }
  const int n = table->count;
  // Slot and component number are fixed when a button is made. With another mesh count a row may
  // stand for something else, so its old button would send the wrong command.
  const bool recreate = n != this->LastCount;
  // The toggles show what the server shows: it drops the meshes of a case that moved or went.
  std::set<int> shown;
  std::vector<int> indexes;
  if (nyra::convert(GetServerStringProperty(this->Proxy, "ShownMeshes").toStdString(), indexes))
    shown.insert(indexes.begin(), indexes.end());
  // Two rows come on top of the meshes: three meshes give five rows.
  this->Model->setRowCount(n + 2);
  for (int row = 0; row < static_cast<int>(table->rows.size()); ++row)
  {
    const nyramanager::MeshRow& r = table->rows[row];
    QStandardItem* item = this->Model->item(row, 0);
    if (!item)
    {
      item = new QStandardItem();
      this->Model->setItem(row, 0, item);
    }
    const QString label = QString::fromStdString(r.label);
    // Rewriting an equal label would send a needless change signal through the model.
    if (item->text() != label)
    {
      item->setData(label, Qt::EditRole);
    }
    item->setEditable(false);
    this->updateMeshPresenceIndicator(row, r.status);

    const char* slot = r.kind == nyramanager::MeshRowComponent ? SLOT(regenerateMesh())
      : r.kind == nyramanager::MeshRowMerged                    ? SLOT(mergeMesh())
                                                                : SLOT(allMesh());
    QPushButton* build = this->button(row, 1);
    if (recreate || !build)
    {
      build = this->makeButton(row, 1, QString::fromStdString(r.buttonText), false,
        r.kind == nyramanager::MeshRowComponent ? r.component : -1, slot);
    }
    // A kept button still gets its text and state from the new list, since both can change while
    // the mesh count does not.
    build->setText(QString::fromStdString(r.buttonText));
    build->setEnabled(r.buttonEnabled);

    if (r.hasToggle)
    {
      QPushButton* show = this->button(row, 2);
      if (recreate || !show)
      {
        show = this->makeButton(row, 2, "Show", true, r.kind == nyramanager::MeshRowComponent ? r.component : -1,
          r.kind == nyramanager::MeshRowComponent ? SLOT(showMesh()) : SLOT(showFinalMesh()));
      }
      // setChecked() does not emit clicked(), so bringing the toggle in line with the server sends
      // no command back.
      show->setChecked(shown.count(r.component) > 0);
      // toggleMesh() sends this same command for showing and for hiding, so it goes out only for a
      // mesh that is on display now. The toggle is cleared first to match.
      if (r.takeOffDisplay && show->isChecked())
      {
        show->setChecked(false);
        ExecuteServerCommand(this->Proxy, "ShowComponent", r.component);
      }
      show->setEnabled(r.toggleEnabled);
    }
    else if (this->Table->indexWidget(this->Model->index(row, 2)))
    {
      this->Table->setIndexWidget(this->Model->index(row, 2), nullptr);
    }
  }
  // Updated only after the loop, which compares against the former count. showFinalMesh() uses it
  // as the index of the merged mesh: with three meshes it sends 3.
  this->LastCount = n;
}

void pqNYRAManagerComponentMeshesPropertyWidget::updateMeshPresenceIndicator(int row, int status)
{
  const std::optional<nyramanager::Rgb> colour = nyramanager::meshStatusColour(status);
  QStandardItem* item = this->Model->item(row, 0);
  // A status without a colour leaves the cell as it was painted before.
  if (!colour || !item)
  {
    return;
  }
  item->setBackground(QColor(colour->r, colour->g, colour->b));
  // Black is set together with the background, so the label does not take a light text colour from
  // the desktop theme.
  item->setForeground(QColor(Qt::black));
}

void pqNYRAManagerComponentMeshesPropertyWidget::regenerateMesh()
{
  QObject* from = this->sender();
  // Called directly rather than by a click there is no sender, and -1 asks for the same as
  // allMesh().
  ExecuteServerCommand(this->Proxy, "RemeshComponent", from ? from->property("component").toInt() : -1);
}

void pqNYRAManagerComponentMeshesPropertyWidget::allMesh()
{
  ExecuteServerCommand(this->Proxy, "RemeshComponent", -1);
}

void pqNYRAManagerComponentMeshesPropertyWidget::mergeMesh()
{
  ExecuteServerCommand(this->Proxy, "FinalizeMesh");
}

void pqNYRAManagerComponentMeshesPropertyWidget::showMesh()
{
  QObject* from = this->sender();
  this->toggleMesh(from ? from->property("component").toInt() : 0, qobject_cast<QPushButton*>(from));
}

void pqNYRAManagerComponentMeshesPropertyWidget::showFinalMesh()
{
  this->toggleMesh(this->LastCount, qobject_cast<QPushButton*>(this->sender()));
}

void pqNYRAManagerComponentMeshesPropertyWidget::toggleMesh(int index, QPushButton* toggle)
{
  // The command goes first, so that the refresh below fetches the newly chosen meshes.
  ExecuteServerCommand(this->Proxy, "ShowComponent", index);
  // As ParaView does for a newly shown source: the camera goes to a mesh the first time it shows.
  const bool shown = !toggle || toggle->isChecked();
  // insert().second is true only for an index not seen before, and hiding never gets that far. For
  // mesh 2, the first click shows and zooms, the second hides, the third shows without moving the
  // camera.
  this->refreshMeshRepresentation(shown, shown && this->EverShown.insert(index).second);
}

void pqNYRAManagerComponentMeshesPropertyWidget::lockUnlockButtons()
{
  // Locking disables every button alike. Unlocking cannot simply enable them all, as some are
  // disabled by their mesh's status, so the last list is drawn again.
  if (!pqNYRAManagerCommandPropertyWidget::applied(this->Proxy, CasePathNames))
  {
    for (QPushButton* b : this->findChildren<QPushButton*>())
    {
      b->setEnabled(false);
    }
  }
  else if (!this->Last.empty())
  {
    this->updateTable(this->Last);
  }
}

void pqNYRAManagerComponentMeshesPropertyWidget::refreshMeshRepresentation(bool show, bool zoom)
{
  if (!this->Source)
  {
    return;
  }
  pqOutputPort* port = this->Source->getOutputPort(0);
  auto isRenderView = [](pqView* view) {
    return view && view->getProxy() && std::string(view->getProxy()->GetXMLName()) == "RenderView";
  };
  // Stays true once one render view shows the port; other kinds of view do not count.
  bool visible = false;
  for (pqView* view : port->getViews())
  {
    pqDataRepresentation* data = port->getRepresentation(view);
    visible = visible || (isRenderView(view) && data && data->isVisible());
  }
  if (show && !visible)
  {
    // The "Mesh" port was never shown (an empty port at Apply is not): shown now in the active
    // render view, else in the first one there is.
    pqView* target = isRenderView(pqActiveObjects::instance().activeView()) ? pqActiveObjects::instance().activeView()
                                                                           : nullptr;
    if (!target)
      for (pqView* view : pqApplicationCore::instance()->getServerManagerModel()->findItems<pqView*>())
        if (isRenderView(view))
        {
          target = view;
          break;
        }
    if (target)
    {
      vtkNew<vtkSMParaViewPipelineControllerWithRendering> controller;
      controller->Show(vtkSMSourceProxy::SafeDownCast(this->Proxy), 0, target->getViewProxy());
    }
  }
  // The views are asked for again, so one that has just received the mesh above is included.
  for (pqView* view : port->getViews())
  {
    if (!view->getProxy() || std::string(view->getProxy()->GetXMLName()) != "RenderView")
    {
      continue;
    }
    for (pqRepresentation* r : view->getRepresentations())
    {
      auto* data = qobject_cast<pqDataRepresentation*>(r);
      // Skips hidden representations and those that belong to other sources in the same view.
      if (!data || data->getOutputPortFromInput() != port || !data->isVisible())
      {
        continue;
      }
      vtkSMProxy* proxy = data->getProxy();
      // No property of the representation has changed, so without this mark the update and the
      // render would keep the old geometry.
      proxy->MarkDirty(nullptr);
      vtkObject* object = vtkObject::SafeDownCast(proxy->GetClientSideObject());
      // The object is null when the representation has no counterpart in this process; the proxy
      // calls around this block still do their part.
      if (object && object->IsA("vtkGeometryRepresentation"))
      {
        std::cout << "Have geometry representation" << std::endl;
        object->Modified();
      }
      proxy->UpdateVTKObjects();
      view->forceRender();
      auto* render = vtkSMRenderViewProxy::SafeDownCast(view->getProxy());
      auto* source = vtkSMSourceProxy::SafeDownCast(this->Proxy);
      if (zoom && render && source)
      {
        // The port brought up to date first (the mesh was chosen by a command, which the proxy
        // does not see): the view's update leaves the data information as it was.
        source->MarkModified(source);
        source->UpdatePipeline();
        double bounds[6] = { 1, -1, 1, -1, 1, -1 };
        source->GetDataInformation(0)->GetBounds(bounds);
        // An empty mesh leaves minimum above maximum, as in 1 to -1, and the camera then stays
        // where it is.
        if (vtkMath::AreBoundsInitialized(bounds))
        {
          render->ResetCamera(bounds);
          view->render();
        }
      }
    }
  }
}

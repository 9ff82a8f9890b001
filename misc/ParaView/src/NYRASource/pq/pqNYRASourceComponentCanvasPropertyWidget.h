// The component layout of the case as a picture: the pending components, interfaces and inlet
// and outlet conditions go into a Graphviz graph, which dot draws in the background; a double
// click detaches the picture into a window of its own.
#ifndef pqNYRASourceComponentCanvasPropertyWidget_h
#define pqNYRASourceComponentCanvasPropertyWidget_h

#include "NYRASourceClientModule.h"

#include "NYRASourcePanelComponents.h"

#include <pqPropertyWidget.h>

#include <QDialog>
#include <QPixmap>
#include <QPointer>
#include <QProcess>

class QLabel;

class QScrollArea;

class NYRASOURCECLIENT_EXPORT ComponentCanvasWindow : public QDialog
{
  Q_OBJECT

public:
  explicit ComponentCanvasWindow(QWidget* parent = nullptr);
  QLabel* pictureLabel() const { return this->Label; }

Q_SIGNALS:
  void doubleClick();

public Q_SLOTS:
  void resetPixmap(QPixmap pix);

protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
  QScrollArea* Area;
  QLabel* Label;
};

class NYRASOURCECLIENT_EXPORT pqNYRASourceComponentCanvasPropertyWidget : public pqPropertyWidget
{
  Q_OBJECT
  Q_PROPERTY(QString graph READ getGraph WRITE setGraph NOTIFY graphChanged)

public:
  pqNYRASourceComponentCanvasPropertyWidget(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent = nullptr);
  ~pqNYRASourceComponentCanvasPropertyWidget() override;

  QString getGraph() const { return this->Graph; }
  QLabel* pictureLabel() const { return this->Label; }
  QScrollArea* scrollArea() const { return this->Area; }
  ComponentCanvasWindow* canvasWindow() const { return this->Window; }
  // True while dot draws a graph.
  bool drawing() const { return this->Dot != nullptr; }

Q_SIGNALS:
  void graphChanged(const QString& graph);
  void newPixmapGenerated(QPixmap pix);

public Q_SLOTS:
  void setGraph(const QString& graph);
  void inletBCsChanged();
  void outletBCsChanged();
  void componentsChanged();
  void referenceFramesChanged();
  void patchesChanged();
  void refreshGraph();
  void resetFrame();

protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;

private Q_SLOTS:
  void dotFinished();

private:
  void startDot();
  void showPicture(const QPixmap& picture);

  QString Graph;
  QScrollArea* Area;
  QLabel* Label;
  QPointer<ComponentCanvasWindow> Window;
  QPointer<QProcess> Dot;
  vtkSMProperty* InletBC = nullptr;
  vtkSMProperty* OutletBC = nullptr;
  vtkSMProperty* RegionInfoList = nullptr;
  vtkSMProperty* ReferenceFrames = nullptr;
  nyra::post::PropertyWatch WatchedInlets, WatchedOutlets, WatchedComponents, WatchedPatches, WatchedFrames;
};

#endif

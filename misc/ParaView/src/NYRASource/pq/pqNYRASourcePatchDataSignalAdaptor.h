// One row of a component's patch table: its nine cells and the two values without a cell (the
// partner patch and the neighbour component), offered as Qt properties that the table's property
// manager links with the row's PatchData sub-proxy. The row rules live in NYRAPatchRowRules; this
// class moves their results into the cells and reports them through its signals.
#ifndef pqNYRASourcePatchDataSignalAdaptor_h
#define pqNYRASourcePatchDataSignalAdaptor_h

#include "NYRASourceClientModule.h"

#include "NYRAPatchRowRules.h"

#include <QHash>
#include <QList>
#include <QObject>

#include <functional>

class QStandardItem;
class QStandardItemModel;
class vtkSMProxy;
class vtkSMProperty;
class pqNYRASourcePatchDataSignalAdaptor;

// The rows of one table with what the rules read outside it (the component's proxies); shared by
// the table's adaptors.
class NYRASOURCECLIENT_EXPORT NYRASourcePatchRowsHost : public nyra::rules::PatchTableContext
{
public:
  explicit NYRASourcePatchRowsHost(vtkSMProxy* component);

  nyra::rules::PatchRows& rows() { return this->Rows; }
  QStandardItemModel* model = nullptr;
  QHash<nyra::rules::PatchRow*, pqNYRASourcePatchDataSignalAdaptor*> adaptors;
  // Called after the cells were brought up to date (the view repaints).
  std::function<void()> flushed;

  // Runs an operation on the rows; after the outermost one the cells follow and the signals go out.
  void run(const std::function<void()>& operation);

  std::string machineType() const override;
  bool useGapRefinement() const override;
  int frameCount() const override;
  bool frameName(int i, std::string& name) const override;
  int componentPosition() const override;
  int componentCount() const override;
  std::vector<NeighbourPatch> patchesOf(int component) const override;
  void setNeighbourMxp(int component, int patch, int m) override;
  void critical(const std::string& message) override;

private:
  void flush();
  vtkSMProxy* Component;
  nyra::rules::PatchRows Rows;
  int Depth = 0;
};

class NYRASOURCECLIENT_EXPORT pqNYRASourcePatchDataSignalAdaptor : public QObject
{
  Q_OBJECT
  Q_PROPERTY(QString patchName READ getPatchName WRITE setPatchName)
  Q_PROPERTY(int patchCategory READ getPatchCategory WRITE setPatchCategory)
  Q_PROPERTY(int patchRefFrame READ getPatchRefFrame WRITE setPatchRefFrame)
  Q_PROPERTY(bool patchGroupped READ getPatchGroupped WRITE setPatchGroupped)
  Q_PROPERTY(int patchMinRef READ getPatchMinRef WRITE setPatchMinRef)
  Q_PROPERTY(int patchMaxRef READ getPatchMaxRef WRITE setPatchMaxRef)
  Q_PROPERTY(int patchLayers READ getPatchLayers WRITE setPatchLayers)
  Q_PROPERTY(QString patchNbrPatch READ getPatchNbrPatch WRITE setPatchNbrPatch)
  Q_PROPERTY(int patchNbrComponent READ getPatchNbrComponent WRITE setPatchNbrComponent)
  Q_PROPERTY(int patchMxp READ getPatchMxp WRITE setPatchMxp)
  Q_PROPERTY(int patchGapRef READ getPatchGapRef WRITE setPatchGapRef)

public:
  pqNYRASourcePatchDataSignalAdaptor(QObject* parent, NYRASourcePatchRowsHost& host, vtkSMProxy* subProxy,
    const QList<QStandardItem*>& cells, nyra::rules::PatchRow* row);
  ~pqNYRASourcePatchDataSignalAdaptor() override;

  QString getPatchName() const;
  int getPatchCategory() const;
  int getPatchRefFrame() const;
  bool getPatchGroupped() const;
  int getPatchMinRef() const;
  int getPatchMaxRef() const;
  int getPatchLayers() const;
  QString getPatchNbrPatch() const;
  int getPatchNbrComponent() const;
  int getPatchMxp() const;
  int getPatchGapRef() const;

  vtkSMProxy* subProxy() const { return this->SubProxy; }
  nyra::rules::PatchRow* row() const { return this->Row; }
  QStandardItem* cell(int column) const { return this->Cells.value(column); }
  // Brings the cells to the row's values without signals of the model.
  void writeCells();
  void emitNotice(nyra::rules::PatchSignal signal);

Q_SIGNALS:
  void nameChanged(const QString&);
  void categoryChanged(int);
  void refFrameChanged(int);
  void grouppedChanged(bool);
  void minRefChanged(int);
  void maxRefChanged(int);
  void layersChanged(int);
  void nbrPatchChanged(const QString&);
  void nbrComponentChanged(int);
  void mxpChanged(int);
  void gapRefChanged(int);

public Q_SLOTS:
  void setPatchName(const QString& name);
  void setPatchCategory(int category);
  void setPatchRefFrame(int frame);
  void setPatchGroupped(bool locked);
  void setPatchMinRef(int level);
  void setPatchMaxRef(int level);
  void setPatchLayers(int layers);
  void setPatchNbrPatch(const QString& partner);
  void setPatchNbrComponent(int component);
  void setPatchMxp(int mxp);
  void setPatchGapRef(int level);
  void itemChanged(QStandardItem* item);

private:
  NYRASourcePatchRowsHost& Host;
  vtkSMProxy* SubProxy;
  QList<QStandardItem*> Cells;
  nyra::rules::PatchRow* Row;
};

#endif

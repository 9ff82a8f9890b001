// The blade-to-blade views of the report: meshes, hub and shroud patches, the field shown and
// the span heights; the field choices follow the physical model and the equation of state.
#ifndef pqNYRASourceBladeToBladeViewPropertyWidget_h
#define pqNYRASourceBladeToBladeViewPropertyWidget_h

#include "pqNYRASourcePostProcessingTable.h"

// Presents one row of the table as five text properties. The column numbers 0 to 4 are a contract
// with the row's item list: meshes in 0, hub patches in 1, shroud patches in 2, field in 3 and
// span heights in 4. Moving a column means changing its getter, its setter and the place of its
// item together, or a property reads its neighbour's text.
class NYRASOURCECLIENT_EXPORT pqNYRASourceBladeToBladeViewSignalAdaptor : public pqNYRASourceRowSignalAdaptor
{
  Q_OBJECT
  Q_PROPERTY(QString meshes READ getMeshes WRITE setMeshes NOTIFY meshesChanged)
  Q_PROPERTY(QString hubPatches READ getHubPatches WRITE setHubPatches NOTIFY hubPatchesChanged)
  Q_PROPERTY(QString shroudPatches READ getShroudPatches WRITE setShroudPatches NOTIFY shroudPatchesChanged)
  Q_PROPERTY(QString field READ getField WRITE setField NOTIFY fieldChanged)
  Q_PROPERTY(QString heights READ getHeights WRITE setHeights NOTIFY heightsChanged)

public:
  pqNYRASourceBladeToBladeViewSignalAdaptor(QObject* parent, QStandardItemModel* model, const QList<QStandardItem*>& items);

  QString getMeshes() const { return this->text(0); }
  QString getHubPatches() const { return this->text(1); }
  QString getShroudPatches() const { return this->text(2); }
  QString getField() const { return this->text(3); }
  QString getHeights() const { return this->text(4); }
  void setMeshes(const QString& t) { this->setText(0, t); }
  void setHubPatches(const QString& t) { this->setText(1, t); }
  void setShroudPatches(const QString& t) { this->setText(2, t); }
  void setField(const QString& t) { this->setText(3, t); }
  void setHeights(const QString& t) { this->setText(4, t); }

Q_SIGNALS:
  // Each of these is the NOTIFY signal of one property above, so a link to a single property need
  // not listen to the whole row.
  void meshesChanged(const QString&);
  void hubPatchesChanged(const QString&);
  void shroudPatchesChanged(const QString&);
  void fieldChanged(const QString&);
  void heightsChanged(const QString&);

protected:
  void emitValue(int value) override;
};

class NYRASOURCECLIENT_EXPORT pqNYRASourceBladeToBladeViewPropertyWidget : public pqNYRASourcePostProcessingTable
{
  Q_OBJECT

public:
  pqNYRASourceBladeToBladeViewPropertyWidget(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent = nullptr);

public Q_SLOTS:
  // All arguments have defaults, so the slot can be connected to a signal that carries none, such
  // as a button click. Called that way, it describes a view of the rotating components showing
  // pressure (p) at height 0.5.
  void addBladeToBladeView(const QString& meshes = QStringLiteral("Rotating components"),
    const QString& hubPatches = QStringLiteral("Hubs in rotating components"),
    const QString& shroudPatches = QStringLiteral("Shrouds in rotating components"),
    const QString& field = QStringLiteral("pressure (p)"), const QString& heights = QStringLiteral("0.5"));
  // Acts on the selection, whereas delBladeToBladeView() empties the table whatever is selected.
  void remBladeToBladeView() { this->removeSelectedRow(); }
  void delBladeToBladeView() { this->deleteAllRows(); }
  void resetPatches() override;
  void updateFields();

protected:
  QList<QStandardItem*> newRowItems() override;
  pqNYRASourceRowSignalAdaptor* newAdaptor(const QList<QStandardItem*>& items) override;
  QList<Link> rowLinks() const override;

private:
  // Both pointers start null, so they need a check before the first read.
  vtkSMProperty* PhysicalModel = nullptr;
  vtkSMProperty* EquationOfState = nullptr;
};

#endif

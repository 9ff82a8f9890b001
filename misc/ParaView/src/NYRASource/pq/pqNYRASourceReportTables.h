// The efficiency and forces tables of the report: probes of efficiency (inlet, torque and outlet
// patches, three switches) and of forces (patches, directions, axes, reference values).
#ifndef pqNYRASourceReportTables_h
#define pqNYRASourceReportTables_h

#include "pqNYRASourcePostProcessingTable.h"

#include <array>

// Presents one efficiency row as six Qt properties, so that each can be linked to a property of
// the row's sub-proxy. It keeps no copies: getters read the cells and setters write them. Here
// value numbers equal column numbers, since every value has a single cell.
class NYRASOURCECLIENT_EXPORT pqNYRASourceEfficiencyProbeSignalAdaptor : public pqNYRASourceRowSignalAdaptor
{
  Q_OBJECT
  Q_PROPERTY(QString inletPatches READ getInletPatches WRITE setInletPatches NOTIFY inletPatchesChanged)
  Q_PROPERTY(QString torquePatches READ getTorquePatches WRITE setTorquePatches NOTIFY torquePatchesChanged)
  Q_PROPERTY(QString outletPatches READ getOutletPatches WRITE setOutletPatches NOTIFY outletPatchesChanged)
  Q_PROPERTY(bool convergenceCheck READ getConvergenceCheck WRITE setConvergenceCheck NOTIFY convergenceCheckChanged)
  Q_PROPERTY(bool fluxWeighted READ getFluxWeighted WRITE setFluxWeighted NOTIFY fluxWeightedChanged)
  Q_PROPERTY(bool monitored READ getMonitored WRITE setMonitored NOTIFY monitoredChanged)

public:
  // The argument order sets the item positions 0 to 5 that the value list refers to.
  pqNYRASourceEfficiencyProbeSignalAdaptor(QObject* parent, QStandardItemModel* model, QStandardItem* inlet,
    QStandardItem* torque, QStandardItem* outlet, QStandardItem* convergence, QStandardItem* flux,
    QStandardItem* monitor);

  // The number passed on is the value's place in the constructor's list; text and flag do not
  // check that the value is of their kind, so a wrong number reads the wrong cell.
  QString getInletPatches() const { return this->text(0); }
  QString getTorquePatches() const { return this->text(1); }
  QString getOutletPatches() const { return this->text(2); }
  bool getConvergenceCheck() const { return this->flag(3); }
  bool getFluxWeighted() const { return this->flag(4); }
  bool getMonitored() const { return this->flag(5); }
  // A setter that alters its cell makes the model report the change, which comes back as the
  // matching signal. Writing what the cell already holds reports nothing, which keeps a two-way
  // link from going round forever.
  void setInletPatches(const QString& t) { this->setText(0, t); }
  void setTorquePatches(const QString& t) { this->setText(1, t); }
  void setOutletPatches(const QString& t) { this->setText(2, t); }
  void setConvergenceCheck(bool on) { this->setFlag(3, on); }
  void setFluxWeighted(bool on) { this->setFlag(4, on); }
  void setMonitored(bool on) { this->setFlag(5, on); }

Q_SIGNALS:
  // Sent from emitValue. The rowLinks of the table spell these signatures as text, so a changed
  // argument type must be changed there as well.
  void inletPatchesChanged(const QString&);
  void torquePatchesChanged(const QString&);
  void outletPatchesChanged(const QString&);
  void convergenceCheckChanged(bool);
  void fluxWeightedChanged(bool);
  void monitoredChanged(bool);

protected:
  // Turns a value number from the base class into the signal of that value.
  void emitValue(int value) override;
};

// The table of efficiency probes, one row for each sub-proxy. It says what a row is made of; the
// base class keeps the rows and removes them.
class NYRASOURCECLIENT_EXPORT pqNYRASourceEfficiencyTablePropertyWidget : public pqNYRASourcePostProcessingTable
{
  Q_OBJECT

public:
  pqNYRASourceEfficiencyTablePropertyWidget(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent = nullptr);

public Q_SLOTS:
  // With no arguments it adds a row with default patch texts and all three switches on, which is
  // what the add button does.
  void addEfficiency(const QString& inlet = QStringLiteral("Inlets of first component"),
    const QString& torque = QStringLiteral("Blades in rotating components"),
    const QString& outlet = QStringLiteral("Outlets of last component"), bool convergence = true, bool flux = true,
    bool monitored = true);
  // Removes the selected row only, while delEfficiency below empties the table.
  void remEfficiency() { this->removeSelectedRow(); }
  void delEfficiency() { this->deleteAllRows(); }
  // Replaces the candidate lines offered in the patch columns; it writes no probe's own patch
  // text.
  void resetPatches() override;

protected:
  // This and the next two functions describe the same row and must agree: cell order here, item
  // positions in the adaptor, property names in the links.
  QList<QStandardItem*> newRowItems() override;
  pqNYRASourceRowSignalAdaptor* newAdaptor(const QList<QStandardItem*>& items) override;
  QList<Link> rowLinks() const override;
};

// Presents one forces row of twenty cells as ten Qt properties, with each direction, axis or
// centre gathered from three cells. Value numbers therefore differ from column numbers: the drag
// direction is value 2 but sits in columns 4 to 6.
class NYRASOURCECLIENT_EXPORT pqNYRASourceForcesProbeSignalAdaptor : public pqNYRASourceRowSignalAdaptor
{
  Q_OBJECT
  Q_PROPERTY(QString forcesPatches READ getForcesPatches WRITE setForcesPatches NOTIFY forcesPatchesChanged)
  Q_PROPERTY(QList<QVariant> liftDirection READ getLiftDirection WRITE setLiftDirection NOTIFY liftDirectionChanged)
  Q_PROPERTY(QList<QVariant> dragDirection READ getDragDirection WRITE setDragDirection NOTIFY dragDirectionChanged)
  Q_PROPERTY(QList<QVariant> CofR READ getCofR WRITE setCofR NOTIFY CofRChanged)
  Q_PROPERTY(QList<QVariant> pitchAxis READ getPitchAxis WRITE setPitchAxis NOTIFY pitchAxisChanged)
  Q_PROPERTY(QList<QVariant> torqueAxis READ getTorqueAxis WRITE setTorqueAxis NOTIFY torqueAxisChanged)
  Q_PROPERTY(double referenceArea READ getReferenceArea WRITE setReferenceArea NOTIFY referenceAreaChanged)
  Q_PROPERTY(double referenceLgth READ getReferenceLgth WRITE setReferenceLgth NOTIFY referenceLgthChanged)
  Q_PROPERTY(double referenceUmag READ getReferenceUmag WRITE setReferenceUmag NOTIFY referenceUmagChanged)
  Q_PROPERTY(bool monitored READ getMonitored WRITE setMonitored NOTIFY monitoredChanged)

public:
  // Expects all twenty items in column order, as newRowItems gives them.
  pqNYRASourceForcesProbeSignalAdaptor(QObject* parent, QStandardItemModel* model, const QList<QStandardItem*>& items);

  QString getForcesPatches() const { return this->text(0); }
  // Each vector getter returns three numbers in x, y, z order, read from the cell texts at the
  // time of the call.
  QList<QVariant> getLiftDirection() const { return this->vector(1); }
  QList<QVariant> getDragDirection() const { return this->vector(2); }
  QList<QVariant> getCofR() const { return this->vector(3); }
  QList<QVariant> getPitchAxis() const { return this->vector(4); }
  QList<QVariant> getTorqueAxis() const { return this->vector(5); }
  double getReferenceArea() const { return this->number(6); }
  double getReferenceLgth() const { return this->number(7); }
  double getReferenceUmag() const { return this->number(8); }
  bool getMonitored() const { return this->flag(9); }
  void setForcesPatches(const QString& t) { this->setText(0, t); }
  // The three cells are written one by one, so a vector that changes in all of them sends its
  // signal three times, the first two with a mix of new and old numbers.
  void setLiftDirection(const QList<QVariant>& v) { this->setVector(1, v); }
  void setDragDirection(const QList<QVariant>& v) { this->setVector(2, v); }
  void setCofR(const QList<QVariant>& v) { this->setVector(3, v); }
  void setPitchAxis(const QList<QVariant>& v) { this->setVector(4, v); }
  void setTorqueAxis(const QList<QVariant>& v) { this->setVector(5, v); }
  // The number is stored as the text of its cell, so what getReferenceArea gives back is that text
  // read again.
  void setReferenceArea(double v) { this->setNumber(6, v); }
  void setReferenceLgth(double v) { this->setNumber(7, v); }
  void setReferenceUmag(double v) { this->setNumber(8, v); }
  void setMonitored(bool on) { this->setFlag(9, on); }

Q_SIGNALS:
  // The forces table's rowLinks repeats these signatures as text; the vector signals appear there
  // as QList<QVariant>.
  void forcesPatchesChanged(const QString&);
  void liftDirectionChanged(const QList<QVariant>&);
  void dragDirectionChanged(const QList<QVariant>&);
  void CofRChanged(const QList<QVariant>&);
  void pitchAxisChanged(const QList<QVariant>&);
  void torqueAxisChanged(const QList<QVariant>&);
  void referenceAreaChanged(double);
  void referenceLgthChanged(double);
  void referenceUmagChanged(double);
  void monitoredChanged(bool);

protected:
  // Gets the same value number for any of a vector's three cells and sends the whole vector.
  void emitValue(int value) override;
};

// The table of force probes, built like the efficiency table but with number editors on columns 1
// to 18 and candidate lines for the patches only.
class NYRASOURCECLIENT_EXPORT pqNYRASourceForcesTablePropertyWidget : public pqNYRASourcePostProcessingTable
{
  Q_OBJECT

public:
  using Vec3 = std::array<double, 3>;
  pqNYRASourceForcesTablePropertyWidget(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent = nullptr);

  // Not a slot, unlike addEfficiency, so a connection by name cannot reach it; the add button
  // calls it from a lambda.
  void addForces(const QString& patches = QStringLiteral("All walls"), Vec3 lift = { 0, 0, 1 },
    Vec3 drag = { 1, 0, 0 }, Vec3 origin = { 0, 0, 0 }, Vec3 pitch = { 0, 1, 0 }, Vec3 torque = { 0, 0, 1 },
    double area = 1, double length = 1, double velocity = 1, bool monitored = true);

public Q_SLOTS:
  // Acts on the selected row, delForces on all rows.
  void remForces() { this->removeSelectedRow(); }
  void delForces() { this->deleteAllRows(); }
  // Renews the wall patch lines offered in column 0.
  void resetPatches() override;

protected:
  // The list must have the twenty cells that the adaptor's positions count on.
  QList<QStandardItem*> newRowItems() override;
  pqNYRASourceRowSignalAdaptor* newAdaptor(const QList<QStandardItem*>& items) override;
  QList<Link> rowLinks() const override;
};

#endif

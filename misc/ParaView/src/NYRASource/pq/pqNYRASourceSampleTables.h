// The remaining post-processing tables (circumferential means, surface samples, point probes,
// additional data files) and the user-defined function list, all of the common table design.
#ifndef pqNYRASourceSampleTables_h
#define pqNYRASourceSampleTables_h

#include "pqNYRASourcePostProcessingTable.h"

#include <array>
#include <string>
#include <vector>

// A row adaptor of text values only, one per item.
#define NYRA_TEXT_VALUE(name, Name, index)                                                          \
public:                                                                                            \
  QString get##Name() const { return this->text(index); }                                          \
  void set##Name(const QString& t) { this->setText(index, t); }

// Gives a row two Qt text properties. The index in each NYRA_TEXT_VALUE must agree with the value
// order in the constructor and with the branches of emitValue: 0 is meshes, 1 is field.
class NYRASOURCECLIENT_EXPORT pqNYRASourceCircMeanSignalAdaptor : public pqNYRASourceRowSignalAdaptor
{
  Q_OBJECT
  Q_PROPERTY(QString meshes READ getMeshes WRITE setMeshes NOTIFY meshesChanged)
  Q_PROPERTY(QString field READ getField WRITE setField NOTIFY fieldChanged)
  NYRA_TEXT_VALUE(meshes, Meshes, 0)
  NYRA_TEXT_VALUE(field, Field, 1)
public:
  // The items are expected in column order, meshes before field, as newRowItems returns them.
  pqNYRASourceCircMeanSignalAdaptor(QObject* parent, QStandardItemModel* model, const QList<QStandardItem*>& items);
Q_SIGNALS:
  void meshesChanged(const QString&);
  void fieldChanged(const QString&);

protected:
  void emitValue(int value) override;
};

// Table whose two candidate lists depend on other settings of the same proxy: the meshes on
// RegionInfoList, the fields on PhysicalModel and EquationOfState.
class NYRASOURCECLIENT_EXPORT pqNYRASourceCircMeanPropertyWidget : public pqNYRASourcePostProcessingTable
{
  Q_OBJECT
public:
  pqNYRASourceCircMeanPropertyWidget(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent = nullptr);
public Q_SLOTS:
  // The defaults are also what the add button uses, so changing them changes the row a user gets
  // from one click.
  void addCircMean(const QString& meshes = QStringLiteral("Rotating components"),
    const QString& field = QStringLiteral("pressure (p)"));
  // Acts on the selected row, whereas delCircMean clears the table; the other tables follow the
  // same pair of names.
  void remCircMean() { this->removeSelectedRow(); }
  void delCircMean() { this->deleteAllRows(); }
  void updateComponents();
  void updateFields();

protected:
  QList<QStandardItem*> newRowItems() override;
  pqNYRASourceRowSignalAdaptor* newAdaptor(const QList<QStandardItem*>& items) override;
  QList<Link> rowLinks() const override;

private:
  // These three pointers are borrowed from the proxy and not released here. Each stays null if the
  // proxy is null or lacks the property, and the update slots cope with that.
  vtkSMProperty* Components = nullptr;
  vtkSMProperty* PhysicalModel = nullptr;
  vtkSMProperty* EquationOfState = nullptr;
};

// Holds text values only, patches at position 0 and fields at position 1. The property and signal
// names are repeated as strings in the widget's rowLinks.
class NYRASOURCECLIENT_EXPORT pqNYRASourceSurfaceSampleSignalAdaptor : public pqNYRASourceRowSignalAdaptor
{
  Q_OBJECT
  Q_PROPERTY(QString patches READ getPatches WRITE setPatches NOTIFY patchesChanged)
  Q_PROPERTY(QString fields READ getFields WRITE setFields NOTIFY fieldsChanged)
  NYRA_TEXT_VALUE(patches, Patches, 0)
  NYRA_TEXT_VALUE(fields, Fields, 1)
public:
  pqNYRASourceSurfaceSampleSignalAdaptor(QObject* parent, QStandardItemModel* model, const QList<QStandardItem*>& items);
Q_SIGNALS:
  void patchesChanged(const QString&);
  void fieldsChanged(const QString&);

protected:
  void emitValue(int value) override;
};

// Besides offering wall patches, this table follows the physical model: 1 forces the fields to p,
// 2 and 3 unlock the column, and other values lock it without changing its text.
class NYRASOURCECLIENT_EXPORT pqNYRASourceSurfaceSamplePropertyWidget : public pqNYRASourcePostProcessingTable
{
  Q_OBJECT
public:
  pqNYRASourceSurfaceSamplePropertyWidget(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent = nullptr);
  // Takes the model as an argument, so the caller decides which value counts; it does not read or
  // update LastModel.
  void updateFields(int physicalModel);
public Q_SLOTS:
  void addSurfaceSamples(const QString& patches = QStringLiteral("All walls"), const QString& fields = QStringLiteral("p"));
  void remSurfaceSamples() { this->removeSelectedRow(); }
  void delSurfaceSamples() { this->deleteAllRows(); }
  // Replaces all lines of column 0, so it can be called repeatedly without piling up entries.
  void resetPatches() override;
  void physicalModelChanged();

protected:
  QList<QStandardItem*> newRowItems() override;
  pqNYRASourceRowSignalAdaptor* newAdaptor(const QList<QStandardItem*>& items) override;
  QList<Link> rowLinks() const override;
  void rowBuilt(int row) override;

private:
  int pendingModel() const;
  vtkSMProperty* PhysicalModel = nullptr;
  // Starts at the value pendingModel gives when the property is missing; a model such as 1 differs
  // from it and so passes the first comparison.
  int LastModel = -1;
};

// Maps five cells to three values: text from item 0, a vector from items 2, 3 and 4, and a flag
// from item 1. Accessors and emitValue use the value position, not the item number.
class NYRASOURCECLIENT_EXPORT pqNYRASourceProbeSignalAdaptor : public pqNYRASourceRowSignalAdaptor
{
  Q_OBJECT
  Q_PROPERTY(QString fields READ getFields WRITE setFields NOTIFY fieldsChanged)
  Q_PROPERTY(QList<QVariant> location READ getLocation WRITE setLocation NOTIFY locationChanged)
  Q_PROPERTY(bool monitored READ getMonitored WRITE setMonitored NOTIFY monitoredChanged)
  NYRA_TEXT_VALUE(fields, Fields, 0)
public:
  // The monitor cell comes second here although it is the last table column. A caller working from
  // the columns must reorder them, as newAdaptor does.
  pqNYRASourceProbeSignalAdaptor(QObject* parent, QStandardItemModel* model, QStandardItem* fields,
    QStandardItem* monitor, QStandardItem* x, QStandardItem* y, QStandardItem* z);
  // Position 1 covers the x, y and z items together, so the list is read from three cells.
  QList<QVariant> getLocation() const { return this->vector(1); }
  void setLocation(const QList<QVariant>& v) { this->setVector(1, v); }
  // Position 2 in the value list, though the check box is item 1.
  bool getMonitored() const { return this->flag(2); }
  void setMonitored(bool on) { this->setFlag(2, on); }
Q_SIGNALS:
  void fieldsChanged(const QString&);
  void locationChanged(const QList<QVariant>&);
  void monitoredChanged(bool);

protected:
  void emitValue(int value) override;
};

// Keeps both the offered fields and the fields stored in the rows in step with the names of the
// passive scalars.
class NYRASOURCECLIENT_EXPORT pqNYRASourceProbePropertyWidget : public pqNYRASourcePostProcessingTable
{
  Q_OBJECT
public:
  pqNYRASourceProbePropertyWidget(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent = nullptr);
  // Stands outside the slots and is called directly. The defaults give a monitored probe of p and
  // U at the origin.
  void addProbes(std::array<double, 3> location = { 0, 0, 0 }, const QString& fields = QStringLiteral("p,U"),
    bool monitor = true);
public Q_SLOTS:
  void remProbes() { this->removeSelectedRow(); }
  void delProbes() { this->deleteAllRows(); }
  // Ends by calling passiveScalarNameChanged, so one change of the count refreshes the watched
  // names and the offered fields together.
  void numberOfPassiveScalarsChanged();
  void passiveScalarNameChanged();

protected:
  QList<QStandardItem*> newRowItems() override;
  pqNYRASourceRowSignalAdaptor* newAdaptor(const QList<QStandardItem*>& items) override;
  QList<Link> rowLinks() const override;

private:
  // The baseline for finding removed names. It is empty at first, so the first refresh strips
  // nothing from rows that a loaded setup has already filled.
  std::vector<std::string> ScalarNames;  // the passive-scalar names last offered
  nyra::post::PropertyWatch WatchedNames;
};

// Combines two text values with two integers. Item and value positions are the same, so 2 is the x
// column in both.
class NYRASOURCECLIENT_EXPORT pqNYRASourceAdditionalDataFilesSignalAdaptor : public pqNYRASourceRowSignalAdaptor
{
  Q_OBJECT
  Q_PROPERTY(QString dataFileName READ getDataFileName WRITE setDataFileName NOTIFY dataFileNameChanged)
  Q_PROPERTY(QString dataFileGraph READ getDataFileGraph WRITE setDataFileGraph NOTIFY dataFileGraphChanged)
  Q_PROPERTY(int dataFileXCol READ getDataFileXCol WRITE setDataFileXCol NOTIFY dataFileXColChanged)
  Q_PROPERTY(int dataFileYCol READ getDataFileYCol WRITE setDataFileYCol NOTIFY dataFileYColChanged)
  NYRA_TEXT_VALUE(dataFileName, DataFileName, 0)
  NYRA_TEXT_VALUE(dataFileGraph, DataFileGraph, 1)
public:
  pqNYRASourceAdditionalDataFilesSignalAdaptor(QObject* parent, QStandardItemModel* model, QStandardItem* file,
    QStandardItem* graph, QStandardItem* x, QStandardItem* y);
  int getDataFileXCol() const { return this->integer(2); }
  void setDataFileXCol(int v) { this->setInteger(2, v); }
  int getDataFileYCol() const { return this->integer(3); }
  void setDataFileYCol(int v) { this->setInteger(3, v); }
Q_SIGNALS:
  void dataFileNameChanged(const QString&);
  void dataFileGraphChanged(const QString&);
  void dataFileXColChanged(int);
  void dataFileYColChanged(int);

protected:
  void emitValue(int value) override;
};

// Rows pair a file and its graph with the numbers of the two columns to use; a new row starts with
// x column 1 and y column 2 unless the caller says otherwise.
class NYRASOURCECLIENT_EXPORT pqNYRASourceAdditionalDataFilesPropertyWidget : public pqNYRASourcePostProcessingTable
{
  Q_OBJECT
public:
  pqNYRASourceAdditionalDataFilesPropertyWidget(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent = nullptr);
  void updateWidget(bool) override {}
public Q_SLOTS:
  // An empty path asks for the file.
  void addDataFile(const QString& path = QString(), const QString& graph = QString(), int xcol = 1, int ycol = 2);
  void remDataFile() { this->removeSelectedRow(); }
  void delDataFile() { this->deleteAllRows(); }
  void panelUpdated() {}

protected:
  QList<QStandardItem*> newRowItems() override;
  pqNYRASourceRowSignalAdaptor* newAdaptor(const QList<QStandardItem*>& items) override;
  QList<Link> rowLinks() const override;
};

// Only executionPoints uses the text macro. The script name has its own accessors because its
// setter must also refresh the tool tip.
class NYRASOURCECLIENT_EXPORT pqNYRASourceUserDefinedFunctionListSignalAdaptor : public pqNYRASourceRowSignalAdaptor
{
  Q_OBJECT
  Q_PROPERTY(QString scriptName READ getScriptName WRITE setScriptName NOTIFY scriptNameChanged)
  Q_PROPERTY(QString executionPoints READ getExecutionPoints WRITE setExecutionPoints NOTIFY executionPointsChanged)
  NYRA_TEXT_VALUE(executionPoints, ExecutionPoints, 1)
public:
  pqNYRASourceUserDefinedFunctionListSignalAdaptor(
    QObject* parent, QStandardItemModel* model, QStandardItem* script, QStandardItem* points);
  QString getScriptName() const { return this->text(0); }
  // The path, and the file's text (or why there is none) as the cell's tool tip.
  void setScriptName(const QString& name);
Q_SIGNALS:
  void scriptNameChanged(const QString&);
  void executionPointsChanged(const QString&);

protected:
  void emitValue(int value) override;
};

// Rows pair a script path, which cannot be edited in the cell, with execution points picked from a
// list that is set once in the constructor.
class NYRASOURCECLIENT_EXPORT pqNYRASourceUserDefinedFunctionListPropertyWidget : public pqNYRASourcePostProcessingTable
{
  Q_OBJECT
public:
  pqNYRASourceUserDefinedFunctionListPropertyWidget(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent = nullptr);
public Q_SLOTS:
  // An empty path asks for the script.
  void addScript(const QString& path = QString(), const QString& exepts = QString());
  void remScript() { this->removeSelectedRow(); }
  void delScript() { this->deleteAllRows(); }

protected:
  QList<QStandardItem*> newRowItems() override;
  pqNYRASourceRowSignalAdaptor* newAdaptor(const QList<QStandardItem*>& items) override;
  QList<Link> rowLinks() const override;
};

#undef NYRA_TEXT_VALUE

#endif

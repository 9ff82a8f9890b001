// Small list widgets of the case: the snapshot fields of a transient run, the conducting layers
// of a wall and the rows of the passive scalars, with their initial values.
#ifndef pqNYRASourceCaseLists_h
#define pqNYRASourceCaseLists_h

#include "NYRASourceClientModule.h"

#include "NYRASourcePanelComponents.h"

#include <pqPropertyWidget.h>

#include <QList>
#include <QStringList>

class NYRAComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTableView;
class pqPropertyManager;

class NYRASOURCECLIENT_EXPORT pqNYRASourceSnapshotFieldsPropertyWidget : public pqPropertyWidget
{
  Q_OBJECT
  Q_PROPERTY(QString fieldList READ getFieldList WRITE setFieldList NOTIFY dataChanged)

public:
  pqNYRASourceSnapshotFieldsPropertyWidget(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent = nullptr);
  QString getFieldList() const;
  void updateWidget(bool) override {}
  NYRAComboBox* comboBox() const { return this->Combo; }
  QStandardItemModel* itemModel() const { return this->Model; }

Q_SIGNALS:
  void dataChanged(const QString& value);

public Q_SLOTS:
  void setFieldList(const QString& value);
  void modelDataChanged();
  void numberOfPassiveScalarsChanged();
  void passiveScalarNameChanged();

private:
  NYRAComboBox* Combo;
  QStandardItemModel* Model;
  nyra::post::PropertyWatch WatchedNames;
};

class NYRASOURCECLIENT_EXPORT pqNYRASourceWallLayersPropertyWidget : public pqPropertyWidget
{
  Q_OBJECT
  Q_PROPERTY(QString wallLayers READ getWallLayers WRITE setWallLayers)

public:
  pqNYRASourceWallLayersPropertyWidget(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent = nullptr);
  QString getWallLayers() const;
  void apply() override;
  void reset() override;
  QStandardItemModel* model() const { return this->Model; }
  QTableView* view() const { return this->View; }

Q_SIGNALS:
  void layersChanged(const QString& value);

public Q_SLOTS:
  void setWallLayers(const QString& value);
  void addLayer();
  void remLayer();
  void delLayer();
  void itemChanged(QStandardItem* item);

private:
  vtkSMProperty* Property;
  pqPropertyManager* Manager;
  QStandardItemModel* Model;
  QTableView* View;
};

// One row per passive scalar, labelled with the scalar's name, following NumberOfPassiveScalars
// before Apply. Subclasses make the row editors and read and write the value text.
class NYRASOURCECLIENT_EXPORT pqNYRASourcePassiveScalarRowsWidget : public pqPropertyWidget
{
  Q_OBJECT
  Q_PROPERTY(QString data READ getData WRITE setData NOTIFY dataChanged USER true)

public:
  virtual QString getData() const = 0;
  void updatePassiveScalars(int n);
  QList<QLabel*> labels() const { return this->Labels; }
  int rowCount() const { return this->Editors.size(); }

Q_SIGNALS:
  void dataChanged();

public Q_SLOTS:
  virtual void setData(const QString& value) = 0;
  virtual void numberOfPassiveScalarsChanged();
  void passiveScalarNameChanged();

protected:
  pqNYRASourcePassiveScalarRowsWidget(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent);
  // Links the value, finds the count and builds the rows; run at the end of the subclass's
  // constructor, so the row editors are the subclass's own.
  void start();
  // The editor of row k, connected to dataChanged().
  virtual QWidget* makeEditor(int k) = 0;
  QString startText() const;
  vtkSMProperty* Property;
  QList<QWidget*> Editors;

private:
  vtkSMProperty* Count = nullptr;
  QGridLayout* Layout = nullptr;
  QList<QLabel*> Labels;
};

class NYRASOURCECLIENT_EXPORT pqNYRASourceInitialPassiveScalarPropertyWidget : public pqNYRASourcePassiveScalarRowsWidget
{
  Q_OBJECT

public:
  pqNYRASourceInitialPassiveScalarPropertyWidget(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent = nullptr);
  QString getData() const override;
  QList<QLineEdit*> editors() const;

public Q_SLOTS:
  void setData(const QString& value) override;

protected:
  QWidget* makeEditor(int k) override;
};

#endif

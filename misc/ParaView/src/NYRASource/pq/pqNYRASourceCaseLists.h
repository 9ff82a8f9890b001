// Small list widgets of the case: the snapshot fields of a transient run, the conducting layers
// of a wall and the initial values of the passive scalars.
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

class NYRASOURCECLIENT_EXPORT pqNYRASourceInitialPassiveScalarPropertyWidget : public pqPropertyWidget
{
  Q_OBJECT
  Q_PROPERTY(QString data READ getData WRITE setData NOTIFY dataChanged USER true)

public:
  pqNYRASourceInitialPassiveScalarPropertyWidget(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent = nullptr);
  QString getData() const;
  void updatePassiveScalars(int n);
  QList<QLineEdit*> editors() const { return this->Editors; }
  QList<QLabel*> labels() const { return this->Labels; }

Q_SIGNALS:
  void dataChanged();

public Q_SLOTS:
  void setData(const QString& value);
  void numberOfPassiveScalarsChanged();
  void passiveScalarNameChanged();

private:
  QString startText() const;
  vtkSMProperty* Property;
  vtkSMProperty* Count = nullptr;
  QGridLayout* Layout = nullptr;
  QList<QLabel*> Labels;
  QList<QLineEdit*> Editors;
};

#endif

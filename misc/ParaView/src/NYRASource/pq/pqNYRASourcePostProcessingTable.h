// The common design of the post-processing tables: one row per sub-proxy of a proxy-list
// property, one row adaptor per row whose Qt properties a property manager links to the row's
// sub-proxy, buttons to add a row, remove the selected row and delete all rows, and candidate
// lines for the columns that choose patches, meshes or fields.
#ifndef pqNYRASourcePostProcessingTable_h
#define pqNYRASourcePostProcessingTable_h

#include "NYRASourceClientModule.h"

#include "NYRASourcePanelComponents.h"
#include "pqNYRASourceRowSignalAdaptor.h"

#include <pqPropertyWidget.h>

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class QAbstractItemDelegate;
class QHBoxLayout;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class pqPropertyManager;
class pqTableView;

class NYRASOURCECLIENT_EXPORT pqNYRASourcePostProcessingTable : public pqPropertyWidget
{
  Q_OBJECT

public:
  // One line of a column's choice list.
  struct CandidateLine
  {
    QString text;
    bool enabled = true;
    bool checkable = false;
    bool checked = false;
    bool operator==(const CandidateLine& o) const
    {
      return text == o.text && enabled == o.enabled && checkable == o.checkable && checked == o.checked;
    }
  };
  // A row's link: the adaptor's Qt property, its change signal (signature) and the sub-proxy's
  // property.
  struct Link
  {
    const char* qtProperty;
    const char* signal;
    const char* property;
  };

  // The editor of the columns with choice lists: a factory and how it receives its lines. Until
  // one is set the columns are edited as plain text.
  using LineDelegateFactory = std::function<QAbstractItemDelegate*(QObject* parent)>;
  using LineDelegateFill = std::function<void(QAbstractItemDelegate*, const QList<CandidateLine>&)>;
  static void setLineDelegate(LineDelegateFactory factory, LineDelegateFill fill);
  // Editors of integer columns (0 to 100) and of non-negative numbers; null until set.
  using DelegateFactory = std::function<QAbstractItemDelegate*(QObject* parent)>;
  static void setCountDelegate(DelegateFactory factory);
  static void setNonNegativeDelegate(DelegateFactory factory);
  static QAbstractItemDelegate* countDelegate(QObject* parent);
  static QAbstractItemDelegate* nonNegativeDelegate(QObject* parent);
  // Editor of columns that take any number (coordinates, directions); null until set.
  static void setNumberDelegate(DelegateFactory factory);
  static QAbstractItemDelegate* numberDelegate(QObject* parent);
  // Editor of columns that take numbers separated by "," (span heights); null until set.
  static void setNumberListDelegate(DelegateFactory factory);
  static QAbstractItemDelegate* numberListDelegate(QObject* parent);

  pqNYRASourcePostProcessingTable(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent,
    const char* subProxyName, const QStringList& headers);
  ~pqNYRASourcePostProcessingTable() override;

  void apply() override;
  void reset() override;

  QStandardItemModel* model() const { return this->Model; }
  pqTableView* view() const { return this->View; }
  QPushButton* addButton() const { return this->AddButton; }
  QPushButton* removeButton() const { return this->RemoveButton; }
  QPushButton* deleteButton() const { return this->DeleteButton; }
  const QList<vtkSMProxy*>& rowProxies() const { return this->RowProxies; }
  QList<pqNYRASourceRowSignalAdaptor*> rowAdaptors() const { return this->Adaptors; }
  // The choice lines of a column (empty for a column without).
  QList<CandidateLine> lines(int column) const { return this->Lines.value(column); }
  QStringList lineTexts(int column) const;

public Q_SLOTS:
  void proxyChanged();
  void componentsChanged();
  void patchesChanged();
  virtual void resetPatches() {}
  void addLastSubProxyToTable();

protected:
  virtual QList<QStandardItem*> newRowItems() = 0;
  virtual pqNYRASourceRowSignalAdaptor* newAdaptor(const QList<QStandardItem*>& items) = 0;
  virtual QList<Link> rowLinks() const = 0;
  virtual void rowBuilt(int /*row*/) {}

  // Steps of the members' slots.
  void removeSelectedRow();
  void deleteAllRows();
  // The sub-proxy of a new row: the first one of the list not shown yet, else a new one,
  // registered and appended to the list. Both are marked modified.
  vtkSMProxy* newRowProxy();
  // Follows the components and patches (the patch properties a patch must have), searching
  // RegionInfoList up the consumer chain; false with a critical message when there is none.
  bool followComponents(const QStringList& patchProperties, bool searchConsumers = true);
  vtkSMProxy* componentOwner() const { return this->ComponentOwner; }
  void setLines(int column, const QList<CandidateLine>& lines);
  // Columns whose editor offers the lines.
  void addLineColumn(int column);

  static void writeText(vtkSMProxy* proxy, const char* property, const QString& text);
  static void writeInt(vtkSMProxy* proxy, const char* property, int value);
  static void writeDouble(vtkSMProxy* proxy, const char* property, double value);
  static void writeVector(vtkSMProxy* proxy, const char* property, const std::array<double, 3>& value);

  vtkSMProperty* ListProperty;
  QByteArray SubProxyName;

private:
  void unregisterRow(int row);

  QHBoxLayout* Layout;
  pqTableView* View;
  QStandardItemModel* Model;
  QPushButton* AddButton;
  QPushButton* RemoveButton;
  QPushButton* DeleteButton;
  pqPropertyManager* Manager;
  QList<vtkSMProxy*> RowProxies;
  QList<pqNYRASourceRowSignalAdaptor*> Adaptors;
  QMap<int, QList<CandidateLine>> Lines;
  QMap<int, QAbstractItemDelegate*> Delegates;
  vtkSMProxy* ComponentOwner = nullptr;
  QStringList PatchProperties;
  nyra::post::PropertyWatch WatchedComponents, WatchedPatches;
};

#endif

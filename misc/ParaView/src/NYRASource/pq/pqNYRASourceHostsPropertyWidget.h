// The hosts of a parallel run and their process slots; each host name is looked up in the
// background with "getent hosts", and its row turns green (known) or red (unknown).
#ifndef pqNYRASourceHostsPropertyWidget_h
#define pqNYRASourceHostsPropertyWidget_h

#include "NYRASourceClientModule.h"

#include <pqPropertyWidget.h>

#include <QPersistentModelIndex>

class QHBoxLayout;
class QProcess;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTableView;
class pqPropertyManager;

class NYRASOURCECLIENT_EXPORT pqNYRASourceHostsPropertyWidget : public pqPropertyWidget
{
  Q_OBJECT
  Q_PROPERTY(QString hosts READ getHosts WRITE setHosts)

public:
  pqNYRASourceHostsPropertyWidget(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent = nullptr);
  ~pqNYRASourceHostsPropertyWidget() override;

  QString getHosts() const;
  void apply() override;
  void reset() override;

  QStandardItemModel* model() const { return this->Model; }
  QTableView* view() const { return this->View; }
  QPushButton* addButton() const { return this->AddButton; }
  // Lookups still running.
  int pendingLookups() const;

Q_SIGNALS:
  void hostsChanged(const QString& hosts);
  // A lookup has set the row's info and colours.
  void lookupFinished(int row);

public Q_SLOTS:
  void setHosts(const QString& hosts);
  void addHost();
  void remHost();
  void delHost();
  void itemChanged(QStandardItem* item);

private:
  void lookUp(int row);
  void showLookup(QProcess* process, bool finished);

  vtkSMProperty* Property;
  pqPropertyManager* Manager;
  QHBoxLayout* Layout;
  QStandardItemModel* Model;
  QTableView* View;
  QPushButton* AddButton;
  QPushButton* RemoveButton;
  QPushButton* DeleteButton;
};

#endif

// The comparison's report list ("InputPaths", the paths joined by ';') as a one-column table with
// add, remove and clear buttons; while the panel is open it also fetches the comparison's library
// messages and merge progress every 500 ms for the log window and the progress bar.
#ifndef pqNYRACompareFileListPropertyWidget_h
#define pqNYRACompareFileListPropertyWidget_h

#include <pqPropertyWidget.h>

#include <QList>
#include <QPointer>

#include <memory>

class QHBoxLayout;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QTimer;
class pqNYRAManagerLogWindow;
class pqPipelineSource;
class vtkSMPropertyHelper;

class pqNYRACompareFileListPropertyWidget : public pqPropertyWidget
{
  Q_OBJECT
  Q_PROPERTY(QString files READ getFiles WRITE setFiles NOTIFY filesChanged)
  typedef pqPropertyWidget Superclass;

public:
  pqNYRACompareFileListPropertyWidget(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent = nullptr);
  ~pqNYRACompareFileListPropertyWidget() override;

  QString getFiles() const;
  QTableView* table() const { return this->Table; }
  QStandardItemModel* model() const { return this->Model; }
  QPushButton* addButton() const { return this->Add; }
  QPushButton* removeButton() const { return this->Remove; }
  QPushButton* clearButton() const { return this->Clear; }
  QTimer* timer() const { return this->Timer; }

  // Appends a row for a report, as the add button does once its dialog is accepted.
  void appendFile(const QString& path);

Q_SIGNALS:
  void filesChanged(const QString&);

public Q_SLOTS:
  void addFile();
  void remFile();
  void delFile();
  void syncWithServer();
  void updateReport();
  void setFiles(QString files);

private:
  void appendRow(const QString& path);
  void announce();

  vtkSMProxy* Proxy;
  vtkSMProperty* Property;
  int LastProgress[2] = { 0, 0 };
  QTableView* Table;
  QStandardItemModel* Model;
  QPushButton* Add;
  QPushButton* Remove;
  QPushButton* Clear;
  QTimer* Timer;
  pqPipelineSource* Source = nullptr;
  QList<QPointer<pqNYRAManagerLogWindow>> LogWindows;
  QHBoxLayout* Layout;
  std::unique_ptr<vtkSMPropertyHelper> MergeProgressData, MergeProgress, LogLineCount, LogLine;
  bool EditsConnected = false;
  bool Setting = false; // rows written by setFiles are no edit of the user
};

#endif

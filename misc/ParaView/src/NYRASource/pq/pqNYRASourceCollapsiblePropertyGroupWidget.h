// A collapsible section of the setup panel holding the properties of one PropertyGroup; nested
// sections can be ejected into a floating window and put back. While the Properties panel searches,
// a section it finds opens and shows what matches.
#ifndef pqNYRASourceCollapsiblePropertyGroupWidget_h
#define pqNYRASourceCollapsiblePropertyGroupWidget_h

#include "NYRASourceClientModule.h"

#include <pqPropertyWidget.h>

#include <QDialog>
#include <QList>
#include <QString>

#include <map>
#include <string>

class QGridLayout;
class QLabel;
class pqNYRASourceDblclkPushButton;
class pqTimer;
class vtkPVXMLElement;
class vtkSMPropertyGroup;

class NYRASOURCECLIENT_EXPORT pqNYRASourcePropertyGroupDialog : public QDialog
{
  Q_OBJECT

public:
  using QDialog::QDialog;
  void reject() override;

Q_SIGNALS:
  void closing();
};

class NYRASOURCECLIENT_EXPORT pqNYRASourceCollapsiblePropertyGroupWidget : public pqPropertyWidget
{
  Q_OBJECT

public:
  pqNYRASourceCollapsiblePropertyGroupWidget(vtkSMProxy* proxy, vtkSMPropertyGroup* group, QWidget* parent);
  ~pqNYRASourceCollapsiblePropertyGroupWidget() override;

  void apply() override;
  void reset() override;
  void select() override;
  void deselect() override;
  void updateWidget(bool showAdvanced) override;
  void setView(pqView* view) override;

  QString Name() const { return QString::fromStdString(this->GroupName); }
  bool isExpanded() const { return this->Expanded; }
  bool isEjected() const { return this->Ejected; }
  pqNYRASourceDblclkPushButton* header() const { return this->Header; }
  QWidget* content() const { return this->Content; }
  const QList<pqPropertyWidget*>& widgets() const { return this->Widgets; }
  pqNYRASourcePropertyGroupDialog* dialog() const { return this->Dialog; }

  static const char* AdvancedHeaderStylesheet;
  static const char* DefaultHeaderStylesheet;
  static const char* NestedHeaderStylesheet;
  static const char* EjectedHeaderStylesheet;

  // Widget of a property by the standard rules, or by the first interface that makes one.
  pqPropertyWidget* createWidgetForProperty(vtkSMProperty* property, vtkSMProxy* proxy, QWidget* parent);

Q_SIGNALS:
  void visibilityChanged(bool visible);

public Q_SLOTS:
  void expandGroup();
  void collapseGroup();
  void toggleVisibility();
  void toggleAllVisibility();
  void filterWidgets();
  void ejectPanel();
  void reparentPanel();

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  void createPropertyWidgets();
  // Follows the panel's search: open while it finds something here, as before once it ends.
  void followSearch(const QString& text);
  bool matchesSearch(int member) const;
  bool searchMayShow() const;
  void watchSearch();
  std::map<std::string, vtkPVXMLElement*> getDecorators(vtkPVXMLElement* hints);

  bool Expanded = false;
  bool Ejected = false;
  bool ShowAdvanced = false;
  std::string GroupName;
  std::string CollapsedText;
  pqNYRASourceDblclkPushButton* Header = nullptr;
  QWidget* Content = nullptr;
  QGridLayout* ContentLayout = nullptr;
  QGridLayout* Layout = nullptr;
  vtkSMProxy* Proxy;
  vtkSMPropertyGroup* Group;
  pqTimer* FilterTimer;
  QList<QLabel*> Labels;
  QList<pqPropertyWidget*> Widgets;
  QString AdvancedStyle;
  QString DefaultStyle;
  QString EjectedStyle;
  pqPropertyWidget* BoundingBoxWidget = nullptr;
  pqNYRASourcePropertyGroupDialog* Dialog = nullptr;
  bool Nested = false;
  QString SearchText;
  bool ExpandedBeforeSearch = false;
  bool SearchWatched = false;
  bool ToolTipsAligned = false;
};

#endif

// Pieces of the setup panel's layout: a lock that keeps column 0 of several grids equally wide,
// the wheel filter that lets unfocused editors pass wheel turns on to the panel, the header
// button of the collapsible groups, the text of the panel's search and the show box of the 3D
// widgets' previews.
#ifndef pqNYRASourcePanelTools_h
#define pqNYRASourcePanelTools_h

#include "NYRASourceClientModule.h"

#include <functional>

#include <QList>
#include <QObject>
#include <QPair>
#include <QPushButton>
#include <QString>

class QCheckBox;
class QGridLayout;
class pqInteractivePropertyWidget;
class vtkSMProperty;
class vtkSMProxy;
class QTimer;

class NYRASOURCECLIENT_EXPORT pqNYRASourceGridLayoutSizeLock : public QObject
{
  Q_OBJECT

public:
  explicit pqNYRASourceGridLayoutSizeLock(QObject* parent);

  void addWidget(QGridLayout* layout, QWidget* widget);
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Column-width updates so far (one per event-loop turn with resizes).
  int updates() const { return this->Updates; }

public Q_SLOTS:
  void updateWidth();

private:
  QTimer* Timer;
  QList<QPair<QGridLayout*, QWidget*>> Widgets;
  int Updates = 0;
};

// Wheel turns over an unfocused editor go to its parents (the panel scrolls).
class NYRASOURCECLIENT_EXPORT hardScrollFilter : public QObject
{
  Q_OBJECT

public:
  explicit hardScrollFilter(QObject* parent) : QObject(parent) {}
  bool eventFilter(QObject* obj, QEvent* event) override;
};

// Every combo box, spin box and slider below root: strong focus and its own hardScrollFilter.
NYRASOURCECLIENT_EXPORT void strongScrollFilter(QObject* root);

class pqSearchBox;
// The search box of the Properties panel that shows widget; null outside such a panel.
NYRASOURCECLIENT_EXPORT pqSearchBox* panelSearchBox(const QWidget* widget);
// The text searched for in that panel; empty when none.
NYRASOURCECLIENT_EXPORT QString panelSearchText(const QWidget* widget);
// Whether the property's label holds text, in any case (the panel's search); never for no text.
NYRASOURCECLIENT_EXPORT bool labelMatches(vtkSMProperty* property, const QString& text);

// ParaView's panel justifies the help it shows on hovering, which spreads a long keyword's
// letters over the line: the help of every widget below root is aligned left instead.
NYRASOURCECLIENT_EXPORT void leftAlignToolTips(QWidget* root);
// The file choosers below root that filter by type offer every file too, last.
NYRASOURCECLIENT_EXPORT void offerAllFiles(QWidget* root);
// Where the file dialog of a path field opens: at the path the field holds (the folder of a file,
// the nearest folder of it that exists; a relative path starts beside the setup file), else beside
// the setup file of the panel proxy belongs to; empty when neither is known.
NYRASOURCECLIENT_EXPORT QString dialogStart(vtkSMProxy* proxy, const QString& path);
// The file choosers below root open their dialogs at dialogStart of their field.
NYRASOURCECLIENT_EXPORT void startChoosersAtTheirPaths(QWidget* root);

class NYRASOURCECLIENT_EXPORT pqNYRASourceDblclkPushButton : public QPushButton
{
  Q_OBJECT

public:
  using QPushButton::QPushButton;

Q_SIGNALS:
  void doubleClicked();
  void middleClicked();

protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// ParaView's 3D widget brings its preview back as it was when hidden (the panel's search hides
// it): box keeps its tick through that handling (baseEvent, the widget's hide or show event), and
// once shown the preview follows the tick.
NYRASOURCECLIENT_EXPORT void keepPreviewTick(pqInteractivePropertyWidget* widget, QCheckBox* box,
  bool showing, const std::function<void()>& baseEvent);

#endif

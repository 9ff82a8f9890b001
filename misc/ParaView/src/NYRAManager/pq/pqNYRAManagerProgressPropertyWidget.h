// A progress bar linked to a string property that carries progress values "kind|percent|text":
// the text is shown on the bar, a failure is drawn in red.
#ifndef pqNYRAManagerProgressPropertyWidget_h
#define pqNYRAManagerProgressPropertyWidget_h

#include "NYRAManagerClientModule.h"

#include <pqPropertyWidget.h>

#include <QColor>
#include <QPalette>

#include <string>

class QProgressBar;

class NYRAMANAGERCLIENT_EXPORT pqNYRAManagerProgressPropertyWidget : public pqPropertyWidget
{
  Q_OBJECT
  Q_PROPERTY(QString progress READ getProgress WRITE setProgress NOTIFY progressChanged)
  typedef pqPropertyWidget Superclass;

public:
  pqNYRAManagerProgressPropertyWidget(vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent = nullptr);

  // The progress value of kind (0 normal, 1 success, 2 failure), percent and text.
  static std::string Format(int kind, int percent, const std::string& text);

  // Always empty: the link only carries values from the property to the bar.
  QString getProgress() const { return QString(); }
  QProgressBar* bar() const { return this->Bar; }

Q_SIGNALS:
  void progressChanged(const QString&);

public Q_SLOTS:
  void setProgress(const QString& value);

private:
  QProgressBar* Bar;
  // The highlight of the active and the inactive window before any failure.
  QColor InitialHighlight[QPalette::NColorGroups];
};

#endif

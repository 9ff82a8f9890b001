// The balloon that points at the property widget of a setup problem; at most one is shown.
#ifndef pqNYRASourceBalloonToolTip_h
#define pqNYRASourceBalloonToolTip_h

#include "NYRASourceClientModule.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

class pqPropertyWidget;

class NYRASOURCECLIENT_EXPORT pqNYRASourceBalloonToolTip : public QWidget
{
  Q_OBJECT

public:
  static void Show(pqPropertyWidget* widget, const QString& text);
  static void Hide();
  // The balloon shown now, null when none.
  static pqNYRASourceBalloonToolTip* Current();

  // True when the arrow points up (balloon below its anchor) and sits at the left end.
  bool arrowOnTop() const { return this->Below; }
  bool arrowAtLeft() const { return this->Left; }
  QPoint anchor() const { return this->Anchor; }

public Q_SLOTS:
  virtual bool close();

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  pqNYRASourceBalloonToolTip(pqPropertyWidget* target, const QString& text);

  QPixmap Image;
  QPointer<pqPropertyWidget> Target;
  bool Below = true;
  bool Left = true;
  QPoint Anchor;
};

#endif

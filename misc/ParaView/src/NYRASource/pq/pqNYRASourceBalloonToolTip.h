// The balloon that points at the property widget of a setup problem; at most one is shown.
#ifndef pqNYRASourceBalloonToolTip_h
#define pqNYRASourceBalloonToolTip_h

#include "NYRASourceClientModule.h"

#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class pqPropertyWidget;

class NYRASOURCECLIENT_EXPORT pqNYRASourceBalloonToolTip : public QWidget
{
  Q_OBJECT

public:
  static void Show(pqPropertyWidget* widget, const QString& text);
  static void Hide();
  // While a setup file loads, its values are those its problems were found in.
  static void Loading(bool on);
  // The balloon shown now, null when none.
  static pqNYRASourceBalloonToolTip* Current();

  // True when the arrow points up (balloon below its anchor) and sits at the left end.
  bool arrowOnTop() const { return this->Below; }
  bool arrowAtLeft() const { return this->Left; }
  QPoint anchor() const { return this->Anchor; }
  // What shows of the target, clipped by every scroll area it is in, holds the arrow's point.
  static bool pointInView(QWidget* target, const QPoint& point);

public Q_SLOTS:
  virtual bool close();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private Q_SLOTS:
  // The target's values changed without an edit in it (Reset, a load): the problem found for the
  // values the check saw may be gone.
  void targetValuesChanged();
  // The panel scrolled: the balloon moves with its field, and closes once the field is out of view.
  void followTarget();

private:
  pqNYRASourceBalloonToolTip(pqPropertyWidget* target, const QString& text);
  // The balloon moved by as much as its field's point has moved.
  void moveToTarget();

  QPixmap Image;
  QPointer<pqPropertyWidget> Target;
  bool Below = true;
  bool Left = true;
  QPoint Anchor;
  // The target's point the arrow is at, in the target's coordinates.
  QPoint TargetPoint;
  bool FollowPending = false;
  // The target's values (as the panel shows them) when the problem was found.
  QStringList Values;
};

#endif

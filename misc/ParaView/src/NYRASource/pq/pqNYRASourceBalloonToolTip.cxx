#include "pqNYRASourceBalloonToolTip.h"

#include "NYRAPanelDebug.h"

#include <pqCoreUtilities.h>
#include <pqPropertyWidget.h>

#include <vtkCommand.h>
#include <vtkSMUncheckedPropertyHelper.h>
#include <vtkSMProxyProperty.h>
#include <vtkSMVectorProperty.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QBitmap>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QScreen>
#include <QStyle>
#include <QTimer>

namespace
{
QPointer<pqNYRASourceBalloonToolTip> current;

constexpr int arrowHeight = 18;
constexpr int arrowOffset = 18;
constexpr int arrowWidth = 18;
constexpr int cornerRadius = 7;
const QString highlight = QStringLiteral("background-color: #ffaa4d");
bool loading = false;

// The values a property widget shows (its property's unchecked elements), or those applied.
QStringList values(pqPropertyWidget* widget, bool shown)
{
  QStringList out;
  vtkSMProperty* property = widget ? widget->property() : nullptr;
  if (auto* list = vtkSMProxyProperty::SafeDownCast(property))
  {
    const unsigned int n = shown ? list->GetNumberOfUncheckedProxies() : list->GetNumberOfProxies();
    for (unsigned int i = 0; i < n; ++i)
      out << QString::number(reinterpret_cast<quintptr>(shown ? list->GetUncheckedProxy(i) : list->GetProxy(i)));
  }
  else if (vtkSMVectorProperty::SafeDownCast(property))
  {
    vtkSMUncheckedPropertyHelper unchecked(property);
    vtkSMPropertyHelper applied(property);
    vtkSMPropertyHelper& helper = shown ? unchecked : applied;
    for (unsigned int i = 0; i < helper.GetNumberOfElements(); ++i)
      out << QString::fromStdString(helper.GetAsVariant(i).ToString());
  }
  return out;
}
}

pqNYRASourceBalloonToolTip* pqNYRASourceBalloonToolTip::Current()
{
  return current.data();
}

void pqNYRASourceBalloonToolTip::Show(pqPropertyWidget* widget, const QString& text)
{
  Hide();
  if (!widget)
    return;
  current = new pqNYRASourceBalloonToolTip(widget, text);
}

void pqNYRASourceBalloonToolTip::Loading(bool on)
{
  loading = on;
  if (!on && current && current->Target)
    current->Values = values(current->Target, true);
}

void pqNYRASourceBalloonToolTip::Hide()
{
  if (current)
    current->close();
}

pqNYRASourceBalloonToolTip::pqNYRASourceBalloonToolTip(pqPropertyWidget* target, const QString& text)
  : QWidget(nullptr, Qt::ToolTip)
  , Target(target)
{
  this->setAttribute(Qt::WA_DeleteOnClose);
  target->setStyleSheet(highlight);
  connect(target, &pqPropertyWidget::changeAvailable, this, &pqNYRASourceBalloonToolTip::close);
  // A record removed takes its widgets: nothing is left to point at.
  connect(target, &QObject::destroyed, this, &pqNYRASourceBalloonToolTip::close);
  // A field hidden (its tab or group left) is not there to point at.
  target->installEventFilter(this);
  if (vtkSMProperty* property = target->property())
  {
    this->Values = values(target, true);
    pqCoreUtilities::connect(property, vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(targetValuesChanged()));
    pqCoreUtilities::connect(property, vtkCommand::ModifiedEvent, this, SLOT(targetValuesChanged()));
  }

  auto* layout = new QGridLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->setContentsMargins(3, 3, 3, 3);
  auto* title = new QLabel("Setup Problem", this);
  QFont bold = title->font();
  bold.setWeight(75);
  title->setFont(bold);
  title->setTextFormat(Qt::PlainText);
  layout->addWidget(title, 0, 0, 1, 2);
  auto* closeButton = new QPushButton(this);
  closeButton->setObjectName("BalloonClose");
  closeButton->setFixedSize(15, 15);
  closeButton->setIcon(this->style()->standardIcon(QStyle::SP_TitleBarCloseButton));
  closeButton->setIconSize(QSize(15, 15));
  closeButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  connect(closeButton, &QPushButton::clicked, this, &pqNYRASourceBalloonToolTip::close);
  layout->addWidget(closeButton, 0, 2);
  auto* message = new QLabel(text, this);
  message->setObjectName("BalloonMessage");
  message->setTextFormat(Qt::PlainText);
  message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  layout->addWidget(message, 1, 0, 1, 3);

  QPalette palette = this->palette();
  const QColor colour(255, 170, 77);
  palette.setColor(QPalette::Window, colour);
  palette.setColor(QPalette::WindowText, Qt::black);
  this->setPalette(palette);

  this->TargetPoint = QPoint(target->width() - 1, (target->height() - 1) / 2);
  const QPoint p = target->mapToGlobal(this->TargetPoint);
  this->Anchor = p;
  NYRA_DEBUG_PANELS() << "Balloon: point = " << p.x() << p.y();

  QScreen* screen = QGuiApplication::screenAt(p);
  if (!screen)
    screen = QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->geometry() : QRect(0, 0, 1 << 16, 1 << 16);

  QSize size = this->sizeHint();
  this->Below = p.y() + size.height() + arrowHeight < area.height();
  this->Left = p.x() + size.width() - arrowOffset < area.width();
  if (this->Below)
    this->setContentsMargins(4, 21, 4, 3);
  else
    this->setContentsMargins(4, 3, 4, 21);
  this->updateGeometry();
  layout->activate();
  size = this->sizeHint();
  const int w = size.width();
  const int h = size.height();
  const int mr = w - 1;
  const int mt = this->Below ? arrowHeight : 0;
  const int mb = this->Below ? h - 1 : h - arrowHeight - 1;
  const int r2 = 2 * cornerRadius;

  QPainterPath path;
  path.moveTo(cornerRadius, mt);
  if (this->Below && this->Left)
  {
    path.lineTo(arrowOffset, mt);
    path.lineTo(arrowOffset, mt - arrowHeight);
    path.lineTo(arrowOffset + arrowWidth, mt);
  }
  else if (this->Below)
  {
    path.lineTo(mr - arrowOffset - arrowWidth, mt);
    path.lineTo(mr - arrowOffset, mt - arrowHeight);
    path.lineTo(mr - arrowOffset, mt);
  }
  path.lineTo(mr - cornerRadius, mt);
  path.arcTo(QRect(mr - r2, mt, r2, r2), 90, -90);
  path.lineTo(mr, mb - cornerRadius);
  path.arcTo(QRect(mr - r2, mb - r2, r2, r2), 0, -90);
  if (!this->Below && !this->Left)
  {
    path.lineTo(mr - arrowOffset, mb);
    path.lineTo(mr - arrowOffset, mb + arrowHeight);
    path.lineTo(mr - arrowOffset - arrowWidth, mb);
  }
  else if (!this->Below)
  {
    path.lineTo(arrowOffset + arrowWidth, mb);
    path.lineTo(arrowOffset, mb + arrowHeight);
    path.lineTo(arrowOffset, mb);
  }
  path.lineTo(cornerRadius, mb);
  path.arcTo(QRect(0, mb - r2, r2, r2), -90, -90);
  path.lineTo(0, mt + cornerRadius);
  path.arcTo(QRect(0, mt, r2, r2), 180, -90);

  const int x = this->Left ? std::max(p.x() - arrowOffset, area.left() + 2)
                           : std::min(p.x() - w + arrowOffset, area.right() - w - 2);
  const int y = this->Below ? p.y() : p.y() - h;
  this->setGeometry(x, y, w, h);

  QBitmap mask(size);
  mask.clear();
  {
    QPainter painter(&mask);
    painter.setPen(QPen(Qt::color1, 1));
    painter.setBrush(QBrush(Qt::color1));
    painter.drawPath(path);
  }
  this->setMask(mask);

  this->Image = QPixmap(size);
  this->Image.fill(Qt::transparent);
  {
    QPainter painter(&this->Image);
    painter.setPen(QPen(colour.darker(160), 1));
    painter.setBrush(QBrush(colour));
    painter.drawPath(path);
  }
  this->show();

  // Every scroll area the field is in moves it when it scrolls; a group opened or closed above it,
  // or the window moved, moves its widgets.
  for (QWidget* w = target->parentWidget(); w; w = w->parentWidget())
  {
    w->installEventFilter(this);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
      for (QScrollBar* bar : { area->verticalScrollBar(), area->horizontalScrollBar() })
        connect(bar, &QScrollBar::valueChanged, this, &pqNYRASourceBalloonToolTip::followTarget);
  }
}

bool pqNYRASourceBalloonToolTip::pointInView(QWidget* target, const QPoint& point)
{
  if (!target || !target->isVisible() || !target->rect().contains(point))
    return false;
  for (QWidget* w = target->parentWidget(); w; w = w->parentWidget())
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
    {
      const QPoint at = target->mapTo(area->viewport(), point);
      if (!area->viewport()->rect().contains(at))
        return false;
    }
  return true;
}

void pqNYRASourceBalloonToolTip::followTarget()
{
  // Once the scroll area or the layout has moved the field (one move for a burst of events).
  if (this->FollowPending)
    return;
  this->FollowPending = true;
  QTimer::singleShot(0, this, [this] {
    this->FollowPending = false;
    if (current != this)
      return;
    if (pointInView(this->Target, this->TargetPoint))
    {
      this->moveToTarget();
      return;
    }
    // Out of view, also once the panel has settled (it moves its widgets as it lays them out).
    QTimer::singleShot(300, this, [this] {
      if (current != this)
        return;
      if (pointInView(this->Target, this->TargetPoint))
        this->moveToTarget();
      else
        this->close();
    });
  });
}

void pqNYRASourceBalloonToolTip::moveToTarget()
{
  const QPoint p = this->Target->mapToGlobal(this->TargetPoint);
  if (p == this->Anchor)
    return;
  this->move(this->pos() + (p - this->Anchor));
  this->Anchor = p;
}

bool pqNYRASourceBalloonToolTip::close()
{
  if (current == this)
    current = nullptr;
  if (this->Target)
    this->Target->setStyleSheet(QString());
  return QWidget::close();
}

void pqNYRASourceBalloonToolTip::targetValuesChanged()
{
  // A load shows the problems of its file before it pushes and applies the file's values: those
  // are the values the problem was found in.
  if (loading)
  {
    this->Values = values(this->Target, true);
    return;
  }
  // Reset takes the shown values back to the applied ones: when those differ from the values the
  // problem was found in, the problem is no longer shown.
  const QStringList shown = values(this->Target, true);
  if (shown != this->Values && shown == values(this->Target, false))
  {
    this->close();
    return;
  }
  // Values taken back to the ones checked (Reset of an applied value): the problem stays, and so
  // does its colour, once the panel has restyled its widgets.
  QTimer::singleShot(0, this, [this] {
    if (this->Target && current == this)
      this->Target->setStyleSheet(highlight);
  });
}

bool pqNYRASourceBalloonToolTip::eventFilter(QObject* watched, QEvent* event)
{
  // Once the panel has settled: it hides and shows its widgets again as it lays them out.
  if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
    this->followTarget();
  if (watched == this->Target && event->type() == QEvent::Hide)
    QTimer::singleShot(300, this, [this] {
      if (!this->Target || !this->Target->isVisible())
        this->close();
    });
  return QWidget::eventFilter(watched, event);
}

void pqNYRASourceBalloonToolTip::mousePressEvent(QMouseEvent*)
{
  this->close();
}

void pqNYRASourceBalloonToolTip::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.drawPixmap(this->rect(), this->Image);
}

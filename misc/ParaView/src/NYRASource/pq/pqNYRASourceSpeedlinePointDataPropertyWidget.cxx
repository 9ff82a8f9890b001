/*
 * Edits a text property that holds a value for points within speedlines, and converts between that
 * text and a grid of tabs and rows. A change of SpeedlinePoints is read into a list of counts, and
 * tabs and rows are then added or removed at the end until the grid matches. The nested Speedlines
 * list holds the widget pointers that reading, writing and visibility all walk through. The text
 * never shapes the grid, so the grid has to stand before the property link is made or setData is
 * called. Edits in the cells leave through dataChanged, on which the link copies the data to the
 * property.
 */
#include "pqNYRASourceSpeedlinePointDataPropertyWidget.h"
#include "NYRAPanelMessages.h"

#include "NYRANDArrayText.h"
#include "NYRASourcePropertyLookup.h"
#include "pqLineEditStrictCLocale.h"
#include "pqNYRANumberGuard.h"
#include "pqNYRASourcePanelTools.h"

#include "pqCoreUtilities.h"
#include "pqFileDialog.h"
#include "pqLineEdit.h"
#include "pqProxyWidget.h"
#include "vtkCommand.h"
#include "vtkPVXMLElement.h"
#include "vtkSMProxy.h"
#include "vtkSMStringVectorProperty.h"
#include "vtkSMUncheckedPropertyHelper.h"
#include "vtkSetGet.h"

#include <QComboBox>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QGridLayout>
#include <QRegularExpression>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

pqNYRASourceSpeedlinePointDataPropertyWidget::pqNYRASourceSpeedlinePointDataPropertyWidget(
  vtkSMProxy* proxy, vtkSMProperty* property, QWidget* parent)
  : Superclass(proxy, parent)
  , Property(property)
{
  // Any other kind of property leaves the widget empty: Tabs stays null, and
  // updatePointsAndSpeedlines returns at once on that, so no cell is made later either.
  if (!vtkSMStringVectorProperty::SafeDownCast(property))
    return;
  this->Layout = new QGridLayout(this);
  this->Layout->setContentsMargins(0, 0, 0, 0);
  this->Layout->setSpacing(4);
  this->Tabs = new QTabWidget(this);
  this->Layout->addWidget(this->Tabs, 0, 0);

  vtkPVXMLElement* hints = property->GetHints();
  // Empty parts count as units, so two spaces in a row put a blank entry in the list: "a  b" gives
  // "a", "" and "b".
  if (vtkPVXMLElement* units = hints ? hints->FindNestedElementByName("Units") : nullptr)
    if (const char* list = units->GetAttribute("units"))
      this->Units = QString::fromUtf8(list).split(' ', Qt::KeepEmptyParts);
  if (vtkPVXMLElement* field = hints ? hints->FindNestedElementByName("NewFieldData") : nullptr)
  {
    this->HasFieldDefault = true;
    const char* n = field->GetAttribute("number_of_components");
    // A missing or non-numeric count reads as 0 and is raised to 1; "3" stays 3.
    this->Components = std::max(1, n ? atoi(n) : 0);
    const char* value = field->GetAttribute("default_value");
    this->FieldDefault = QString::fromUtf8(value ? value : "0");
  }
  if (vtkPVXMLElement* units = hints ? hints->FindNestedElementByName("DefaultUnits") : nullptr)
    if (const char* unit = units->GetAttribute("units"))
      this->DefaultUnit = QString::fromUtf8(unit);
  // A nested widget gets no property link below and does not send its defaults: carrying its data
  // to and from a property is left to the code that holds it.
  this->Nested = hints && hints->FindNestedElementByName("Nested");

  this->CSV = hints && hints->FindNestedElementByName("TimeDependentCSV");

  // The grid is built before the link copies the stored value in, so the cells show it (and an
  // apply does not overwrite it with the cells' defaults).
  this->SpeedlinePoints = nyra::findPropertyUp(proxy, "SpeedlinePoints");
  this->Transient = nyra::findPropertyUp(proxy, "Transient");
  if (!this->SpeedlinePoints)
    qCritical("Failed to locate property SpeedlinePoints");
  else if (!this->Transient)
    qCritical("Failed to locate property Transient");
  // Unchecked events come while a value is edited in the panel, before it is applied, so the grid
  // follows an edit of the counts at once.
  if (this->SpeedlinePoints)
    this->PointsTag = pqCoreUtilities::connect(this->SpeedlinePoints,
      vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(numberOfPointsOrSpeedlinesChanged()));
  if (this->SpeedlinePoints && this->Transient)
  {
    this->TransientTag = pqCoreUtilities::connect(
      this->Transient, vtkCommand::UncheckedPropertyModifiedEvent, this, SLOT(updateWidgetVisibility()));
    this->numberOfPointsOrSpeedlinesChanged();
  }
  if (!this->Nested)
  {
    this->addPropertyLink(this, "data", SIGNAL(dataChanged()), property);
    // A value without rows (a new condition record) takes the cells' defaults at once, so that
    // the panel holds, and saves, what it shows.
    vtkSMUncheckedPropertyHelper stored(property);
    // The stored text counts as missing when the property has no element, a null string or an
    // empty one. With no speedlines there are no defaults to send, so the signal is left out then.
    const char* text = stored.GetNumberOfElements() ? stored.GetAsString() : nullptr;
    if (!this->Speedlines.empty() && (!text || !*text))
      Q_EMIT this->dataChanged();
  }
}

pqNYRASourceSpeedlinePointDataPropertyWidget::~pqNYRASourceSpeedlinePointDataPropertyWidget() = default;

// A speedline out of range has 0 points. That is why editor, csvField and csvButton test only the
// point number: no point is below 0 and at least 0 at once, so they return null for a wrong
// speedline too.
int pqNYRASourceSpeedlinePointDataPropertyWidget::pointCount(int speedline) const
{
  return speedline >= 0 && speedline < this->speedlineCount()
    ? this->Speedlines[static_cast<std::size_t>(speedline)].points.size()
    : 0;
}

pqLineEditWithUnit* pqNYRASourceSpeedlinePointDataPropertyWidget::editor(int speedline, int point) const
{
  return point >= 0 && point < this->pointCount(speedline)
    ? this->Speedlines[static_cast<std::size_t>(speedline)].points[point].editor
    : nullptr;
}

pqLineEdit* pqNYRASourceSpeedlinePointDataPropertyWidget::csvField(int speedline, int point) const
{
  return point >= 0 && point < this->pointCount(speedline)
    ? this->Speedlines[static_cast<std::size_t>(speedline)].points[point].csv
    : nullptr;
}

QPushButton* pqNYRASourceSpeedlinePointDataPropertyWidget::csvButton(int speedline, int point) const
{
  return point >= 0 && point < this->pointCount(speedline)
    ? this->Speedlines[static_cast<std::size_t>(speedline)].points[point].button
    : nullptr;
}

void pqNYRASourceSpeedlinePointDataPropertyWidget::numberOfPointsOrSpeedlinesChanged()
{
  // A property without elements leaves the grid as it is, whereas an empty text goes through the
  // reader like any other.
  vtkSMUncheckedPropertyHelper helper(this->SpeedlinePoints);
  if (helper.GetNumberOfElements() == 0)
    return;
  const char* text = helper.GetAsString();
  std::vector<int> counts;
  std::string problem;
  if (!nyra::rules::readPointCounts(text ? text : "", counts, problem))
    NYRA_PANEL_WARNING("SpeedlinePoints \"" << (text ? text : "") << "\" not taken: " << problem
                                                << "; the grid is emptied.");
  // A failed read does not end the method: the counts as the reader left them still shape the
  // grid.
  this->updatePointsAndSpeedlines(counts);
}

// takeLast needs at least one entry, which the caller must see to. The entry leaves the list
// before its widgets are deleted, so the list does not hold pointers to deleted widgets.
void pqNYRASourceSpeedlinePointDataPropertyWidget::removeLastPoint(Speedline& speedline)
{
  Point point = speedline.points.takeLast();
  for (QWidget* w : std::initializer_list<QWidget*>{ point.label, point.editor, point.unit, point.button, point.csv })
  {
    speedline.grid->removeWidget(w);
    delete w;
  }
}

// The argument must be the element in Speedlines itself, not a copy: the speedline number comes
// from its distance to the start of the vector, so the second element gives 1 + 1 = 2. Labels and
// tool tips count from 1, grid rows from 0.
void pqNYRASourceSpeedlinePointDataPropertyWidget::appendPoint(Speedline& speedline)
{
  const int n = speedline.points.size() + 1;
  const int row = n - 1;
  Point point;
  point.label = new QLabel(QString("point %1").arg(n), speedline.page);
  point.editor = new pqLineEditWithUnit(speedline.page, this->Components);
  // The help names the keyword, with the speedline's and the point's numbers in it.
  const int s = static_cast<int>(&speedline - this->Speedlines.data()) + 1;
  const QString help = this->Property ? pqProxyWidget::documentationText(this->Property) : QString();
  // The first bold text in the help serves as the keyword, and -i_ in it takes the speedline
  // number: a bold flow-i_in becomes flow-2_in for speedline 2. Without bold text the keyword
  // stays empty and the tool tips leave it out.
  const QRegularExpressionMatch bold = QRegularExpression("<b>([^<]*)</b>").match(help);
  QString keyword = bold.hasMatch() ? bold.captured(1) : QString();
  keyword.replace(QRegularExpression("-i_"), QString("-%1_").arg(s));
  // The help goes in last because arg replaces the lowest marker left in the string; a percent
  // marker inside the help would otherwise be taken for one of the tool tip's own.
  point.editor->setToolTip(QString("<p>Value of point %1 of speedline %2%3. %4</p>")
                             .arg(n)
                             .arg(s)
                             .arg(keyword.isEmpty() ? QString() : QString(", value %1 of <b>%2</b>").arg(n).arg(keyword))
                             .arg(help));
  point.editor->setUnits(this->Units);
  // The guard's name carries the speedline and the point, as in "Label, speedline 2, point 3",
  // since the label alone is the same for all cells.
  for (pqLineEditStrictCLocale* field : point.editor->fields())
  {
    nyra::applyDeclaredLimits(field->guard(), this->Property);
    field->guard()->setName(QString("%1, speedline %2, point %3")
                              .arg(QString::fromUtf8(this->Property->GetXMLLabel()))
                              .arg(s)
                              .arg(n));
  }
  point.unit = new QLabel(this->DefaultUnit, speedline.page);
  point.button = new QPushButton("+ CSV", speedline.page);
  point.button->setToolTip("Choose a CSV file with time-dependent values of the above parameter for the "
                           "transient part of the simulation.");
  point.csv = new pqLineEdit(speedline.page);
  // The point number completes the keyword: flow-2_in at point 3 is shown as flow-2_in-3_csv.
  point.csv->setToolTip(QString("<p>Optional external CSV file with time-dependent values of the above parameter "
                                "for the transient part of the simulation.%1</p>")
                          .arg(keyword.isEmpty() ? QString()
                                                 : QString(" Setup keyword: <b>%1-%2_csv</b>.").arg(keyword).arg(n)));
  // The defaults go in before the signals are connected, so a new row does not report a change.
  // Otherwise the property could be written while the grid is still half built.
  this->makeNew(point);
  speedline.grid->addWidget(point.label, row, 0);
  speedline.grid->addWidget(point.editor, row, 1);
  speedline.grid->addWidget(point.unit, row, 2);
  speedline.grid->addWidget(point.button, row, 3);
  speedline.grid->addWidget(point.csv, row, 4);
  QObject::connect(point.editor, SIGNAL(dataChanged()), this, SIGNAL(dataChanged()));
  QObject::connect(point.button, SIGNAL(clicked()), this, SLOT(chooseCSVFile()));
  QObject::connect(point.csv, SIGNAL(textChangedAndEditingFinished()), this, SIGNAL(dataChanged()));
  speedline.points.append(point);
}

void pqNYRASourceSpeedlinePointDataPropertyWidget::makeNew(Point& point)
{
  // The fields start at 0 in the first unit; the field default gives the first ones.
  if (point.editor->unitBox()->count() > 0)
    point.editor->unitBox()->setCurrentIndex(0);
  QStringList parts = this->HasFieldDefault ? this->FieldDefault.split(",") : QStringList();
  // A default with too few parts is filled up with zeros: "1,2" for 3 components becomes "1,2,0",
  // and without a field default the text is "0,0,0". Surplus parts are passed on uncut.
  while (parts.size() < this->Components)
    parts << "0";
  point.editor->setData(parts.join(","));
  point.csv->clear();
}

void pqNYRASourceSpeedlinePointDataPropertyWidget::makeCellsNew()
{
  // Blocking this widget is enough, as the cells report through its dataChanged. The cells
  // themselves are not blocked, so connections inside them keep working.
  const QSignalBlocker quiet(this);
  for (Speedline& speedline : this->Speedlines)
    for (Point& point : speedline.points)
      this->makeNew(point);
}

// Works at the end of the lists only, so cells that remain keep their contents. Going from 3, 3, 1
// points to the counts 3, 2 removes the third tab and the last row of the second.
void pqNYRASourceSpeedlinePointDataPropertyWidget::updatePointsAndSpeedlines(const std::vector<int>& counts)
{
  if (!this->Tabs)
    return;
  const std::size_t s = counts.size();
  while (this->Speedlines.size() > s)
  {
    Speedline& last = this->Speedlines.back();
    while (!last.points.isEmpty())
      this->removeLastPoint(last);
    // removeTab takes the page out without deleting it, so the page is deleted separately below.
    // Tabs and Speedlines keep the same order and length, which makes the last tab the one of the
    // last speedline.
    this->Tabs->removeTab(this->Tabs->count() - 1);
    delete last.grid;
    delete last.page;
    this->Speedlines.pop_back();
  }
  while (this->Speedlines.size() < s)
  {
    Speedline speedline;
    speedline.page = new QWidget(this);
    speedline.grid = new QGridLayout(speedline.page);
    speedline.grid->setContentsMargins(0, 0, 0, 0);
    speedline.grid->setSpacing(4);
    for (int column = 0; column < 5; ++column)
      speedline.grid->setColumnStretch(column, column == 1 ? 1 : 0);
    // The speedline is stored before it gets points, because appendPoint works out its number from
    // its place in the vector. The next loop takes its references once push_back can no longer
    // move the elements.
    this->Speedlines.push_back(speedline);
    this->Tabs->addTab(speedline.page, QString("speedline %1").arg(this->Tabs->count() + 1));
  }
  for (std::size_t i = 0; i < s; ++i)
  {
    Speedline& speedline = this->Speedlines[i];
    while (speedline.points.size() > counts[i])
      this->removeLastPoint(speedline);
    while (speedline.points.size() < counts[i])
      this->appendPoint(speedline);
  }
  // New rows have not been through the visibility rules yet, so these run after a reshape.
  this->updateWidgetVisibility();
}

QString pqNYRASourceSpeedlinePointDataPropertyWidget::getData() const
{
  nyra::rules::PointTexts values, csv;
  for (const Speedline& speedline : this->Speedlines)
  {
    // A speedline without points still gets an entry, so that position i in the lists remains
    // speedline i of the grid.
    values.emplace_back();
    csv.emplace_back();
    for (const Point& point : speedline.points)
    {
      values.back().push_back(point.editor->getData().toStdString());
      csv.back().push_back(point.csv->text().toStdString());
    }
  }
  return QString::fromStdString(
    this->CSV ? nyra::rules::writePointTexts(values, csv) : nyra::rules::writePointTexts(values));
}

void pqNYRASourceSpeedlinePointDataPropertyWidget::setData(const QString& data)
{
  nyra::rules::PointTexts values, csv;
  std::string problem;
  if (!nyra::rules::readPointTexts(data.toStdString(), values, csv, problem))
    NYRA_PANEL_WARNING("Per-point value not fully taken: " << problem << ".");
  // Surplus entries are ignored, and cells without an entry keep what they show: with 3 points and
  // 2 texts the third cell is unchanged. After a partial read, the texts that did arrive are still
  // used.
  for (std::size_t i = 0; i < this->Speedlines.size(); ++i)
  {
    Speedline& speedline = this->Speedlines[i];
    for (int j = 0; j < speedline.points.size(); ++j)
    {
      const std::size_t p = static_cast<std::size_t>(j);
      if (i < values.size() && p < values[i].size())
        speedline.points[j].editor->setData(QString::fromStdString(values[i][p]));
      if (i < csv.size() && p < csv[i].size())
        speedline.points[j].csv->setText(QString::fromStdString(csv[i][p]));
    }
  }
}

void pqNYRASourceSpeedlinePointDataPropertyWidget::updateWidget(bool showingAdvancedProperties)
{
  // The switch is kept because a change of Transient or of the counts runs applyVisibility without
  // passing it along.
  this->ShowingAdvanced = showingAdvancedProperties;
  this->applyVisibility();
}

void pqNYRASourceSpeedlinePointDataPropertyWidget::applyVisibility()
{
  int transient = 0;
  if (this->Transient)
  {
    vtkSMUncheckedPropertyHelper helper(this->Transient);
    transient = helper.GetNumberOfElements() ? helper.GetAsInt() : 0;
  }
  // Hiding does not clear: with the CSV hint set, a file name in a hidden field is still part of
  // what getData returns.
  const bool csv = this->ShowingAdvanced && transient != 0 && this->CSV;
  for (const Speedline& speedline : this->Speedlines)
    for (const Point& point : speedline.points)
    {
      point.button->setVisible(csv);
      point.csv->setVisible(csv);
      point.unit->setVisible(!this->DefaultUnit.isEmpty());
    }
}

void pqNYRASourceSpeedlinePointDataPropertyWidget::updateWidgetVisibility()
{
  // The walk goes on past the first panel it finds, so panels further out are updated as well.
  for (QObject* p = this->parent(); p; p = p->parent())
    if (auto* panel = qobject_cast<pqProxyWidget*>(p))
      panel->updatePanel();
  // Also outside a panel, and whether or not the panel passed updateWidget on.
  this->applyVisibility();
}

void pqNYRASourceSpeedlinePointDataPropertyWidget::chooseCSVFile()
{
  // sender is null when the method is called directly and not through a signal; there is then no
  // row to choose a file for.
  QObject* origin = this->sender();
  if (!origin)
    return;
  for (Speedline& speedline : this->Speedlines)
    for (Point& point : speedline.points)
      if (point.button == origin)
      {
        const QString start = dialogStart(this->proxy(), point.csv->text());
        pqFileDialog dialog(nullptr, this, "Choose file", start, "CSV files (*.csv);;All files (*)");
        dialog.setFileMode(pqFileDialog::ExistingFile);
        // A cancelled dialog leaves the field's text alone. The search ends either way, as a
        // button belongs to one row.
        if (dialog.exec() == QDialog::Accepted && !dialog.getSelectedFiles().isEmpty())
          point.csv->setText(dialog.getSelectedFiles().first());
        return;
      }
}

// For a nested widget the constructor made no link, so this signal reaches a property only if
// something outside is connected to it.
void pqNYRASourceSpeedlinePointDataPropertyWidget::apply()
{
  Q_EMIT this->dataChanged();
  this->Superclass::apply();
}

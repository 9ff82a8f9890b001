// Numbers typed into the setup panel as a user types them: every key reaches the field, a text
// that is no number ("1,5", "1 000", "abc") is marked in red while typed and refused when the edit
// ends (Return or leaving the field) with a warning naming the field; the value keeps its
// magnitude. Declared ranges (the Euler angles' 0 to 360) bring a number to the nearest bound.
#include "NYRAOutputWarnings.h"
#include "NYRAPanelHarness.h"

#include "NYRASourceSpinBox.h"
#include "pqLineEditStrictCLocale.h"
#include "pqNYRASourceDelegates.h"
#include "pqNYRASourceAngularVelocityPropertyWidget.h"
#include "pqNYRASourceBladeToBladeViewPropertyWidget.h"
#include "pqNYRASourceDoubleVectorStrictCLocale.h"
#include "pqNYRASourceForcesTablePropertyWidget.h"
#include "pqNYRASourceProbePropertyWidget.h"
#include "pqNYRANumberGuard.h"
#include "pqNYRASourceScalarWithUnitsPropertyWidget.h"
#include "pqNYRASourceSpeedlineDataPropertyWidget.h"
#include "pqNYRASourceSpeedlinePointDataPropertyWidget.h"

#include <pqPipelineSource.h>
#include <pqProxyWidget.h>
#include <pqTableView.h>
#include <vtkSMPropertyHelper.h>
#include <vtkSmartPointer.h>
#include <vtkSMProxy.h>
#include <vtkSMStringVectorProperty.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace nyra::test;

namespace
{
// The FocusOut event is sent straight to the field instead of moving the focus to another widget.
// The application's focus widget therefore stays as it was, and the same field can be typed into
// again without another widget to leave for.
void finishByLeaving(QWidget* field)
{
  // sendEvent delivers at once and does not take the event over, so an event on the stack is right
  // here. A posted event would have to come from the heap.
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(field, &out);
  settle();
}

// Types over the field's text as a user does (select all, keys), then ends the edit.
void typeInto(QLineEdit* field, const QString& text, bool byReturn)
{
  // Selecting all makes the first key replace the old text. Without it the keys would be put into
  // what is there, and "1.5" typed into a field that shows "7" would not read "1.5".
  field->setFocus();
  field->selectAll();
  // keyClicks sends a press and a release for each character, so whatever reacts to typing runs
  // once per key, on "1", then "1,", then "1,5". setText would skip those steps and emit no
  // textEdited.
  QTest::keyClicks(field, text);
  settle();
  // The two ends of an edit take different ways through a line edit: Return arrives as a key
  // press, leaving as a focus event. Callers pass both values where a field has to behave the same
  // either way.
  if (byReturn)
    QTest::keyClick(field, Qt::Key_Return);
  else
    finishByLeaving(field);
  settle();
}
}

TEST(NumberEntry, TextsAreClassifiedAsTyped)
{
  // One text with the kind expected of it. The flag matters because the same text can change its
  // kind: "1.5" is a Number where decimals are allowed and NotANumber where a whole number is
  // asked for.
  struct Case
  {
    const char* text;
    bool integer;
    nyra::NumberText kind;
  };
  using K = nyra::NumberText;
  // Incomplete covers texts that more keys can still turn into a number: nothing at all, a lone
  // sign, or "1e" and "1e-" waiting for their exponent. "e5" is not among them, as no digit stands
  // before the exponent and no later key can mend that.
  for (const Case& c : { Case{ "1.5", false, K::Number }, Case{ "-2", false, K::Number },
         Case{ "1.5e-3", false, K::Number }, Case{ ".5", false, K::Number }, Case{ "3.", false, K::Number },
         Case{ "", false, K::Incomplete }, Case{ "-", false, K::Incomplete }, Case{ "1e", false, K::Incomplete },
         Case{ "1e-", false, K::Incomplete }, Case{ "1,5", false, K::NotANumber },
         Case{ "1 000", false, K::NotANumber }, Case{ "abc", false, K::NotANumber },
         Case{ "e5", false, K::NotANumber }, Case{ "1.2.3", false, K::NotANumber }, Case{ "12", true, K::Number },
         Case{ "+", true, K::Incomplete }, Case{ "1.5", true, K::NotANumber }, Case{ "1,5", true, K::NotANumber } })
  {
    // The trace adds the text to a failure report. Since EXPECT does not end the test, one run
    // lists every text that is classified wrongly.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(nyra::classifyNumber(c.text, c.integer), c.kind);
  }
}

// Reference Density, a unit widget of the setup source: "1,5" stays "1,5" while typed (not 15),
// is marked, and is refused at Return and at leaving the field alike; 1.5 then goes through.
TEST(NumberEntry, ReferenceDensityRefusesACommaDecimalAndKeepsItsValue)
{
  // The source is declared before the panel and so outlives it when the test ends, because locals
  // are destroyed in reverse order. The other tests that create a panel keep this order too.
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  // The fluid's own density is typed once the fluid defaults are off.
  setUnchecked(proxy, "UseFluidDefaults", 0);
  settle(20);
  auto* widget = findWidget<pqNYRASourceScalarWithUnitsPropertyWidget>(panel.get(), "ReferenceDensity");
  // The checks run from left to right and stop at the first null, so the later calls never go
  // through a null pointer. ASSERT then leaves the test before the field is used below.
  ASSERT_TRUE(widget && widget->editor() && !widget->editor()->fields().isEmpty());
  pqLineEditStrictCLocale* field = widget->editor()->fields().first();
  EXPECT_TRUE(field->isEnabled());
  // The stored text holds the number, then '_' and more, while the field shows only the number.
  // substr(0, find('_')) cuts it there; without a '_' find gives npos and the whole text is
  // compared.
  const std::string before = uncheckedString(proxy, "ReferenceDensity");
  ASSERT_EQ(field->text().toStdString(), before.substr(0, before.find('_')));

  // The second pass starts from the field as the first one left it, so it also depends on the
  // refusal having put the old number back and removed the mark.
  for (bool byReturn : { true, false })
  {
    SCOPED_TRACE(byReturn ? "Return" : "leaving the field");
    // A new collector for each pass keeps the passes apart: the warning given at Return cannot
    // satisfy the check made after leaving the field.
    OutputWarnings messages;
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, "1,5");
    // The edit is still open here. The next checks look at the state between the last key and the
    // end of the edit, where the wrong text must still stand and only be marked.
    settle();
    EXPECT_EQ(field->text(), "1,5") << "no key is dropped";
    EXPECT_TRUE(field->guard()->marked()) << "marked while typed";
    EXPECT_TRUE(field->styleSheet().contains("background-color")) << field->styleSheet().toStdString();
    EXPECT_TRUE(field->toolTip().contains("decimal separator is a point (1.5)")) << field->toolTip().toStdString();
    if (byReturn)
      QTest::keyClick(field, Qt::Key_Return);
    else
      finishByLeaving(field);
    settle();
    EXPECT_EQ(field->text().toStdString(), before.substr(0, before.find('_'))) << "back to its value";
    EXPECT_FALSE(field->guard()->marked());
    // The whole stored string is compared, not just the part before '_', so a refused edit may not
    // alter the rest of the value either.
    EXPECT_EQ(uncheckedString(proxy, "ReferenceDensity"), before) << "the value is unchanged";
    EXPECT_TRUE(messages.has("Reference Density: \"1,5\" is not a number (the decimal separator is a point: 1.5)"))
      << (messages.texts.empty() ? std::string("no message") : messages.texts.back());
  }

  // The field must still take a number after two refusals. Only the part before '_' is compared
  // afterwards, since that is what the edit changes.
  typeInto(field, "1.5", true);
  const std::string after = uncheckedString(proxy, "ReferenceDensity");
  EXPECT_EQ(after.substr(0, after.find('_')), "1.5");
}

// Other number fields of the panel: the C-notation fields, ParaView's own integer fields (the
// number of processors) and the post-processing cells all refuse what is no number.
TEST(NumberEntry, EveryKindOfFieldRefusesWhatIsNoNumber)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);

  // ParaView's integer line edit of "Processors", guarded by the panel.
  auto* processors = findWidget<QWidget>(panel.get(), "Processors");
  // The property's widget is looked up by name as a plain QWidget, and the line edit is then
  // searched among its children, because the test needs only the inner field and not the type of
  // the widget around it.
  ASSERT_TRUE(processors);
  QLineEdit* whole = processors->findChild<QLineEdit*>();
  ASSERT_TRUE(whole);
  ASSERT_TRUE(pqNYRANumberGuard::of(whole)) << "guarded";
  // Qt drops key events sent to a disabled widget. Enabling the field by hand makes the typing
  // below independent of whether the panel has it enabled in this setup.
  whole->setEnabled(true);
  // The current count is read instead of written into the test, so the refusals are checked
  // against whatever value the property starts with.
  const int cores = uncheckedInt(proxy, "Processors");
  // "2.5" is a proper number but not a whole one, so it must be refused here although a decimal
  // field would take it.
  for (const char* typed : { "1,5", "2.5", "abc" })
  {
    SCOPED_TRACE(typed);
    OutputWarnings messages;
    typeInto(whole, typed, true);
    EXPECT_EQ(whole->text(), QString::number(cores));
    EXPECT_EQ(uncheckedInt(proxy, "Processors"), cores);
    EXPECT_FALSE(messages.texts.empty());
  }
  // This edit ends by leaving the field, while the refusals above ended with Return, so the
  // integer field is taken through both ends.
  typeInto(whole, "3", false);
  EXPECT_EQ(uncheckedInt(proxy, "Processors"), 3);

  // A bare C-notation field built as the widgets build them.
  pqLineEditStrictCLocale strict("7", nullptr);
  // The field belongs to no panel and no property, so the results are read from the field and its
  // guard alone. Each refusal has to bring back "7", which the next text then starts from.
  for (const char* typed : { "1 000", "1,5", "1.2.3" })
  {
    SCOPED_TRACE(typed);
    OutputWarnings messages;
    typeInto(&strict, typed, false);
    EXPECT_EQ(strict.text(), "7");
    // Two wordings are accepted because "1,5" gets the hint about the decimal point between "is
    // not a number" and "; the field keeps 7.", so one unbroken text cannot match both. Either way
    // the message must end with the value kept.
    EXPECT_TRUE(messages.has("is not a number; the field keeps 7.") ||
      messages.has("(the decimal separator is a point: 1.5); the field keeps 7."))
      << (messages.texts.empty() ? std::string("no message") : messages.texts.back());
  }
  // The accepted text stays in the form it was typed: "1.5e-3" is not rewritten as "0.0015", and
  // the guard's committed text is that same form.
  typeInto(&strict, "1.5e-3", true);
  EXPECT_EQ(strict.text(), "1.5e-3");
  EXPECT_EQ(strict.guard()->committed(), "1.5e-3");
}

// Table cells: a non-negative number cell and a whole-number spin box cell refuse "1,5" at the
// commit, naming the column and row; the cells keep their values.
TEST(NumberEntry, TableCellsRefuseACommaDecimal)
{
  // Only the instance is asked for. The delegates work on a plain item model, so this test needs
  // neither a source nor a panel.
  Harness::instance();
  // The model is declared before the view that shows it, so the view is destroyed first and never
  // points to a dead model.
  QStandardItemModel model(1, 2);
  model.setHorizontalHeaderLabels({ "Thickness", "Layers" });
  model.setData(model.index(0, 0), "0.25");
  model.setData(model.index(0, 1), 3);
  QTableView table;
  table.setModel(&model);
  // A view does not own the delegates it is given. Making the table their parent is what deletes
  // them, and it keeps them alive as long as the table uses them.
  table.setItemDelegateForColumn(0, new pqNYRASourceNonNegativeDoublesDelegate(&table));
  table.setItemDelegateForColumn(1, new pqNYRASourceSpinBoxDelegate(&table));
  table.resize(400, 200);
  table.show();

  {
    OutputWarnings messages;
    table.edit(model.index(0, 0));
    settle();
    // The editor is a child of the table's viewport, not of the table itself. findChild searches
    // all levels by default and so reaches it.
    auto* editor = table.findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    editor->selectAll();
    QTest::keyClicks(editor, "1,5");
    EXPECT_EQ(editor->text(), "1,5");
    QTest::keyClick(editor, Qt::Key_Return);
    // Qt's styled delegate queues its commit on Return so that the editor can handle the key
    // first. The model must not be read before the pending events have run.
    settle(20);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), "0.25");
    EXPECT_TRUE(messages.has("Thickness of row 1: \"1,5\" is not a number")) << (messages.texts.empty() ? "" : messages.texts.back());
  }
  {
    OutputWarnings messages;
    table.edit(model.index(0, 1));
    settle();
    auto* spin = table.findChild<NYRASourceStrictSpinBox*>();
    ASSERT_TRUE(spin);
    // The keys go to the line edit inside the spin box, where the text is held. The mark is then
    // asked of the spin box itself, not of a guard on the line.
    QLineEdit* line = spin->findChild<QLineEdit*>();
    ASSERT_TRUE(line);
    line->selectAll();
    QTest::keyClicks(line, "1,5");
    EXPECT_EQ(line->text(), "1,5") << "no key is dropped";
    EXPECT_TRUE(spin->marked());
    QTest::keyClick(line, Qt::Key_Return);
    settle(20);
    // The model held the int 3 before the edit. Reading it back as 3 shows that neither a 1 from
    // the start of "1,5" nor a 15 without the comma got through.
    EXPECT_EQ(model.data(model.index(0, 1)).toInt(), 3);
    EXPECT_TRUE(messages.has("Layers of row 1: \"1,5\" is not a whole number from 0 to 100; the cell keeps 3."))
      << (messages.texts.empty() ? "" : messages.texts.back());
  }
}

// The Euler angles of a component's background mesh take 0 to 360, as a counter takes its range.
TEST(NumberEntry, EulerAnglesKeepToTheirDeclaredRange)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  // The region's proxy and its widgets exist only once there is a region, so the count is set and
  // the panel given time to follow before either is looked up.
  setUnchecked(proxy, "NumberOfRegions", 1);
  settle(50);
  vtkSMProxy* region = listProxy(proxy, "RegionInfoList", 0);
  ASSERT_TRUE(region);
  pqNYRASourceDoubleVectorStrictCLocale* alpha = nullptr;
  // The Euler angle belongs to the region's proxy, not to the source, and other widgets in the
  // panel have the same type. Comparing the property pointers picks the one widget that edits this
  // region's EulerAlpha.
  for (auto* w : findWidgets<pqNYRASourceDoubleVectorStrictCLocale>(panel.get()))
    if (w->property() == region->GetProperty("EulerAlpha"))
      alpha = w;
  ASSERT_TRUE(alpha && alpha->fields().size() == 1) << "the strict field of Euler alpha";
  pqLineEditStrictCLocale* field = alpha->fields().first();
  field->setEnabled(true);
  struct Case
  {
    const char* typed;
    double stored;
    const char* message;
  };
  // The order matters, since the cases share one field. "400" stores 360, "-5" stores 0 and "45.5"
  // stores itself; the refused "1,5" then expects 45.5, the value left by the case before it. A
  // case moved or added before the last one changes what that one must keep.
  for (const Case& c : { Case{ "400", 360, "Euler alpha: 400 is outside 0 to 360; 360 is used." },
         Case{ "-5", 0, "Euler alpha: -5 is outside 0 to 360; 0 is used." }, Case{ "45.5", 45.5, nullptr },
         Case{ "1,5", 45.5, "Euler alpha: \"1,5\" is not a number" } })
  {
    SCOPED_TRACE(c.typed);
    OutputWarnings messages;
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, c.typed);
    settle();
    if (std::string(c.typed) == "400")
      EXPECT_TRUE(field->guard()->marked()) << "outside the range: marked while typed";
    QTest::keyClick(field, Qt::Key_Return);
    settle();
    EXPECT_DOUBLE_EQ(uncheckedDouble(region, "EulerAlpha"), c.stored);
    // A null message means that the number is taken as typed and that no warning at all may
    // appear.
    if (c.message)
      EXPECT_TRUE(messages.has(c.message)) << (messages.texts.empty() ? "no message" : messages.texts.back());
    else
      EXPECT_TRUE(messages.texts.empty());
  }
}

// The per-speedline angles of an inlet: "1,5" in the second speedline's row is marked, never
// reaches the property, and is refused naming the property and the speedline; 12.5 goes through.
TEST(NumberEntry, PerSpeedlineValuesRefuseACommaDecimal)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  // The number of speedlines decides how many fields the angle widget has: two here, so that the
  // second row can be edited while the first must stay at 90.
  setUnchecked(proxy, "NumberOfSpeedlines", 2);
  settle(20);
  vtkSMProxy* inlet = listProxy(proxy, "InletBC", 0);
  ASSERT_TRUE(inlet);
  // The boundary type is set, and the panel given time to follow, before the angle's widget is
  // looked up. The widget is asserted below, so the order of these steps should be kept.
  setUnchecked(inlet, "InletBCType", 6);
  settle(20);
  auto* angle = findWidget<pqNYRASourceSpeedlineDataPropertyWidget>(panel.get(), "MeridionalAngle");
  ASSERT_TRUE(angle);
  ASSERT_EQ(angle->fields().size(), 2);
  // The list counts from 0 and the warning from 1: fields()[1] is the row that the message calls
  // "speedline 2".
  QLineEdit* second = angle->fields()[1];
  // The property holds one text: first the number of speedlines, then one value per line. Only the
  // beginning is compared, cut to the length of this text, so what may follow is left open.
  const std::string stored = "2\n90\n90\n";
  ASSERT_EQ(uncheckedString(inlet, "MeridionalAngle").substr(0, stored.size()), stored);

  for (bool byReturn : { true, false })
  {
    SCOPED_TRACE(byReturn ? "Return" : "leaving the field");
    OutputWarnings messages;
    second->setFocus();
    second->selectAll();
    QTest::keyClicks(second, "1,5");
    settle();
    EXPECT_EQ(second->text(), "1,5") << "no key is dropped";
    ASSERT_TRUE(pqNYRANumberGuard::of(second));
    EXPECT_TRUE(pqNYRANumberGuard::of(second)->marked());
    EXPECT_TRUE(second->styleSheet().contains("background-color")) << second->styleSheet().toStdString();
    // This is checked before the edit ends, as the stored text must not take over a wrong entry
    // even for a moment.
    EXPECT_EQ(uncheckedString(inlet, "MeridionalAngle").substr(0, stored.size()), stored) << "not while typed";
    if (byReturn)
      QTest::keyClick(second, Qt::Key_Return);
    else
      finishByLeaving(second);
    settle();
    EXPECT_EQ(second->text(), "90");
    EXPECT_EQ(uncheckedString(inlet, "MeridionalAngle").substr(0, stored.size()), stored);
    EXPECT_TRUE(messages.has("Meridional angle, speedline 2: \"1,5\" is not a number (the decimal separator is a "
                             "point: 1.5); the field keeps 90."))
      << (messages.texts.empty() ? std::string("no message") : messages.texts.back());
  }

  // After apply the value is read from the applied text and no longer from the unchecked one. It
  // must read "2", "90", "12.5": the second row has changed, while the count and the first row are
  // as before.
  typeInto(second, "12.5", true);
  panel->apply();
  const std::string applied = "2\n90\n12.5\n";
  EXPECT_EQ(appliedString(inlet, "MeridionalAngle").substr(0, applied.size()), applied);
}

// A number that cannot be right where the field takes none below 0 (iterations, a density, a
// relaxation factor) or that no double holds is refused with one message naming the field, and
// the field keeps its value; the Euler angles refuse 1e400 too instead of taking "nan".
TEST(NumberEntry, ImpossibleAndUnheldNumbersAreRefusedWithOneMessage)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  // Both settings come before the look-ups below: the density is edited with the fluid defaults
  // off, and Euler alpha needs a region to belong to.
  setUnchecked(proxy, "UseFluidDefaults", 0);
  setUnchecked(proxy, "NumberOfRegions", 1);
  settle(50);
  vtkSMProxy* region = listProxy(proxy, "RegionInfoList", 0);
  ASSERT_TRUE(region);

  auto* density = findWidget<pqNYRASourceScalarWithUnitsPropertyWidget>(panel.get(), "ReferenceDensity");
  auto* relaxation = findWidget<pqNYRASourceDoubleVectorStrictCLocale>(panel.get(), "PressureRelaxation");
  auto* iterations = findWidget<pqNYRASourceSpeedlinePointDataPropertyWidget>(panel.get(), "Iterations");
  pqNYRASourceDoubleVectorStrictCLocale* alpha = nullptr;
  for (auto* w : findWidgets<pqNYRASourceDoubleVectorStrictCLocale>(panel.get()))
    if (w->property() == region->GetProperty("EulerAlpha"))
      alpha = w;
  // editor(0, 0) is the cell of the first speedline and the first point, which the warnings below
  // name "speedline 1, point 1". It is checked for null, as the table of fields calls through it.
  ASSERT_TRUE(density && relaxation && iterations && iterations->editor(0, 0) && alpha);
  // A field with the place its value is stored. The owner is kept per field because EulerAlpha
  // lies on the region's proxy and the others on the source. The line edits belong to the panel,
  // so these pointers hold only while it lives.
  struct Field
  {
    const char* name;
    QLineEdit* edit;
    vtkSMProxy* owner;
    const char* property;
  };
  const Field fields[] = { { "Reference Density", density->editor()->fields().first(), proxy, "ReferenceDensity" },
    { "Pressure Relaxation", relaxation->fields().first(), proxy, "PressureRelaxation" },
    { "Point iterations, speedline 1, point 1", iterations->editor(0, 0)->fields().first(), proxy, "Iterations" },
    { "Euler alpha", alpha->fields().first(), region, "EulerAlpha" } };
  // Some of these properties hold text, others numbers. A text is compared exactly; a number goes
  // through std::to_string, which gives six decimals, so a smaller difference would not show.
  auto value = [](const Field& f) {
    return vtkSMStringVectorProperty::SafeDownCast(f.owner->GetProperty(f.property))
      ? uncheckedString(f.owner, f.property)
      : std::to_string(uncheckedDouble(f.owner, f.property));
  };
  struct Case
  {
    const char* typed;
    const char* why;
  };
  // Four fields times four texts make sixteen pairs, of which four are skipped: "2.5" for the
  // three fields that take decimals, and "-3" for the angle, which moves a number below its range
  // to 0 instead of refusing it. Twelve are typed.
  for (const Field& f : fields)
    for (const Case& c : { Case{ "-3", "it cannot be negative" }, Case{ "1e400", "too large to be held" },
           Case{ "-1e400", "too large to be held" }, Case{ "2.5", "a whole number" } })
    {
      const bool whole = std::string(f.property) == "Iterations";
      const bool angle = std::string(f.property) == "EulerAlpha";
      if ((std::string(c.typed) == "2.5" && !whole) || (std::string(c.typed) == "-3" && angle))
        continue;
      SCOPED_TRACE(std::string(f.name) + " typed " + c.typed);
      f.edit->setEnabled(true);
      // The shown text and the stored value are read before each entry, so every pair is checked
      // against the state just before it and the test needs no default values.
      const QString shown = f.edit->text();
      const std::string stored = value(f);
      OutputWarnings messages;
      // "1e400" ends by leaving the field and the other texts with Return, so both ends of an edit
      // must give exactly one message.
      typeInto(f.edit, c.typed, std::string(c.typed) != "1e400");
      EXPECT_EQ(f.edit->text(), shown) << "the field keeps its value";
      const std::string after = value(f);
      EXPECT_EQ(after, stored);
      ASSERT_EQ(messages.texts.size(), 1u) << (messages.texts.empty() ? "no message" : messages.texts.back());
      const std::string& text = messages.texts.front();
      // rfind with position 0 can match only at the very start, so this asks whether the message
      // begins with the field's name. A name further on gives npos and fails.
      EXPECT_EQ(text.rfind(std::string(f.name) + ": ", 0), 0u) << text;
      // A whole-number field reads an exponent as no whole number.
      const bool exponent = whole && std::string(c.typed).find('e') != std::string::npos;
      // For the iterations "1e400" and "-1e400" fail as not whole before their size counts, so the
      // expected reason is replaced there. "2.5" has no 'e' and keeps its own reason from the
      // table.
      EXPECT_NE(text.find(exponent ? "a whole number is needed" : c.why), std::string::npos) << text;
      EXPECT_NE(text.find("the field keeps " + shown.toStdString()), std::string::npos) << text;
      EXPECT_EQ(text.find("nan"), std::string::npos) << text;
    }
}

// The Speedlines counter: a typed count outside its range (a negative one too) goes to the nearest
// bound with one warning naming the field, never silently.
TEST(NumberEntry, TheSpeedlineCounterWarnsOfEveryCountItDoesNotTake)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  settle(20);
  auto* counter = findWidget<QWidget>(panel.get(), "NumberOfSpeedlines");
  ASSERT_TRUE(counter);
  QLineEdit* field = counter->findChild<QLineEdit*>();
  // The && keeps the guard from being asked about a missing line edit: the child may be null, and
  // ASSERT ends the test in that case.
  ASSERT_TRUE(field && pqNYRANumberGuard::of(field));
  struct Case
  {
    const char* typed;
    int stored;
    const char* message;
  };
  // The counter takes 1 to 10. "-3" goes to 1 and "12" to 10, each with a warning; "2" lies
  // inside, is stored as typed and must leave the list of messages empty.
  for (const Case& c : { Case{ "-3", 1, "Speedlines: -3 is outside 1 to 10; 1 is used." },
         Case{ "12", 10, "Speedlines: 12 is outside 1 to 10; 10 is used." }, Case{ "2", 2, nullptr } })
  {
    SCOPED_TRACE(c.typed);
    OutputWarnings messages;
    typeInto(field, c.typed, true);
    EXPECT_EQ(uncheckedInt(proxy, "NumberOfSpeedlines"), c.stored);
    // The field must show the bound as well as store it; otherwise it would still read "12" while
    // the property holds 10.
    EXPECT_EQ(field->text(), QString::number(c.stored));
    if (c.message)
    {
      ASSERT_EQ(messages.texts.size(), 1u) << (messages.texts.empty() ? "no message" : messages.texts.back());
      EXPECT_NE(messages.texts.front().find(c.message), std::string::npos) << messages.texts.front();
    }
    else
      EXPECT_TRUE(messages.texts.empty());
  }
}

// Post-processing > Samples > Probes, +, and "1,5", "abc" or "1e400" typed into X coor: refused at
// the commit with one message naming the cell, which keeps 0, as the probe's location does; 1.5 is
// taken and applied. The forces' directions are guarded the same way, their reference values
// refuse a negative number; a blade-to-blade view's span heights take numbers separated by ",".
TEST(NumberEntry, ProbeAndForceCellsRefuseWhatIsNoNumber)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  auto* probes = findWidget<pqNYRASourceProbePropertyWidget>(panel.get(), "Probes");
  auto* forces = findWidget<pqNYRASourceForcesTablePropertyWidget>(panel.get(), "Forces");
  auto* views = findWidget<pqNYRASourceBladeToBladeViewPropertyWidget>(panel.get(), "BladeToBladeViews");
  ASSERT_TRUE(probes && forces && views);
  // Each click adds one row, and with it the proxy that listProxy fetches at index 0 below. The
  // proxies are asked for only after the panel has had time to follow the clicks.
  probes->addButton()->click();
  forces->addButton()->click();
  views->addButton()->click();
  settle(20);
  vtkSMProxy* probe = listProxy(proxy, "Probes", 0);
  vtkSMProxy* force = listProxy(proxy, "Forces", 0);
  vtkSMProxy* view = listProxy(proxy, "BladeToBladeViews", 0);
  ASSERT_TRUE(probe && force && view);

  // Opens a cell of the first row, types over it and commits with Return. It reports a missing
  // editor by returning false, because ASSERT can be used only in functions that return nothing;
  // the callers assert the result instead.
  auto edit = [](pqNYRASourcePostProcessingTable* table, int column, const char* typed) {
    QModelIndex index = table->model()->index(0, column);
    table->view()->setCurrentIndex(index);
    table->view()->edit(index);
    settle();
    auto* editor = table->view()->findChild<QLineEdit*>();
    if (!editor)
      return false;
    editor->selectAll();
    QTest::keyClicks(editor, typed);
    settle();
    EXPECT_EQ(editor->text(), typed) << "no key is dropped";
    // With NYRA_PANEL_PICTURES set, its value is used as the folder for a picture of the table
    // while "1,5" is still in the open editor. The loop below saves a second one after the
    // refusal. Unset, neither is taken.
    if (qEnvironmentVariableIsSet("NYRA_PANEL_PICTURES") && std::string(typed) == "1,5")
      table->grab().save(qEnvironmentVariable("NYRA_PANEL_PICTURES") + "/probe-cell-typed.png");
    QTest::keyClick(editor, Qt::Key_Return);
    settle(20);
    return true;
  };
  struct Case
  {
    pqNYRASourcePostProcessingTable* table;
    vtkSMProxy* row;
    int column;
    const char* property;
    const char* typed;
    const char* message;
  };
  // In the span cell "," separates the heights, so a comma alone is no mistake there. "0,25;0,5"
  // fails by its ";", which leaves "25;0" between two commas. "0.25,1e400" is well formed, but its
  // second number exceeds the largest double, about 1.8e308.
  for (const Case& c : { Case{ probes, probe, 1, "Location", "1,5",
                           "X coor of row 1: \"1,5\" is not a number (the decimal separator is a point: 1.5); the field keeps 0." },
         Case{ probes, probe, 1, "Location", "abc", "X coor of row 1: \"abc\" is not a number; the field keeps 0." },
         Case{ probes, probe, 1, "Location", "1e400", "X coor of row 1: 1e400 is refused: too large to be held" },
         Case{ probes, probe, 3, "Location", "1 000", "Z coor of row 1: \"1 000\" is not a number" },
         Case{ forces, force, 2, "LiftDirection", "0,5", "liftY of row 1: \"0,5\" is not a number" },
         Case{ forces, force, 16, "ReferenceArea", "-3", "ref. area of row 1: -3 is refused: it cannot be negative" },
         Case{ views, view, 4, "Heights", "0,25;0,5", "span of row 1: \"0,25;0,5\" is not a list of numbers separated by \",\"; the field keeps 0.5." },
         Case{ views, view, 4, "Heights", "0.25,1e400", "span of row 1: 0.25,1e400 is refused: too large to be held" } })
  {
    SCOPED_TRACE(c.typed);
    // Every case compares with the cell's text just before it. As all of them are refused, the
    // three entries into X coor each start from the same 0.
    const QString before = c.table->model()->item(0, c.column)->text();
    OutputWarnings messages;
    ASSERT_TRUE(edit(c.table, c.column, c.typed));
    EXPECT_EQ(c.table->model()->item(0, c.column)->text(), before) << "the cell keeps its value";
    ASSERT_EQ(messages.texts.size(), 1u) << (messages.texts.empty() ? "no message" : messages.texts.back());
    EXPECT_NE(messages.texts.front().find(c.message), std::string::npos) << messages.texts.front();
    if (qEnvironmentVariableIsSet("NYRA_PANEL_PICTURES") && std::string(c.typed) == "1,5")
      c.table->grab().save(qEnvironmentVariable("NYRA_PANEL_PICTURES") + "/probe-cell-refused.png");
  }
  // Column 1 of the table is component 0 of Location. After three refused entries the unchecked
  // value must still be 0, so none of them got past the cell.
  EXPECT_DOUBLE_EQ(uncheckedDouble(probe, "Location", 0), 0);
  ASSERT_TRUE(edit(probes, 1, "1.5"));
  EXPECT_EQ(probes->model()->item(0, 1)->text(), "1.5");
  panel->apply();
  // The property helper reads the applied value unless told to use the unchecked one, so this
  // holds only after apply has passed 1.5 on.
  EXPECT_DOUBLE_EQ(vtkSMPropertyHelper(probe, "Location").GetAsDouble(0), 1.5);
  // Span heights: a list of numbers goes through as typed.
  ASSERT_TRUE(edit(views, 4, "0.25,0.5,0.75"));
  EXPECT_EQ(views->model()->item(0, 4)->text(), "0.25,0.5,0.75");
  panel->apply();
  EXPECT_EQ(appliedString(view, "Heights"), "0.25,0.5,0.75");
}

// Where 0 is no possible value (a density, a number of processes, an averaging window, a point's
// iterations) the field refuses it as it refuses "-3", with one message; the expansion
// coefficient of the Boussinesq approximation takes a negative number (water below 4 degC).
TEST(NumberEntry, ZeroIsRefusedWhereItIsImpossibleAndANegativeExpansionIsTaken)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  // The three settings are made together and the panel then gets time to follow, before the
  // density and the expansion coefficient are looked up and edited.
  setUnchecked(proxy, "UseFluidDefaults", 0);
  setUnchecked(proxy, "PhysicalModel", 3);
  setUnchecked(proxy, "EquationOfState", std::string("Boussinesq"));
  settle(50);
  auto* density = findWidget<pqNYRASourceScalarWithUnitsPropertyWidget>(panel.get(), "ReferenceDensity");
  auto* iterations = findWidget<pqNYRASourceSpeedlinePointDataPropertyWidget>(panel.get(), "Iterations");
  auto* processors = findWidget(panel.get(), "Processors");
  auto* window = findWidget(panel.get(), "AveragingWindow");
  auto* beta = findWidget(panel.get(), "BoussinesqBeta");
  ASSERT_TRUE(density && iterations && iterations->editor(0, 0) && processors && window && beta);
  // A second assertion, since findChild is called on widgets that the first one has just proved
  // not to be null.
  ASSERT_TRUE(processors->findChild<QLineEdit*>() && window->findChild<QLineEdit*>() && beta->findChild<QLineEdit*>());
  struct Case
  {
    const char* name;
    QLineEdit* edit;
    const char* property;
    const char* typed;
    const char* why; // null: taken
  };
  // "-0" equals 0, so its reason is that the value must be positive, not that it cannot be
  // negative. For the processors the two reasons stay apart: 0 is below 1, while "-3" is negative.
  // Cases on the same field run in this order, each starting from what the last one left.
  const Case cases[] = {
    { "Reference Density", density->editor()->fields().first(), "ReferenceDensity", "0", "it must be positive" },
    { "Reference Density", density->editor()->fields().first(), "ReferenceDensity", "-0", "it must be positive" },
    { "Reference Density", density->editor()->fields().first(), "ReferenceDensity", "1e-3", nullptr },
    { "Processors", processors->findChild<QLineEdit*>(), "Processors", "0", "it must be at least 1" },
    { "Processors", processors->findChild<QLineEdit*>(), "Processors", "-3", "it cannot be negative" },
    { "Processors", processors->findChild<QLineEdit*>(), "Processors", "1", nullptr },
    { "Averaging Window", window->findChild<QLineEdit*>(), "AveragingWindow", "0", "it must be at least 1" },
    { "Averaging Window", window->findChild<QLineEdit*>(), "AveragingWindow", "1", nullptr },
    { "Point iterations, speedline 1, point 1", iterations->editor(0, 0)->fields().first(), "Iterations", "0",
      "it must be at least 1" },
    { "Boussinesq Beta", beta->findChild<QLineEdit*>(), "BoussinesqBeta", "-6.8e-05", nullptr },
  };
  auto value = [proxy](const char* property) {
    if (vtkSMStringVectorProperty::SafeDownCast(proxy->GetProperty(property)))
      return uncheckedString(proxy, property);
    // The coefficient is read as a double, as an int would turn -6.8e-05 into 0. std::to_string
    // gives "-0.000068" for it, so its six decimals are just enough to see the change.
    if (std::string(property) == "BoussinesqBeta")
      return std::to_string(uncheckedDouble(proxy, property));
    return std::to_string(uncheckedInt(proxy, property));
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::string(c.name) + " typed " + c.typed);
    c.edit->setEnabled(true);
    const QString shown = c.edit->text();
    const std::string stored = value(c.property);
    OutputWarnings messages;
    typeInto(c.edit, c.typed, true);
    if (!c.why)
    {
      // The message is read only when the check fails, as the streamed part of an EXPECT is not
      // evaluated otherwise. front() is therefore never called on an empty list.
      EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
      EXPECT_EQ(c.edit->text(), c.typed);
      // An accepted number has to differ from the one stored before, or this check fails although
      // the entry was taken. A new accepted case needs a number that is not the field's current
      // value.
      EXPECT_NE(value(c.property), stored) << "the number is taken";
      continue;
    }
    EXPECT_EQ(c.edit->text(), shown) << "the field keeps its value";
    EXPECT_EQ(value(c.property), stored);
    ASSERT_EQ(messages.texts.size(), 1u) << (messages.texts.empty() ? "no message" : messages.texts.back());
    EXPECT_NE(messages.texts.front().find(c.why), std::string::npos) << messages.texts.front();
    EXPECT_NE(messages.texts.front().find(std::string(c.name) + ": " + c.typed + " is refused"), std::string::npos)
      << messages.texts.front();
  }
}

// A count typed beyond the counter's range comes back to the bound; when that is the count the
// counter already had, nothing changed: Apply stays grey (one warning still says why).
TEST(NumberEntry, ACountThatFallsBackToItsOwnValueIsNoChange)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  // The counter is put on its upper bound and applied first. A typed 12 then comes back to exactly
  // the value it had, which is the case to be tested.
  setUnchecked(proxy, "NumberOfSpeedlines", 10);
  settle(20);
  panel->apply();
  settle(20);
  auto* counter = findWidget<QWidget>(panel.get(), "NumberOfSpeedlines");
  QLineEdit* field = counter ? counter->findChild<QLineEdit*>() : nullptr;
  ASSERT_TRUE(field);
  ASSERT_EQ(field->text(), "10");
  bool changed = false;
  // The connection is made after apply, so the signals of the preparation are not counted and the
  // flag speaks only of the typing below.
  QObject::connect(panel.get(), &pqProxyWidget::changeAvailable, [&changed] { changed = true; });
  {
    OutputWarnings messages;
    typeInto(field, "12", true);
    EXPECT_EQ(field->text(), "10");
    EXPECT_EQ(messages.texts.size(), 1u);
  }
  EXPECT_EQ(uncheckedInt(proxy, "NumberOfSpeedlines"), 10);
  EXPECT_FALSE(changed) << "Apply lit for the count the counter had";
  // A count that differs is a change.
  typeInto(field, "3", true);
  // The flag was still false before this entry, so it can only have been set by the change from 10
  // to 3.
  EXPECT_EQ(uncheckedInt(proxy, "NumberOfSpeedlines"), 3);
  EXPECT_TRUE(changed);
}

// The same number typed back in another form ("0.50" for "0.5", "1.20" for "1.2", "1.2e0") is no
// change in any kind of number field: Apply stays grey and the stored text keeps its form; another
// number is a change that reaches the property.
TEST(NumberEntry, TheSameNumberInAnotherFormIsNoChange)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  setUnchecked(proxy, "UseFluidDefaults", 0);
  // The steps build on each other: the frame's proxy needs the count, and Rotating is set on that
  // proxy. The speed widget is looked up only after both have settled.
  setUnchecked(proxy, "NumberOfReferenceFrames", 1);
  settle(50);
  vtkSMProxy* frame = listProxy(proxy, "ReferenceFrames", 0);
  ASSERT_TRUE(frame);
  setUnchecked(frame, "Rotating", 1);
  settle(20);
  auto* density = findWidget<pqNYRASourceScalarWithUnitsPropertyWidget>(panel.get(), "ReferenceDensity");
  auto* iterations = findWidget<pqNYRASourceSpeedlinePointDataPropertyWidget>(panel.get(), "Iterations");
  auto* relaxation = findWidget<pqNYRASourceDoubleVectorStrictCLocale>(panel.get(), "PressureRelaxation");
  // The widget is searched by its proxy as well as its type, so that the one of this frame is
  // found.
  pqNYRASourceAngularVelocityPropertyWidget* speed = findWidgetOf<pqNYRASourceAngularVelocityPropertyWidget>(panel.get(), frame);
  ASSERT_TRUE(density && iterations && iterations->editor(0, 0) && relaxation && speed && !speed->editors().isEmpty());
  // The preparation is applied here, so that no change from it is still waiting when the first
  // field is typed into.
  panel->apply();
  settle(20);

  struct Field
  {
    const char* name;
    QLineEdit* edit;
    vtkSMProxy* owner;
    const char* property;
    const char* start;   // typed and applied first
    const char* forms[2];
    const char* other;
  };
  // The forms of each row have the value of its start: "12e-1" is 1.2, "3e-1" is 0.3 and "0500" is
  // 500. The iterations get leading zeros only, since a whole-number field refuses an exponent.
  const Field fields[] = {
    { "Reference Density", density->editor()->fields().first(), proxy, "ReferenceDensity", "1.2", { "1.20", "12e-1" }, "1.25" },
    { "Point iterations", iterations->editor(0, 0)->fields().first(), proxy, "Iterations", "500", { "0500", "00500" }, "600" },
    { "Angular velocity", speed->editors().first()->fields().first(), frame, "AngularVelocity", "0.5", { "0.50", ".5" }, "0.75" },
    { "Pressure Relaxation", relaxation->fields().first(), proxy, "PressureRelaxation", "0.3", { "0.30", "3e-1" }, "0.4" },
  };
  auto value = [](const Field& f) {
    return vtkSMStringVectorProperty::SafeDownCast(f.owner->GetProperty(f.property))
      ? uncheckedString(f.owner, f.property)
      : std::to_string(uncheckedDouble(f.owner, f.property));
  };
  for (const Field& f : fields)
  {
    SCOPED_TRACE(f.name);
    f.edit->setEnabled(true);
    typeInto(f.edit, f.start, true);
    panel->apply();
    settle(20);
    // Read after the start value has been applied, this is the form the property must keep through
    // all the retyping, for instance the text of "1.2" while the field shows "1.20".
    const std::string stored = value(f);
    bool changed = false;
    // The flag is local to this pass and the handler refers to it, so the connection is kept in
    // order to be cut at the end of the pass.
    auto connection = QObject::connect(panel.get(), &pqProxyWidget::changeAvailable, [&changed] { changed = true; });
    for (const char* form : f.forms)
    {
      SCOPED_TRACE(form);
      for (bool byReturn : { true, false })
      {
        typeInto(f.edit, form, byReturn);
        // The field and the property may differ in form: the field goes on showing "0.50" as typed
        // while the property keeps what it had.
        EXPECT_EQ(f.edit->text(), form);
        EXPECT_FALSE(changed) << "Apply lit for the number the field had";
        EXPECT_EQ(value(f), stored);
      }
    }
    // Going back from the last other form to the start is no change either. It also puts the field
    // on its first text before a different number is typed.
    typeInto(f.edit, f.start, true);
    EXPECT_FALSE(changed);
    typeInto(f.edit, f.other, true);
    EXPECT_TRUE(changed) << "another number is a change";
    EXPECT_NE(value(f), stored);
    // Without this the handler would stay connected while the next field is edited and write to a
    // flag that no longer exists.
    QObject::disconnect(connection);
    // Applying here leaves nothing pending, so the next field's flag is not set by the number just
    // typed into this one.
    panel->apply();
    settle(20);
  }
}

// The same number typed back in another form is no change where each key reaches the property (a
// per-speedline field) and in a table cell (a probe's coordinate, a view's span heights): Apply stays
// as it was and the stored text keeps its form; another number is a change.
TEST(NumberEntry, AnotherFormIsNoChangeInPerSpeedlineFieldsAndTableCells)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  pqPipelineSource* pipeline = source.get();
  // Apply lit as ParaView's properties panel lights it.
  QObject::connect(panel.get(), &pqProxyWidget::changeAvailable, [pipeline] {
    // Only an unmodified source is lit. Any other state is left alone, so a source that was never
    // applied does not turn into a modified one.
    if (pipeline->modifiedState() == pqProxy::UNMODIFIED)
      pipeline->setModifiedState(pqProxy::MODIFIED);
  });
  setUnchecked(proxy, "NumberOfSpeedlines", 2);
  settle(20);
  vtkSMProxy* inlet = listProxy(proxy, "InletBC", 0);
  ASSERT_TRUE(inlet);
  setUnchecked(inlet, "InletBCType", 6);
  settle(20);
  auto* angle = findWidget<pqNYRASourceSpeedlineDataPropertyWidget>(panel.get(), "MeridionalAngle");
  auto* probes = findWidget<pqNYRASourceProbePropertyWidget>(panel.get(), "Probes");
  auto* views = findWidget<pqNYRASourceBladeToBladeViewPropertyWidget>(panel.get(), "BladeToBladeViews");
  ASSERT_TRUE(angle && angle->fields().size() == 2 && probes && views);
  probes->addButton()->click();
  views->addButton()->click();
  settle(20);
  typeInto(angle->fields()[1], "45", true);
  // Edits one cell of the first row and ends with Return. The lambda returns nothing, which ASSERT
  // requires; a missing editor leaves the lambda, and the test itself goes on.
  auto cell = [](pqNYRASourcePostProcessingTable* table, int column, const char* typed) {
    QModelIndex index = table->model()->index(0, column);
    table->view()->setCurrentIndex(index);
    table->view()->edit(index);
    settle();
    auto* editor = table->view()->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    editor->selectAll();
    QTest::keyClicks(editor, typed);
    settle();
    QTest::keyClick(editor, Qt::Key_Return);
    settle(20);
  };
  cell(probes, 1, "0.5");
  cell(views, 4, "0.25,0.5");
  panel->apply();
  settle(20);
  // The state is set by hand, since nothing shown here puts it back after the panel's apply. From
  // now on MODIFIED means that an entry below was seen as a change.
  pipeline->setModifiedState(pqProxy::UNMODIFIED);
  const std::string angles = appliedString(inlet, "MeridionalAngle");
  // The text "2", "90", "45" with its line ends is eight characters long, which is where the 8
  // comes from here and at the end of the test. Angles with other digit counts would need another
  // length.
  ASSERT_EQ(angles.substr(0, 8), "2\n90\n45\n");
  ASSERT_EQ(probes->model()->item(0, 1)->text(), "0.5");
  ASSERT_EQ(views->model()->item(0, 4)->text(), "0.25,0.5");

  // Line edits and table cells are typed into and read in different ways, so each entry brings its
  // own two functions and the loop below can treat them all alike.
  struct Form
  {
    const char* where;
    std::function<void(const char*)> type;
    std::function<std::string()> value;
    std::vector<const char*> same;
    const char* other;
  };
  // The second entry builds on the first: it expects the field to hold the 30 that the first ends
  // with, as "030" and "3E1" are other forms of it. Its own last number, 20, is what the final
  // check looks for. Span heights are compared number by number, so "25e-2,5e-1" equals
  // "0.25,0.5".
  const std::vector<Form> forms = {
    { "speedline 2", [&](const char* t) { typeInto(angle->fields()[1], t, true); },
      [&] { return uncheckedString(inlet, "MeridionalAngle"); }, { "045", "45.0", "4.5e1" }, "30" },
    { "speedline 2, left", [&](const char* t) { typeInto(angle->fields()[1], t, false); },
      [&] { return uncheckedString(inlet, "MeridionalAngle"); }, { "030", "3E1" }, "20" },
    { "probe X coor", [&](const char* t) { cell(probes, 1, t); },
      [&] { return probes->model()->item(0, 1)->text().toStdString(); }, { "0.50", "5e-1", ".5" }, "0.75" },
    { "span heights", [&](const char* t) { cell(views, 4, t); },
      [&] { return views->model()->item(0, 4)->text().toStdString(); }, { "0.250,0.50", "25e-2,5e-1" }, "0.25,0.6" },
  };
  for (const Form& f : forms)
  {
    SCOPED_TRACE(f.where);
    const std::string stored = f.value();
    for (const char* typed : f.same)
    {
      SCOPED_TRACE(typed);
      f.type(typed);
      EXPECT_EQ(pipeline->modifiedState(), pqProxy::UNMODIFIED) << "Apply lit for the number the field had";
      EXPECT_EQ(f.value(), stored);
      // Putting the state back after each form keeps one failure from making the following forms
      // fail as well.
      pipeline->setModifiedState(pqProxy::UNMODIFIED);
    }
    f.type(f.other);
    EXPECT_EQ(pipeline->modifiedState(), pqProxy::MODIFIED) << "another number is a change";
    EXPECT_NE(f.value(), stored);
    // The new number is applied and the state cleared, so the next entry reads its stored value
    // from a settled source. The second speedline entry relies on this.
    panel->apply();
    settle(20);
    pipeline->setModifiedState(pqProxy::UNMODIFIED);
  }
  // The later edits of the probe and the span heights must not have touched the angles: the second
  // speedline still has the 20 typed in the second entry.
  EXPECT_EQ(appliedString(inlet, "MeridionalAngle").substr(0, 8), "2\n90\n20\n");
}

// Every solution limit shows its unit; the pressure limits read p/rho where the case is
// incompressible and Pa where it is not, following the physical model as it is edited.
TEST(NumberEntry, SolutionLimitsShowTheirUnits)
{
  auto source = Harness::instance().createSource();
  vtkSMProxy* proxy = proxyOf(source);
  auto panel = Harness::instance().createPanel(source);
  // A missing widget gives a text that matches no unit, so the comparison fails with a readable
  // reason where a null pointer would have ended the run.
  auto unit = [&panel](const char* name) {
    auto* w = findWidget<pqNYRASourceDoubleVectorStrictCLocale>(panel.get(), name);
    return w ? w->unitText().toStdString() : std::string("(no widget)");
  };
  // The unit is compared as rich text, tags included, so a change of the markup alone also fails
  // the test.
  const std::string kinematic = "m<sup>2</sup>s<sup>-2</sup> (p/\u03c1)";
  struct Case
  {
    int model;
    const char* name;
    std::string unit;
  };
  // The last case returns to model 1 after model 3, so the pressure limit has to change from Pa
  // back to p/rho and not only the other way.
  for (const Case& c : { Case{ 1, "MinimalPressure", kinematic }, Case{ 1, "MaximalPressure", kinematic },
         Case{ 1, "MaximalVelocity", "m/s" }, Case{ 2, "MinimalPressure", "Pa" }, Case{ 2, "MaximalPressure", "Pa" },
         Case{ 2, "MaximalVelocity", "m/s" }, Case{ 2, "MinimalDensity", "kgm<sup>-3</sup>" },
         Case{ 2, "MaximalDensity", "kgm<sup>-3</sup>" }, Case{ 3, "MinimalTemperature", "K" },
         Case{ 3, "MaximalTemperature", "K" }, Case{ 3, "MaximalPressure", "Pa" }, Case{ 1, "MaximalPressure", kinematic } })
  {
    SCOPED_TRACE(std::string(c.name) + " in model " + std::to_string(c.model));
    // Only the unchecked value is set and nothing is applied in this loop, so the units must
    // follow the edit itself.
    setUnchecked(proxy, "PhysicalModel", c.model);
    settle(20);
    EXPECT_EQ(unit(c.name), c.unit);
  }
  // An applied model (a setup loaded, Reset) counts as well as an edited one.
  setUnchecked(proxy, "PhysicalModel", 2);
  // The loop ended on model 1, so model 2 is a real change when it is applied, and the unit must
  // still read Pa once the edited value has become the applied one.
  panel->apply();
  settle(20);
  EXPECT_EQ(unit("MaximalPressure"), "Pa");
}

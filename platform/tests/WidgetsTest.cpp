// Behaviour of the legacy controls and forms on Qt (offscreen).
#include "platform/Widgets.h"
#include "platform/Application.h"
#include "platform/CanvasQt.h"
#include "platform/testing/Scaled.h"
#include "platform/testing/Testing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPrinter>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>

namespace {

// --- fonts ------------------------------------------------------------------------

TEST(Fonts, LegacyFacesResolveToDebianFonts)
{
    // The face is what a form asks for, the family is what has to be found installed for it. Two
    // faces may share one family, as Tahoma and MS Sans Serif do.
    struct Case {
        const char* face;
        const char* family;
    };
    const Case cases[] = {
        {"Tahoma", "DejaVu Sans Condensed"}, {"MS Sans Serif", "DejaVu Sans Condensed"},
        {"Verdana", "DejaVu Sans"},          {"System", "DejaVu Sans"},
        {"Arial", "Liberation Sans"},
    };
    for (const Case& c : cases) {
        const QFont f = plat::LegacyFont(QString::fromLatin1(c.face), 13, true);
        // QFontInfo describes the font Qt really matched, while QFont only repeats the request.
        // Checking the QFont itself would pass even if the family were not installed.
        const QFontInfo info(f);
        EXPECT_EQ(info.family(), QString::fromLatin1(c.family)) << c.face;
        EXPECT_EQ(info.pixelSize(), 13) << c.face;
        EXPECT_TRUE(info.bold()) << c.face;
    }
}

TEST(Fonts, PointsBecomePixelsAt96Dpi)
{
    // At 96 dpi a point is 96/72 pixels and the result is rounded to the nearest whole pixel: 8
    // points give 10.67, so 11; 10 give 13.33, so 13; 14 give 18.67, so 19.
    EXPECT_EQ(plat::PointsToPixels(8), 11);
    EXPECT_EQ(plat::PointsToPixels(10), 13);
    EXPECT_EQ(plat::PointsToPixels(14), 19);
    const QFont f = plat::LegacyFont(QStringLiteral("Tahoma"), plat::PointsToPixels(10), false, true);
    EXPECT_EQ(f.pixelSize(), 13);
    EXPECT_TRUE(f.italic());
}

// --- warning box ------------------------------------------------------------------

TEST(Warnung, ModalBoxTitledFehlerWithWarningIconAndOk)
{
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    bool answered = false;
    // The answer has to be set up before Warnung is called, because that call blocks until the box
    // is closed. The lambda runs while the box is open and copies its properties out, since they
    // are compared only after the call.
    auto answer = plat::test::AnswerModal([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failing ASSERT leaves only the lambda, not the test. The flag answered then stays
        // false, and the check after Warnung reports that the box was never dealt with.
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->objectName(), QLatin1String(plat::kWarnungName));
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = static_cast<int>(box->buttons().size());
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        ASSERT_NE(ok, nullptr);
        answered = true;
        // The click ends the modal box and lets Warnung return, so everything read from the box
        // has to be read before it.
        ok->click();
    });
    plat::Warnung(nullptr, QStringLiteral("Keine gültige Maßzahl für die Zeitdauer!"));
    EXPECT_TRUE(answered);
    EXPECT_EQ(title, QStringLiteral("Fehler"));
    EXPECT_EQ(text, QStringLiteral("Keine gültige Maßzahl für die Zeitdauer!"));
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(buttons, 1);
}

// --- spin edit --------------------------------------------------------------------

TEST(SpinEdit, ReadsTextAsWholeNumberWithinRange)
{
    plat::SpinEdit spin;
    spin.SetRange(1, 1000000);
    struct Case {
        const char* text;
        int value;
    };
    // Leading blanks and a plus sign are accepted, but a trailing blank, a comma or a letter makes
    // the whole text no number, which reads as the minimum 1. Numbers outside 1 to 1000000 read as
    // the nearer limit, and so does one with twenty digits that no 64-bit integer can hold.
    const Case cases[] = {
        {"500", 500},
        {"  42", 42},
        {"+7", 7},
        {"1000000", 1000000},
        {"2000000", 1000000},
        {"99999999999999999999", 1000000},
        {"0", 1},
        {"-5", 1},
        {"", 1},
        {"abc", 1},
        {"12a", 1},
        {"42 ", 1},
        {"4,5", 1},
        {"-", 1},
    };
    for (const Case& c : cases) {
        spin.SetText(QString::fromLatin1(c.text));
        EXPECT_EQ(spin.Value(), c.value) << '"' << c.text << '"';
        // Value() clamps only what it returns. Text typed halfway, such as "0" on the way to
        // another number, has to stay as it is while the program reads the field.
        EXPECT_EQ(spin.Text(), QString::fromLatin1(c.text)) << "reading must not rewrite the text";
    }
    // Unlike reading, SetValue clamps first and then writes the clamped number as the text:
    // 5000000 becomes "1000000" and -3 becomes "1".
    spin.SetValue(5000000);
    EXPECT_EQ(spin.Text(), QStringLiteral("1000000"));
    spin.SetValue(-3);
    EXPECT_EQ(spin.Text(), QStringLiteral("1"));
}

TEST(SpinEdit, ANumberWiderThanTheFieldShowsAllItsDigits)
{
    // A field laid out for two or three digits in a bold face a little wider than the
    // original: four digits scrolled the first one out of sight (".000").
    plat::ApplyApplicationDefaults();
    plat::Form form;
    form.SetClientSize(200, 100);
    form.setFont(plat::LegacyFont("Tahoma", 13, true));
    plat::SpinEdit spin(&form);
    spin.SetRange(0, 100000);
    plat::Place(&spin, 10, 10, 49, 26);
    form.show();
    // The clipping check depends on the real geometry and font of the inner edit, so the window
    // has to be on screen before the first text is judged.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    struct Case {
        const char* text;
        bool fitted;
    };
    // Short and long numbers alternate on purpose: "29" after "1000" shows that the fitting is
    // undone when the text is narrow enough again, and "9999" shows that it can be applied a
    // second time.
    for (const Case& c : {Case{"40", false}, Case{"1000", true}, Case{"29", false}, Case{"9999", true}}) {
        spin.SetText(QString::fromLatin1(c.text));
        EXPECT_EQ(plat::test::ClippedTexts(&spin), std::vector<std::string>{}) << c.text;
        const QLineEdit* edit = spin.findChild<QLineEdit*>();
        ASSERT_TRUE(edit);
        const QFont f = edit->font();
        // Letter spacing is 0 when it was never set and 100 when it is set to the normal
        // percentage, so both values count as not spaced.
        const bool spaced = f.letterSpacing() != 0 && f.letterSpacing() != 100;
        // Fitting may narrow the spacing, shrink the font or do both. Either change from the
        // form's 13 pixels and normal spacing counts as fitted.
        EXPECT_EQ(spaced || f.pixelSize() != 13, c.fitted) << c.text;
        // Fitting keeps the face and the weight, at least three quarters of the size,
        // and letters that do not run into each other.
        EXPECT_EQ(f.family(), form.font().family());
        EXPECT_TRUE(f.bold());
        // Three quarters of 13 pixels is 9.75, so 10 is the smallest whole size allowed.
        EXPECT_GE(f.pixelSize(), 10) << c.text;
        EXPECT_TRUE(!spaced || f.letterSpacing() >= 85) << c.text << ": spacing " << f.letterSpacing();
    }
    // A wider font later is fitted too; a short number gets the field's font back.
    spin.SetText("1000");
    // The font changes while "1000" is still in the field, so the fitting has to be worked out
    // anew from the 15-pixel font without a new text being set.
    form.setFont(plat::LegacyFont("Tahoma", 15, true));
    EXPECT_EQ(plat::test::ClippedTexts(&spin), std::vector<std::string>{});
    spin.SetText("7");
    // The size has to be 15, not 13: the font restored for a short number is the one the form has
    // now, not the one the field had when it was first fitted.
    EXPECT_EQ(spin.findChild<QLineEdit*>()->font().pixelSize(), 15);
}

TEST(SpinEdit, AcceptsTypedNumbersBeyondTheRangeAndReportsKeys)
{
    plat::Form form;
    plat::SpinEdit spin(&form);
    spin.SetRange(10, 100);
    spin.SetValue(20);
    form.show();
    spin.setFocus();
    // Both spies are created after SetValue(20), so the counts below hold only what the typed keys
    // cause.
    QSignalSpy keys(&spin, &plat::SpinEdit::KeyPress);
    QSignalSpy changes(&spin, &plat::SpinEdit::Change);
    // With the old "20" selected, the first digit replaces it. Without the selection the typed
    // digits would be added to the old text.
    spin.selectAll();
    QTest::keyClicks(&spin, QStringLiteral("4711"));
    EXPECT_EQ(spin.Text(), QStringLiteral("4711"));
    // Typing is not held to the range 10 to 100: the text stays "4711" and only the value read
    // from it is cut to 100.
    EXPECT_EQ(spin.Value(), 100);
    QTest::keyClick(&spin, Qt::Key_Return);
    // Four digits and Return make five key reports, but Return does not alter the text, so there
    // are only four changes. Return arrives as character code 13, a digit as the code of its
    // character.
    ASSERT_EQ(keys.count(), 5);
    EXPECT_EQ(keys.at(0).at(0).toInt(), int('4'));
    EXPECT_EQ(keys.at(4).at(0).toInt(), 13);
    EXPECT_EQ(changes.count(), 4);
    form.hide();
}

TEST(SpinEdit, LeavingCorrectsNumbersOutOfRangeButKeepsOtherText)
{
    plat::SpinEdit spin;
    spin.SetRange(10, 100);
    struct Case {
        const char* typed;
        const char* afterLeaving;
    };
    const Case cases[] = {{"4711", "100"}, {"3", "10"}, {"55", "55"}, {"x1", "x1"}};
    for (const Case& c : cases) {
        spin.SetText(QString::fromLatin1(c.typed));
        // The focus event is sent straight to the control, so the test needs neither a visible
        // window nor a second control to move to.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&spin, &out);
        // Only text that reads as a number is corrected: "4711" becomes "100" and "3" becomes
        // "10". "x1" is no number and stays, so that the user's input is not lost and the caller
        // can still complain about it.
        EXPECT_EQ(spin.Text(), QString::fromLatin1(c.afterLeaving)) << c.typed;
    }
}

TEST(SpinEdit, ArrowsStepFromTheReadValueAndClamp)
{
    plat::SpinEdit spin;
    spin.SetRange(1, 6);
    spin.SetText(QStringLiteral("abc"));
    // "abc" reads as the minimum 1, so one step up gives 2.
    spin.stepBy(1);
    EXPECT_EQ(spin.Text(), QStringLiteral("2"));
    spin.SetText(QStringLiteral("9"));
    // "9" is read as 6, the upper limit, and a step up from there is held at 6. The step of -10
    // would then lead to -4 and is held at 1.
    spin.stepBy(1);
    EXPECT_EQ(spin.Text(), QStringLiteral("6"));
    spin.stepBy(-10);
    EXPECT_EQ(spin.Text(), QStringLiteral("1"));
}

// --- radio group ------------------------------------------------------------------

TEST(RadioGroup, ClickOnlyWhenTheUserPicksAnotherItem)
{
    plat::RadioGroup group(nullptr, QStringLiteral("Darstellung:"));
    group.SetItems({QStringLiteral("Kurve"), QStringLiteral("Flächen"), QStringLiteral("Säulen")});
    group.setGeometry(0, 0, 200, 100);
    group.SetItemIndex(1);
    // The spy starts after the first SetItemIndex. The second one below, made while the spy is
    // listening, is what shows that setting the index in code emits nothing.
    QSignalSpy clicks(&group, &plat::RadioGroup::Click);
    group.show();

    EXPECT_EQ(group.ItemIndex(), 1);
    EXPECT_TRUE(group.Button(1)->isChecked());
    group.SetItemIndex(2);
    EXPECT_EQ(clicks.count(), 0) << "setting the index in code is silent";

    // A radio button takes clicks only on its indicator and label, not over its whole width. The
    // middle of a button stretched across the group could miss both, so the click goes to the
    // indicator near the left edge.
    const QPoint onIndicator(6, group.Button(0)->height() / 2);
    QTest::mouseClick(group.Button(0), Qt::LeftButton, {}, onIndicator);
    EXPECT_EQ(group.ItemIndex(), 0);
    EXPECT_EQ(clicks.count(), 1);
    QTest::mouseClick(group.Button(0), Qt::LeftButton, {}, onIndicator);
    EXPECT_EQ(clicks.count(), 1) << "the chosen item again is no change";

    // Index -1 means no choice. Radio buttons that exclude each other do not normally let the last
    // checked one go, so the group has to make sure that really none stays checked.
    group.SetItemIndex(-1);
    EXPECT_EQ(group.ItemIndex(), -1);
    for (int i = 0; i < group.Count(); ++i)
        EXPECT_FALSE(group.Button(i)->isChecked()) << i;
    // The items are numbered 0 to 2, so 3 is the first index past the end. It gives a null
    // pointer, which callers have to expect.
    EXPECT_EQ(group.Button(3), nullptr);
}

TEST(RadioGroup, ItemsFillColumnsOneAfterAnother)
{
    plat::RadioGroup group;
    group.setFont(plat::LegacyFont(QStringLiteral("Tahoma"), 11, true));
    group.setGeometry(0, 0, 489, 73);
    group.SetColumns(2);
    group.SetItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
    // The expected places are computed from the font's real height, because that height depends on
    // the installed font. With a height of 13, for example, space is 55, rowHeight 27 and top 14.
    const int textHeight = QFontMetrics(group.font()).height();
    const int columnWidth = (489 - 10) / 2;
    const int space = 73 - textHeight - 5;
    const int rowHeight = space / 2;
    // What remains after dividing the space into two rows is 0 or 1 pixel, and half of it in whole
    // numbers is 0. The rows therefore start right below the caption line.
    const int top = textHeight + 1 + (space % 2) / 2;
    // The order is down the first column and then down the second: a and b on the left, c and d on
    // the right. Filling row by row would swap b and c.
    const QRect expected[] = {
        {8, top, columnWidth, rowHeight},
        {8, top + rowHeight, columnWidth, rowHeight},
        {8 + columnWidth, top, columnWidth, rowHeight},
        {8 + columnWidth, top + rowHeight, columnWidth, rowHeight},
    };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(group.Button(i)->geometry(), expected[i]) << i;
}

// --- string grid ------------------------------------------------------------------

/// The grid of the run table: 353x217, rows of 18 pixels, so ten data rows fit below
/// the header inside the 2-pixel frame: (217 - 4 - 19) / 19 = 10.
std::unique_ptr<plat::StringGrid> RunTableGrid()
{
    auto grid = std::make_unique<plat::StringGrid>();
    grid->setGeometry(0, 0, 353, 217);
    grid->SetColWidths({68, 82, 84, 81});
    // Each row takes one more pixel for its grid line, which is where the 19 in the calculation
    // above comes from.
    grid->SetDefaultRowHeight(18);
    // Row 0 is the header, so two rows leave one data row, the smallest table the tests start
    // from.
    grid->SetRowCount(2);
    return grid;
}

TEST(StringGrid, CellsSurviveRowCountChangesAndOutsideReadsEmpty)
{
    auto grid = RunTableGrid();
    EXPECT_EQ(grid->ColCount(), 4);
    EXPECT_EQ(grid->ColWidth(2), 84);
    // Cells are addressed by column first and row second: (3, 1) is the last of four columns in
    // the first data row. With the two swapped it would lie outside a grid of two rows.
    grid->SetCells(0, 0, QStringLiteral("   Schritt:"));
    grid->SetCells(3, 1, QStringLiteral("16,8%"));
    grid->SetRowCount(5);
    grid->SetCells(1, 4, QStringLiteral("500"));
    EXPECT_EQ(grid->RowCount(), 5);
    EXPECT_EQ(grid->Cells(0, 0), QStringLiteral("   Schritt:"));
    EXPECT_EQ(grid->Cells(3, 1), QStringLiteral("16,8%"));
    EXPECT_EQ(grid->Cells(1, 4), QStringLiteral("500"));
    // Shrinking to two rows drops the contents of row 4 for good. Growing to five rows again
    // further down must not bring the "500" back.
    grid->SetRowCount(2);
    EXPECT_EQ(grid->Cells(1, 4), QString());
    // Writing outside the grid is ignored and does not enlarge it, so reading the same place
    // afterwards still gives an empty text.
    grid->SetCells(9, 9, QStringLiteral("x"));
    EXPECT_EQ(grid->Cells(9, 9), QString());
    grid->SetRowCount(5);
    EXPECT_EQ(grid->Cells(1, 4), QString()) << "rows cut off come back empty";
    // ClearRow empties the cells but keeps the row itself, and the header in row 0 is not touched.
    grid->ClearRow(1);
    EXPECT_EQ(grid->Cells(3, 1), QString());
    EXPECT_EQ(grid->Cells(0, 0), QStringLiteral("   Schritt:"));
}

TEST(StringGrid, TopRowStaysBetweenHeaderAndLastPage)
{
    auto grid = RunTableGrid();
    EXPECT_EQ(grid->VisibleRowCount(), 10);
    struct Case {
        int rows, request, top;
    };
    // The top row lies between 1, since row 0 is the fixed header, and the row count less the ten
    // visible rows, but never below 1. With 12 rows a request for 5 gives 12 - 10 = 2; with 30
    // rows 25 gives 20; with 5 rows everything gives 1.
    const Case cases[] = {
        {2, 1, 1}, {5, 3, 1}, {11, 1, 1}, {12, 5, 2}, {30, 20, 20}, {30, 25, 20}, {30, 0, 1}, {30, 7, 7},
    };
    for (const Case& c : cases) {
        grid->SetRowCount(c.rows);
        grid->SetTopRow(c.request);
        EXPECT_EQ(grid->TopRow(), c.top) << c.rows << " rows, asked " << c.request;
    }
    QSignalSpy moved(grid.get(), &plat::StringGrid::TopLeftChanged);
    // The last case above left the grid with 30 rows and top row 7, so these two calls change
    // nothing and the spy has to stay at 0.
    grid->SetRowCount(30);
    grid->SetTopRow(7);
    EXPECT_EQ(moved.count(), 0) << "same top row";
    grid->SetTopRow(12);
    EXPECT_EQ(moved.count(), 1);
    grid->SetRowCount(3);
    EXPECT_EQ(grid->TopRow(), 1) << "fewer rows pull the top row back";
}

TEST(StringGrid, TextIsDrawnAsGivenFromTheCellsLeftEdge)
{
    // Leading blanks move the text right by exactly their width: the grid does not
    // align or trim, callers centre with blanks.
    auto grid = RunTableGrid();
    // Returns the x of the leftmost dark pixel in column 1 of the first data row, or -1 if nothing
    // dark is there. Scanning column by column from the left makes the first hit the left edge of
    // the text.
    auto firstInk = [&](const QString& text) {
        grid->SetCells(1, 1, text);
        const QImage img = grid->grab().toImage();
        const int y0 = 2 + 19 + 2; // frame, header row with its line, text offset
        // The column starts after the 2-pixel frame and the first column, which is 68 pixels wide
        // plus its line, so at 71. It is 82 pixels wide.
        for (int x = 2 + 69; x < 2 + 69 + 82; ++x)
            for (int y = y0; y < y0 + 12; ++y)
                if (qGray(img.pixel(x, y)) < 128)
                    return x;
        return -1;
    };
    const int plain = firstInk(QStringLiteral("8"));
    const int shifted = firstInk(QStringLiteral("   8"));
    // This rules out the -1 for no ink, which would pass the check for the left edge below.
    ASSERT_GT(plain, 0);
    EXPECT_LE(plain - (2 + 69), 4) << "text starts 2 pixels inside the cell";
    // Both texts end in the same "8", so the blank space a font leaves before the digit cancels
    // out in the difference and only the width of the three blanks remains.
    EXPECT_EQ(shifted - plain, QFontMetrics(grid->font()).horizontalAdvance(QStringLiteral("   ")));
}

// --- scroll bar -------------------------------------------------------------------

TEST(ScrollBar, ChangeFiresOnlyWhenThePositionMoves)
{
    plat::ScrollBar bar;
    bar.SetRange(0, 100);
    bar.SetPosition(50);
    bar.SetLargeChange(10);
    QSignalSpy changes(&bar, &plat::ScrollBar::Change);
    // The number of changes is a running total, not the count for one step, and every step starts
    // from the position the step before it left. Steps cannot be reordered or removed without
    // adjusting the rest.
    struct Step {
        // Each lambda has a type of its own; std::function lets them stand together in one table.
        std::function<void()> act;
        int position, changes;
    };
    // From 60 a page step of 10 gives 70, and 400 is cut to 100. At the end of the range a further
    // step moves nothing and is not reported. Narrowing the range to 80 pulls the position along
    // and counts as a change, while widening it leaves the position alone.
    const Step steps[] = {
        {[&] { bar.SetPosition(50); }, 50, 0},
        {[&] { bar.SetPosition(60); }, 60, 1},
        {[&] { bar.triggerAction(QAbstractSlider::SliderPageStepAdd); }, 70, 2},
        {[&] { bar.SetPosition(400); }, 100, 3},
        {[&] { bar.triggerAction(QAbstractSlider::SliderSingleStepAdd); }, 100, 3},
        {[&] { bar.SetRange(1, 80); }, 80, 4},
        {[&] { bar.SetRange(1, 400); }, 80, 4},
        {[&] { bar.SetPosition(-3); }, 1, 5},
    };
    int i = 0;
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(bar.Position(), s.position) << "step " << i;
        EXPECT_EQ(changes.count(), s.changes) << "step " << i;
        ++i;
    }
}

// --- speed buttons, spin button, tab control --------------------------------------

TEST(SpeedButton, GroupWithAllUpKeepsAtMostOneDown)
{
    QWidget parent;
    plat::SpeedButton in(&parent), out(&parent), other(&parent);
    in.SetGroupIndex(1);
    out.SetGroupIndex(1);
    // Both buttons have to be in the group already when the setting is made on one of them, so
    // that it can be read back from the other.
    in.SetAllowAllUp(true);
    EXPECT_TRUE(out.AllowAllUp()) << "all-up is a property of the group";
    QSignalSpy clicks(&in, &plat::SpeedButton::Click);
    parent.show();

    in.click();
    EXPECT_TRUE(in.Down());
    // Pressing one button of a group releases the other. The release of the first is not a click
    // on it, which is why its spy has counted only one click at the end of this part.
    out.click();
    EXPECT_FALSE(in.Down());
    EXPECT_TRUE(out.Down());
    // Clicking the button that is down releases it only because all-up is allowed; afterwards no
    // button of the group is down.
    out.click();
    EXPECT_FALSE(in.Down());
    EXPECT_FALSE(out.Down());
    EXPECT_EQ(clicks.count(), 1);

    other.click();
    EXPECT_FALSE(other.Down()) << "without a group a speed button springs back";

    // The setting is withdrawn through the other button this time, and again it holds for the
    // whole group. From here on a down button can be released only by pressing another one.
    out.SetAllowAllUp(false);
    out.SetDown(true);
    out.SetDown(false);
    EXPECT_TRUE(out.Down()) << "without all-up the last down button stays down";
    in.SetDown(true);
    EXPECT_TRUE(in.Down());
    EXPECT_FALSE(out.Down());
}

TEST(SpinButton, ArrowsEmitUpAndDown)
{
    plat::SpinButton spin;
    spin.setGeometry(0, 0, 16, 25);
    QSignalSpy up(&spin, &plat::SpinButton::UpClick);
    QSignalSpy down(&spin, &plat::SpinButton::DownClick);
    spin.show();
    // The height of 25 does not divide evenly: the upper arrow gets 25 / 2 = 12 pixels and the
    // lower one the remaining 13, so no row of pixels is left without a button.
    EXPECT_EQ(spin.UpButton()->geometry(), QRect(0, 0, 16, 12));
    EXPECT_EQ(spin.DownButton()->geometry(), QRect(0, 12, 16, 13));
    QTest::mouseClick(spin.UpButton(), Qt::LeftButton);
    QTest::mouseClick(spin.DownButton(), Qt::LeftButton);
    QTest::mouseClick(spin.DownButton(), Qt::LeftButton);
    EXPECT_EQ(up.count(), 1);
    EXPECT_EQ(down.count(), 2);
}

TEST(TabControl, ChangeOnlyWhenTheUserSwitches)
{
    plat::TabControl tabs;
    tabs.setGeometry(0, 0, 385, 263);
    tabs.SetTabs({QStringLiteral("Tabelle"), QStringLiteral("Diagramm")});
    tabs.SetTabIndex(1);
    QSignalSpy changes(&tabs, &plat::TabControl::Change);
    tabs.show();
    EXPECT_EQ(tabs.TabIndex(), 1);
    EXPECT_EQ(changes.count(), 0);
    // The click point is in the coordinates of the tab bar, which is the widget that gets the
    // click, not in those of the tab control around it.
    QTest::mouseClick(tabs.TabBar(), Qt::LeftButton, {}, tabs.TabBar()->tabRect(0).center());
    EXPECT_EQ(tabs.TabIndex(), 0);
    EXPECT_EQ(changes.count(), 1);
    // The area for the page contents has to start below the tabs and stay inside the control;
    // otherwise controls placed in it would cover the tabs or be cut off.
    const QRect inside = tabs.DisplayRect();
    EXPECT_GE(inside.top(), tabs.TabBar()->geometry().bottom());
    EXPECT_TRUE(QRect(0, 0, 385, 263).contains(inside));
}

// --- label and image --------------------------------------------------------------

TEST(Label, AutoSizeFollowsTheTextAndKeepsTheRightEdgeWhenRightAligned)
{
    QWidget parent;
    parent.setFont(plat::LegacyFont(QStringLiteral("Arial"), 27, true));
    plat::Label left(&parent, QStringLiteral("1"));
    plat::Label right(&parent, QStringLiteral("1"));
    right.SetAlignment(Qt::AlignRight);
    // Placed without a width and height, the labels keep sizing themselves to their text.
    plat::Place(&left, 220, 34);
    plat::Place(&right, 220, 34);
    const QFontMetrics fm(left.font());
    // The edge has to be noted before the caption changes. The right-aligned label then grows to
    // the left from it, while the other keeps its left edge at 220 and grows to the right.
    const int rightEdge = right.geometry().right();

    left.SetCaption(QStringLiteral("20"));
    right.SetCaption(QStringLiteral("20"));
    EXPECT_EQ(left.geometry(), QRect(220, 34, fm.horizontalAdvance(QStringLiteral("20")), fm.height()));
    EXPECT_EQ(right.geometry().right(), rightEdge);
    EXPECT_EQ(right.width(), fm.horizontalAdvance(QStringLiteral("20")));

    // Giving a full rectangle ends the automatic sizing, so the longer caption that follows
    // changes neither place nor size.
    left.SetBounds(10, 10, 441, 23);
    left.SetCaption(QStringLiteral("Darunter sind 84 Sechser"));
    EXPECT_EQ(left.geometry(), QRect(10, 10, 441, 23)) << "a fixed-size label keeps its bounds";
}

TEST(Label, FixedLetteringKeepsItsBoxAndLetsTheBackgroundShowThrough)
{
    QWidget parent;
    parent.resize(200, 100);
    QPalette pal = parent.palette();
    // A strong green makes the two pixel checks below clear: it differs from the usual window
    // colour and, having no red, cannot be counted as yellow.
    pal.setColor(QPalette::Window, QColor(0, 200, 0));
    parent.setPalette(pal);
    parent.setAutoFillBackground(true);
    const QFont font = plat::LegacyFont(QStringLiteral("Tahoma"), 24, true, true);
    plat::Label* l = plat::NewFixedLabel(&parent, "Label3", QStringLiteral("Kubiko"), 10, 12, 150, 35, font,
                                         QColor(255, 255, 0));
    EXPECT_EQ(l->objectName(), "Label3");
    EXPECT_EQ(l->geometry(), QRect(10, 12, 150, 35));
    EXPECT_EQ(l->font().pixelSize(), 24);
    EXPECT_TRUE(l->font().bold() && l->font().italic());
    EXPECT_EQ(l->FontColor(), QColor(255, 255, 0));
    l->SetCaption(QStringLiteral("K"));
    EXPECT_EQ(l->geometry(), QRect(10, 12, 150, 35)) << "the box does not follow the text";
    const QImage bild = parent.grab().toImage();
    // The box covers x from 10 to 159 and y from 12 to 46, so this point lies inside it near the
    // lower right corner, far from the single letter at the left. The parent's green has to show
    // there.
    EXPECT_EQ(QColor(bild.pixel(155, 44)), QColor(0, 200, 0)) << "no background of its own";
    int gelb = 0;
    // Only the left 50 pixels of the box are searched, where the "K" stands. The limits of 200
    // leave out the smoothed edges of the letter, and a few full yellow pixels are enough.
    for (int y = 12; y < 47; ++y)
        for (int x = 10; x < 60; ++x)
            gelb += QColor(bild.pixel(x, y)).red() > 200 && QColor(bild.pixel(x, y)).green() > 200;
    EXPECT_GT(gelb, 10) << "the letter in its colour";
}

TEST(ControlHelpers, EachPlacesNamesAndTellsItsControl)
{
    // The helpers make their controls as children of this widget, which deletes them with itself,
    // so the test holds plain pointers.
    QWidget parent;
    parent.resize(300, 100);
    const QFont font = plat::LegacyFont(QStringLiteral("Arial"), 13, true);
    struct Fall {
        QWidget* control;
        const char* name;
        QRect bounds; ///< empty size: auto-sized, only the position counts
        QString toolTip, statusTip, accessibleName;
    };
    // A hint of the form "short|long" is split into tool tip and status tip; without a bar the
    // whole text serves as both. The accessible name loses a closing colon, so "Hauptquantenzahl
    // n:" becomes "Hauptquantenzahl n".
    const Fall faelle[] = {
        {plat::NewLabel(&parent, "Label3", QStringLiteral("n:"), 4, 22, font,
                        {QStringLiteral("Hauptquantenzahl")}),
         "Label3",
         QRect(4, 22, 0, 0),
         QStringLiteral("Hauptquantenzahl"),
         QStringLiteral("Hauptquantenzahl"),
         {}},
        {plat::NewEdit(&parent, "Edit1", QStringLiteral("1"), 18, 20, 41, 25, font,
                       {QStringLiteral("Zahl|Die Hauptquantenzahl"), QStringLiteral("Hauptquantenzahl n:")}),
         "Edit1", QRect(18, 20, 41, 25), QStringLiteral("Zahl"), QStringLiteral("Die Hauptquantenzahl"),
         QStringLiteral("Hauptquantenzahl n")},
        {plat::NewSpinButton(&parent, "SpinButton1", 48, 20, 16, 25,
                             {{}, QStringLiteral("Hauptquantenzahl n")}),
         "SpinButton1",
         QRect(48, 20, 16, 25),
         {},
         {},
         QStringLiteral("Hauptquantenzahl n")},
        {plat::NewShape(&parent, "Shape1", 276, 2, 1, 85, QColor(0, 0, 0)),
         "Shape1",
         QRect(276, 2, 1, 85),
         {},
         {},
         {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.control->objectName(), f.name);
        EXPECT_EQ(f.control->parentWidget(), &parent);
        EXPECT_EQ(f.control->pos(), f.bounds.topLeft());
        // The label's rectangle has size 0 by 0 because its real size depends on the font; it is
        // compared with the font metrics after the loop.
        if (!f.bounds.size().isEmpty()) {
            EXPECT_EQ(f.control->size(), f.bounds.size());
        }
        EXPECT_EQ(f.control->toolTip(), f.toolTip);
        EXPECT_EQ(f.control->statusTip(), f.statusTip);
        EXPECT_EQ(f.control->accessibleName(), f.accessibleName);
    }
    // The casts from here on rely on the order of the table: label, edit, spin button. A new entry
    // belongs at the end, or the indices have to be adjusted, since static_cast does not check the
    // type.
    auto* label = static_cast<plat::Label*>(faelle[0].control);
    EXPECT_EQ(label->font().pixelSize(), 13);
    EXPECT_EQ(label->size(), QSize(QFontMetrics(label->font()).horizontalAdvance(QStringLiteral("n:")),
                                   QFontMetrics(label->font()).height()));
    // Hint gives back the text as it was passed in, with both parts and the bar, although the tool
    // tip shows only the first part.
    EXPECT_EQ(plat::Hint(faelle[1].control), QStringLiteral("Zahl|Die Hauptquantenzahl"));
    EXPECT_EQ(static_cast<QLineEdit*>(faelle[1].control)->text(), QStringLiteral("1"));
    auto* spin = static_cast<plat::SpinButton*>(faelle[2].control);
    // The arrows show no text, so each gets the name of the whole control with the word for
    // raising or lowering added.
    EXPECT_EQ(spin->UpButton()->accessibleName(), QStringLiteral("Hauptquantenzahl n erhöhen"));
    EXPECT_EQ(spin->DownButton()->accessibleName(), QStringLiteral("Hauptquantenzahl n verringern"));
    const QImage bild = parent.grab().toImage();
    EXPECT_EQ(QColor(bild.pixel(276, 40)), QColor(0, 0, 0)) << "the one-pixel shape is a black line";
    // The neighbouring pixel must not be black, which shows that the shape is really only one
    // pixel wide.
    EXPECT_NE(QColor(bild.pixel(277, 40)), QColor(0, 0, 0));

    // A borderless edit is a read-only text on the button face.
    auto* edit = static_cast<QLineEdit*>(faelle[1].control);
    plat::MakeBorderless(edit);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_FALSE(edit->hasFrame());
    EXPECT_EQ(edit->palette().color(QPalette::Base), plat::ButtonFace());
}

TEST(ControlHelpers, GroupsBarsAndBoxesComeWithTheirSettings)
{
    QWidget parent;
    parent.resize(500, 100);
    const QFont font = plat::LegacyFont(QStringLiteral("Arial"), 12, true);
    plat::GroupBox* g =
        plat::NewGroupBox(&parent, "GroupBox1", QStringLiteral("Koordinatensystem"), 359, 1, 128, 84, font);
    // Two items have the same text and the third contains two blanks. All three have to come back
    // unchanged, so items are told apart by index and never by their text.
    plat::RadioGroup* r =
        plat::NewRadioGroup(&parent, "RadioGroup1", QStringLiteral("Radial"),
                            {QStringLiteral("R"), QStringLiteral("R"), QStringLiteral("r  R")}, 1, 285, 1, 63,
                            84, font, {QStringLiteral("Einstellung")});
    plat::ScrollBar* b = plat::NewScrollBar(&parent, "ScrollBar1", 1, 400, 3, 10, 362, 38, 120, 16,
                                            {QStringLiteral("kurz|lang"), QStringLiteral("Größe")});
    QCheckBox* c = plat::NewCheckBox(&parent, "CheckBox1", QStringLiteral("automatisch"), true, true, 374, 68,
                                     100, 14, font);
    struct Fall {
        QWidget* control;
        const char* name;
        QRect bounds;
    };
    for (const Fall& f :
         {Fall{g, "GroupBox1", QRect(359, 1, 128, 84)}, Fall{r, "RadioGroup1", QRect(285, 1, 63, 84)},
          Fall{b, "ScrollBar1", QRect(362, 38, 120, 16)}, Fall{c, "CheckBox1", QRect(374, 68, 100, 14)}}) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.control->objectName(), f.name);
        EXPECT_EQ(f.control->geometry(), f.bounds);
        // The scroll bar is the only one of the four made without a font, so its font is not
        // compared.
        if (f.control != b) {
            EXPECT_EQ(f.control->font().pixelSize(), 12);
        }
    }
    EXPECT_EQ(g->title(), QStringLiteral("Koordinatensystem"));
    EXPECT_EQ(r->Items(), (QStringList{QStringLiteral("R"), QStringLiteral("R"), QStringLiteral("r  R")}));
    // The two items "R" look the same; only the index tells that the second one is chosen.
    EXPECT_EQ(r->ItemIndex(), 1);
    EXPECT_EQ(r->toolTip(), QStringLiteral("Einstellung"));
    EXPECT_EQ(b->Min(), 1);
    EXPECT_EQ(b->Max(), 400);
    EXPECT_EQ(b->Position(), 3);
    EXPECT_EQ(b->pageStep(), 10);
    EXPECT_EQ(b->orientation(), Qt::Horizontal);
    EXPECT_EQ(b->toolTip(), QStringLiteral("kurz"));
    EXPECT_EQ(b->statusTip(), QStringLiteral("lang"));
    EXPECT_EQ(b->accessibleName(), QStringLiteral("Größe"));
    EXPECT_TRUE(c->isChecked());
    EXPECT_EQ(c->layoutDirection(), Qt::RightToLeft) << "the text left of the box";
}

TEST(Image, ForwardsMouseWithButtonsAndModifiersAndReportsLeavingDuringADrag)
{
    plat::Image image;
    image.setGeometry(0, 0, 100, 80);
    QSignalSpy down(&image, &plat::Image::MouseDown);
    QSignalSpy move(&image, &plat::Image::MouseMove);
    QSignalSpy up(&image, &plat::Image::MouseUp);
    QSignalSpy left(&image, &plat::Image::MouseLeave);
    // Builds the event by hand, because button and held mean different things: a press names the
    // button and already counts it as held, a move names none, and a release no longer counts it
    // as held. The global position is derived from the local one so that both agree.
    auto send = [&](QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held,
                    Qt::KeyboardModifiers mods) {
        QMouseEvent e(type, QPointF(p), image.mapToGlobal(QPointF(p)), button, held, mods);
        QApplication::sendEvent(&image, &e);
    };
    send(QEvent::MouseButtonPress, {10, 20}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    send(QEvent::MouseMove, {30, 40}, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    // The image is 100 pixels wide, so x = 130 lies outside. This first move beyond the edge
    // reports the leaving; the one to 140 is still outside and must not report it again.
    send(QEvent::MouseMove, {130, 40}, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    send(QEvent::MouseMove, {140, 40}, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    send(QEvent::MouseButtonRelease, {140, 40}, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);

    // ASSERT, not EXPECT, because at(0) on an empty spy would read past its end. The arguments are
    // button, modifiers, x and y.
    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down.at(0).at(0).value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(down.at(0).at(1).value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
    EXPECT_EQ(down.at(0).at(2).toInt(), 10);
    EXPECT_EQ(down.at(0).at(3).toInt(), 20);
    // Moves outside the image are passed on as well while the button is held, with their real
    // coordinates: the last one carries x = 140.
    ASSERT_EQ(move.count(), 3);
    EXPECT_EQ(move.at(0).at(0).value<Qt::MouseButtons>(), Qt::MouseButtons(Qt::LeftButton));
    EXPECT_EQ(move.at(2).at(2).toInt(), 140);
    EXPECT_EQ(left.count(), 1) << "leaving is reported once, while the button is held";
    EXPECT_EQ(up.count(), 1);
}

TEST(Image, PictureIsCreatedWhiteAtTheControlSizeAndShownOneToOne)
{
    plat::Image image;
    // The size has to be set before Picture() is asked for, because the bitmap takes its 40 by 30
    // pixels from the control.
    image.setGeometry(0, 0, 40, 30);
    plat::Bitmap& pic = image.Picture();
    EXPECT_EQ(pic.Width(), 40);
    EXPECT_EQ(pic.Height(), 30);
    EXPECT_EQ(plat::QtImage(pic).pixel(5, 5), qRgb(255, 255, 255));
    // The pixel is written into the bitmap itself and not into a copy: the image drawn afterwards
    // shows it at the same place, with its neighbour still white.
    plat::QtImage(pic).setPixel(3, 4, qRgb(255, 0, 0));
    const QImage shown = image.grab().toImage();
    EXPECT_EQ(shown.pixel(3, 4), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(4, 4), qRgb(255, 255, 255));

    QImage photo(60, 45, QImage::Format_RGB32);
    photo.fill(qRgb(0, 153, 17));
    // Automatic sizing is switched on before the picture is set, so the control takes over the 60
    // by 45 pixels of the photo. The pixel checked below is its last one, at (59, 44).
    image.SetAutoSize(true);
    image.SetPicture(photo);
    EXPECT_EQ(image.size(), QSize(60, 45));
    EXPECT_EQ(plat::QtImage(image.Picture()).pixel(59, 44), qRgb(0, 153, 17));
}

// --- forms ------------------------------------------------------------------------

class QueryForm : public plat::Form {
public:
    // Closing is refused until a test sets this, so a form of this class shown modally stays open
    // unless the test allows the end.
    bool allowClose = false;
    // These count the calls of the three overrides below, so a test can tell a question about
    // closing from an actual close.
    int queries = 0, shows = 0, closes = 0;

protected:
    bool CloseQuery() override
    {
        ++queries;
        return allowClose;
    }
    void FormShow() override
    {
        EXPECT_FALSE(isVisible()) << "FormShow runs before the window appears";
        ++shows;
    }
    void FormClose() override { ++closes; }
};

TEST(Form, RefusedCloseQueryKeepsAModalFormOpen)
{
    QueryForm form;
    form.SetCaption(QStringLiteral("Neue Einstellungen:"));
    form.SetBorderStyle(plat::BorderStyle::Dialog);
    form.SetBorderIcons(plat::biSystemMenu);
    form.SetClientSize(522, 423);
    plat::Edit edit(&form);

    std::vector<bool> openAfter;
    // The lambda runs inside ShowModal. It tries three ways to close while the form refuses, the
    // method, Escape and a modal result, and notes each time whether the form is still visible.
    auto answer2 = plat::test::AnswerModal([&] {
        form.Close();
        openAfter.push_back(form.isVisible());
        QTest::keyClick(&form, Qt::Key_Escape);
        openAfter.push_back(form.isVisible());
        form.SetModalResult(plat::mrOk);
        openAfter.push_back(form.isVisible());
        edit.setText(QStringLiteral("0,5"));
        // From here the form agrees to close. Without this line ShowModal would not return.
        form.allowClose = true;
        form.Close(); // like the title-bar button
    });
    const int result = form.ShowModal();
    EXPECT_EQ(openAfter, (std::vector<bool>{true, true, true}));
    // All four attempts ask the form, the three refused ones and the last. FormClose, in contrast,
    // runs only for the one that succeeds.
    EXPECT_EQ(form.queries, 4);
    EXPECT_EQ(form.closes, 1);
    EXPECT_EQ(form.shows, 1);
    // The mrOk that was refused must not linger: the form was finally ended by Close, and that
    // gives mrCancel.
    EXPECT_EQ(result, plat::mrCancel);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.size(), QSize(522, 423));

    // The same form is shown a second time, with closing still allowed. The value typed in the
    // first run has to be there, and the counters go on from 1 to 2.
    auto answer3 = plat::test::AnswerModal([&] {
        EXPECT_EQ(edit.text(), QStringLiteral("0,5")) << "controls keep their values";
        form.SetModalResult(plat::mrOk);
    });
    EXPECT_EQ(form.ShowModal(), plat::mrOk);
    EXPECT_EQ(form.shows, 2);
    EXPECT_EQ(form.closes, 2);
}

TEST(Form, EscapeClosesOnlyModalWindowsWithACloseButton)
{
    struct Case {
        unsigned icons;
        int rule; // -1 default, else SetEscapeCloses
        bool closes;
    };
    // By default Escape closes exactly when the window has the system menu icon. A rule set with
    // SetEscapeCloses overrides that in both directions: 1 closes without the icon, 0 keeps the
    // form open despite it.
    const Case cases[] = {
        {plat::biSystemMenu, -1, true},
        {0, -1, false},
        {0, 1, true},
        {plat::biSystemMenu, 0, false},
    };
    for (const Case& c : cases) {
        QueryForm form;
        form.allowClose = true;
        form.SetBorderStyle(plat::BorderStyle::Dialog);
        form.SetBorderIcons(c.icons);
        if (c.rule >= 0)
            form.SetEscapeCloses(c.rule == 1);
        bool openAfterEscape = false;
        auto answer4 = plat::test::AnswerModal([&] {
            QTest::keyClick(&form, Qt::Key_Escape);
            openAfterEscape = form.isVisible();
            // If Escape did not close the form, it has to be ended another way, or ShowModal would
            // not return. The different result also shows later which way was taken.
            if (openAfterEscape)
                form.SetModalResult(plat::mrOk);
        });
        const int result = form.ShowModal();
        EXPECT_EQ(!openAfterEscape, c.closes) << "icons " << c.icons << " rule " << c.rule;
        EXPECT_EQ(result, c.closes ? plat::mrCancel : plat::mrOk);
    }
}

TEST(Form, FixedBordersFixTheClientSizeAndCentringUsesTheScreen)
{
    QueryForm form;
    form.allowClose = true;
    form.SetBorderStyle(plat::BorderStyle::Single);
    form.SetBorderIcons(0);
    form.SetClientSize(300, 49);
    form.SetCentered(true);
    form.SetStayOnTop(true);
    form.show();
    // Equal minimum and maximum sizes are what keeps the user from resizing a window with a fixed
    // border.
    EXPECT_EQ(form.minimumSize(), QSize(300, 49));
    EXPECT_EQ(form.maximumSize(), QSize(300, 49));
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Half of what is left over on the whole screen, in whole pixels. On a screen of 800 by 800,
    // for example, this would be (250, 375), since 751 / 2 is cut to 375.
    EXPECT_EQ(form.pos(), QPoint((screen.width() - 300) / 2, (screen.height() - 49) / 2))
        << "screen " << screen.width() << "x" << screen.height() << ", form at " << form.x() << ","
        << form.y();
    // A window without a close button can still be closed by the program, provided CloseQuery
    // agrees.
    form.Close();
    EXPECT_FALSE(form.isVisible());
}

TEST(Form, OwnedWindowsOfEveryBorderStayAboveAStayOnTopOwner)
{
    plat::Form owner;
    owner.setObjectName("owner");
    owner.SetStayOnTop(true);
    owner.SetClientSize(400, 300);
    struct Case {
        plat::BorderStyle border;
        unsigned icons;
        const char* caption;
    };
    const Case cases[] = {
        {plat::BorderStyle::Sizeable, plat::biSystemMenu | plat::biMaximize, "groß"},
        {plat::BorderStyle::Dialog, 0, "Dialog"},
        {plat::BorderStyle::Single, 0, "Info"},
        {plat::BorderStyle::Single, plat::biSystemMenu, "Info"},
        {plat::BorderStyle::None, 0, ""},
    };
    // Declared after the owner, so it is destroyed first and each form takes itself off the
    // owner's list of children. The other way round the owner would delete its children and the
    // pointers here would delete them again.
    std::vector<std::unique_ptr<plat::Form>> owned;
    for (const Case& c : cases) {
        auto& f = owned.emplace_back(std::make_unique<plat::Form>(&owner));
        f->setObjectName(c.caption);
        f->SetBorderStyle(c.border);
        f->SetBorderIcons(c.icons);
        f->SetCaption(c.caption);
        // Only the forms with a single border are themselves stay-on-top. The others have to stay
        // above the owner just by belonging to it.
        f->SetStayOnTop(c.border == plat::BorderStyle::Single);
        f->SetClientSize(120, 80);
    }
    // A window given its owner after it was made.
    auto& later = owned.emplace_back(std::make_unique<plat::Form>());
    later->setObjectName("later");
    later->SetBorderStyle(plat::BorderStyle::Single);
    // The flags have to be passed along: setParent with only a parent clears the window flags and
    // would turn the form into a control inside the owner. It also hides the widget, which does
    // not matter here as the forms are shown later.
    later->setParent(&owner, later->windowFlags());
    owner.show();
    for (auto& f : owned) {
        f->show();
        EXPECT_TRUE(f->isWindow());
    }
    // Six windows are expected, the five from the table and the one given its owner later. The
    // count makes sure that none was passed over.
    EXPECT_EQ(plat::test::ExpectOwnedWindowsStayAbove(&owner).size(), static_cast<int>(owned.size()));
    // The owner itself has no owner and stays a plain window.
    ASSERT_TRUE(owner.windowHandle());
    EXPECT_EQ(owner.windowHandle()->type(), Qt::Window);
}

TEST(Form, OnlyAWindowWithoutCaptionAndButtonsHasNoTitleBar)
{
    struct Case {
        const char* caption;
        unsigned icons;
        bool titleBar;
    };
    // A title bar appears when there is a caption other than blanks or at least one button. Either
    // is enough, so {"", biSystemMenu} has one and {" ", 0} has none.
    const Case cases[] = {
        {"", 0, false},
        {" ", 0, false}, // a blank keeps the window system from showing the program's name
        {"Info", 0, true},
        {"", plat::biSystemMenu, true},
        {"Kubiko", plat::biSystemMenu | plat::biMinimize, true},
    };
    for (const Case& c : cases) {
        // Every case is run with and without an owner, since owning must not change the rule for
        // the title bar.
        for (const bool owned : {false, true}) {
            plat::Form owner;
            plat::Form f(owned ? &owner : nullptr);
            f.SetBorderStyle(plat::BorderStyle::Dialog);
            f.SetBorderIcons(c.icons);
            f.SetCaption(c.caption);
            EXPECT_EQ(bool(f.windowFlags() & Qt::WindowTitleHint), c.titleBar)
                << "\"" << c.caption << "\", icons " << c.icons;
            EXPECT_TRUE(f.windowFlags() & Qt::CustomizeWindowHint) << "only the hints asked for";
            // The caption given later counts too.
            f.SetCaption(c.titleBar ? "" : "Titel");
            // A window with a bar has its caption emptied and keeps the bar only if it has
            // buttons: "Info" without icons loses it. A window without one gets the caption
            // "Titel" and with it a bar.
            EXPECT_EQ(bool(f.windowFlags() & Qt::WindowTitleHint), !c.titleBar || c.icons != 0)
                << "\"" << c.caption << "\" changed";
        }
    }
}

// --- printing ---------------------------------------------------------------------

TEST(Printing, ImageIsScaledProportionallyToThePrintableWidth)
{
    struct Case {
        QSize image;
        QRect page;
        QRect target;
    };
    // The width of the page sets the scale: 686 * 4000 / 844 = 3251.2, so 3251. The page's offset
    // is kept, and 1000 by 3000 would need twice the page height, so it shrinks to 500 by 1500. An
    // empty image gives an empty target instead of a division by zero.
    const Case cases[] = {
        {{844, 686}, {0, 0, 4000, 6000}, {0, 0, 4000, 3251}},
        {{422, 343}, {10, 20, 844, 2000}, {10, 20, 844, 686}},
        {{1000, 3000}, {0, 0, 1000, 1500}, {0, 0, 500, 1500}}, // too tall: fits the height
        {{0, 0}, {0, 0, 100, 100}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plat::PrintTarget(c.image, c.page), c.target) << c.image.width() << "x" << c.image.height();
}

// --- dragging on a mouse area ----------------------------------------------------------

void SendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held)
{
    // The position is relative to the widget and may lie outside it, as it does for a real mouse
    // while a button is held. The event is handled before sendEvent returns, so results can be
    // checked at once.
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

TEST(MouseArea, DragBeginsAtTheThresholdAndEndsInsteadOfAClick)
{
    struct Case {
        const char* name;
        int threshold; // 0: the default
        std::vector<QPoint> moves; // with the left button held, from (50,50)
        QPoint release;
        bool drags;
        int overs; // DragOver count
    };
    // The distance is taken for each axis by itself: (54, 54) is 4 away in both directions and
    // starts nothing, though the straight line is 5.7 long. The default threshold is 5, and
    // reaching it is enough. The move that reaches it already counts as the first DragOver, so
    // with threshold 20 only the move to (70, 50) counts.
    const Case cases[] = {
        {"still", 0, {}, {50, 50}, false, 0},
        {"4 px right", 0, {{52, 50}, {54, 50}}, {54, 50}, false, 0},
        {"5 px right", 0, {{52, 50}, {55, 50}}, {55, 50}, true, 1},
        {"5 px up", 0, {{50, 45}, {50, 44}, {50, 30}}, {50, 30}, true, 3},
        {"4 px diagonal", 0, {{54, 54}, {46, 46}}, {50, 50}, false, 0},
        {"out of the area", 0, {{60, 50}, {500, -20}}, {500, -20}, true, 2},
        {"threshold 1", 1, {{51, 50}}, {51, 50}, true, 1},
        {"threshold 20", 20, {{60, 60}, {69, 50}, {70, 50}}, {70, 50}, true, 1},
    };
    for (const Case& c : cases) {
        plat::MouseArea area;
        area.resize(200, 100);
        area.SetDragEnabled(true);
        if (c.threshold > 0)
            area.SetDragThreshold(c.threshold);
        // A cursor of its own, different from the one used while dragging, so that the check at
        // the end shows whether it was put back.
        area.setCursor(Qt::CrossCursor);
        std::vector<QPoint> starts, overs, ends;
        int clicks = 0;
        Qt::CursorShape during = Qt::BlankCursor;
        QObject::connect(&area, &plat::MouseArea::DragStart, [&](int x, int y) { starts.push_back({x, y}); });
        // The cursor is read inside the handler because it is changed only for the time of the
        // drag; after the release it would be too late.
        QObject::connect(&area, &plat::MouseArea::DragOver, [&](int x, int y) {
            overs.push_back({x, y});
            during = area.cursor().shape();
        });
        QObject::connect(&area, &plat::MouseArea::DragEnd, [&](int x, int y) { ends.push_back({x, y}); });
        QObject::connect(&area, &plat::MouseArea::Click, [&] { ++clicks; });

        SendMouse(&area, QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton, Qt::LeftButton);
        for (QPoint m : c.moves)
            SendMouse(&area, QEvent::MouseMove, m, Qt::NoButton, Qt::LeftButton);
        SendMouse(&area, QEvent::MouseButtonRelease, c.release, Qt::LeftButton, Qt::NoButton);

        EXPECT_EQ(starts.size(), c.drags ? 1u : 0u) << c.name;
        if (c.drags) {
            // The start reported is the place where the button was pressed, not the one where the
            // threshold was reached, so a caller knows what was picked up.
            EXPECT_EQ(starts[0], QPoint(50, 50)) << c.name;
            EXPECT_EQ(overs.size(), std::size_t(c.overs)) << c.name;
            EXPECT_EQ(overs.back(), c.moves.back()) << c.name;
            ASSERT_EQ(ends.size(), 1u) << c.name;
            EXPECT_EQ(ends[0], c.release) << c.name;
            EXPECT_EQ(during, Qt::PointingHandCursor) << c.name;
        }
        EXPECT_TRUE(overs.empty() || c.drags) << c.name;
        // A click is counted only if no drag took place and the button was released inside the
        // area. A drag that ends inside therefore gives DragEnd but no click.
        EXPECT_EQ(clicks, c.drags || !QRect(0, 0, 200, 100).contains(c.release) ? 0 : 1) << c.name;
        EXPECT_FALSE(area.Dragging()) << c.name;
        EXPECT_EQ(area.cursor().shape(), Qt::CrossCursor) << c.name << ": the cursor before the drag is back";
    }
}

TEST(MouseArea, NoDragUnlessEnabledOrWithoutTheLeftButton)
{
    plat::MouseArea area;
    area.resize(100, 100);
    int starts = 0;
    QObject::connect(&area, &plat::MouseArea::DragStart, [&](int, int) { ++starts; });
    // Three attempts follow that must not start a drag: the left button while dragging is off, the
    // right button while it is on, and a move with no button held. Each goes 50 pixels or more, so
    // the threshold cannot be the reason.
    SendMouse(&area, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(&area, QEvent::MouseMove, {60, 60}, Qt::NoButton, Qt::LeftButton);
    SendMouse(&area, QEvent::MouseButtonRelease, {60, 60}, Qt::LeftButton, Qt::NoButton);
    area.SetDragEnabled(true);
    SendMouse(&area, QEvent::MouseButtonPress, {10, 10}, Qt::RightButton, Qt::RightButton);
    SendMouse(&area, QEvent::MouseMove, {60, 60}, Qt::NoButton, Qt::RightButton);
    SendMouse(&area, QEvent::MouseButtonRelease, {60, 60}, Qt::RightButton, Qt::NoButton);
    SendMouse(&area, QEvent::MouseMove, {90, 90}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(starts, 0);
}

// --- showing without waiting -----------------------------------------------------------

class CountingForm : public plat::Form {
public:
    int paints = 0;

protected:
    void FormPaint(QPainter&) override { ++paints; }
};

TEST(Form, ShowNonModalPaintsAtOnceWithoutRunningTimers)
{
    CountingForm form;
    form.SetClientSize(300, 49);
    bool timerRan = false;
    // The timer can fire only when events are processed. If showing or repainting ran the event
    // loop, the flag would be set too early, and a handler could be entered while another is still
    // at work.
    QTimer::singleShot(1, [&] { timerRan = true; });
    QThread::msleep(20); // the timer is due before the window is shown
    form.ShowNonModal();
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_GE(form.paints, 1) << "painted before the call returned";
    EXPECT_FALSE(timerRan) << "no other handler ran meanwhile";

    // Counts are compared with the value just before, not with fixed numbers, because the window
    // system may ask for more than one painting when a window appears.
    const int before = form.paints;
    form.RepaintNow();
    EXPECT_GT(form.paints, before);
    EXPECT_FALSE(timerRan);
    PLAT_TRY_VERIFY(timerRan, 5000); // the timer runs once the handler is over
    form.hide();
    const int hidden = form.paints;
    form.RepaintNow(); // a hidden window is not painted
    EXPECT_EQ(form.paints, hidden);
}

// --- printing at a place --------------------------------------------------------------

TEST(Printing, ImageAtAPlaceKeepsItsAspect)
{
    struct Case {
        QSize image;
        QPoint at;
        int width;
        QRect target;
    };
    // The height follows from the width and is cut to whole pixels, not rounded: 3868.9 gives
    // 3868. An image or a target without width gives an empty rectangle at the given place, which
    // also avoids dividing by zero.
    const Case cases[] = {
        {{844, 686}, {100, 100}, 4760, {100, 100, 4760, 3868}}, // 686 * 4760 / 844 = 3868.9
        {{200, 100}, {0, 0}, 50, {0, 0, 50, 25}},
        {{3, 7}, {10, 20}, 2, {10, 20, 2, 4}}, // 14 / 3 = 4.67: whole pixels
        {{0, 10}, {5, 5}, 100, {5, 5, 0, 0}}, // nothing to print
        {{10, 10}, {5, 5}, 0, {5, 5, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plat::PrintTargetAt(c.image, c.at, c.width), c.target)
            << c.image.width() << "x" << c.image.height();
}

TEST(Printing, PrintImageAtWritesOnePdfPage)
{
    // The process number in the name keeps test runs at the same time from writing to the same
    // file.
    const QString path =
        QDir::temp().filePath(QStringLiteral("plat-print-at-%1.pdf").arg(QCoreApplication::applicationPid()));
    // A file left by an earlier run has to go, or opening it below would succeed even if nothing
    // had been printed.
    QFile::remove(path);
    // The printer is shared by the whole program, so what is set here stays set after the test.
    // That is why the file name is cleared again at the end.
    QPrinter& printer = plat::SharedPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageOrientation(QPageLayout::Portrait);
    // Asked only after format and orientation are set, as the width of the page depends on them.
    const int pageWidth = plat::PrinterPageWidth();
    EXPECT_GT(pageWidth, 1000) << "printer pixels at high resolution";
    QImage red(400, 100, QImage::Format_RGB32);
    red.fill(Qt::red);
    // Starting at 100 and leaving 200 off the width gives the same margin of 100 printer pixels on
    // both sides.
    EXPECT_TRUE(plat::PrintImageAt(red, QPoint(100, 100), pageWidth - 200));
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The character after the word is part of each search, because the list of pages in a PDF is
    // marked "/Type /Pages" and would otherwise be counted too.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
    EXPECT_FALSE(plat::PrintImageAt(QImage(), QPoint(100, 100), 500)) << "an empty picture prints nothing";
    printer.setOutputFileName(QString());
    QFile::remove(path);
}

} // namespace

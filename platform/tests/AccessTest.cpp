// Ctrl+C on tables and pictures, focus of pictures, and names for screen readers.
#include "platform/Application.h"
#include "platform/CanvasQt.h"
#include "platform/Widgets.h"
#include "platform/testing/AccessTesting.h"
#include "platform/testing/Testing.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

/// The clipboard holds `marker` as text, so a test can tell whether a copy happened.
void ClipboardHolds(const QString& marker) { QGuiApplication::clipboard()->setText(marker); }

QString ClipboardText() { return QGuiApplication::clipboard()->text(); }

QImage ClipboardImage()
{
    // The fixed format drops any alpha channel, so whole images can be compared whatever format
    // the clipboard delivers.
    return QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
}

/// A window shown and active, so that key presses reach its focused control.
std::unique_ptr<QWidget> ShownWindow(int w = 300, int h = 200)
{
    // The window is only built and sized here. Tests add their controls first and then call
    // ShowAndFocus, since a child added to a visible window stays hidden until it is shown itself.
    auto win = std::make_unique<QWidget>();
    win->resize(w, h);
    return win;
}

void ShowAndFocus(QWidget* win, QWidget* control)
{
    win->show();
    win->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(win));
    // A control has the keyboard focus only in the active window, so this must follow the wait for
    // activation.
    control->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(control->hasFocus());
}

// --- tables -----------------------------------------------------------------------

TEST(Copy, FocusedGridPutsEveryRowAsTabSeparatedText)
{
    struct Case {
        const char* what;
        std::vector<std::vector<QString>> cells; // [row][col], row 0 the header
        QString expected;
    };
    // In the first case "    1" and "  0,1667" become "1", a tab and "0,1667", while the blank
    // inside "0,25 %" stays. In the third, "a\tb" becomes "a b", so one cell still gives one
    // column.
    const Case cases[] = {
        {"centring blanks go, inner blanks and decimal commas stay",
         {{" Schritt Nr.:", " Anteil Treffer:"}, {"    1", "  0,1667"}, {"   12", "  0,25 %"}},
         "Schritt Nr.:\tAnteil Treffer:\n1\t0,1667\n12\t0,25 %"},
        {"empty cells keep their column", {{"a", "", "c"}, {"", "x", ""}}, "a\t\tc\n\tx\t"},
        {"tabs and line breaks inside a cell cannot split it",
         {{"Kopf"}, {"a\tb"}, {"c\nd"}},
         "Kopf\na b\nc d"},
    };
    for (const Case& c : cases) {
        auto win = ShownWindow();
        auto* grid = new plat::StringGrid(win.get());
        grid->setGeometry(0, 0, 300, 200);
        // The grid gets its size from the case before any cell is filled; the first row decides
        // the column count, so all rows of a case need the same length.
        grid->SetColCount(static_cast<int>(c.cells[0].size()));
        grid->SetRowCount(static_cast<int>(c.cells.size()));
        for (std::size_t r = 0; r < c.cells.size(); ++r)
            for (std::size_t col = 0; col < c.cells[r].size(); ++col)
                grid->SetCells(static_cast<int>(col), static_cast<int>(r), c.cells[r][col]);
        ShowAndFocus(win.get(), grid);
        // The marker replaces the text of the previous case: if the key did nothing, the
        // comparison would show "vorher".
        ClipboardHolds("vorher");
        QTest::keySequence(grid, QKeySequence::Copy);
        EXPECT_EQ(ClipboardText(), c.expected) << c.what;
        // The text is also asked for directly, which tells a wrong text from a key press that did
        // not arrive.
        EXPECT_EQ(plat::GridText(*grid), c.expected) << c.what;
    }
}

TEST(Copy, RowsScrolledOutOfViewAreCopiedToo)
{
    // At 80 pixels high and 18 per row, at most five of the eight rows can be even partly in view.
    auto win = ShownWindow(200, 80);
    auto* grid = new plat::StringGrid(win.get());
    grid->setGeometry(0, 0, 200, 80);
    grid->SetColCount(1);
    grid->SetDefaultRowHeight(18);
    grid->SetRowCount(8);
    QStringList expected;
    for (int r = 0; r < 8; ++r) {
        grid->SetCells(0, r, QString::number(r * 10));
        expected << QString::number(r * 10);
    }
    // Scrolling to row 5 puts earlier rows above the view, yet the expected text still starts with
    // 0 and runs to 70.
    grid->SetTopRow(5);
    ShowAndFocus(win.get(), grid);
    QTest::keySequence(grid, QKeySequence::Copy);
    EXPECT_EQ(ClipboardText(), expected.join('\n'));
}

// --- pictures ---------------------------------------------------------------------

TEST(Copy, FocusedImagePutsItsLastDrawnBitmap)
{
    auto win = ShownWindow();
    auto* image = new plat::Image(win.get());
    image->setGeometry(10, 10, 40, 30);
    plat::Canvas& c = image->Picture().Canvas();
    c.brush.color = plat::Color{255, 0, 0};
    c.FillRect(0, 0, 40, 30);
    c.brush.color = plat::Color{0, 0, 255};
    // Right and bottom are exclusive: blue covers x 5 to 14 and y 6 to 15. The checks below
    // therefore expect blue at (14, 15) and red again at (15, 16).
    c.FillRect(5, 6, 15, 16);
    image->Refresh();
    ShowAndFocus(win.get(), image);
    QTest::keySequence(image, QKeySequence::Copy);
    const QImage copied = ClipboardImage();
    // A wrong size ends the test here, before pixels outside the image are read.
    ASSERT_EQ(copied.size(), QSize(40, 30));
    EXPECT_EQ(copied.pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(copied.pixelColor(5, 6), QColor(0, 0, 255));
    EXPECT_EQ(copied.pixelColor(14, 15), QColor(0, 0, 255));
    EXPECT_EQ(copied.pixelColor(15, 16), QColor(255, 0, 0));
    EXPECT_EQ(copied, plat::QtImage(image->Picture()).convertToFormat(QImage::Format_RGB32));
}

TEST(Copy, PaintBoxCopiesItsSourceAndWithoutOneLeavesTheClipboard)
{
    auto win = ShownWindow();
    auto* box = new plat::PaintBox(win.get());
    box->setGeometry(0, 0, 50, 50);
    ShowAndFocus(win.get(), box);

    // Without a copy source the key must leave the clipboard alone, neither emptying it nor
    // putting the blank box there.
    ClipboardHolds("unverändert");
    QTest::keySequence(box, QKeySequence::Copy);
    EXPECT_EQ(ClipboardText(), QString("unverändert"));

    // The source is 7 x 5 while the box is 50 x 50, so the size alone shows that the source was
    // copied and not the control's surface. The yellow pixel in the last corner would reveal a
    // cropped or flipped copy.
    QImage source(7, 5, QImage::Format_RGB32);
    source.fill(QColor(0, 128, 0));
    source.setPixelColor(6, 4, QColor(255, 255, 0));
    // The lambda refers to the local image, which must therefore exist whenever the copy key is
    // pressed.
    box->SetCopySource([&source] { return source; });
    QTest::keySequence(box, QKeySequence::Copy);
    const QImage copied = ClipboardImage();
    ASSERT_EQ(copied.size(), QSize(7, 5));
    EXPECT_EQ(copied.pixelColor(0, 0), QColor(0, 128, 0));
    EXPECT_EQ(copied.pixelColor(6, 4), QColor(255, 255, 0));
}

/// A window that paints a picture on its own surface and counts mouse presses.
class PaintingWindow : public QWidget {
public:
    QImage picture{60, 40, QImage::Format_RGB32};
    int presses = 0;

protected:
    // The picture's place, (20, 10) with 60 x 40 pixels, is the geometry the test gives its
    // region. The two must stay equal for the pixel comparison there to cover just the picture.
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(20, 10, picture); }
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

TEST(Copy, PictureRegionTakesTheFocusLeavesTheMouseAndCopiesItsSource)
{
    PaintingWindow win;
    win.resize(120, 80);
    win.picture.fill(QColor(0, 153, 17));
    auto* region = new plat::PictureRegion(&win, [&win] { return win.picture; });
    region->setGeometry(20, 10, 60, 40);
    auto* button = new QPushButton("OK", &win);
    button->setGeometry(0, 60, 40, 20);
    win.show();
    win.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&win));
    // The focus starts on the button, so the click alone can be what moves it to the region.
    button->setFocus();

    // Taken before the click, this is the reference for both the untouched picture and the changed
    // surroundings.
    const QImage before = win.grab().toImage();
    QTest::mouseClick(region, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(region->hasFocus());
    EXPECT_EQ(win.presses, 1); // the window below still gets the click
    // Nothing drawn over the picture; the focus shows only around it.
    EXPECT_EQ(win.grab().toImage().copy(region->geometry()), before.copy(region->geometry()));
    EXPECT_NE(win.grab().toImage(), before);

    QTest::keySequence(region, QKeySequence::Copy);
    // The window's picture is already RGB32, the format ClipboardImage returns, so the two images
    // compare directly.
    EXPECT_EQ(ClipboardImage(), win.picture);
}

TEST(Focus, PicturesComeAfterTheOtherControlsAndShowNoFocus)
{
    // A QDialog chooses a control for the initial focus when it is shown, which is what the first
    // check relies on.
    QDialog win;
    win.resize(200, 120);
    // Created first, but the window's first control keeps the initial focus.
    auto* image = new plat::Image(&win);
    image->setGeometry(0, 0, 100, 100);
    image->Picture().Canvas().brush.color = plat::Color{200, 100, 0};
    image->Picture().Canvas().FillRect(0, 0, 100, 100);
    auto* first = new QPushButton("A", &win);
    first->setGeometry(110, 0, 80, 30);
    auto* second = new QPushButton("B", &win);
    second->setGeometry(110, 40, 80, 30);
    win.show();
    win.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&win));
    EXPECT_TRUE(first->hasFocus());
    // Grabbing the image alone leaves out the window around it, so the later comparison covers
    // only the picture's own surface.
    const QImage unfocused = image->grab().toImage();

    // Each Tab goes to whatever has the focus at that moment. The expected round is A, B, picture,
    // A, although the picture was created first.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(second->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(image->hasFocus());
    EXPECT_EQ(image->grab().toImage(), unfocused);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(first->hasFocus());
}

TEST(Focus, AFocusedPictureShowsARingOutsideItsPixels)
{
    plat::ApplyApplicationDefaults();
    QDialog win;
    win.resize(200, 120);
    auto* button = new QPushButton("A", &win);
    button->setGeometry(130, 0, 60, 30);
    struct Case {
        QRect place;
        bool ringInside; ///< no room outside: the ring lies on the outermost pixels
    };
    // The first place leaves 10 pixels free at the left and top. The second touches the window's
    // left, top and bottom edges, and only its right side has room, up to the button at x = 130.
    const Case cases[] = {{{10, 10, 100, 80}, false}, {{0, 0, 100, 120}, true}};
    for (const Case& c : cases) {
        auto* image = new plat::Image(&win);
        image->setGeometry(c.place);
        image->Picture().Canvas().brush.color = plat::Color{200, 100, 0};
        image->Picture().Canvas().FillRect(0, 0, c.place.width(), c.place.height());
        // From the second round on the window is already visible, so showing it again would not
        // show a newly added child.
        image->show();
        win.show();
        win.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&win));
        // Both pictures need a known start: the button holds the focus in `unfocused`, and again
        // after the ring is gone.
        button->setFocus();
        const QImage unfocused = win.grab().toImage();
        image->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(image->hasFocus());
        const QImage focused = win.grab().toImage();
        const QColor ring = win.palette().color(QPalette::Highlight);
        const QRect r = c.place;
        if (c.ringInside) {
            // The second place spans x 0 to 99 and y 0 to 119. The ring is expected on the picture
            // at x = 0 and y = 118, but at the right beyond it, at x = 101, with the picture's
            // colour still at x = 98.
            EXPECT_EQ(focused.pixelColor(r.left(), r.center().y()), ring);
            EXPECT_EQ(focused.pixelColor(r.center().x(), r.bottom() - 1), ring);
            EXPECT_EQ(focused.pixelColor(r.right() - 1, r.center().y()), QColor(200, 100, 0))
                << "room on the right";
            EXPECT_EQ(focused.pixelColor(r.right() + 2, r.center().y()), ring);
        } else {
            // For the first place, x 10 to 109 and y 10 to 89, the points are (9, 49), (8, 8),
            // (111, 90) and (59, 9): the ring is two pixels wide and includes the corners.
            for (const QPoint p :
                 {QPoint(r.left() - 1, r.center().y()), QPoint(r.left() - 2, r.top() - 2),
                  QPoint(r.right() + 2, r.bottom() + 1), QPoint(r.center().x(), r.top() - 1)})
                EXPECT_EQ(focused.pixelColor(p), ring) << p.x() << "," << p.y();
            EXPECT_EQ(focused.copy(r), unfocused.copy(r)) << "the picture's pixels stay";
            // One pixel further out, at x = 7, nothing may have changed, which limits the ring's
            // width.
            EXPECT_EQ(focused.pixelColor(r.left() - 3, r.center().y()),
                      unfocused.pixelColor(r.left() - 3, r.center().y()));
        }
        button->setFocus();
        EXPECT_EQ(win.grab().toImage(), unfocused) << "the ring goes with the focus";
        if (!c.ringInside) {
            // Moving the picture while it has the focus takes the ring along.
            image->setFocus(Qt::TabFocusReason);
            // The move puts the left edge at 15, so the ring must be at x = 14, while x = 9, where
            // it was before, must be free of it.
            image->move(r.topLeft() + QPoint(5, 5));
            const QImage moved = win.grab().toImage();
            EXPECT_EQ(moved.pixelColor(r.left() + 4, r.center().y()), ring);
            EXPECT_NE(moved.pixelColor(r.left() - 1, r.center().y()), ring);
        }
        // A picture that goes takes its ring with it.
        delete image;
        // In the first round this is x = 110, which lay inside the moved picture until its
        // deletion; the window's plain background must show there again. Deleting the picture also
        // clears the place for the next case.
        EXPECT_EQ(win.grab().toImage().pixelColor(r.right() + 1, r.center().y()),
                  win.palette().color(QPalette::Window));
    }
}

// --- names ------------------------------------------------------------------------

template <class T> T* Add(QWidget* parent, const char* name, QRect geometry)
{
    // The parent owns the control, so callers use the returned pointer without deleting it.
    auto* w = new T(parent);
    w->setObjectName(name);
    w->setGeometry(geometry);
    return w;
}

TEST(Names, CheckerListsExactlyTheNamelessControls)
{
    QWidget win;
    win.resize(400, 300);
    auto* image = Add<plat::Image>(&win, "Bild", {0, 0, 50, 50});
    auto* grid = Add<plat::StringGrid>(&win, "Tabelle1", {60, 0, 200, 100});
    auto* edit = Add<plat::Edit>(&win, "Eingabe", {0, 120, 80, 20});
    auto* spin = Add<plat::SpinButton>(&win, "Pfeile", {90, 120, 16, 20});
    // A hidden control without a name is reported only when the checker is asked to include hidden
    // ones; it stays nameless through the whole test for that purpose.
    Add<plat::Image>(&win, "Versteckt", {0, 0, 10, 10})->hide();
    Add<QPushButton>(&win, "OK", {0, 150, 60, 24})->setText("OK");
    // A drop-down box is named by its current item; its list, a popup, needs a name.
    auto* combo = Add<QComboBox>(&win, "Auswahl", {100, 150, 80, 24});
    combo->addItems({"Gold", "Silber"});
    // The panel gets no name of its own: its caption has to serve, and the table of names below
    // expects exactly that text.
    auto* panel = Add<plat::Panel>(&win, "Tafel", {0, 180, 200, 30});
    panel->SetCaption("2p  E = -3.4 eV");
    win.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));

    const QString found = plat::test::NamelessControls(&win).join('\n');
    // The quotes make the search match whole object names. A spin button counts as its two halves,
    // 'up' and 'down', each of which needs a name.
    for (const char* name : {"'Bild'", "'Tabelle1'", "'Eingabe'", "'up'", "'down'"})
        EXPECT_TRUE(found.contains(name)) << name << " missing in\n" << found.toStdString();
    EXPECT_FALSE(found.contains("Versteckt")) << found.toStdString();
    const QString withHidden = plat::test::NamelessControls(&win, true).join('\n');
    EXPECT_TRUE(withHidden.contains("Versteckt"));
    EXPECT_TRUE(withHidden.contains("QComboBoxListView"))
        << withHidden.toStdString(); // the closed drop-down list

    plat::SetPictureDescription(image, "Verlaufsdiagramm", "Diagramm: Anzahl der Würfel, 0 bis 40 Würfe");
    plat::NameControl(grid, "Verlauf:");
    // Label texts can be passed as they stand: the blanks around this one and its colon are gone
    // in the expected "Masse in MeV".
    plat::NameControl(edit, " Masse in MeV: ");
    // One name serves both halves, which are expected as "n erhöhen" and "n verringern". In the
    // same way the combo box's name reaches its list as "Element: Auswahlliste".
    plat::NameControl(spin, "n");
    plat::NameControl(combo, "Element");
    EXPECT_EQ(plat::test::NamelessControls(&win).join('\n').toStdString(), "");
    const QStringList left = plat::test::NamelessControls(&win, true);
    // The count is checked first, because the next line reads element 0. Only the hidden picture
    // may be left; the drop-down list got its name through the combo box.
    ASSERT_EQ(left.size(), 1) << left.join('\n').toStdString();
    EXPECT_TRUE(left[0].contains("Versteckt"));

    struct Case {
        QWidget* w;
        QString name;
    };
    const Case cases[] = {{image, "Verlaufsdiagramm"},
                          {grid, "Verlauf"},
                          {edit, "Masse in MeV"},
                          {spin->UpButton(), "n erhöhen"},
                          {spin->DownButton(), "n verringern"},
                          {panel, "2p  E = -3.4 eV"},

                          {combo->view(), "Element: Auswahlliste"}};
    for (const Case& c : cases) {
        // Qt keeps and owns the interface, so the test must not delete it.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c.w);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name), c.name);
    }
    // No null check is needed here: the first case above has already asserted the interface of
    // this same image.
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(image);
    EXPECT_EQ(picture->role(), QAccessible::Graphic);
    EXPECT_EQ(picture->text(QAccessible::Description),
              QString("Diagramm: Anzahl der Würfel, 0 bis 40 Würfe"));
}

TEST(Names, GridDescriptionFollowsRowsAndHeads)
{
    plat::StringGrid grid;
    grid.SetColCount(2);
    // Row 0 holds the headings, so four rows are announced as "3 Zeilen".
    grid.SetRowCount(4);
    grid.SetCells(0, 0, "  Winkel");
    grid.SetCells(1, 0, " Anzahl");
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&grid);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Table);
    EXPECT_EQ(a->text(QAccessible::Description), QString("3 Zeilen, Spalten: Winkel | Anzahl"));
    // The same interface is asked again after the change, so a description stored when it was
    // created would fail. Two rows leave one below the headings, which also needs the singular
    // "Zeile".
    grid.SetRowCount(2);
    EXPECT_EQ(a->text(QAccessible::Description), QString("1 Zeile, Spalten: Winkel | Anzahl"));
}

TEST(Roles, MainWindowsAreWindowsAndOwnedOnesDialogs)
{
    plat::Form main;
    // Declared after its parent, so it is destroyed first and removes itself from the parent's
    // children; in the other order the parent would delete an object on the stack.
    plat::Form owned(&main);
    plat::TabControl tabs(&main);
    struct Case {
        QWidget* w;
        QAccessible::Role role;
    };
    for (const Case& c : {Case{&main, QAccessible::Window}, Case{&owned, QAccessible::Dialog},
                          Case{&tabs, QAccessible::Pane}}) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c.w);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), c.role) << c.w->metaObject()->className();
    }
}

TEST(Roles, SpeedButtonsAreButtonsThatCanBePressed)
{
    QWidget win;
    auto* plain = new plat::SpeedButton(&win);
    // The two buttons get their names in different ways: this one by an explicit name, the other
    // by its tool tip alone.
    plat::NameControl(plain, "Nach oben wandern");
    auto* zoom = new plat::SpeedButton(&win);
    zoom->setToolTip("Hineinzoomen");
    // A group index together with the permission to have all buttons up makes this one a switch,
    // which is why it is expected to be checkable and the plain one is not.
    zoom->SetGroupIndex(1);
    zoom->SetAllowAllUp(true);
    int clicks = 0;
    QObject::connect(plain, &plat::SpeedButton::Click, [&] { ++clicks; });
    struct Case {
        plat::SpeedButton* b;
        const char* name;
        bool checkable;
    };
    for (const Case& c : {Case{plain, "Nach oben wandern", false}, Case{zoom, "Hineinzoomen", true}}) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c.b);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::Button) << c.name;
        EXPECT_EQ(a->text(QAccessible::Name), QString(c.name));
        // The state flags are bit-fields; the cast gives a plain bool to compare with the case's
        // value.
        EXPECT_EQ(bool(a->state().checkable), c.checkable) << c.name;
        EXPECT_FALSE(a->state().checked) << c.name;
        // Asserted because the following line and the presses after the loop use it without a
        // further check.
        ASSERT_NE(a->actionInterface(), nullptr);
        EXPECT_TRUE(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
    // A press through the accessibility interface must arrive as an ordinary Click, counted once.
    QAccessible::queryAccessibleInterface(plain)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
    QAccessible::queryAccessibleInterface(zoom)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    // For the switch the same action changes the pressed state, which both the button and its
    // interface must report.
    EXPECT_TRUE(zoom->Down());
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(zoom)->state().checked);
    plain->setEnabled(false);
    // A disabled button must not offer the press action to a screen reader any more.
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(plain)->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
}

} // namespace

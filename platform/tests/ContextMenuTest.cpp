// Context menus by keyboard and mouse: Menu key, Shift+F10, right button, a parent's
// menu for a child without one, and the actions' own keys.

#include "platform/ContextMenu.h"
#include "platform/testing/Testing.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The texts of the next menu that opens (closed at once), "-" for a separator;
// {"(none)"} when none opened.
class MenueBeobachter {
public:
    // The timer is armed before the key or click is sent, so it fires whether the menu runs an
    // event loop of its own or returns at once. Its callback writes to this object, so the
    // observer has to live longer than 50 ms; Oeffnen sees to that with its wait of 100 ms.
    MenueBeobachter()
    {
        QTimer::singleShot(50, [this] {
            if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                // Dropping the initial "(none)" here keeps two results apart: a menu without
                // entries gives an empty list, no menu at all gives {"(none)"}.
                texte.clear();
                for (QAction* a : m->actions())
                    texte << (a->isSeparator() ? QString("-") : a->text());
                // An open popup would keep grabbing input and be found again by the next observer,
                // so each call has to end with the menu closed.
                m->close();
            }
        });
    }
    QStringList texte{"(none)"};
};

class Kontextmenue : public ::testing::Test {
protected:
    void SetUp() override
    {
        fenster = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(fenster.get());
        bild = new QWidget(fenster.get());
        bild->setObjectName("Bild");
        bild->setFocusPolicy(Qt::StrongFocus);
        bild->setMinimumSize(100, 60);
        knopf = new QPushButton("Knopf", fenster.get());
        layout->addWidget(bild);
        layout->addWidget(knopf);
        // The last argument makes this action checkable; AktionenHabenIhreTasten relies on that
        // when it reads isChecked() after Ctrl+E.
        eins = plat::NewAction(fenster.get(), "Eins", "Erwartung", QKeySequence("Ctrl+E"), true);
        zwei = plat::NewAction(fenster.get(), "Zwei", "Speichern …", QKeySequence("Ctrl+S"));
        fensterAktion = plat::NewAction(fenster.get(), "Fenster", "Hilfe", QKeySequence(Qt::Key_F1));
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
        // Qt delivers shortcuts with window context only in the active window, so the Ctrl+E and
        // Ctrl+S test needs this step.
        fenster->activateWindow();
    }

    // Runs wie with the focus on ziel and returns the texts of the menu it opened. The observer
    // must exist before wie() runs, and the 100 ms wait lets its 50 ms timer fire even when no
    // menu appears.
    QStringList Oeffnen(QWidget* ziel, const std::function<void()>& wie)
    {
        MenueBeobachter b;
        ziel->setFocus();
        wie();
        QTest::qWait(100);
        return b.texte;
    }

    // Owns the widget tree: bild and knopf are its children and are deleted with it, so the raw
    // pointers below need no cleanup.
    std::unique_ptr<QWidget> fenster;
    QWidget* bild = nullptr;
    QPushButton* knopf = nullptr;
    QAction *eins = nullptr, *zwei = nullptr, *fensterAktion = nullptr;
};

TEST_F(Kontextmenue, TastenUndMausOeffnenDasMenueDesBildes)
{
    // A null entry stands for a separator; the observer reports it as "-".
    plat::SetContextMenu(bild, {eins, nullptr, zwei});
    const QStringList erwartet{"Erwartung", "-", "Speichern …"};
    EXPECT_EQ(Oeffnen(bild, [&] { QTest::keyClick(bild, Qt::Key_Menu); }), erwartet);
    EXPECT_EQ(Oeffnen(bild, [&] { QTest::keyClick(bild, Qt::Key_F10, Qt::ShiftModifier); }), erwartet);
    EXPECT_EQ(
        Oeffnen(
            bild,
            [&] {
                // The event carries the same point twice, local to the picture and in screen
                // coordinates.
                QContextMenuEvent e(QContextMenuEvent::Mouse, {10, 10}, bild->mapToGlobal(QPoint(10, 10)));
                QApplication::sendEvent(bild, &e);
            }),
        erwartet);
    // F10 alone and Ctrl+F10 are not the menu keys.
    EXPECT_EQ(Oeffnen(bild, [&] { QTest::keyClick(bild, Qt::Key_F10); }), QStringList{"(none)"});
    // The list comes back as it was set, with its null entry in place.
    EXPECT_EQ(plat::ContextMenuActions(bild), (QList<QAction*>{eins, nullptr, zwei}));
}

TEST_F(Kontextmenue, OhneMausBleibtDieRechteTasteFrei)
{
    // The window gets a menu of its own so that a right click passed on to the parent would show
    // up as "Hilfe" instead of "(none)".
    plat::SetContextMenu(fenster.get(), {fensterAktion});
    plat::SetContextMenu(bild, {eins}, false);
    EXPECT_EQ(
        Oeffnen(
            bild,
            [&] {
                QContextMenuEvent e(QContextMenuEvent::Mouse, {10, 10}, bild->mapToGlobal(QPoint(10, 10)));
                QApplication::sendEvent(bild, &e);
            }),
        QStringList{"(none)"})
        << "neither the picture's menu nor the window's";
    // The false above switches off the mouse only; the keyboard still opens the picture's menu.
    EXPECT_EQ(Oeffnen(bild, [&] { QTest::keyClick(bild, Qt::Key_F10, Qt::ShiftModifier); }),
              QStringList{"Erwartung"});
}

TEST_F(Kontextmenue, EinKindOhneMenueOeffnetDasDesFensters)
{
    plat::SetContextMenu(fenster.get(), {fensterAktion, eins});
    EXPECT_EQ(Oeffnen(knopf, [&] { QTest::keyClick(knopf, Qt::Key_F10, Qt::ShiftModifier); }),
              (QStringList{"Hilfe", "Erwartung"}));
    EXPECT_EQ(Oeffnen(knopf, [&] { QTest::keyClick(knopf, Qt::Key_Menu); }),
              (QStringList{"Hilfe", "Erwartung"}));
}

TEST_F(Kontextmenue, AktionenHabenIhreTasten)
{
    plat::SetContextMenu(bild, {eins, zwei});
    int gespeichert = 0;
    QObject::connect(zwei, &QAction::triggered, [&] { ++gespeichert; });
    // The focus sits on the button, a sibling of the picture, so the keys must work outside the
    // widget that carries the menu.
    knopf->setFocus();
    QTest::keyClick(knopf, Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(eins->isChecked());
    QTest::keyClick(knopf, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(gespeichert, 1);
    EXPECT_EQ(eins->shortcut(), QKeySequence("Ctrl+E"));
    // A second list replaces the first.
    plat::SetContextMenu(bild, {zwei});
    EXPECT_EQ(plat::ContextMenuActions(bild), QList<QAction*>{zwei});
    // Replacing the list must also take the dropped action off the widget itself, not just out of
    // the stored list.
    EXPECT_FALSE(bild->actions().contains(eins));
}

} // namespace

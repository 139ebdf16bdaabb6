#pragma once
/// Test helper of orbitview's window tests.
// The main window of orbitview as the program starts it, at a fixed size, with the
// timer stopped so that each test decides when drawing happens.

#include "Hilfen.h"
#include "orbitview/Hauptformular.h"
#include "orbitview/Kindfenster.h"

#include <QFocusEvent>
#include <QMdiSubWindow>

#include <memory>

class OrbitFenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The frame starts with the focus in the n field: its text cursor stays lit, so that
        // pictures of the frame do not depend on the moment they are taken.
        QApplication::setCursorFlashTime(0);
        h = std::make_unique<orbitview::TMainForm>();
        h->Timer1->stop();
        h->setGeometry(0, 0, 1200, 800);
        h->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(h.get()));
        h->MassstabNehmen();
        QApplication::processEvents();
        z = &h->Zustand();
    }
    void TearDown() override
    {
        h->Timer1->stop();
        h.reset();
    }
    template <class T> T* P(const char* name)
    {
        return testhilfe::Find<T>(testhilfe::Find<QWidget>(h.get(), "Panel1"), name);
    }
    template <class T> T* F(const char* name) { return testhilfe::Find<T>(h.get(), name); }
    QString Text(const char* name) { return P<QLineEdit>(name)->text(); }
    QString Beschriftung(const char* name) { return testhilfe::Find<QLabel>(h.get(), name)->text(); }
    /// Types into a field of the top bar (every character fires its change event).
    void Tippen(const char* name, const QString& text)
    {
        QLineEdit* e = P<QLineEdit>(name);
        e->setFocus();
        e->selectAll();
        e->del();
        for (const QChar c : text)
            e->insert(QString(c));
    }
    /// The field loses the focus (its leave event).
    void Verlassen(const char* name)
    {
        QFocusEvent ev(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(P<QLineEdit>(name), &ev);
    }
    void Aktion(const char* name) { testhilfe::Find<QAction>(h.get(), name)->trigger(); }
    void Spin(const char* name, bool hoch)
    {
        auto* s = P<plat::SpinButton>(name);
        (hoch ? s->UpButton() : s->DownButton())->click();
    }

    std::unique_ptr<orbitview::TMainForm> h;
    orbitview::TOrbitalZustand* z = nullptr;
};

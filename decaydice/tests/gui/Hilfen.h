#pragma once
/// Test helper of decaydice's window tests.
// Shared steps of the window tests.

#include "decaydice/Fenster.h"
#include "platform/Application.h"
#include "platform/testing/Testing.h"

#include <QLocale>

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

/// Shows the main window the way the program does; the start screen that opens
/// first is answered with its "OK".
inline bool HauptfensterZeigen(TFenster& f)
{
    bool startGesehen = false;
    auto antwort = plat::test::AnswerModal([&] {
        startGesehen = f.Start->isVisible() && !f.Haupt->isVisible();
        plat::test::Find<QPushButton>(f.Start, "Button1")->click();
    });
    f.Haupt->show();
    return startGesehen && QTest::qWaitForWindowExposed(f.Haupt.get());
}

/// The program's windows, opened as the program opens them: German locale, the
/// application's defaults, the main window shown after its start screen. The dice
/// follow fixed seeds, so pictures are the same in every run.
template <class Basis = ::testing::Test> class FensterTest : public Basis {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        plat::ApplyApplicationDefaults();
        fenster = std::make_unique<TFenster>(TEdition::Lehrer,
                                             [n = std::uint64_t{0}]() mutable { return 0x5eed0000u + ++n; });
        h = fenster->Haupt.get();
        ASSERT_TRUE(HauptfensterZeigen(*fenster));
    }
    void TearDown() override
    {
        h->Timer1()->stop();
        fenster.reset();
    }
    /// The offscreen screen is small; this shows the main window at the size it has
    /// on a 1024-pixel-wide display, with the whole dice field.
    void Entwurfsgroesse()
    {
        h->setWindowState(Qt::WindowNoState);
        h->resize(1016, 708);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(h));
    }

    std::unique_ptr<TFenster> fenster;
    THaupt_Formular* h = nullptr;
};

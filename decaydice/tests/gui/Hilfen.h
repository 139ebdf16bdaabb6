#pragma once
// Shared steps of the window tests.

#include "decaydice/Fenster.h"
#include "platform/testing/Testing.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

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

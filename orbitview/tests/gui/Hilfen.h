#pragma once
/// Test helper of orbitview's window tests.
// Shared steps of orbitview's window tests: the platform's fatal Find and its modal
// answerer with a watchdog.

#include "platform/testing/Testing.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace testhilfe {

using plat::test::AnswerModal;
using plat::test::Find;

} // namespace testhilfe

#pragma once
/// Test helper of foilscatter's window tests.
// Shared steps of the window tests. Modal windows are answered through the
// platform's AnswerModal, whose watchdog ends a test instead of letting a modal loop
// hang; controls are found with its fatal Find.

#include "platform/Application.h"
#include "platform/testing/Testing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

using plat::test::AnswerModal;
using plat::test::Find;

/// Runs `aktion`, which must open the warning box "Fehler"; presses its OK and
/// returns its text.
inline QString WarnungNach(const std::function<void()>& aktion)
{
    QString text = "(none)";
    auto antwort = AnswerModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr) << w->objectName().toStdString();
        EXPECT_EQ(box->objectName(), plat::kWarnungName);
        EXPECT_EQ(box->windowTitle(), "Fehler");
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        text = box->text();
        box->accept();
    });
    aktion();
    return text;
}

/// Shows `form` modally, runs `blick` inside, and closes it with the control
/// `knopf` (its OK button).
template <class Form>
int ModalZeigen(Form& form, const std::function<void()>& blick, const char* knopf = "Button1")
{
    auto antwort = AnswerModal([&](QWidget*) {
        blick();
        Find<QAbstractButton>(&form, knopf)->click();
    });
    return form.ShowModal();
}

inline std::string GaleriePfad(const std::string& name)
{
    std::filesystem::create_directories(GALLERY_DIR);
    return std::string(GALLERY_DIR) + "/" + name + ".png";
}

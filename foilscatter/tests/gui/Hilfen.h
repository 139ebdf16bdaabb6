#pragma once
// Shared steps of the window tests: answering modal dialogs with a watchdog, finding
// controls, gallery paths.

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

/// The child `name` of `parent`; a missing one ends the test with a failure.
template <class T>
T* Find(QWidget* parent, const char* name)
{
    T* w = parent->findChild<T*>(name);
    if (!w)
        throw std::runtime_error(std::string("control not found: ") + name);
    return w;
}

/// Runs `aktion`, which opens modal windows, and answers every one named `name`
/// (objectName) with `antwort` as soon as it is visible. A watchdog closes every
/// modal window after `ms` milliseconds and fails the test, so a dialog nobody
/// answers ends the test instead of hanging it. Returns how often it answered.
inline int ModalBeantworten(const QString& name, const std::function<void(QWidget*)>& antwort,
                            const std::function<void()>& aktion, int ms = 20000)
{
    int antworten = 0;
    QWidget* zuletzt = nullptr;
    QTimer suche;
    QObject::connect(&suche, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == name && w->isModal())
                m = w;
        const bool gefunden = m && m->isVisible() && m->objectName() == name;
        if (gefunden && m != zuletzt) {
            zuletzt = m;
            ++antworten;
            antwort(m);
        } else if (!gefunden) {
            zuletzt = nullptr;
        }
    });
    suche.start(5);
    bool abgelaufen = false;
    QTimer waechter;
    waechter.setSingleShot(false);
    QObject::connect(&waechter, &QTimer::timeout, [&] {
        abgelaufen = true;
        while (QWidget* m = QApplication::activeModalWidget()) {
            if (auto* d = qobject_cast<QDialog*>(m))
                d->reject();
            m->hide();
        }
    });
    waechter.start(ms);
    aktion();
    suche.stop();
    waechter.stop();
    if (abgelaufen)
        ADD_FAILURE() << "watchdog: a modal window stayed open (waiting for \"" << name.toStdString() << "\")";
    return antworten;
}

/// The warning box "Fehler": records its text and presses OK.
inline std::function<void(QWidget*)> WarnungBestaetigen(QStringList& texte)
{
    return [&texte](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            texte << box->text();
            EXPECT_EQ(box->windowTitle(), "Fehler");
            EXPECT_EQ(box->icon(), QMessageBox::Warning);
            box->accept();
        } else {
            texte << "?";
            w->close();
        }
    };
}

inline std::string GaleriePfad(const std::string& name)
{
    std::filesystem::create_directories(GALLERY_DIR);
    return std::string(GALLERY_DIR) + "/" + name + ".png";
}

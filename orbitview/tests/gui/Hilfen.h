#pragma once
// Shared steps of orbitview's window tests: finding controls (a missing one fails
// the test at once) and answering modal dialogs with a watchdog, so that a dialog
// that never opens or never closes ends the test instead of hanging it.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace testhilfe {

/// The child `name` of type T; a missing control is a fatal test failure.
template <class T>
T* Find(QObject* parent, const char* name)
{
    T* w = parent->findChild<T*>(name);
    if (!w)
        throw std::runtime_error(std::string("control not found: ") + name);
    return w;
}

/// Answers the next modal dialog: waits (up to `sekunden`) until a modal widget is
/// active, runs `antwort` on it, and closes it with reject() if it is still open
/// afterwards. Call before the action that opens the dialog. `gesehen` tells whether
/// a dialog appeared in time.
class ModalAntwort {
public:
    explicit ModalAntwort(std::function<void(QWidget*)> antwort, int sekunden = 10)
        : antwort_(std::move(antwort)), grenze_(sekunden * 1000)
    {
        uhr_.start();
        takt_.setSingleShot(true);
        takt_.setInterval(20);
        QObject::connect(&takt_, &QTimer::timeout, [this] { Pruefen(); });
        takt_.start();
    }
    bool Gesehen() const { return gesehen_; }
    QString Titel() const { return titel_; }

private:
    void Pruefen()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            gesehen_ = true;
            titel_ = modal->windowTitle();
            antwort_(modal);
            if (modal->isVisible())
                if (auto* d = qobject_cast<QDialog*>(modal))
                    d->reject();
            return;
        }
        if (uhr_.elapsed() > grenze_)
            return; // watchdog: nothing opened; the test sees Gesehen() == false
        takt_.start();
    }
    std::function<void(QWidget*)> antwort_;
    QElapsedTimer uhr_;
    QTimer takt_; ///< stops with the object, so no check outlives it
    qint64 grenze_;
    bool gesehen_ = false;
    QString titel_;
};

/// A watchdog for a whole blocking call: if `fn` has not returned after `sekunden`,
/// every modal dialog is rejected and the test fails.
inline void MitWaechter(const std::function<void()>& fn, int sekunden = 20)
{
    bool fertig = false;
    QTimer waechter;
    waechter.setSingleShot(true);
    QObject::connect(&waechter, &QTimer::timeout, [&] {
        if (fertig)
            return;
        ADD_FAILURE() << "a modal dialog was still open after " << sekunden << " s";
        while (QWidget* m = QApplication::activeModalWidget())
            if (auto* d = qobject_cast<QDialog*>(m))
                d->reject();
            else
                m->close();
    });
    waechter.start(sekunden * 1000);
    fn();
    fertig = true;
}

} // namespace testhilfe

#pragma once
/// A seeded monkey for the window tests: a long random sequence of clicks, keys,
/// typed texts, drags and wheel turns on every visible control of a program's
/// windows, into every dialog and menu it opens. After each step the program's
/// invariants are checked; a broken one fails the test with the seed and the step,
/// so that the same run can be replayed (`Monkey::Replay` names them; MONKEY_PROTOKOLL=1
/// prints every step).
///
/// Every modal window is answered through AnswerModal: the monkey plays in it for a
/// few steps and then closes it (Escape, then the dialog's reject, then hiding it).
/// Menus (popups) are answered by a random item or Escape. A watchdog thread ends
/// the test program with the seed and step when one step does not finish in time.
///
///     plat::test::Monkey affe(seed, schritte);
///     affe.Windows = [&] { return QList<QWidget*>{haupt}; };
///     affe.Check = [&]() -> std::string { return zaehler == summe ? "" : "counts"; };
///     affe.Run();

#include "platform/testing/Testing.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace plat::test {

/// What the monkey did, by kind.
struct MonkeyCounts {
    long Clicks = 0, Keys = 0, Texts = 0, Drags = 0, Wheels = 0, Modals = 0, Popups = 0;
    long Total() const { return Clicks + Keys + Texts + Drags + Wheels; }
};

/// The hostile texts typed into fields: empty, signs alone, overflowing and special
/// reals, the int limits, a decimal comma and point, non-ASCII digits, 10,000 characters.
inline const QStringList& MonkeyTexts()
{
    static const QStringList texte = {"",
                                      "-",
                                      "+",
                                      "1e400",
                                      "-1e400",
                                      "1e-400",
                                      "nan",
                                      "inf",
                                      "2147483647",
                                      "-2147483648",
                                      "-2147483647",
                                      "2147483648",
                                      "99999999999",
                                      "0",
                                      "1",
                                      "2",
                                      "3",
                                      "7",
                                      "20",
                                      "-1",
                                      "0,5",
                                      "0.5",
                                      "1,5e3",
                                      " 7",
                                      "1000000",
                                      "200000",
                                      "\u0663",
                                      "\uFF15",
                                      "\u00BD",
                                      "\u06F1\u06F2",
                                      "0,0000001",
                                      "-0",
                                      QString(10000, '9'),
                                      QString(10000, 'x')};
    return texte;
}

class Monkey {
public:
    Monkey(std::uint64_t seed, int steps) : seed_(seed), steps_(steps), rng_(seed) { }

    /// The windows to play in when no modal window or menu is open (hidden ones are
    /// skipped; `Reopen` may show them again); unset: every visible top-level window.
    std::function<QList<QWidget*>()> Windows;
    /// The program's invariants after a step: empty when all hold, else what broke.
    std::function<std::string()> Check;
    /// Called when every window of `Windows` is hidden (the user closed the main
    /// window, say): shows it again.
    std::function<void()> Reopen;
    /// Controls (by objectName or caption) and menu items whose text contains one of
    /// these (case matters) the monkey leaves alone: printing, which would leave the
    /// test's sandbox, and ending the program.
    QStringList Avoid;
    /// Longest time one step may take before the watchdog ends the program.
    std::chrono::seconds StepLimit{240};

    const MonkeyCounts& Counts() const { return counts_; }
    std::string Where() const
    {
        return "seed " + std::to_string(seed_) + ", step " + std::to_string(step_) + " (replay with " +
               Replay() + ")";
    }
    std::string Replay() const
    {
        return "MONKEY_SEED=" + std::to_string(seed_) + " MONKEY_SCHRITTE=" + std::to_string(step_);
    }

    /// Runs all steps; false when an invariant broke (the failure is recorded).
    bool Run()
    {
        std::thread waechter([this] { Watch(); });
        while (step_ < steps_ && !failed_)
            OneStep(nullptr);
        // Close whatever is still open, top first.
        for (int i = 0; i < 32 && (QApplication::activePopupWidget() || QApplication::activeModalWidget());
             ++i) {
            if (QWidget* p = QApplication::activePopupWidget())
                p->close();
            else if (QWidget* m = QApplication::activeModalWidget())
                m->hide();
            QApplication::processEvents();
        }
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        waechter.join();
        std::printf(
            "monkey seed %llu: %d steps, %ld clicks, %ld keys, %ld texts, %ld drags, %ld wheel turns, "
            "%ld modal windows, %ld menus\n",
            static_cast<unsigned long long>(seed_), step_, counts_.Clicks, counts_.Keys, counts_.Texts,
            counts_.Drags, counts_.Wheels, counts_.Modals, counts_.Popups);
        return !failed_;
    }

private:
    int Random(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool Chance(int percent) { return Random(1, 100) <= percent; }

    bool Avoided(const QWidget* w) const
    {
        if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && AvoidedText(b->text()))
            return true;
        for (const QWidget* p = w; p; p = p->parentWidget())
            if (AvoidedText(p->objectName()))
                return true;
        return false;
    }
    bool AvoidedText(const QString& text) const
    {
        for (const QString& a : Avoid)
            if (text.contains(a, Qt::CaseSensitive))
                return true;
        return false;
    }

    /// The visible, enabled controls of the windows the monkey may play in now.
    QList<QWidget*> Targets(QWidget* modal)
    {
        QList<QWidget*> roots;
        if (QWidget* popup = QApplication::activePopupWidget())
            roots = {popup};
        else if (modal)
            roots = {modal};
        else
            for (QWidget* w : Windows ? Windows() : QApplication::topLevelWidgets())
                if (w && w->isVisible() && !w->isModal() && w->windowType() != Qt::Popup)
                    roots << w;
        if (roots.isEmpty() && !modal && Reopen) {
            Reopen();
            QApplication::processEvents();
            for (QWidget* w : Windows ? Windows() : QApplication::topLevelWidgets())
                if (w && w->isVisible() && !w->isModal() && w->windowType() != Qt::Popup)
                    roots << w;
        }
        QList<QWidget*> ziele;
        for (QWidget* root : roots) {
            ziele << root;
            for (QWidget* c : root->findChildren<QWidget*>()) {
                if (!c->isVisible() || !c->isEnabled() || c->width() <= 0 || c->height() <= 0 || Avoided(c))
                    continue;
                // What a user would operate comes up more often than frames and labels.
                const bool bedienbar = c->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractButton*>(c) ||
                                       qobject_cast<QMenuBar*>(c) || qobject_cast<QTabBar*>(c);
                const bool feld = qobject_cast<QLineEdit*>(c) || qobject_cast<QAbstractSpinBox*>(c);
                for (int k = feld ? 10 : bedienbar ? 4 : 1; k > 0; --k)
                    ziele << c;
            }
        }
        return ziele;
    }

    QPoint SomePoint(const QWidget* w)
    {
        return QPoint(Random(0, std::max(0, w->width() - 1)), Random(0, std::max(0, w->height() - 1)));
    }

    /// Runs `action` with modal answers armed: each window it opens (one after the
    /// other, like two messages of one check) gets a few monkey steps (when `play`)
    /// and is closed. Menus it opens are answered too.
    void Guarded(const std::function<void()>& action, bool play)
    {
        std::vector<std::unique_ptr<ModalAnswer>> antworten;
        // An armed answer waits as long as the action takes (a beam under the sanitizers
        // may take minutes); a step that hangs is the watchdog's to end.
        const auto grenze = std::chrono::duration_cast<std::chrono::milliseconds>(StepLimit * 40);
        std::function<void()> bereit;
        bereit = [&] {
            antworten.push_back(std::make_unique<ModalAnswer>(
                [this, play, &bereit](QWidget* m) {
                    bereit(); // for the window that may follow this one
                    ++counts_.Modals;
                    const bool fremd = qobject_cast<QFileDialog*>(m) || m->inherits("QPrintDialog") ||
                                       m->inherits("QPageSetupDialog") || Avoided(m);
                    if (play && !fremd)
                        for (int k = Random(0, 20); k > 0 && m->isVisible() && step_ < steps_ && !failed_;
                             --k)
                            OneStep(m);
                    CloseModal(m);
                },
                grenze));
        };
        bereit();
        QPointer<QTimer> menuWaechter = new QTimer;
        QObject::connect(menuWaechter, &QTimer::timeout, [this] { AnswerPopup(); });
        menuWaechter->start(40);
        action();
        QApplication::processEvents();
        delete menuWaechter;
        for (auto& a : antworten)
            a->Withdraw();
    }

    /// A menu that an action opened with its own loop: a random item or Escape.
    void AnswerPopup()
    {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup)
            return;
        ++counts_.Popups;
        if (auto* menu = qobject_cast<QMenu*>(popup); menu && Chance(60)) {
            QList<QAction*> wahl;
            for (QAction* a : menu->actions())
                if (a->isEnabled() && a->isVisible() && !a->isSeparator() && !a->menu() &&
                    !AvoidedText(a->text()))
                    wahl << a;
            if (!wahl.isEmpty()) {
                QAction* a = wahl[Random(0, static_cast<int>(wahl.size()) - 1)];
                menu->close();
                a->trigger();
                return;
            }
        }
        popup->close();
    }

    void CloseModal(QWidget* m)
    {
        if (!m->isVisible())
            return;
        // A close query may answer with a message box: it is answered, not played in.
        Guarded([&] { QTest::keyClick(m, Qt::Key_Escape); }, false);
        if (m->isVisible())
            if (auto* d = qobject_cast<QDialog*>(m))
                Guarded([&] { d->reject(); }, false);
        if (m->isVisible())
            m->hide();
    }

    void OneStep(QWidget* modal)
    {
        ++step_;
        beat_.store(step_);
        const QList<QWidget*> ziele = Targets(modal);
        if (ziele.isEmpty()) {
            if (protokoll_)
                std::printf("monkey step %d: no window to play in\n", step_);
            return;
        }
        QWidget* w = ziele[Random(0, static_cast<int>(ziele.size()) - 1)];
        // Fields get texts and keys more often; pictures get drags.
        const bool feld = qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w);
        const int art = Random(1, 100);
        // A user's click or key goes to a window that becomes the active one.
        if (w->window() != QApplication::activeWindow() && w->window()->windowType() != Qt::Popup) {
            w->window()->activateWindow();
            QApplication::processEvents();
        }
        if (protokoll_)
            std::printf("monkey step %d: %s %s (%s) in %s, kind %d, focus %s\n", step_,
                        feld ? "field" : "control", qPrintable(w->objectName()), w->metaObject()->className(),
                        qPrintable(w->window()->objectName()), art,
                        QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName())
                                                    : "-");
        Guarded(
            [&] {
                if (feld && art <= 45)
                    TypeText(w);
                else if (qobject_cast<QMenuBar*>(w) && art <= 70)
                    MenuItem(static_cast<QMenuBar*>(w));
                else if (art <= 40)
                    Click(w);
                else if (art <= 48)
                    DoubleOrRightClick(w);
                else if (art <= 78)
                    Key(w);
                else if (art <= 90)
                    Drag(w);
                else
                    Wheel(w);
            },
            true);
        // A modal window this step closed returns to its caller only once its loop
        // unwinds: the program is between two states until then, the checks wait.
        if (failed_ || (modal && !modal->isVisible()))
            return;
        // Now and then the monkey waits, so that timers and computations go on.
        if (Chance(8))
            QTest::qWait(Random(5, 120));
        if (Check) {
            const std::string kaputt = Check();
            if (!kaputt.empty()) {
                failed_ = true;
                ADD_FAILURE() << "monkey: " << kaputt << " after " << Where();
            }
        }
        if (!failed_) {
            const std::string texte = ShownTexts();
            if (!texte.empty()) {
                failed_ = true;
                ADD_FAILURE() << "monkey: " << texte << " after " << Where();
            }
        }
    }

    /// No label or field of a visible window shows "nan" or "inf".
    std::string ShownTexts()
    {
        static const QRegularExpression falsch("(^|[^A-Za-z])(nan|inf)([^A-Za-z]|$)",
                                               QRegularExpression::CaseInsensitiveOption);
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            for (QLabel* l : top->findChildren<QLabel*>())
                if (l->isVisible() && falsch.match(l->text()).hasMatch())
                    return "label " + l->objectName().toStdString() + " shows \"" + l->text().toStdString() +
                           "\"";
            for (QLineEdit* e : top->findChildren<QLineEdit*>())
                if (e->isVisible() && e->isReadOnly() && falsch.match(e->text()).hasMatch())
                    return "field " + e->objectName().toStdString() + " shows \"" + e->text().toStdString() +
                           "\"";
        }
        return {};
    }

    /// An item of the menu bar, as a user picks it from its menu.
    void MenuItem(QMenuBar* leiste)
    {
        ++counts_.Clicks;
        QList<QAction*> wahl;
        std::function<void(const QList<QAction*>&)> sammeln = [&](const QList<QAction*>& aktionen) {
            for (QAction* a : aktionen) {
                if (!a->isEnabled() || !a->isVisible() || a->isSeparator() || AvoidedText(a->text()))
                    continue;
                if (a->menu())
                    sammeln(a->menu()->actions());
                else
                    wahl << a;
            }
        };
        sammeln(leiste->actions());
        if (!wahl.isEmpty()) {
            QAction* a = wahl[Random(0, static_cast<int>(wahl.size()) - 1)];
            if (protokoll_)
                std::printf("monkey picks the menu item \"%s\"\n", qPrintable(a->text()));
            a->trigger();
        }
    }
    void Click(QWidget* w)
    {
        ++counts_.Clicks;
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, SomePoint(w));
    }
    void DoubleOrRightClick(QWidget* w)
    {
        ++counts_.Clicks;
        if (Chance(50))
            QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, SomePoint(w));
        else
            QTest::mouseClick(w, Qt::RightButton, Qt::NoModifier, SomePoint(w));
    }
    void Key(QWidget* w)
    {
        ++counts_.Keys;
        static const Qt::Key tasten[] = {
            Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space,
            Qt::Key_Up,   Qt::Key_Down,    Qt::Key_Left,   Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown,
            Qt::Key_Home, Qt::Key_End,     Qt::Key_Plus,   Qt::Key_Minus, Qt::Key_Delete, Qt::Key_Backspace,
            Qt::Key_0,    Qt::Key_1,       Qt::Key_5,      Qt::Key_9,     Qt::Key_Comma,  Qt::Key_Period,
            Qt::Key_Menu, Qt::Key_F1,      Qt::Key_A,      Qt::Key_E};
        const Qt::Key t = tasten[Random(0, static_cast<int>(std::size(tasten)) - 1)];
        Qt::KeyboardModifiers mod = Qt::NoModifier;
        if (t == Qt::Key_A && Chance(50))
            mod = Qt::ControlModifier; // select all
        // Keys go where the focus is, as a keyboard's do; now and then the focus first
        // moves to the control (a click into it).
        QWidget* fokus = QApplication::focusWidget();
        QWidget* an = fokus && fokus->isVisible() && fokus->window() == w->window() ? fokus : nullptr;
        if ((!an || Chance(30)) && w->focusPolicy() != Qt::NoFocus) {
            w->setFocus(Qt::MouseFocusReason);
            an = w;
        }
        if (!an)
            an = w->window();
        QString text;
        if (t >= Qt::Key_0 && t <= Qt::Key_9)
            text = QChar('0' + (t - Qt::Key_0));
        else if ((t == Qt::Key_A || t == Qt::Key_E) && mod == Qt::NoModifier)
            text = t == Qt::Key_A ? "a" : "e";
        else if (t == Qt::Key_Plus || t == Qt::Key_Minus || t == Qt::Key_Comma || t == Qt::Key_Period ||
                 t == Qt::Key_Space)
            text = QChar(char(t));
        else if (t == Qt::Key_Return || t == Qt::Key_Enter)
            text = "\r";
        // With the text given, QTest needs no table of its own for the key.
        QTest::sendKeyEvent(QTest::Click, an, t, text, mod);
    }
    void TypeText(QWidget* w)
    {
        ++counts_.Texts;
        QLineEdit* e = qobject_cast<QLineEdit*>(w);
        if (!e)
            e = w->findChild<QLineEdit*>();
        if (!e)
            return Key(w);
        const QStringList& texte = MonkeyTexts();
        const QString text = texte[Random(0, static_cast<int>(texte.size()) - 1)];
        if (protokoll_)
            std::printf("monkey types \"%s\"\n", qPrintable(text.left(20)));
        w->setFocus(Qt::MouseFocusReason);
        if (QApplication::focusWidget() != e && QApplication::focusWidget() != w)
            return Key(w); // the field cannot take the focus now
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Delete);
        if (text.size() > 100)
            e->insert(text); // one change instead of 10,000 key events
        else
            for (const QChar c : text) {
                if (c.unicode() >= 32 && c.unicode() < 127)
                    QTest::keyClick(e, c.toLatin1());
                else // a key QTest has no code for: the character alone
                    QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
            }
        const int danach = Random(1, 10);
        if (danach <= 3)
            QTest::keyClick(e, Qt::Key_Return);
        else if (danach <= 5)
            QTest::keyClick(e, Qt::Key_Tab);
    }
    void Drag(QWidget* w)
    {
        ++counts_.Drags;
        QPointer<QWidget> ziel = w;
        const QPoint a = SomePoint(w);
        QPoint b = SomePoint(w);
        const Qt::MouseButton knopf = Chance(85) ? Qt::LeftButton : Qt::RightButton;
        QTest::mousePress(w, knopf, Qt::NoModifier, a);
        for (int i = 1; i <= 4 && ziel; ++i) {
            const QPoint p = a + (b - a) * i / 4;
            QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, knopf, Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        }
        if (ziel)
            QTest::mouseRelease(w, knopf, Qt::NoModifier, b);
    }
    void Wheel(QWidget* w)
    {
        ++counts_.Wheels;
        const QPoint p = SomePoint(w);
        const int rasten = Random(-3, 3);
        QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(0, 120 * (rasten == 0 ? 1 : rasten)),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    }

    void Watch()
    {
        std::unique_lock lock(mutex_);
        int zuletzt = -1;
        while (!done_) {
            if (wake_.wait_for(lock, StepLimit, [this] { return done_; }))
                return;
            const int jetzt = beat_.load();
            if (jetzt == zuletzt) {
                std::fprintf(stderr, "monkey: step %d hangs for %lld s (seed %llu, replay with %s)\n", jetzt,
                             static_cast<long long>(StepLimit.count()),
                             static_cast<unsigned long long>(seed_), Replay().c_str());
                std::fflush(stderr);
                std::_Exit(3);
            }
            zuletzt = jetzt;
        }
    }

    std::uint64_t seed_;
    int steps_;
    int step_ = 0;
    std::mt19937_64 rng_;
    bool failed_ = false;
    bool protokoll_ = !qgetenv("MONKEY_PROTOKOLL").isEmpty(); ///< each step on stdout
    MonkeyCounts counts_;
    std::atomic<int> beat_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
};

/// The seed and the number of steps of a monkey test: MONKEY_SEED and MONKEY_SCHRITTE
/// from the environment when set (to replay a failure or to run for long), else the
/// given defaults.
inline std::uint64_t MonkeySeed(std::uint64_t standard)
{
    const QByteArray s = qgetenv("MONKEY_SEED");
    return s.isEmpty() ? standard : s.toULongLong();
}
inline int MonkeySteps(int standard)
{
    const QByteArray s = qgetenv("MONKEY_SCHRITTE");
    return s.isEmpty() ? standard : s.toInt();
}

} // namespace plat::test

// The shared window-test helpers: modal answers under a watchdog, Find, and expected
// warnings.
#include "platform/testing/Testing.h"
#include "platform/Application.h"
#include "platform/Widgets.h"
#include "platform/testing/Warnings.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QtGlobal>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using plat::test::AnswerModal;
using plat::test::Find;

/// A modal form whose close query can refuse, so only the helper can end its loop.
class StubbornForm : public plat::Form {
public:
    // Set to false, it makes CloseQuery refuse, so that Close() leaves the form open.
    bool allowClose = true;

protected:
    bool CloseQuery() override { return allowClose; }
};

/// Failures recorded while `body` runs, without failing this test.
std::vector<std::string> FailuresOf(const std::function<void()>& body)
{
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        // Whatever the body creates is destroyed before the reporter goes, so failures reported by
        // a helper's destructor are collected too. The reporter takes failures from the current
        // thread alone.
        body();
    }
    std::vector<std::string> messages;
    for (int i = 0; i < results.size(); ++i)
        messages.push_back(results.GetTestPartResult(i).message());
    return messages;
}

TEST(ModalAnswer, AnswersTheBoxInsideItsLoop)
{
    QMessageBox box(QMessageBox::Warning, "Fehler", "Text", QMessageBox::Ok | QMessageBox::Cancel);
    QString seen;
    auto answer = AnswerModal([&](QWidget* modal) {
        seen = modal->windowTitle();
        // The click happens while exec() is running below, and ends it with Cancel as its result.
        box.button(QMessageBox::Cancel)->click();
    });
    EXPECT_EQ(box.exec(), QMessageBox::Cancel);
    EXPECT_TRUE(answer.Answered());
    EXPECT_EQ(seen, "Fehler");
}

TEST(ModalAnswer, BrokenAnswersFailTheTestAndTheHelperClosesTheWindow)
{
    struct Case {
        const char* name;
        std::function<void(StubbornForm&)> answer;
        const char* failure; // part of the one failure message expected
    };
    // The first answer has its Close() refused. The second wraps ASSERT_EQ in a lambda of its own,
    // so the assertion returns from that lambda. In the third, Find throws for the missing button,
    // so click() is not reached.
    const Case cases[] = {
        {"leaves the window open",
         [](StubbornForm& f) {
             f.allowClose = false;
             f.Close();
         },
         "still open"},
        {"fails an assertion", [](StubbornForm&) { [] { ASSERT_EQ(1, 2) << "deliberate"; }(); },
         "the answer to plat::Form"},
        {"looks for a missing control", [](StubbornForm& f) { Find<QPushButton>(&f, "Button9")->click(); },
         "no QPushButton named \"Button9\""},
    };
    for (const Case& c : cases) {
        // A new form for each case, so that allowClose = false from the first does not carry over.
        StubbornForm form;
        form.setObjectName("Form1");
        form.SetClientSize(200, 100);
        QElapsedTimer clock;
        clock.start();
        const auto failures = FailuresOf([&] {
            // The deadline of 1500 ms lies well above the 1000 ms checked below, so the elapsed
            // time tells a form closed right after its answer from one closed when time ran out.
            auto answer = AnswerModal([&] { c.answer(form); }, 1500ms);
            form.ShowModal();
        });
        EXPECT_FALSE(form.isVisible()) << c.name;
        ASSERT_FALSE(failures.empty()) << c.name;
        // A case may record more than one failure, for instance the assertion's own and the
        // helper's, so one message with the expected part is enough.
        bool found = false;
        for (const auto& m : failures)
            found = found || m.find(c.failure) != std::string::npos;
        EXPECT_TRUE(found) << c.name << ": " << failures.front();
        // Converted to std::string to compare the text; comparing the two char pointers would
        // compare addresses.
        if (std::string(c.name) != "leaves the window open") {
            EXPECT_LT(clock.elapsed(), 1000)
                << c.name << ": closed right after the answer, not at the deadline";
        }
    }
}

TEST(ModalAnswer, AWindowThatNeverOpensFailsTheTest)
{
    const auto failures = FailuresOf([] {
        auto answer = AnswerModal([] {}, 100ms);
        // qWait keeps the event loop running past the 100 ms deadline, so the failure comes from
        // the timeout. The size of 1 checked below also shows that the end of the scope does not
        // report it again.
        QTest::qWait(300);
    });
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("no modal window appeared"), std::string::npos) << failures[0];

    // No event loop runs here and the answer is destroyed at once, so the failure has to come from
    // the end of its scope.
    const auto atScopeEnd = FailuresOf([] { auto answer = AnswerModal([] {}); });
    ASSERT_EQ(atScopeEnd.size(), 1u);
    EXPECT_NE(atScopeEnd[0].find("no modal window appeared"), std::string::npos) << atScopeEnd[0];
}

TEST(ModalAnswer, AWithdrawnAnswerNeedsNoWindowButAGivenOneStays)
{
    // Withdrawn before any window: no failure, neither at once nor when time runs out.
    const auto none = FailuresOf([] {
        auto answer = AnswerModal([] {}, 100ms);
        answer.Withdraw();
        // Waits three times the deadline, so a timeout that was still armed would be recorded.
        QTest::qWait(300);
        EXPECT_FALSE(answer.Answered());
    });
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(none.empty()) << none.front();

    // Withdrawn after it answered: the answer counts and nothing fails.
    const auto given = FailuresOf([] {
        QMessageBox box(QMessageBox::Warning, "Fehler", "Text", QMessageBox::Ok);
        auto answer = AnswerModal([&] { box.button(QMessageBox::Ok)->click(); });
        EXPECT_EQ(box.exec(), QMessageBox::Ok);
        // exec() has returned, so the answer has been given by now, and Withdraw must not reset
        // Answered().
        answer.Withdraw();
        EXPECT_TRUE(answer.Answered());
    });
    EXPECT_TRUE(given.empty()) << given.front();
}

TEST(ModalAnswer, NestedAndSuccessiveWindowsAreAnsweredInTurn)
{
    StubbornForm form;
    form.setObjectName("Form1");
    std::vector<std::string> order;
    const auto failures = FailuresOf([&] {
        auto outer = AnswerModal([&](QWidget* modal) {
            order.push_back(modal->objectName().toStdString());
            // Two warnings one after the other, each answered by its own answer.
            auto first = AnswerModal([&](QWidget* box) {
                order.push_back(static_cast<QMessageBox*>(box)->text().toStdString());
                static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
            });
            auto second = AnswerModal([&](QWidget* box) {
                order.push_back(static_cast<QMessageBox*>(box)->text().toStdString());
                static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
            });
            // Warnung blocks until its box is closed. Both inner answers are already waiting when
            // the first box opens, so the order recorded shows that "eins" goes to the one created
            // first and "zwei" to the next.
            plat::Warnung(&form, "eins");
            plat::Warnung(&form, "zwei");
            // Ends ShowModal below, which is still running around this answer, with mrOk.
            form.SetModalResult(plat::mrOk);
        });
        EXPECT_EQ(form.ShowModal(), plat::mrOk);
    });
    EXPECT_TRUE(failures.empty()) << failures.front();
    EXPECT_EQ(order, (std::vector<std::string>{"Form1", "eins", "zwei"}));
}

TEST(Find, ReturnsNestedChildrenAndFailsFatallyOnMissingOnes)
{
    // Declared parent first, so destruction runs from the button up to root. Each child leaves its
    // parent before that parent would delete its children, which would be wrong for objects on the
    // stack.
    QWidget root;
    QWidget panel(&root);
    QPushButton button(&panel);
    button.setObjectName("Button1");
    EXPECT_EQ(Find<QPushButton>(&root, "Button1"), &button);

    struct Case {
        const QObject* parent;
        const char* name;
    };
    // An absent name, a name that merely begins like an existing one, and a null parent next to a
    // name that does exist under root.
    const Case cases[] = {{&root, "Button2"}, {&root, "Button1x"}, {nullptr, "Button1"}};
    for (const Case& c : cases) {
        bool thrown = false;
        const auto failures = FailuresOf([&] {
            // Caught inside the body, so that FailuresOf returns normally with the recorded
            // message. An exception passing through it would lose the results, and the failure
            // could not be counted.
            try {
                Find<QPushButton>(c.parent, c.name);
            } catch (const plat::test::MissingChild&) {
                thrown = true;
            }
        });
        EXPECT_TRUE(thrown) << c.name;
        ASSERT_EQ(failures.size(), 1u) << c.name;
    }
    // The wrong type is as missing as a wrong name.
    EXPECT_THROW(FailuresOf([&] { Find<QMessageBox>(&root, "Button1"); }), plat::test::MissingChild);
}

} // namespace

namespace {

// A Qt message handler is a plain function and cannot capture, so the test hands it the target
// vector through this pointer. While it is null, Recorder drops the text.
std::vector<std::string>* passedOn = nullptr;
void Recorder(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (passedOn)
        passedOn->push_back(text.toStdString());
}

TEST(SilencedWarnings, SwallowsAndCountsOnlyWhatItNamesAndNests)
{
    std::vector<std::string> seen;
    passedOn = &seen;
    // Installed before the SilencedWarnings, so that Recorder is the handler to which they pass on
    // what they do not swallow.
    const QtMessageHandler previous = qInstallMessageHandler(Recorder);
    {
        plat::test::SilencedWarnings painter({"Painter not active", "engine == 0"});
        qWarning("QPainter::setPen: Painter not active");
        qWarning("something else");
        {
            plat::test::SilencedWarnings inner({"inner only"});
            qWarning("inner only, once");
            // Named by the outer object, not the inner one: inner passes it on, its count stays at
            // 1, and painter swallows it.
            qWarning("QPainter::begin: Paint device returned engine == 0, type: 3");
            EXPECT_EQ(inner.Count(), 1);
        }
        qWarning("inner only, now passed on");
        // Joined at once, so the warning from the other thread has been handled before the count
        // is read.
        std::thread([] { qWarning("QPainter::setFont: Painter not active"); }).join();
        qDebug("Painter not active, but only a debug message");
        // The three are setPen, begin from within the inner scope, and setFont from the thread.
        // The debug message contains a named text but is not counted, because it is not a warning.
        EXPECT_EQ(painter.Count(), 3);
        EXPECT_EQ(painter.First(), "QPainter::setPen: Painter not active");
    }
    qWarning("Painter not active after the scope");
    // The old handler is back before seen goes out of scope, so later messages do not reach a
    // destroyed vector.
    qInstallMessageHandler(previous);
    passedOn = nullptr;
    const std::vector<std::string> expected{"something else", "inner only, now passed on",
                                            "Painter not active, but only a debug message",
                                            "Painter not active after the scope"};
    EXPECT_EQ(seen, expected);
}

} // namespace

TEST(TryVerify, WaitsForTheEventLoopAndFailsWhenTheConditionNeverHolds)
{
    // A condition that a timer makes true passes; one that never holds fails the test
    // and ends the body there, naming the condition; values that never become equal
    // are both shown.
    bool gesetzt = false;
    // Shows whether the body went on after the macro: it is set to true on the line after it.
    bool weiter = false;
    const auto spaeter = FailuresOf([&] {
        // The timer fires only if the macro runs the event loop while it waits. 50 ms leaves ample
        // room within the 2000 ms.
        QTimer::singleShot(50, [&] { gesetzt = true; });
        PLAT_TRY_VERIFY(gesetzt, 2000);
        weiter = true;
    });
    EXPECT_TRUE(spaeter.empty());
    EXPECT_TRUE(weiter);

    weiter = false;
    const auto nie = FailuresOf([&] {
        // A condition that cannot hold, so the 100 ms run out. The macro then returns from the
        // lambda, and weiter stays false.
        PLAT_TRY_VERIFY(gesetzt && !gesetzt, 100);
        weiter = true;
    });
    ASSERT_EQ(nie.size(), 1u);
    EXPECT_NE(nie[0].find("gesetzt && !gesetzt"), std::string::npos) << nie[0];
    EXPECT_FALSE(weiter);

    const int drei = 3;
    const auto ungleich = FailuresOf([&] { PLAT_TRY_COMPARE(drei, 4, 100); });
    ASSERT_EQ(ungleich.size(), 1u);
    // The message holds the two values, "3 vs 4", not the name drei.
    EXPECT_NE(ungleich[0].find("3 vs 4"), std::string::npos) << ungleich[0];
}

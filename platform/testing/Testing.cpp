/*
 * Drives windows from inside their own event loops and checks Tab order, window ownership and
 * printed PDF files. An armed answer joins a shared list; its poll timer looks for a new modal
 * window and runs the callback within that window's loop, while a second timer limits the whole
 * wait. Whichever comes first, the window hiding, a failed callback or the timeout, sets done_,
 * and the later paths test that flag so that one outcome is not handled twice. Answers must be
 * armed before the call that opens the window, because that call blocks.
 */
#include "platform/testing/Testing.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest-spi.h>

#include <algorithm>
#include <exception>
#include <vector>

namespace plat::test {

namespace {

/// Every armed answer, oldest first, so that windows are taken in turn.
std::vector<ModalAnswer*>& LiveAnswers()
{
    // The pointers do not own anything: the constructor adds one and the destructor takes it out
    // again, so an entry is valid as long as it is listed.
    static std::vector<ModalAnswer*> live;
    return live;
}

std::string Describe(const QWidget* w)
{
    // Null is an ordinary case here: modal_ is a QPointer and becomes null when the answer's
    // callback deletes its window.
    if (!w)
        return "(none)";
    return std::string(w->metaObject()->className()) + " \"" + w->objectName().toStdString() + "\" (\"" +
           w->windowTitle().toStdString() + "\")";
}

/// Passes results caught during an answer on to the test, and says whether any was fatal.
bool Forward(const ::testing::TestPartResultArray& results)
{
    bool fatal = false;
    for (int i = 0; i < results.size(); ++i) {
        const ::testing::TestPartResult& r = results.GetTestPartResult(i);
        const char* file = r.file_name() ? r.file_name() : "unknown file";
        if (r.fatally_failed()) {
            fatal = true;
            // GTEST_FAIL_AT contains a return without a value. The lambda keeps that return local,
            // so the loop goes on to the remaining results and the function can still return its
            // bool.
            [&] { GTEST_FAIL_AT(file, r.line_number()) << r.message(); }();
        } else if (r.nonfatally_failed()) {
            ADD_FAILURE_AT(file, r.line_number()) << r.message();
        }
    }
    return fatal;
}

} // namespace

void FailMissingChild(const QObject* parent, const QString& name, const char* type, const char* file,
                      int line)
{
    const std::string what = std::string("no ") + type + " named \"" + name.toStdString() + "\" in " +
                             (parent ? parent->metaObject()->className() + std::string(" \"") +
                                           parent->objectName().toStdString() + "\""
                                     : std::string("a null parent"));
    // The lambda takes the return hidden in the macro; without it the function would leave before
    // the throw and break its noreturn promise.
    [&] { GTEST_FAIL_AT(file, line) << what; }();
    throw MissingChild(what);
}

ModalAnswer::ModalAnswer(Answer answer, std::chrono::milliseconds timeout, const char* file, int line)
    : answer_(std::move(answer)), file_(file), line_(line), before_(QApplication::activeModalWidget()),
      poll_(new QTimer(this)), watchdog_(new QTimer(this))
{
    // Storing this is possible because copying is deleted and AnswerModal returns the object by
    // guaranteed elision, so it is never moved to another address.
    LiveAnswers().push_back(this);
    connect(poll_, &QTimer::timeout, this, &ModalAnswer::Poll);
    // The first look comes as soon as the modal loop runs, later ones every 10 ms.
    poll_->start(0);
    watchdog_->setSingleShot(true);
    connect(watchdog_, &QTimer::timeout, this, &ModalAnswer::Expire);
    // The time runs from arming, not from the window's appearance: with the default 30000 ms, a
    // window that opens after 10 s has 20 s left.
    watchdog_->start(timeout);
}

ModalAnswer::~ModalAnswer()
{
    auto& live = LiveAnswers();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    if (modal_)
        modal_->removeEventFilter(this);
    // An expired or withdrawn answer has done_ set, so the timeout is not reported a second time
    // here.
    if (!answered_ && !done_)
        ADD_FAILURE_AT(file_, line_) << "no modal window appeared for this answer";
}

bool ModalAnswer::eventFilter(QObject* watched, QEvent* event)
{
    // While the callback runs, a Hide is left for Poll to handle. Finishing here would set done_,
    // and Poll would then take the branch meant for a watchdog that fired during the answer.
    if (watched == modal_ && event->type() == QEvent::Hide && !running_)
        Finish();
    return QObject::eventFilter(watched, event);
}

void ModalAnswer::Poll()
{
    // The interval of 0 serves only the first look; keeping it would make the timer fire on every
    // pass of the event loop.
    if (poll_->interval() == 0)
        poll_->setInterval(10);
    if (answered_ || done_)
        return;
    QWidget* top = QApplication::activeModalWidget();
    if (!top || top == before_ || !top->isVisible())
        return;
    // Say A and B are armed in this order with no modal window open. For the first dialog B finds
    // A unanswered with the same before_ and returns; while A holds that dialog, B returns at the
    // second test. A nested dialog on top differs from A's modal_, so B takes that one.
    for (const ModalAnswer* other : LiveAnswers()) {
        if (other == this)
            break; // older answers have priority; younger ones never claimed a window yet
        if (!other->answered_ && other->before_ == before_)
            return; // an older answer waits for this same kind of window: it goes first
        if (other->modal_ == top && !other->done_)
            return; // being answered already
    }
    // Both steps come before the callback, which may run an event loop of its own: a timer event
    // in there would otherwise start the same answer again.
    poll_->stop();
    answered_ = true;
    modal_ = top;
    top->installEventFilter(this);

    // The answer's own results are caught so that a fatal one can be told apart from
    // earlier ones, then handed on to the test unchanged.
    ::testing::TestPartResultArray results;
    bool threw = false;
    std::string why;
    running_ = true;
    {
        ::testing::ScopedFakeTestPartResultReporter catcher(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        // Exceptions have to stop here, since Qt's event loop, which called this slot, does not
        // support one passing through it.
        try {
            answer_(top);
        } catch (const std::exception& e) {
            threw = true;
            why = e.what();
        } catch (...) {
            threw = true;
            why = "unknown exception";
        }
    }
    running_ = false;
    // The catcher's scope has ended by now, so the results reach the test's real reporter instead
    // of being caught again.
    const bool fatal = Forward(results);

    // Expire can run during the callback when that handles events, for example by waiting or by
    // opening a further dialog.
    if (done_) {
        // The watchdog has already failed the test and closed the window.
        if (threw)
            ADD_FAILURE_AT(file_, line_) << "the answer threw: " << why;
        return;
    }
    // Tested before fatal, because a missing child does both: it records a fatal failure and
    // throws, and the exception's text names the child.
    if (threw) {
        Fail("the answer to " + Describe(modal_) + " threw: " + why);
    } else if (fatal) {
        Fail("the answer to " + Describe(modal_) + " failed; the helper closed the window");
    } else if (!modal_ || !modal_->isVisible()) {
        // The callback closed or deleted the window, and its Hide was passed over because running_
        // was set. Without this call the watchdog would later report the window as still open.
        Finish();
    }
    // Otherwise the window's Hide event or the watchdog finishes the answer.
}

void ModalAnswer::Expire()
{
    if (done_)
        return;
    if (!answered_) {
        poll_->stop();
        // There is no window to close; the flag keeps the destructor from adding another failure.
        done_ = true;
        ADD_FAILURE_AT(file_, line_) << "no modal window appeared within " << watchdog_->interval() << " ms";
        return;
    }
    Fail(Describe(modal_) + " was still open " + std::to_string(watchdog_->interval()) +
         " ms after the answer was armed; the helper closed it");
}

void ModalAnswer::Withdraw()
{
    // Once given, an answer keeps its watchdog and filter, so its window is still closed in time.
    if (!answered_)
        Finish();
}

void ModalAnswer::Finish()
{
    // This may run twice for one answer: hiding the window in Fail triggers the event filter,
    // which calls it, and Fail calls it again. Each step can be repeated without effect.
    done_ = true;
    poll_->stop();
    watchdog_->stop();
    if (modal_)
        modal_->removeEventFilter(this);
}

void ModalAnswer::Fail(const std::string& message)
{
    ADD_FAILURE_AT(file_, line_) << message;
    CloseFromTopDownToOurs();
    Finish();
}

void ModalAnswer::CloseFromTopDownToOurs()
{
    // Hiding a modal window ends its modal loop; the windows above it go first so that
    // each loop returns to the one below.
    for (int guard = 0; guard < 64 && modal_ && modal_->isVisible(); ++guard) {
        QWidget* top = QApplication::activeModalWidget();
        // The window can be visible without being the active modal one; it is then hidden
        // directly. The limit of 64 rounds ends the loop if hiding does not make progress.
        if (!top)
            top = modal_;
        top->hide();
    }
}

namespace {

/// The control a focused widget stands for: the spin edit or combo box it is part of,
/// the group of a radio button (Tab enters a group once, at its chosen item).
QWidget* ControlOf(QWidget* w)
{
    if (qobject_cast<QRadioButton*>(w) && qobject_cast<QGroupBox*>(w->parentWidget()))
        return w->parentWidget();
    // For the inner edit of a spin edit the walk finds the box one or more parents up. It stops at
    // the first window, so a list in a popup window is not counted as its combo box.
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QComboBox*>(p))
            return p;
        if (p->isWindow())
            break;
    }
    return w;
}

} // namespace

void ExpectTabChain(QWidget* window, const char* start, const QStringList& chain)
{
    SCOPED_TRACE(window->objectName().toStdString());
    const QStringList seen = TabChain(window, Find<QWidget>(window, start));
    EXPECT_EQ(seen, chain);
    QStringList all = TabControls(window);
    QStringList sorted = seen;
    all.sort();
    sorted.sort();
    // Comparing sorted lists finds a control that Tab skips even when `chain` leaves it out too; a
    // name visited twice also fails, as TabControls lists each name once.
    EXPECT_EQ(sorted, all) << "every control the window has";
}

QStringList TabChain(QWidget* window, QWidget* start)
{
    QStringList chain;
    window->activateWindow();
    // Offscreen, a window that a modal dialog left stays inactive to the application.
    if (QApplication::activeWindow() != window)
        QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window) || QApplication::activeWindow() != window) {
        ADD_FAILURE() << window->objectName().toStdString() << " does not become active";
        return chain;
    }
    if (!start && !QApplication::focusWidget()) {
        // Nothing has the focus (a dialog just closed): the window's first control.
        for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()) {
                start = w;
                break;
            }
    }
    if (start)
        start->setFocus(Qt::TabFocusReason);
    // The focus is read back rather than taken from `start`, which may refuse it or pass it on to
    // a focus proxy.
    QWidget* first = QApplication::focusWidget();
    if (!first || first->window() != window) {
        ADD_FAILURE() << "no focus in " << window->objectName().toStdString() << " (active: "
                      << (QApplication::activeWindow()
                              ? QApplication::activeWindow()->objectName().toStdString()
                              : std::string("none"))
                      << ", focus: "
                      << (QApplication::focusWidget()
                              ? QApplication::focusWidget()->objectName().toStdString()
                              : std::string("none"))
                      << ")";
        return chain;
    }
    first = ControlOf(first);
    chain << first->objectName();
    // For controls A, B and C the third Tab returns to A and ends the loop with A, B, C. The limit
    // is for a focus that circles among later controls and never reaches A again.
    for (int i = 0; i < 200; ++i) {
        QWidget* now = QApplication::focusWidget();
        if (!now)
            break;
        QTest::keyClick(now, Qt::Key_Tab);
        now = QApplication::focusWidget();
        if (!now || ControlOf(now) == first)
            break;
        chain << ControlOf(now)->objectName();
    }
    return chain;
}

QStringList TabControls(QWidget* window)
{
    QStringList names;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Visibility and enabling are judged relative to `window`, so the list is also right while
        // the window itself is hidden. Controls of dialogs owned by the window belong to another
        // window and are left out.
        if (w->window() != window || !w->isVisibleTo(window) || !w->isEnabledTo(window) ||
            !(w->focusPolicy() & Qt::TabFocus))
            continue;
        const QString name = ControlOf(w)->objectName();
        // Three radio buttons in one group give one entry. As only names are compared, controls
        // with equal names merge as well.
        if (!names.contains(name))
            names << name;
    }
    return names;
}

QStringList ExpectOwnedWindowsStayAbove(QWidget* owner, const char* file, int line)
{
    const ::testing::ScopedTrace trace(file, line, "ExpectOwnedWindowsStayAbove");
    QStringList names;
    if (!owner) {
        ADD_FAILURE() << "no owner";
        return names;
    }
    // Asking for the id creates the native window; without one windowHandle() would be null and
    // the comparison below would have no owner to match.
    owner->winId();
    for (QDialog* w : owner->findChildren<QDialog*>()) {
        // The search is recursive, so a dialog owned by another dialog turns up too; its parent
        // lies in that other window and it is skipped.
        if (!w->isWindow() || !w->parentWidget() || w->parentWidget()->window() != owner)
            continue;
        names << w->objectName();
        w->winId();
        const QWindow* window = w->windowHandle();
        if (!window) {
            ADD_FAILURE() << w->objectName().toStdString() << ": no native window";
            continue;
        }
        EXPECT_EQ(window->transientParent(), owner->windowHandle())
            << w->objectName().toStdString() << " is not transient for " << owner->objectName().toStdString();
        EXPECT_EQ(window->type(), Qt::Dialog) << w->objectName().toStdString() << " is of window type "
                                              << static_cast<int>(window->type()) << ", not a dialog";
    }
    return names;
}

void ExpectOnePortraitImagePage(const QString& path, const char* file, int line)
{
    const ::testing::ScopedTrace trace(file, line, "ExpectOnePortraitImagePage");
    QFile datei(path);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly)) << path.toStdString();
    // Latin-1 turns each byte into one character, so the binary streams in the file cannot upset
    // the decoding.
    const QString inhalt = QString::fromLatin1(datei.readAll());
    // The word boundary keeps the page tree's "/Type /Pages" from being counted as a page.
    EXPECT_EQ(inhalt.count(QRegularExpression("/Type\\s*/Page\\b")), 1);
    EXPECT_TRUE(inhalt.contains("/Subtype /Image"));
    // A box of [0 0 595 842] gives 595 and 842, which passes as portrait.
    const auto box = QRegularExpression("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)").match(inhalt);
    ASSERT_TRUE(box.hasMatch());
    EXPECT_LT(box.captured(1).toDouble(), box.captured(2).toDouble()) << "portrait";
}

bool WaitUntil(const std::function<bool()>& condition, int ms)
{
    const bool gehalten = QTest::qWaitFor(condition, ms);
    // The first round handles what the change posted, the second what those handlers posted in
    // turn. They also run after a timeout.
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents();
    }
    // This is the result from before the extra rounds, which may change the condition again.
    return gehalten;
}

} // namespace plat::test

#pragma once
/// Test helper (platform_testing): for the window tests of every program.
/// Shared helpers of the GoogleTest programs that open windows (offscreen).
///
/// - Find<T>(parent, name): the child control with that objectName, or a fatal test
///   failure. It never hands nullptr to a caller who dereferences it: a missing child
///   records a fatal failure and throws MissingChild, which ends the test body (or the
///   modal answer it ran in).
/// - AnswerModal(answer): answers the next modal window (dialog, message box, modal
///   form) with `answer`, under a watchdog. When the answer does not close the window
///   in time, fails an assertion or throws, the helper fails the test and closes the
///   window itself, so a broken test never leaves a modal loop waiting for ever.
/// - ExpectOnePortraitImagePage(pdf): the PDF file a print test wrote holds exactly one
///   portrait page with an image on it.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>

class QTimer;

namespace plat::test {

/// Thrown by Find after it has recorded a fatal failure.
class MissingChild : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Records a fatal failure at file:line and throws MissingChild.
[[noreturn]] void FailMissingChild(const QObject* parent, const QString& name, const char* type,
                                   const char* file, int line);

/// The descendant of `parent` of type T named `name` (searched recursively).
/// A null parent or a missing child is a fatal failure (see MissingChild).
template <class T>
T* Find(const QObject* parent, const QString& name, const char* file = __builtin_FILE(),
        int line = __builtin_LINE())
{
    T* child = parent ? parent->findChild<T*>(name) : nullptr;
    if (!child)
        FailMissingChild(parent, name, T::staticMetaObject.className(), file, line);
    return child;
}

/// How long a modal answer may take, from arming to the window closing.
inline constexpr std::chrono::milliseconds kModalTimeout{30000};

/// Answers one modal window. Arm it before the call that opens the window:
///
///     auto answer = plat::test::AnswerModal([&](QWidget* dialog) { ... click OK ... });
///     form.ShowModal();
///
/// The answer runs once, inside the window's modal loop, as soon as a modal window
/// other than the one active at arming time is showing (so an answer armed inside
/// another answer waits for the nested window). Several armed answers take the
/// windows in turn: a window already being answered is not answered twice.
///
/// The watchdog fails the test and closes the window (and any modal window opened
/// above it) when
///  - the answer records a fatal failure (ASSERT_...) or throws, right after it returns;
///  - the window is still open `timeout` after arming;
///  - no modal window appeared within `timeout`.
/// Destroying the object before any modal window appeared fails the test too: an
/// answer that was never needed means the window did not open.
class [[nodiscard]] ModalAnswer : public QObject {
public:
    using Answer = std::function<void(QWidget* modal)>;

    explicit ModalAnswer(Answer answer, std::chrono::milliseconds timeout = kModalTimeout,
                         const char* file = __builtin_FILE(), int line = __builtin_LINE());
    ~ModalAnswer() override;
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;

    /// The answer has run (it was given a modal window).
    bool Answered() const { return answered_; }
    /// The window the answer was given, while it exists.
    QWidget* Modal() const { return modal_; }
    /// Takes back an answer whose window did not open (an action that may or may not
    /// open one, as a random one): no failure then. An answer given stays as it is.
    void Withdraw();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Poll();
    void Expire();
    void Finish();
    void Fail(const std::string& message);
    void CloseFromTopDownToOurs();

    Answer answer_;
    const char* file_;
    int line_;
    QPointer<QWidget> before_;
    QPointer<QWidget> modal_;
    QTimer* poll_;
    QTimer* watchdog_;
    bool answered_ = false;
    bool running_ = false;
    bool done_ = false;
};

/// Arms a ModalAnswer; keep the result alive until the window has been answered.
inline ModalAnswer AnswerModal(ModalAnswer::Answer answer, std::chrono::milliseconds timeout = kModalTimeout,
                               const char* file = __builtin_FILE(), int line = __builtin_LINE())
{
    return ModalAnswer(std::move(answer), timeout, file, line);
}

/// The same for an answer that does not need the window.
inline ModalAnswer AnswerModal(std::function<void()> answer,
                               std::chrono::milliseconds timeout = kModalTimeout,
                               const char* file = __builtin_FILE(), int line = __builtin_LINE())
{
    return ModalAnswer([a = std::move(answer)](QWidget*) { a(); }, timeout, file, line);
}

/// Checks every window that `owner` owns (forms and dialogs whose parent lies in
/// `owner`'s window): each gets its native window (created here when it has none)
/// with `owner`'s window as transient parent, and is of the dialog type, the only kind
/// the window system keeps above its owner (WM_TRANSIENT_FOR on X11), also above an
/// owner that stays on top. Returns the names of the windows checked.
QStringList ExpectOwnedWindowsStayAbove(QWidget* owner, const char* file = __builtin_FILE(),
                                        int line = __builtin_LINE());

/// The controls the Tab key visits in `window`, in order: the window is activated,
/// then, starting from `start` (when null: the window's current focus, or its first
/// control when nothing has the focus), Tab is pressed until the focus comes back, at
/// most 200 times. Each control is named by its objectName (a spin edit's inner
/// edit by its spin edit's, a radio button by its group's).
QStringList TabChain(QWidget* window, QWidget* start = nullptr);

/// Every visible, enabled control of `window` that Tab can reach (its focus policy
/// includes Tab focus), by objectName in no particular order; controls inside a spin
/// edit or combo box count as the box, the radio buttons of a group as the group.
QStringList TabControls(QWidget* window);

/// Tab from the control named `start` runs through `chain` (objectNames, as TabChain
/// gives them) and back to it, and no control that Tab could reach is left out.
void ExpectTabChain(QWidget* window, const char* start, const QStringList& chain);

/// Checks that the PDF file at `path` (written by Qt's PDF printer) has exactly one page,
/// that the page carries an image, and that it is portrait (MediaBox higher than wide).
void ExpectOnePortraitImagePage(const QString& path, const char* file = __builtin_FILE(),
                                int line = __builtin_LINE());

/// Handles events until `condition` holds or `ms` milliseconds have passed, then once
/// more, so that what the change posted (layouts, repaints, zero timers) is done
/// before the caller looks at the windows. False if the condition never held.
bool WaitUntil(const std::function<bool()>& condition, int ms);

} // namespace plat::test

/// Waits up to `ms` milliseconds, handling events, until `cond` holds, and fails the
/// GoogleTest test (returning from it) if it never does. Qt's QTRY_ macros report to
/// Qt's own test framework, which a GoogleTest run never looks at: a condition that
/// never held would end the test silently as passed.
#define PLAT_TRY_VERIFY(cond, ms)                                                                          \
    ASSERT_TRUE(::plat::test::WaitUntil([&] { return static_cast<bool>(cond); }, ms)) << "never true: " #cond

/// The same for two values that must become equal; reports both on failure.
#define PLAT_TRY_COMPARE(actual, expected, ms)                                                             \
    do {                                                                                                   \
        const bool platGleich_ = ::plat::test::WaitUntil([&] { return (actual) == (expected); }, ms);             \
        ASSERT_TRUE(platGleich_) << #actual " == " #expected ": " << ::testing::PrintToString(actual)      \
                                 << " vs " << ::testing::PrintToString(expected);                         \
    } while (false)

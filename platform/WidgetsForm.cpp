// Windows: Form (borders, sizes, modal showing, closing).
#include "platform/Widgets.h"
#include "platform/WidgetsPrivate.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QThread>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace plat {

using namespace detail;

// --- Form -------------------------------------------------------------------------

Form::Form(QWidget* parent) : QDialog(parent)
{
    InstallAccessibleFactory();
    setSizeGripEnabled(false);
    ApplyFlags();
}

void Form::ApplyFlags()
{
    // A window with an owner is of the dialog type whatever its border: the window
    // system makes only dialog-type windows transient for their owner (WM_TRANSIENT_FOR
    // on X11), and a window manager stacks a plain window of a stay-on-top owner below
    // it.
    Qt::WindowFlags f = borderStyle_ == BorderStyle::Dialog || parentWidget() ? Qt::Dialog : Qt::Window;
    f |= Qt::CustomizeWindowHint;
    // No caption and no title-bar buttons: no title bar at all. The window manager is
    // asked for no decoration; asked only for no functions, it would draw a title bar
    // with every button.
    const bool titleBar = borderIcons_ != 0 || !windowTitle().trimmed().isEmpty();
    if (titleBar)
        f |= Qt::WindowTitleHint;
    if (borderStyle_ == BorderStyle::None)
        f |= Qt::FramelessWindowHint;
    if (borderIcons_ & biSystemMenu) {
        f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (borderIcons_ & biMinimize)
            f |= Qt::WindowMinimizeButtonHint;
        if (borderIcons_ & biMaximize)
            f |= Qt::WindowMaximizeButtonHint;
    }
    if (stayOnTop_)
        f |= Qt::WindowStaysOnTopHint;
    if (f == windowFlags() || applyingFlags_)
        return;
    // Setting the flags gives the window a new parent internally (ParentChange again).
    applyingFlags_ = true;
    const bool wasVisible = isVisible();
    setWindowFlags(f);
    if (wasVisible)
        show();
    applyingFlags_ = false;
}

void Form::ApplySize()
{
    if (!clientSize_.isValid())
        return;
    // A former fixed size has left equal minimum and maximum sizes behind. They are lifted before
    // resize(), which would otherwise be held to them.
    if (borderStyle_ == BorderStyle::Sizeable) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(clientSize_);
    } else {
        setFixedSize(clientSize_);
    }
}

void Form::SetClientSize(int width, int height)
{
    clientSize_ = QSize(width, height);
    ApplySize();
}

void Form::SetBorderStyle(BorderStyle style)
{
    borderStyle_ = style;
    ApplyFlags();
    ApplySize();
}

void Form::SetBorderIcons(unsigned icons)
{
    borderIcons_ = icons;
    ApplyFlags();
}

void Form::SetStayOnTop(bool on)
{
    stayOnTop_ = on;
    ApplyFlags();
}

void Form::SetCaption(const QString& caption)
{
    setWindowTitle(caption);
    ApplyFlags();
}

bool Form::event(QEvent* e)
{
    const bool handled = QDialog::event(e);
    if (e->type() == QEvent::ParentChange)
        ApplyFlags();
    return handled;
}

void Form::SetEscapeCloses(bool on) { escapeRule_ = on ? 1 : 0; }

// Runs the window until it closes and returns the result that closeEvent() hands to
// QDialog::done(). A result left from earlier is dropped first.
int Form::ShowModal()
{
    pendingResult_ = mrNone;
    modal_ = true;
    const int result = exec();
    modal_ = false;
    return result;
}

void Form::ShowNonModal()
{
    show();
    RepaintNow();
}

// Brings the window onto the screen at once, for callers that do not return to the event loop
// soon. User input stays queued meanwhile, so no click or key is handled in here.
void Form::RepaintNow()
{
    if (!isVisible())
        return;
    constexpr auto kFlags = QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers |
                            QEventLoop::X11ExcludeTimers; // honoured by both Unix event dispatchers
    QCoreApplication::processEvents(kFlags);
    // A window just shown is mapped by the window system a moment later.
    QElapsedTimer waited;
    waited.start();
    // Waits at most about half a second for the window to be exposed, then repaints in any case.
    while (windowHandle() && !windowHandle()->isExposed() && waited.elapsed() < 500) {
        QThread::msleep(2);
        QCoreApplication::processEvents(kFlags);
    }
    repaint();
}

QImage Form::ClientImage() { return grab().toImage(); }

void Form::done(int result)
{
    // Every way of closing (OK buttons, Escape, reject()) goes through the query.
    pendingResult_ = result;
    // close() leads to closeEvent(), which calls QDialog::done() by its qualified name; calling
    // done() there would come back here.
    close();
}

void Form::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        // Runs before the window is placed, so a size set in FormShow() counts when centring. A
        // 400 x 300 window on a 1024 x 768 screen goes to (312, 234).
        FormShow();
        if (maximized_) {
            // Without a window manager nobody else gives the window the screen.
            if (const QScreen* s = QGuiApplication::primaryScreen())
                setGeometry(s->availableGeometry());
            setWindowState(windowState() | Qt::WindowMaximized);
        } else if (centered_) {
            const QScreen* s = QGuiApplication::primaryScreen();
            const QRect g = s ? s->geometry() : QRect(0, 0, 1024, 768);
            move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
        }
    }
    QDialog::setVisible(visible);
}

void Form::closeEvent(QCloseEvent* e)
{
    if (!isVisible()) {
        e->accept();
        return;
    }
    if (!CloseQuery()) {
        // Forgets the refused result. Otherwise a later close from the title bar would report,
        // say, the OK that was turned down here.
        pendingResult_ = mrNone;
        e->ignore();
        return;
    }
    FormClose();
    // Closing without a result, as from the title bar or with Escape, counts as mrCancel.
    const int result = pendingResult_ != mrNone ? pendingResult_ : mrCancel;
    pendingResult_ = mrNone;
    QDialog::done(result);
    e->accept();
}

void Form::keyPressEvent(QKeyEvent* e)
{
    // Return or Enter on a focused button presses it, as Space does; buttons are made
    // without Qt's "auto default", which would also change how a focused one looks.
    const bool eingabe = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (eingabe && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        auto* knopf = qobject_cast<QPushButton*>(focusWidget());
        if (knopf && !knopf->autoDefault() && !knopf->isDefault() && knopf->isEnabled() &&
            knopf->isVisible()) {
            knopf->click();
            e->accept();
            return;
        }
    }
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        const bool closes =
            escapeRule_ == 1 || (escapeRule_ == -1 && (modal_ || isModal()) &&
                                 (borderIcons_ & biSystemMenu) && borderStyle_ != BorderStyle::None);
        if (closes)
            close();
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void Form::FormPaint(QPainter&) { }

void Form::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    FormPaint(p);
}

void Form::wheelEvent(QWheelEvent* e)
{
    // Small steps add up until a full notch of 120 is reached: three deltas of 50 make 150, which
    // sends one MouseWheelUp and keeps 30.
    wheelRest_ += e->angleDelta().y();
    while (wheelRest_ >= 120) {
        wheelRest_ -= 120;
        emit MouseWheelUp();
    }
    while (wheelRest_ <= -120) {
        wheelRest_ += 120;
        emit MouseWheelDown();
    }
    e->accept();
}

} // namespace plat

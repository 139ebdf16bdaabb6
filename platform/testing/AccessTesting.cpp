/*
 * Walks a window's QAccessible tree depth first and lists the elements that need a name but have a
 * blank one; further helpers read one widget's name or send it Ctrl+C. NamelessControls starts at
 * the window's children and passes one visited set and one output list down the recursion, so the
 * window itself is not listed. The key helper activates the window before it sets the focus.
 */
#include "platform/testing/AccessTesting.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QSet>

#include <gtest/gtest.h>

namespace plat::test {

namespace {

// The listed roles need a name whether or not they take the focus; other roles need one only when
// focusable.
bool MustHaveName(const QAccessibleInterface* a)
{
    switch (a->role()) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::ComboBox:
    case QAccessible::ScrollBar:
    case QAccessible::Slider:
    case QAccessible::Dial:
    case QAccessible::PageTab:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::ProgressBar:
    case QAccessible::MenuItem:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::Link:
    case QAccessible::Graphic: return true;
    default: return a->state().focusable;
    }
}

// A button "OK" in an unnamed QWidget gives "Rolle 0x2b 'OK' (QPushButton) in QWidget": the role
// in hex, then the parents from the outermost inwards, by class where the objectName is empty.
QString Describe(QAccessibleInterface* a)
{
    QString line = QString::number(int(a->role()), 16).prepend("Rolle 0x");
    if (QObject* o = a->object())
        line += QString(" '%1' (%2)").arg(o->objectName(), QString::fromLatin1(o->metaObject()->className()));
    QStringList path;
    for (QObject* o = a->object() ? a->object()->parent() : nullptr; o; o = o->parent())
        path.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                               : o->objectName());
    return line + " in " + path.join('/');
}

void Walk(QAccessibleInterface* a, bool withHidden, QSet<QAccessibleInterface*>& seen, QStringList& out)
{
    if (!a || seen.contains(a))
        return;
    seen.insert(a);
    // Returning here skips the whole subtree, so nothing below a hidden element is listed through
    // it.
    if (a->state().invisible && !withHidden)
        return;
    if (MustHaveName(a) && a->text(QAccessible::Name).trimmed().isEmpty())
        out << Describe(a);
    for (int i = 0; i < a->childCount(); ++i)
        Walk(a->child(i), withHidden, seen, out);
}

} // namespace

QStringList NamelessControls(QWidget* window, bool withHidden)
{
    QStringList out;
    QSet<QAccessibleInterface*> seen;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    // A missing interface yields a line of its own, since an empty list would read as a window
    // without offenders.
    if (!root) {
        out << "kein QAccessible für " + window->objectName();
        return out;
    }
    seen.insert(root);
    for (int i = 0; i < root->childCount(); ++i)
        Walk(root->child(i), withHidden, seen, out);
    return out;
}

void CollectNameless(QStringList& list, QWidget* window, const QString& state)
{
    QApplication::processEvents();
    for (const QString& line : NamelessControls(window))
        list << state + ": " + line;
}

std::string AccessibleName(QWidget* w)
{
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).toStdString();
}

std::string AccessibleDescription(QWidget* w)
{
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description).toStdString();
}

void PressCopy(QWidget* control)
{
    QWidget* window = control->window();
    window->activateWindow();
    // Activation arrives through the event loop, so up to 100 rounds are allowed; in an inactive
    // window the focus assertion below fails.
    for (int i = 0; i < 100 && !window->isActiveWindow(); ++i)
        QApplication::processEvents();
    control->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(control->hasFocus()) << control->objectName().toStdString();
    // Set before the key press, so a control that copies nothing leaves this text behind.
    QGuiApplication::clipboard()->setText("vorher");
    QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, "c");
    QApplication::sendEvent(control, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_C, Qt::ControlModifier, "c");
    QApplication::sendEvent(control, &release);
}

QImage ClipboardImage()
{
    return QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
}

} // namespace plat::test

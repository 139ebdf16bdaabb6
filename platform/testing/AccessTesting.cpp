#include "platform/testing/AccessTesting.h"

#include <QAccessible>
#include <QSet>

namespace plat::test {

namespace {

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
    if (!root) {
        out << "kein QAccessible für " + window->objectName();
        return out;
    }
    seen.insert(root);
    for (int i = 0; i < root->childCount(); ++i)
        Walk(root->child(i), withHidden, seen, out);
    return out;
}

} // namespace plat::test

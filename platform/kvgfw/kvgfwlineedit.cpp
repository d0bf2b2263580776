#include "kvgfwlineedit.h"

#include "kvgfwwidgetsupport.h"

#include <QDoubleValidator>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>

KvGfwLineEdit::KvGfwLineEdit(QWidget *parent, const QString &name)
    : QLineEdit(parent)
{
    setObjectName(name);
    connect(this, &QLineEdit::returnPressed, this, &KvGfwLineEdit::finishEdit);
}

KvGfwLineEdit::~KvGfwLineEdit() = default;

void KvGfwLineEdit::setValue(const QString &value)
{
    m_shownValue = value;
    setText(value);
    setModified(false);
}

void KvGfwLineEdit::setValue(const QVariant &value)
{
    setValue(value.toString());
}

bool KvGfwLineEdit::currentValue(QVariant &rValue) const
{
    const QString t = text().trimmed();
    if (m_inputMode != InputModeDecimal) {
        rValue = t;
        return true;
    }
    bool ok = false;
    double v = t.toDouble(&ok);
    if (!ok)
        v = QLocale().toDouble(t, &ok);
    if (!ok)
        return false;
    rValue = v;
    return true;
}

void KvGfwLineEdit::setAlignment(int alignment)
{
    // The host's alignment numbers: 1 left, 2 right, 4 centred.
    Qt::Alignment a = Qt::AlignVCenter;
    if (alignment == 2)
        a |= Qt::AlignRight;
    else if (alignment == 4)
        a |= Qt::AlignHCenter;
    else
        a |= Qt::AlignLeft;
    QLineEdit::setAlignment(a);
}

void KvGfwLineEdit::setDecimals(int decimals)
{
    m_decimals = decimals;
    if (auto *v = qobject_cast<QDoubleValidator *>(const_cast<QValidator *>(validator())))
        v->setDecimals(decimals);
}

void KvGfwLineEdit::setInputMode(int mode)
{
    m_inputMode = mode;
    if (mode == InputModeDecimal) {
        auto *v = new QDoubleValidator(this);
        v->setNotation(QDoubleValidator::StandardNotation);
        v->setDecimals(m_decimals);
        v->setLocale(QLocale::c());
        setValidator(v);
    } else {
        setValidator(nullptr);
    }
}

void KvGfwLineEdit::setNoInput(bool noInput)
{
    KvGfwWidgetSupport::setNoInput(this, noInput);
}

bool KvGfwLineEdit::isNoInput() const
{
    return KvGfwWidgetSupport::isNoInput(this);
}

void KvGfwLineEdit::setHmiColors(bool on)
{
    KvGfwWidgetSupport::applyHmiColors(this, on);
}

void KvGfwLineEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    bool ignore = false;
    emit mouseButtonDoubleClicked(int(event->button()), event->pos(), ignore, this);
    if (ignore) {
        event->accept();
        return;
    }
    QLineEdit::mouseDoubleClickEvent(event);
}

void KvGfwLineEdit::keyReleaseEvent(QKeyEvent *event)
{
    bool ignore = false;
    emit keyUp(event->key(), int(event->modifiers()), ignore, this);
    if (ignore) {
        event->accept();
        return;
    }
    QLineEdit::keyReleaseEvent(event);
}

void KvGfwLineEdit::focusOutEvent(QFocusEvent *event)
{
    finishEdit();
    QLineEdit::focusOutEvent(event);
}

void KvGfwLineEdit::finishEdit()
{
    if (isReadOnly() || text() == m_shownValue)
        return;
    m_shownValue = text();
    emit valueChanged(this);
}

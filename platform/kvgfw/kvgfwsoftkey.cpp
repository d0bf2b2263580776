/*
 * Holds the state of one softkey and emits changed() when a setter for text, enabled or selected
 * state really alters it, so repeating a value causes no refresh.
 */
#include "kvgfwsoftkey.h"

KvGfwSoftkey::KvGfwSoftkey(const QString &menu, int etcLevel, int number, const QString &function,
                           const QString &textId, QObject *parent)
    : QObject(parent)
    , m_menu(menu)
    , m_etcLevel(etcLevel)
    , m_number(number)
    , m_function(function)
    , m_textId(textId)
{
}

KvGfwSoftkey::~KvGfwSoftkey() = default;

void KvGfwSoftkey::setTextId(const QString &textId)
{
    if (m_textId == textId)
        return;
    m_textId = textId;
    emit changed();
}

void KvGfwSoftkey::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit changed();
}

void KvGfwSoftkey::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    emit changed();
}

void KvGfwSoftkey::setSoftkeyProperty(const QString &name, const QVariant &value)
{
    m_properties.insert(name, value);
    // "TRUE" in any case disables the key, and every other value enables it. These two names leave
    // the signal to their setters, so changed() is not emitted twice.
    if (name == QLatin1String("disabledSK"))
        setEnabled(value.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) != 0);
    else if (name == QLatin1String("textID"))
        setTextId(value.toString());
    else
        emit changed();
}

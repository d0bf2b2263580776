#pragma once

#include "kvgfwexport.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

/**
 * One softkey of a menu: its place (menu, etc level, number 1 to 8), the function it
 * triggers, its text id and its state. The screen keeps it; views and tests read it back.
 */
class KVGFW_EXPORT KvGfwSoftkey : public QObject
{
    Q_OBJECT
public:
    KvGfwSoftkey(const QString &menu, int etcLevel, int number, const QString &function,
                 const QString &textId, QObject *parent = nullptr);
    ~KvGfwSoftkey() override;

    QString menu() const { return m_menu; }
    int etcLevel() const { return m_etcLevel; }
    int number() const { return m_number; }
    QString function() const { return m_function; }
    /// Extra argument text handed to onFunction with the function.
    QString args() const { return m_args; }
    void setArgs(const QString &args) { m_args = args; }
    QString group() const { return m_group; }
    void setGroup(const QString &group) { m_group = group; }

    QString textId() const { return m_textId; }
    void setTextId(const QString &textId);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    void setDisabled(bool disabled) { setEnabled(!disabled); }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

    /// A named property; "disabledSK" ("true"/"false") and "textID" also change state and text.
    void setSoftkeyProperty(const QString &name, const QVariant &value);
    QVariant softkeyProperty(const QString &name) const { return m_properties.value(name); }

signals:
    void changed();

private:
    Q_DISABLE_COPY(KvGfwSoftkey)
    QString m_menu;
    int m_etcLevel;
    int m_number;
    QString m_function;
    QString m_args;
    QString m_group;
    QString m_textId;
    bool m_enabled = true;
    bool m_selected = false;
    QMap<QString, QVariant> m_properties;
};

#pragma once

#include "kvgfwdialogform.h"

class KvGfwLabel;

/**
 * The panel's message form, shown by the message box screen and the yes/no box screen.
 * Its properties are set from the screen arguments ("KvGfwMessageBox.captionText=...").
 */
class KvGfwMessageBox : public KvGfwDialogForm
{
    Q_OBJECT
    Q_PROPERTY(QString captionText READ captionText WRITE setCaptionText)
    Q_PROPERTY(QString messageText READ messageText WRITE setMessageText)
    Q_PROPERTY(bool cancelSoftkey READ cancelSoftkey WRITE setCancelSoftkey)
public:
    KvGfwMessageBox(QWidget *parent, const QString &name, Qt::WindowFlags flags = Qt::WindowFlags());
    ~KvGfwMessageBox() override;

    QString captionText() const { return m_caption; }
    void setCaptionText(const QString &text);
    QString messageText() const { return m_message; }
    void setMessageText(const QString &text);
    /// Whether the box offers a second, cancelling answer (the yes/no box).
    bool cancelSoftkey() const { return m_cancel; }
    void setCancelSoftkey(bool on) { m_cancel = on; }

private:
    Q_DISABLE_COPY(KvGfwMessageBox)
    KvGfwLabel *m_label;
    QString m_caption;
    QString m_message;
    bool m_cancel = false;
};

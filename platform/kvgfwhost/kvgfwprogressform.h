#pragma once

#include "kvgfwdialogform.h"

class KvGfwLabel;
class QProgressBar;

/**
 * The panel's progress form, shown above the page while the dialog reports a running
 * operation. In life-sign mode the bar only shows that something is going on.
 */
class KvGfwProgressForm : public KvGfwDialogForm
{
    Q_OBJECT
    Q_PROPERTY(QString captionText READ captionText WRITE setCaptionText)
    Q_PROPERTY(QString labelText READ labelText WRITE setLabelText)
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(bool cancelSoftkey READ cancelSoftkey WRITE setCancelSoftkey)
    Q_PROPERTY(bool lifeSignMode READ lifeSignMode WRITE setLifeSignMode)
public:
    KvGfwProgressForm(QWidget *parent, const QString &name, Qt::WindowFlags flags = Qt::WindowFlags());
    ~KvGfwProgressForm() override;

    QString captionText() const { return m_caption; }
    void setCaptionText(const QString &text);
    QString labelText() const { return m_labelText; }
    void setLabelText(const QString &text);
    int value() const { return m_value; }
    /// Percent; clamped to 0..100.
    void setValue(int percent);
    bool cancelSoftkey() const { return m_cancel; }
    void setCancelSoftkey(bool on) { m_cancel = on; }
    bool lifeSignMode() const { return m_lifeSign; }
    void setLifeSignMode(bool on);

private:
    Q_DISABLE_COPY(KvGfwProgressForm)
    KvGfwLabel *m_captionLabel;
    KvGfwLabel *m_label;
    QProgressBar *m_bar;
    QString m_caption;
    QString m_labelText;
    int m_value = 0;
    bool m_cancel = false;
    bool m_lifeSign = false;
};

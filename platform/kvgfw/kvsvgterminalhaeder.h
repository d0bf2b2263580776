#pragma once

#include "kvgfwexport.h"

#include <QString>
#include <QWidget>

/**
 * The header cell of a terminal strip: the terminal's name (for example "X521")
 * above its signal kind (for example "DI"). Both are shown as plain text.
 */
class KVGFW_EXPORT KvSvgTerminalHaeder : public QWidget
{
    Q_OBJECT

public:
    explicit KvSvgTerminalHaeder(QWidget *parent = nullptr);
    ~KvSvgTerminalHaeder() override;

    /** Sets the terminal name. */
    void clip(const QString &text);
    /** Sets the signal kind shown under the name ("DI", or " " for none). */
    void digitIO(const QString &text);

    QString clipText() const { return m_clip; }
    QString digitIOText() const { return m_digitIO; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_clip;
    QString m_digitIO;
};

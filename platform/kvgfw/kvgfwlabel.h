#pragma once

#include "kvgfwexport.h"

#include <QLabel>

/// The host's label. It shows plain text only: texts from outside are data, never markup.
class KVGFW_EXPORT KvGfwLabel : public QLabel
{
    Q_OBJECT
public:
    explicit KvGfwLabel(QWidget *parent = nullptr, const QString &name = QString());
    ~KvGfwLabel() override;

    void setText(const QString &text);
    void setValue(const QString &text);
    void setValue(const QPixmap &pixmap);
    void setHmiColors(bool on);

private:
    Q_DISABLE_COPY(KvGfwLabel)
};

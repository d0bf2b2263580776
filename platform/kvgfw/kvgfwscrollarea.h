/*
 * Declares a QScrollArea that adds an object name at construction and switches for host colours
 * and no-input mode.
 */
#pragma once

#include "kvgfwexport.h"

#include <QScrollArea>

/// The host's scroll area.
class KVGFW_EXPORT KvGfwScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit KvGfwScrollArea(QWidget *parent = nullptr, const QString &name = QString());
    ~KvGfwScrollArea() override;
    void setHmiColors(bool on);
    void setNoInput(bool noInput);

private:
    Q_DISABLE_COPY(KvGfwScrollArea)
};

/*
 * Declares a QGroupBox that takes its object name in the constructor and adds switches for HMI
 * colours and input.
 */
#pragma once

#include "kvgfwexport.h"

#include <QGroupBox>

/// The host's group box.
class KVGFW_EXPORT KvGfwGroupBox : public QGroupBox
{
    Q_OBJECT
public:
    explicit KvGfwGroupBox(QWidget *parent = nullptr, const QString &name = QString());
    ~KvGfwGroupBox() override;
    void setHmiColors(bool on);
    void setNoInput(bool noInput);

private:
    Q_DISABLE_COPY(KvGfwGroupBox)
};

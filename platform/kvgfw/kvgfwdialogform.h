#pragma once

#include "kvgfwbaseform.h"

/// A form shown in the form area of a host dialog.
class KVGFW_EXPORT KvGfwDialogForm : public KvGfwBaseForm
{
    Q_OBJECT
public:
    KvGfwDialogForm(QWidget *parent, const QString &name, Qt::WindowFlags flags);
    ~KvGfwDialogForm() override;

    /// True once the host called formInitialized.
    bool isFormInitialized() const { return m_initialized; }
    /// Called by the host once per form, after it was created and placed.
    void initializeForm();

private:
    Q_DISABLE_COPY(KvGfwDialogForm)
    bool m_initialized = false;
};

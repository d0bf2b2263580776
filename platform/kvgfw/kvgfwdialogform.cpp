/*
 * Runs the virtual formInitialized at most once per form; the flag is set first, so re-entry
 * returns.
 */
#include "kvgfwdialogform.h"

KvGfwDialogForm::KvGfwDialogForm(QWidget *parent, const QString &name, Qt::WindowFlags flags)
    : KvGfwBaseForm(parent, name, flags)
{
}

KvGfwDialogForm::~KvGfwDialogForm() = default;

void KvGfwDialogForm::initializeForm()
{
    if (m_initialized)
        return;
    m_initialized = true;
    formInitialized();
}

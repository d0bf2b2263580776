#pragma once

#include "../../base/kvsudbsirk27xformsexport.h"

#include "../../base/kvsudbsirk27xbaseform.h"

class KvSuDbSIRk27xChecksumCtrl;

/// The checksum page.
class KVSUDBSIRK27XFORMS_EXPORT KvSuDbSIRk27xChecksumForm : public KvSuDbSIRk27xBaseForm
{
    Q_OBJECT
    Q_DISABLE_COPY(KvSuDbSIRk27xChecksumForm)

public:
    KvSuDbSIRk27xChecksumForm(QWidget *pParent, const QString &rqsName, Qt::WindowFlags flags);
    ~KvSuDbSIRk27xChecksumForm() override;

    KvSuDbSIRk27xBaseCtrl *GetCtrl() override;

protected:
    void showEvent(QShowEvent *pEvent) override;
    void hideEvent(QHideEvent *pEvent) override;

private:
    KvSuDbSIRk27xChecksumCtrl *m_pCtrl = nullptr;
};

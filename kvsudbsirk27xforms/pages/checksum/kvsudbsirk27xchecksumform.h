#pragma once

#include "../../base/kvsudbsirk27xformsexport.h"

#include "../../base/kvsudbsirk27xbaseform.h"

#include "ui_kvsudbsirk27xchecksumform.h"

#include <QPixmap>
#include <QString>

class KvSuDbSIRk27xChecksumCtrl;

/**
 * The checksum page: for master and slave, the target and the actual checksum of the safety
 * functions and of the hardware, each pair with a picture that tells whether the two agree.
 *
 * The page is read-only. Every show and every value update redraws all twelve values; the
 * value kind and indexes of updateForm are ignored. The form owns its controller and deletes it
 * (and with it the shared logic instance) when it is destroyed. The widgets of the user-interface
 * class stay the form's own; others find them by their object names.
 */
class KVSUDBSIRK27XFORMS_EXPORT KvSuDbSIRk27xChecksumForm : public KvSuDbSIRk27xBaseForm,
                                                           private Ui::KvSuDbSIRk27xChecksumForm
{
    Q_OBJECT
    Q_DISABLE_COPY(KvSuDbSIRk27xChecksumForm)

public:
    KvSuDbSIRk27xChecksumForm(QWidget *pParent = nullptr, const QString &rqsName = QString(),
                              Qt::WindowFlags flags = Qt::WindowFlags());
    ~KvSuDbSIRk27xChecksumForm() override;

    KvSuDbSIRk27xBaseCtrl *GetCtrl() override;
    void updateForm(int eValTyp, int iWindex, int index) override;

    /// A checksum as the page shows it: the decimal text as upper-case hexadecimal with "H"
    /// (3054 gives "BEEH"); a text that is no unsigned 32-bit decimal number gives "0H".
    static QString checksumText(const QString &rqsValue);

public slots:
    void onHelp(QString &rszDocument, QString &rszAnchor, bool &rbHandled) override;

protected:
    void showEvent(QShowEvent *pEvent) override;
    void hideEvent(QHideEvent *pEvent) override;

private:
    // Tests compare the status cells with the two pictures and follow the controller's lifetime.
    friend struct KvSuDbSIRk27xChecksumFormTestAccess;

    KvSuDbSIRk27xChecksumCtrl *m_pCtrl = nullptr;
    /// Shown when target and actual agree; empty when the resource service was not available.
    QPixmap m_pixOk;
    /// Shown when they differ; empty when the resource service was not available.
    QPixmap m_pixError;

    void loadStatePictures();
    void updateTexts();
};

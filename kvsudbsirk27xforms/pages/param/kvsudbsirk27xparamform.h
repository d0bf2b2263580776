#pragma once

#include "../../base/kvsudbsirk27xformsexport.h"

#include "../../base/kvsudbsirk27xbaseform.h"

#include <kvmdwidget.h>

class KvGfwLabel;
class KvSuDbSIRk27xParamCtrl;

/**
 * The parameter-list page: the master's and the slave's parameters of the page the operator
 * came from, in two machine-data lists. Each showing rebuilds both lists for the current
 * parameter-list type and setup state; outside setup mode every line is read-only. The lists'
 * events open the bit and BICO editors, hand the focus over and report errors.
 *
 * The controller stays alive when the form is destroyed (destroying a controller destroys the
 * shared logic instance), and the text resource stays registered.
 */
class KVSUDBSIRK27XFORMS_EXPORT KvSuDbSIRk27xParamForm : public KvSuDbSIRk27xBaseForm
{
    Q_OBJECT
    Q_DISABLE_COPY(KvSuDbSIRk27xParamForm)

public:
    KvSuDbSIRk27xParamForm(QWidget *pParent, const QString &rqsName, Qt::WindowFlags flags);
    ~KvSuDbSIRk27xParamForm() override;

    void formInitialized() override;
    void onLanguageChanged(const QString &rszLanguage) override;
    void onFunction(const QString &rszFunction, const QString &rszArgs, bool &rbHandled) override;
    void onHelp(QString &rszDocument, QString &rszAnchor, bool &rbHandled) override;
    KvSuDbSIRk27xBaseCtrl *GetCtrl() override;
    /// Kind 0 (the whole page) also rebuilds both lists.
    void updateForm(int eValTyp, int iWindex, int index) override;

    /// The page the list was called from (1 configuration, 2 inputs, 3 outputs, 4 drive groups).
    long ParamListType();
    /// Rebuilds both lists.
    void updateForm();
    /// Reads the caption's title and the master's and slave's headers again.
    void updateHeaders();
    /// Module stepping and selection only with more than one module.
    void updateVsk0();

public slots:
    void kvMdWidgetSignal_MdWidgetMaster(KVMDLIST_EVENT eEvent, const QString &rqsString);
    void kvMdWidgetSignal_MdWidgetSlave(KVMDLIST_EVENT eEvent, const QString &rqsString);

protected:
    void showEvent(QShowEvent *pEvent) override;
    void hideEvent(QHideEvent *pEvent) override;

private:
    void MdWidgetSignalCommon(KVMDLIST_EVENT eEvent, const QString &rqsString);
    void mdWidgetSignal(KvMdWidget *pList, KvMdWidget *pOpposite, bool bMaster, KVMDLIST_EVENT eEvent,
                        const QString &rqsString);
    void startBitEdit(KvMdWidget *pList, const QString &rqsString);
    void startBicoEdit(KvMdWidget *pList, bool bMaster, const QString &rqsString);
    QVector<KvMdWidgetUserViewInputList> userView(const QStringList &rqslParams, unsigned long ulHandle,
                                                   bool bReadOnly, const char *pszSide);
    bool setupMode();

    // The slave header has no object name of its own; tests reach it through this accessor.
    friend struct KvSuDbSIRk27xParamFormTestAccess;

    // The page's widgets, as the host's widget tree shows them ("MdWidgetMaster", "MdWidgetSlave").
    KvSuDbSIRk27xParamCtrl *m_pCtrl = nullptr;
    KvMdWidget *m_pMdWidgetMaster = nullptr;
    KvMdWidget *m_pMdWidgetSlave = nullptr;
    KvGfwLabel *m_pLabelSlaveHeader = nullptr;
};

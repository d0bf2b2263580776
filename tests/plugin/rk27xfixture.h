#pragma once

// A page made of the real base form and base controller, shown on the real main screen in a
// host dialog, with the logic answered by the scripted backend.

#include <base/kvsudbsirk27xbasectrl.h>
#include <base/kvsudbsirk27xbaseform.h>
#include <screen/kvsudbsirk27xmainscreen.h>

#include <hostdoubles.h>
#include <kvgfwdialogform.h>
#include <kvgfwhmidialog.h>
#include <scriptedlogicbackend.h>

#include <QList>
#include <QVector>

#include <functional>
#include <memory>

/// A page controller as the pages write them: it passes everything to the base.
class TestCtrl : public KvSuDbSIRk27xBaseCtrl
{
    Q_OBJECT

public:
    explicit TestCtrl(long lParamListType)
        : m_lParamListType(lParamListType)
    {
    }

    long Init(KvSuDbSIRk27xBaseForm *pForm) override
    {
        m_pForm = pForm;
        return KvSuDbSIRk27xBaseCtrl::Init(pForm);
    }
    void SetFormIsActive(bool bAktiv) override
    {
        activations.append(bAktiv);
        KvSuDbSIRk27xBaseCtrl::SetFormIsActive(bAktiv);
    }
    long SetLoadFormData() override { return SendCommand(eLoadInputs); }
    KvSuDbSIRk27xBaseForm *GetForm() override { return m_pForm; }
    long GetParamListType() override { return m_lParamListType; }

    QList<bool> activations;

public slots:
    void onMessage(const QString &rqsTitle, const QString &rqsText, bool lError, enComTypeEnum eComType,
                   enCommandStatus eComStatus) override
    {
        ShowMessage(rqsTitle, rqsText, lError, eComType, eComStatus);
    }
    void onProgress(const QString &rqsTitle, int nPercent, const QString &strText,
                    enProgressStatus enStatus) override
    {
        ShowProgress(rqsTitle, nPercent, strText, enStatus);
    }

private:
    KvSuDbSIRk27xBaseForm *m_pForm = nullptr;
    long m_lParamListType;
};

/// A page form as the pages write them: it owns its controller and activates it while shown.
class TestForm : public KvSuDbSIRk27xBaseForm
{
    Q_OBJECT

public:
    TestForm(QWidget *pParent, const QString &rqsName, long lParamListType = 2);
    ~TestForm() override;

    KvSuDbSIRk27xBaseCtrl *GetCtrl() override { return m_pCtrl; }
    TestCtrl *ctrl() const { return m_pCtrl; }
    void updateForm(int eValTyp, int iWindex, int index) override
    {
        updates.append({eValTyp, iWindex, index});
        KvSuDbSIRk27xBaseForm::updateForm(eValTyp, iWindex, index);
    }

    QVector<QVector<int>> updates;

protected:
    void showEvent(QShowEvent *pEvent) override;
    void hideEvent(QHideEvent *pEvent) override;

private:
    TestCtrl *m_pCtrl;
};

/// Menus of the main screen as the screen configuration defines them for the pages.
namespace Rk27xMenus {
extern const QString kPageMenu;   ///< "KvSuDbSIRk27xConfMenuVr"
extern const QString kMainMenu;   ///< "KvSuDbSIRk27xMainScreenMenuHu"
extern const QString kMainGroup;  ///< "KvSuDbSIRk27xMainScreenMenuHuGroup"
} // namespace Rk27xMenus

class Rk27xFixture
{
public:
    using Setup = std::function<void(ScriptedLogicBackend &)>;

    /// Two modules, not in setup mode, unless @p setup says otherwise.
    explicit Rk27xFixture(const Setup &setup = Setup(), const QString &dialogName = QStringLiteral("TestDialog"));
    ~Rk27xFixture();

    /// Shows the dialog and activates the main screen with @p openArgs; false when not exposed.
    bool show(const QString &openArgs = QString());

    ScriptedLogicBackend *logic() const { return ScriptedLogicBackend::latest(); }

    std::unique_ptr<ScriptedLogicInstaller> installer;
    std::unique_ptr<KvGfwHmiDialog> dialog;
    KvSuDbSIRk27xMainScreen *screen = nullptr;
    KvGfwDialogForm *plainForm = nullptr; ///< a host form that is no page form
    TestForm *form = nullptr;             ///< "KvSuDbSIRk27xConfForm", the initial form
    TestForm *inputsForm = nullptr;       ///< "KvSuDbSIRk27xInputsForm"
    std::unique_ptr<ModalAnswerer> modal;
};

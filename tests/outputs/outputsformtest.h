#pragma once

// What the outputs page's tests share: the page through the form fixture, and its widgets as the
// tests reach them (terminal t from 0 to 3, row k from 0 to 5): through the form's public
// operations, by their object names, and only for what has no name through the form's accessor.

#include <formpage.h>

#include <kvgfwcheckbox.h>
#include <kvgfwcombobox.h>
#include <kvgfwgroupbox.h>
#include <kvgfwlabel.h>
#include <kvgfwlineedit.h>
#include <kvsvgterminal.h>
#include <kvsvgwidget.h>

#include "pages/outputs/kvsudbsirk27xoutputsform.h"
#include "pages/outputs/kvsudbsirk27xoutputskinds.h"

#include <QString>

/// The one way the tests reach the form's private state: the latency row and the terminal
/// strips have no object names.
struct KvSuDbSIRk27xOutputsFormTestAccess {
    static KvGfwLineEdit *latencyTime(const KvSuDbSIRk27xOutputsForm &rForm) { return rForm.m_pEdiLatencyTime; }
    static KvGfwLabel *latencyUnit(const KvSuDbSIRk27xOutputsForm &rForm) { return rForm.m_pLblLatencyUnit; }
    static KvGfwLabel *latencyCaption(const KvSuDbSIRk27xOutputsForm &rForm) { return rForm.m_pLblLatencyDi; }
    static KvSvgTerminal *strip(const KvSuDbSIRk27xOutputsForm &rForm, int t) { return rForm.m_pTerminal[t]; }
};

/// Base of the outputs page's tests.
class OutputsFormTest : public FormTest<KvSuDbSIRk27xOutputsForm>
{
protected:
    using Access = KvSuDbSIRk27xOutputsFormTestAccess;

    KvGfwComboBox *drvGrp(int t, int k) const { return m_form->combo(KvSuDbSIRk27xOutputsKinds::kDrvGrp, t, k); }
    KvGfwComboBox *fkt(int t, int k) const { return m_form->combo(KvSuDbSIRk27xOutputsKinds::kFkt, t, k); }
    KvGfwComboBox *testMode(int t) const { return m_form->combo(KvSuDbSIRk27xOutputsKinds::kTestMode, t, 0); }
    KvGfwCheckBox *checkBox(int t) const
    {
        return m_form->findChild<KvGfwCheckBox *>(QStringLiteral("m_pCheckBox_%1").arg(t));
    }
    /// The LED of the read-back input (blue) and of the output (grey when off).
    KvSvgWidget *ledDi(int t) const
    {
        return m_form->findChild<KvSvgWidget *>(QStringLiteral("m_pSvgLedBlue[%1].svg").arg(t));
    }
    KvSvgWidget *ledFdo(int t) const
    {
        return m_form->findChild<KvSvgWidget *>(QStringLiteral("m_pSvgLedGrey[%1].svg").arg(t));
    }
    /// A label on terminal t's picture: "m_pDrvGrp", "m_pFkt" (the column captions) or "m_pFDo"
    /// (the output's name); each picture has one of each.
    KvGfwLabel *pictureLabel(int t, const char *pszName) const
    {
        return m_form->picture(t)->findChild<KvGfwLabel *>(QLatin1String(pszName), Qt::FindDirectChildrenOnly);
    }
    KvGfwGroupBox *groupBox(int t) const
    {
        static const char *const apszName[4] = {"groupBox", "groupBox_2", "groupBox_3", "groupBox_4"};
        return m_form->findChild<KvGfwGroupBox *>(QLatin1String(apszName[t]));
    }
    KvSvgTerminal *strip(int t) const { return Access::strip(*m_form, t); }
    KvGfwLineEdit *latencyTime() const { return Access::latencyTime(*m_form); }
    KvGfwLabel *latencyUnit() const { return Access::latencyUnit(*m_form); }
    KvGfwLabel *latencyCaption() const { return Access::latencyCaption(*m_form); }
};

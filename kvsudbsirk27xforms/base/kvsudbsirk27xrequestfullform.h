#pragma once

#include "kvsudbsirk27xformsexport.h"

#include <kvgfwdialogform.h>

#include <QString>

class KvGfwLabel;
QT_BEGIN_NAMESPACE
class QGridLayout;
QT_END_NAMESPACE

/**
 * Form of the modal request screen "KvSuDbSIRk27xRequestFullScreen": shows the logic's question
 * in a word-wrapped label, its title (two text ids joined by "|") in the caption bar and labels
 * and enables the six vertical softkeys from the softkey text ids ("|"-separated).
 */
class KVSUDBSIRK27XFORMS_EXPORT KvSuDbSIRk27xRequestFullForm : public KvGfwDialogForm
{
    Q_OBJECT
    Q_DISABLE_COPY(KvSuDbSIRk27xRequestFullForm)
    Q_PROPERTY(QString MsgText READ GetMsgText WRITE SetMsgText)
    Q_PROPERTY(QString TitelText READ GetTitelText WRITE SetTitelText)
    Q_PROPERTY(QString SkText READ GetSkText WRITE SetSkText)

public:
    KvSuDbSIRk27xRequestFullForm(QWidget *pParent, const QString &rqsName, Qt::WindowFlags flags);
    ~KvSuDbSIRk27xRequestFullForm() override;

    void onLanguageChanged(const QString &szLanguage) override;
    void onAccessLevelChanged(int nLevel) override;
    void onFunction(const QString &rszFunction, const QString &rszArgs, bool &rbHandled) override;

    QString GetMsgText() const { return m_qsMsgText; }
    QString GetTitelText() const { return m_qsTitelText; }
    QString GetSkText() const { return m_qsSkText; }
    void SetMsgText(const QString &text);
    void SetTitelText(const QString &text);
    void SetSkText(const QString &qsText);

protected:
    void resizeEvent(QResizeEvent *pEvent) override;
    void showEvent(QShowEvent *pEvent) override;
    void hideEvent(QHideEvent *pEvent) override;

private:
    QGridLayout *m_pLayout = nullptr;
    KvGfwLabel *m_pLabel = nullptr;
    QString m_qsSkText;
    QString m_qsMsgText;
    QString m_qsTitelText;
};

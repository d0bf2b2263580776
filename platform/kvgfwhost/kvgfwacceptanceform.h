#pragma once

#include "kvgfwdialogform.h"

class KvGfwLabel;

/**
 * The step screen of the acceptance test: which step of how many, what to do with its clips,
 * what the module must answer, what to do now, a live line of what the module reports, and how
 * the step went. At the end it shows the verdict and what to do next.
 */
class KvGfwAcceptanceForm : public KvGfwDialogForm
{
    Q_OBJECT
    Q_PROPERTY(QString stepText READ stepText)
    Q_PROPERTY(QString instructionText READ instructionText)
    Q_PROPERTY(QString expectationText READ expectationText)
    Q_PROPERTY(QString promptText READ promptText)
    Q_PROPERTY(QString liveText READ liveText)
    Q_PROPERTY(QString resultText READ resultText)
public:
    KvGfwAcceptanceForm(QWidget *parent, const QString &name, Qt::WindowFlags flags = Qt::WindowFlags());
    ~KvGfwAcceptanceForm() override;

    struct Texts {
        QString caption;
        QString step;
        QString instruction;
        QString expectation;
        QString prompt;
        QString live;
        QString result;
        bool bFailed = false;
    };
    void show(const Texts &texts);
    void setLive(const QString &text);
    void setPrompt(const QString &text);

    QString stepText() const;
    QString instructionText() const;
    QString expectationText() const;
    QString promptText() const;
    QString liveText() const;
    QString resultText() const;

private:
    Q_DISABLE_COPY(KvGfwAcceptanceForm)
    KvGfwLabel *m_step;
    KvGfwLabel *m_instructionHead;
    KvGfwLabel *m_instruction;
    KvGfwLabel *m_expectationHead;
    KvGfwLabel *m_expectation;
    KvGfwLabel *m_prompt;
    KvGfwLabel *m_live;
    KvGfwLabel *m_result;
};

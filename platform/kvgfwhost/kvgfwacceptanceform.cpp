/*
 * Stacks word-wrapped labels in one column and fills them from a Texts value. show() rewrites
 * every label for a new step, while setLive() and setPrompt() change a single label between two
 * such calls. The getters read the text straight back from the labels, so the labels are the only
 * place where the shown state is kept.
 */
#include "kvgfwacceptanceform.h"

#include "kvgfwlabel.h"
#include "kvgfwhostacceptance.h"

#include <QVBoxLayout>

using KvGfwHostAcceptance::hostText;

KvGfwAcceptanceForm::KvGfwAcceptanceForm(QWidget *parent, const QString &name, Qt::WindowFlags flags)
    : KvGfwDialogForm(parent, name, flags)
    , m_step(new KvGfwLabel(this, QStringLiteral("KvGfwAcceptanceStep")))
    , m_instructionHead(new KvGfwLabel(this, QStringLiteral("KvGfwAcceptanceInstructionHead")))
    , m_instruction(new KvGfwLabel(this, QStringLiteral("KvGfwAcceptanceInstruction")))
    , m_expectationHead(new KvGfwLabel(this, QStringLiteral("KvGfwAcceptanceExpectationHead")))
    , m_expectation(new KvGfwLabel(this, QStringLiteral("KvGfwAcceptanceExpectation")))
    , m_prompt(new KvGfwLabel(this, QStringLiteral("KvGfwAcceptancePrompt")))
    , m_live(new KvGfwLabel(this, QStringLiteral("KvGfwAcceptanceLive")))
    , m_result(new KvGfwLabel(this, QStringLiteral("KvGfwAcceptanceResult")))
{
    // show() writes the caption into element 0, so this one element must exist before the first
    // call.
    setCaptionBarElementCount(1);
    setCaptionBarVisible(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(6);
    QFont bold = font();
    bold.setBold(true);
    for (KvGfwLabel *l : {m_step, m_instructionHead, m_instruction, m_expectationHead, m_expectation, m_prompt, m_live,
                          m_result}) {
        l->setWordWrap(true);
        layout->addWidget(l);
    }
    for (KvGfwLabel *l : {m_step, m_instructionHead, m_expectationHead, m_prompt})
        l->setFont(bold);
    // What the module reports now, framed apart from the texts of the step.
    m_live->setFrameShape(QFrame::Box);
    m_live->setMargin(6);
    m_result->setFrameShape(QFrame::Box);
    m_result->setMargin(6);
    // Inserting at the prompt's own index pushes the prompt down and puts the gap above it, which
    // works only after the loop has added the labels.
    layout->insertSpacing(layout->indexOf(m_prompt), 6);
    // The stretch takes the spare height, so the labels stay together at the top when the form is
    // taller than its texts.
    layout->addStretch(1);
}

KvGfwAcceptanceForm::~KvGfwAcceptanceForm() = default;

// Fills the labels but does not make the form itself visible. Instruction and expectation are
// hidden together with their headings when empty, so no heading stands alone.
void KvGfwAcceptanceForm::show(const Texts &t)
{
    setCaptionBarElementText(0, t.caption);
    m_step->setText(t.step);
    m_instructionHead->setText(hostText("KVGFW_ACC_INSTRUCTION"));
    m_instructionHead->setVisible(!t.instruction.isEmpty());
    m_instruction->setText(t.instruction);
    m_instruction->setVisible(!t.instruction.isEmpty());
    m_expectationHead->setText(hostText("KVGFW_ACC_EXPECTATION"));
    m_expectationHead->setVisible(!t.expectation.isEmpty());
    m_expectation->setText(t.expectation);
    m_expectation->setVisible(!t.expectation.isEmpty());
    m_prompt->setText(t.prompt);
    m_live->setText(t.live);
    m_live->setVisible(!t.live.isEmpty());
    m_result->setText(t.result);
    m_result->setVisible(!t.result.isEmpty());
    // Starts from the form's own palette on each call, so the red of a failed step is gone when
    // the next step has not failed.
    QPalette p = palette();
    if (t.bFailed)
        p.setColor(QPalette::WindowText, QColor(0xb00020));
    m_result->setPalette(p);
}

// isVisibleTo() is used because isVisible() is false for every label while the form is hidden,
// which would defeat the comparison.
void KvGfwAcceptanceForm::setLive(const QString &text)
{
    // Called on every value the module reports: a line that says the same stays as it is.
    if (text == m_live->text() && m_live->isVisibleTo(this) == !text.isEmpty())
        return;
    m_live->setText(text);
    m_live->setVisible(!text.isEmpty());
}

// Unlike the live line, an empty prompt only clears the text; the label keeps its place in the
// column.
void KvGfwAcceptanceForm::setPrompt(const QString &text)
{
    if (text != m_prompt->text())
        m_prompt->setText(text);
}

QString KvGfwAcceptanceForm::stepText() const
{
    return m_step->text();
}
QString KvGfwAcceptanceForm::instructionText() const
{
    return m_instruction->text();
}
QString KvGfwAcceptanceForm::expectationText() const
{
    return m_expectation->text();
}
QString KvGfwAcceptanceForm::promptText() const
{
    return m_prompt->text();
}
QString KvGfwAcceptanceForm::liveText() const
{
    return m_live->text();
}
QString KvGfwAcceptanceForm::resultText() const
{
    return m_result->text();
}

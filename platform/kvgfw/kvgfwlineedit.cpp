#include "kvgfwlineedit.h"

#include "kvgfwdialogbar.h"
#include "kvgfwhmidialog.h"
#include "kvgfwtextcatalog.h"
#include "kvgfwwidgetsupport.h"

#include <QHideEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>

namespace {

const QString kTextFile = QStringLiteral("kvgfwhost");
const QString kTextContext = QStringLiteral("KvGfwHost");

/// @p rqsText (without surrounding blanks) read as a decimal number with the point as the
/// decimal separator, the same on every machine; false for any other form.
bool readDecimal(const QString &rqsText, double &rdValue)
{
    // The pattern lets "3.", ".5" and "-2.75" through and stops "3,5", "1e3", "." and an empty
    // text. rdValue is written only on success.
    static const QRegularExpression form(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
    if (!form.match(rqsText).hasMatch())
        return false;
    bool bOk = false;
    const double d = rqsText.toDouble(&bOk); // QString reads the C form, whatever the locale
    if (bOk)
        rdValue = d;
    return bOk;
}

} // namespace

KvGfwLineEdit::KvGfwLineEdit(QWidget *parent, const QString &name)
    : QLineEdit(parent)
{
    setObjectName(name);
    // Paired with release in the destructor; refuseDecimal looks its message up in this file.
    KvGfwTextCatalog::instance().acquire(kTextFile);
    KvGfwWidgetSupport::reportLockedInput(this);
    connect(this, &QLineEdit::returnPressed, this, &KvGfwLineEdit::finishEdit);
}

KvGfwLineEdit::~KvGfwLineEdit()
{
    KvGfwTextCatalog::instance().release(kTextFile);
}

void KvGfwLineEdit::setValue(const QString &value)
{
    m_shownValue = value;
    // A page redraw gives most fields the text they show already. When the field is as setText
    // would leave it (that text, unedited, the cursor at the end, nothing selected, no undo),
    // setting it again would only lay the text out anew and tell the accessibility layer.
    if (text() == value && !isModified() && cursorPosition() == value.size() && !hasSelectedText()
        && !isUndoAvailable() && !isRedoAvailable() && inputMask().isEmpty())
        return;
    setText(value);
    setModified(false);
}

void KvGfwLineEdit::setValue(const QVariant &value)
{
    setValue(value.toString());
}

// Gives the trimmed text as a string, or in decimal mode a double: " 2.50 " becomes 2.5. When the
// decimal cannot be read, rValue stays untouched.
bool KvGfwLineEdit::currentValue(QVariant &rValue) const
{
    const QString t = text().trimmed();
    if (m_inputMode != InputModeDecimal) {
        rValue = t;
        return true;
    }
    double v = 0.0;
    if (!readDecimal(t, v))
        return false;
    rValue = v;
    return true;
}

void KvGfwLineEdit::setAlignment(int alignment)
{
    // The host's alignment numbers: 1 left, 2 right, 4 centred.
    Qt::Alignment a = Qt::AlignVCenter;
    // Numbers other than 2 and 4 fall back to left.
    if (alignment == 2)
        a |= Qt::AlignRight;
    else if (alignment == 4)
        a |= Qt::AlignHCenter;
    else
        a |= Qt::AlignLeft;
    QLineEdit::setAlignment(a);
}

void KvGfwLineEdit::setDecimals(int decimals)
{
    m_decimals = decimals;
}

void KvGfwLineEdit::setInputMode(int mode)
{
    // No validator: one that drops the keys it does not like would turn a typed "3,5" into 35.
    // The whole text is checked when the edit is finished (finishEdit).
    m_inputMode = mode;
}

void KvGfwLineEdit::setNoInput(bool noInput)
{
    KvGfwWidgetSupport::setNoInput(this, noInput);
}

bool KvGfwLineEdit::isNoInput() const
{
    return KvGfwWidgetSupport::isNoInput(this);
}

void KvGfwLineEdit::setHmiColors(bool on)
{
    KvGfwWidgetSupport::applyHmiColors(this, on);
}

void KvGfwLineEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    bool ignore = false;
    emit mouseButtonDoubleClicked(int(event->button()), event->pos(), ignore, this);
    // A directly connected slot can set the flag during the emit; the event then counts as handled
    // and QLineEdit does not see it.
    if (ignore) {
        event->accept();
        return;
    }
    QLineEdit::mouseDoubleClickEvent(event);
}

void KvGfwLineEdit::keyReleaseEvent(QKeyEvent *event)
{
    bool ignore = false;
    emit keyUp(event->key(), int(event->modifiers()), ignore, this);
    if (ignore) {
        event->accept();
        return;
    }
    QLineEdit::keyReleaseEvent(event);
}

void KvGfwLineEdit::focusOutEvent(QFocusEvent *event)
{
    // Runs before the base class, so slots of editingFinished find the text already accepted or
    // restored.
    finishEdit();
    QLineEdit::focusOutEvent(event);
}

void KvGfwLineEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        KvGfwWidgetSupport::updateLockedLook(this);
}

void KvGfwLineEdit::finishEdit()
{
    if (isReadOnly() || text() == m_shownValue)
        return;
    double d = 0.0;
    if (m_inputMode == InputModeDecimal && !readDecimal(text().trimmed(), d)) {
        const QString qsRefused = text();
        setText(m_shownValue);
        setModified(false);
        refuseDecimal(qsRefused);
        return;
    }
    m_shownValue = text();
    // A value taken ends what the refusal said.
    dropRefusal();
    emit valueChanged(this);
}

void KvGfwLineEdit::dropRefusal()
{
    if (!m_lMsgId)
        return;
    if (KvGfwHmiDialog *pDialog = hmiDialog(); pDialog && pDialog->dialogBar())
        pDialog->dialogBar()->removeMessage(m_lMsgId);
    m_lMsgId = 0;
}

KvGfwHmiDialog *KvGfwLineEdit::hmiDialog() const
{
    KvGfwHmiDialog *pDialog = nullptr;
    for (QWidget *w = parentWidget(); w && !pDialog; w = w->parentWidget())
        pDialog = qobject_cast<KvGfwHmiDialog *>(w);
    return pDialog;
}

void KvGfwLineEdit::hideEvent(QHideEvent *event)
{
    // Another page is shown: the refusal of this field's entry is no longer in view.
    if (!event->spontaneous())
        dropRefusal();
    QLineEdit::hideEvent(event);
}

void KvGfwLineEdit::refuseDecimal(const QString &rqsText)
{
    KvGfwHmiDialog *pDialog = hmiDialog();
    if (!pDialog || !pDialog->dialogBar())
        return;
    const QString qsFormat = KvGfwTextCatalog::instance().text({kTextFile}, kTextContext,
                                                              QStringLiteral("KVGFW_DECIMAL_FORM"));
    pDialog->dialogBar()->setMessage(qsFormat.arg(rqsText), m_lMsgId, KvGfwDialogBar::kHintType,
                                     KvGfwDialogBar::kHintTimeoutMs);
}

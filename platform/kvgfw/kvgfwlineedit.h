#pragma once

#include "kvgfwexport.h"

#include <QLineEdit>
#include <QVariant>

class KvGfwHmiDialog;

/**
 * The host's line edit. In input mode 5 it takes a decimal number (shown with the set
 * number of decimals); valueChanged is emitted when the operator finished an edit that
 * changed the text.
 *
 * A decimal number has one form on every machine, whatever the locale: digits with at most
 * one point as the decimal separator and an optional sign in front. Any other text (a comma,
 * thousands separators, blanks inside, several points) is refused when the edit is finished:
 * the dialog bar names the expected form, the shown value comes back and nothing is emitted.
 * That message goes with the field's next value taken or when the field is hidden (another page).
 */
class KVGFW_EXPORT KvGfwLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    /// Input mode of a decimal number.
    static constexpr int InputModeDecimal = 5;

    explicit KvGfwLineEdit(QWidget *parent = nullptr, const QString &name = QString());
    ~KvGfwLineEdit() override;

    /// Shows @p value as it is (the caller formats numbers); resets the edited state.
    void setValue(const QString &value);
    void setValue(const QVariant &value);
    /// The operator's value: a double in mode 5 (false when the text is no decimal number in
    /// the form above), else the text.
    bool currentValue(QVariant &rValue) const;
    void setAlignment(int alignment);
    void setAlignment(Qt::Alignment alignment) { QLineEdit::setAlignment(alignment); }
    void setDecimals(int decimals);
    int decimals() const { return m_decimals; }
    void setInputMode(int mode);
    int inputMode() const { return m_inputMode; }
    void setNoInput(bool noInput);
    bool isNoInput() const;
    void setHmiColors(bool on);

signals:
    void valueChanged(QWidget *widget);
    void mouseButtonDoubleClicked(int button, const QPoint &pos, bool &rbIgnoreEvent, QWidget *widget);
    void keyUp(int key, int buttonState, bool &rbIgnoreEvent, QWidget *widget);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void finishEdit();
    /// Tells the operator on the host dialog's message line that @p rqsText is no decimal number.
    void refuseDecimal(const QString &rqsText);
    /// Removes the refusal message of this field from the message line if it is still shown.
    void dropRefusal();
    KvGfwHmiDialog *hmiDialog() const;

    Q_DISABLE_COPY(KvGfwLineEdit)
    int m_decimals = 0;
    int m_inputMode = 0;
    QString m_shownValue;
    long m_lMsgId = 0;
};

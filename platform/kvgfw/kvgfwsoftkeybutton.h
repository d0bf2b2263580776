#pragma once

#include "kvgfwexport.h"
#include "kvgfwtextfit.h"

#include <QPushButton>

/**
 * One softkey of a softkey bar. Its text breaks at line feeds and, where a line is too wide,
 * at word boundaries into as many lines as the key holds; the font shrinks only as far as
 * needed, so a text is never cut.
 */
class KVGFW_EXPORT KvGfwSoftkeyButton : public QPushButton
{
    Q_OBJECT
public:
    explicit KvGfwSoftkeyButton(QWidget *parent = nullptr);
    ~KvGfwSoftkeyButton() override;

    /// The box the text is fitted into: the key without its frame and margins.
    QSize textBox() const;
    /// The text as the key shows it now.
    KvGfwTextFit fittedText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    /// The palette the key's frame is drawn with, see paintEvent.
    QPalette bevelPalette() const;

    Q_DISABLE_COPY(KvGfwSoftkeyButton)
    /// The last fit and what it was made for: a key is repainted far more often than its text
    /// or size change (a page switch repaints the keys it presses and releases).
    struct Fit {
        QString text;
        QFont font;
        QSize box;
        KvGfwTextFit fit;
    };
    mutable Fit m_fit;
    mutable bool m_bFitValid = false;
};

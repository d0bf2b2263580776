#pragma once

#include "kvgfwexport.h"

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QVector>
#include <QWidget>

class KvGfwBaseForm;
struct KvGfwCaptionElement;

/// The caption bar above the form area: draws the caption elements of the shown form.
class KVGFW_EXPORT KvGfwCaptionBar : public QWidget
{
    Q_OBJECT
public:
    explicit KvGfwCaptionBar(QWidget *parent = nullptr);
    ~KvGfwCaptionBar() override;

    void setForm(KvGfwBaseForm *form);
    KvGfwBaseForm *form() const { return m_form; }
    /// The texts as drawn (elided where an element elides), element by element.
    QStringList shownTexts() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    /// Where each element's text is drawn.
    QVector<QRect> layout(const QVector<KvGfwCaptionElement> &elements) const;
    /// Where and as what the form's elements are drawn now: measured again only when the
    /// elements, the bar's size or its font changed since the last time.
    void fit() const;

    Q_DISABLE_COPY(KvGfwCaptionBar)
    QPointer<KvGfwBaseForm> m_form;
    QMetaObject::Connection m_connection;
    // the last fit and what it was made for
    mutable QVector<KvGfwCaptionElement> m_fitElements;
    mutable QSize m_fitSize;
    mutable QFont m_fitFont;
    mutable bool m_bFitValid = false;
    mutable QVector<QRect> m_fitRects;
    mutable QStringList m_fitTexts;
    // earlier fits (the captions of the other pages), so that a page switch finds its fit again
    struct KeptFit {
        QVector<KvGfwCaptionElement> elements;
        QSize size;
        QFont font;
        QVector<QRect> rects;
        QStringList texts;
    };
    mutable QVector<KeptFit> m_keptFits;
};

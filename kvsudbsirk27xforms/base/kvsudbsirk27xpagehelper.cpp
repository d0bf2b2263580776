#include "kvsudbsirk27xpagehelper.h"

#include <kvgfwbaseform.h>
#include <kvgfwcombobox.h>
#include <kvgfwdialogform.h>
#include <kvgfwguicomponent.h>
#include <kvgfwhmidialog.h>
#include <kvsvgwidget.h>

#include <QComboBox>
#include <QFontMetrics>
#include <QMap>
#include <QScrollArea>
#include <QScrollBar>
#include <QSize>
#include <QVector>

const QString &KvSuDbSIRk27xPageHelper::placeholder()
{
    // Built on the first call and shared by all callers, so the returned reference stays valid
    // between calls.
    static const QString qs = QString::fromLatin1("#");
    return qs;
}

QString KvSuDbSIRk27xPageHelper::ledImagePath(int nState)
{
    static const char *const s_apszLed[] = {
        ":/svg/images/grey_0.svg",   ":/svg/images/grey.svg",   ":/svg/images/blue_1.svg",
        ":/svg/images/red_0.svg",    ":/svg/images/red.svg",    ":/svg/images/red_1.svg",
        ":/svg/images/yellow_0.svg", ":/svg/images/yellow.svg", ":/svg/images/yellow_1.svg",
    };
    // The bound comes from the table's size, so a new image only needs a new entry. State 4 gives
    // red.svg, while -1 and 9 give the error LED.
    if (nState < 0 || nState >= int(sizeof(s_apszLed) / sizeof(s_apszLed[0])))
        return QString::fromLatin1(":/svg/images/led_error.svg");
    return QString::fromLatin1(s_apszLed[nState]);
}

void KvSuDbSIRk27xPageHelper::setLedImage(KvSvgWidget *pLed, const QString &rqsPath)
{
    // Comparing the paths first spares a reload of the image on redraws that change nothing.
    if (pLed && pLed->path() != rqsPath)
        pLed->load(rqsPath);
}

namespace {

// What "%.2f" writes for @p rqsText when the text is a plain number: an optional minus, whole
// digits without a leading zero (or a single 0), and at most two decimals after a point; that is
// the text itself with its decimals filled up to two. Null for any other text, and for a negative
// zero ("%.2f" drops its sign). Up to 13 whole digits such a text reads as a double close enough
// that "%.2f" gives exactly these digits.
QString plainTwoDecimals(const QString &rqsText)
{
    const int nSize = rqsText.size();
    const int nStart = nSize > 0 && rqsText.at(0) == QLatin1Char('-') ? 1 : 0;
    const auto isDigit = [&rqsText](int i) {
        return rqsText.at(i) >= QLatin1Char('0') && rqsText.at(i) <= QLatin1Char('9');
    };
    bool bNonZero = false;
    int i = nStart;
    for (; i < nSize && isDigit(i); ++i)
        bNonZero = bNonZero || rqsText.at(i) != QLatin1Char('0');
    const int nWhole = i - nStart;
    if (nWhole < 1 || nWhole > 13 || (nWhole > 1 && rqsText.at(nStart) == QLatin1Char('0')))
        return QString();
    const bool bPoint = i < nSize;
    if (bPoint && rqsText.at(i++) != QLatin1Char('.'))
        return QString();
    int nDecimals = 0;
    for (; i < nSize && isDigit(i); ++i, ++nDecimals)
        bNonZero = bNonZero || rqsText.at(i) != QLatin1Char('0');
    if (i < nSize || nDecimals > 2 || (nStart && !bNonZero))
        return QString();
    if (nDecimals == 2)
        return rqsText;
    // one allocation for the filled-up text
    QString qs;
    qs.reserve(nSize + 3);
    qs.append(rqsText);
    if (!bPoint)
        qs.append(QLatin1Char('.'));
    for (; nDecimals < 2; ++nDecimals)
        qs.append(QLatin1Char('0'));
    return qs;
}

} // namespace

QString KvSuDbSIRk27xPageHelper::twoDecimals(const QString &qsText)
{
    // Readings mostly come as plain numbers: their digits are what formatting them would give.
    const QString qsPlain = plainTwoDecimals(qsText);
    if (!qsPlain.isNull())
        return qsPlain;
    return QString::asprintf("%.2f", qsText.toDouble());
}

void KvSuDbSIRk27xPageHelper::fillCombo(QComboBox *pCbo, const QStringList &rqslList, int nIndex)
{
    if (!pCbo || rqslList.isEmpty())
        return;
    // Most redraws find the entries shown already: refilling them would re-measure the box,
    // re-lay out the picture around it and repaint it for nothing. The host's box knows the list
    // it shows; any other box is read back.
    if (auto *pHostCbo = qobject_cast<KvGfwComboBox *>(pCbo)) {
        pHostCbo->setEntries(rqslList);
    } else {
        bool bSame = pCbo->count() == rqslList.size();
        for (int i = 0; bSame && i < rqslList.size(); ++i)
            bSame = pCbo->itemText(i) == rqslList.at(i);
        if (!bSame) {
            pCbo->clear();
            pCbo->insertItems(pCbo->count(), rqslList);
        }
    }
    if (nIndex < 0 || nIndex > rqslList.size() - 1)
        nIndex = 0;
    // the selection shown already is left as it is (a redraw finds most of them so)
    if (pCbo->currentIndex() != nIndex)
        pCbo->setCurrentIndex(nIndex);
}

KvGfwComboBox *KvSuDbSIRk27xPageHelper::ownCombo(const QList<KvGfwComboBox *> &rlCombos, const QWidget *pWidget)
{
    if (!pWidget)
        return nullptr;
    // Only addresses are compared, so the caller gets the combo box in its own type without
    // casting the widget.
    for (KvGfwComboBox *pCbo : rlCombos)
        if (pCbo && pCbo == pWidget)
            return pCbo;
    return nullptr;
}

namespace {

// The width of @p rqsText in @p rFont. Laying out a text costs far more than the edit that asks
// for it, and the same few choices are asked for again and again: the last widths are kept.
int textWidth(const QFont &rFont, const QString &rqsText)
{
    struct Width {
        QFont font;
        QString text;
        int width;
    };
    static QVector<Width> s_widths;
    for (const Width &w : qAsConst(s_widths)) {
        if (w.text == rqsText && w.font == rFont)
            return w.width;
    }
    if (s_widths.size() >= 64)
        s_widths.remove(0, 32);
    s_widths.append({rFont, rqsText, QFontMetrics(rFont).horizontalAdvance(rqsText)});
    return s_widths.last().width;
}

} // namespace

bool KvSuDbSIRk27xPageHelper::isTooNarrow(const QComboBox *pCbo, const QString &rqsText)
{
    if (!pCbo)
        return false;
    return pCbo->width() < textWidth(pCbo->font(), rqsText) + pCbo->height();
}

void KvSuDbSIRk27xPageHelper::comboToolTip(KvGfwBaseForm *pForm, QComboBox *pCbo, const QString &rqsText)
{
    if (!pForm || !pCbo)
        return;
    if (isTooNarrow(pCbo, rqsText))
        pForm->tipNow(pCbo, rqsText, nullptr, false);
    else
        pForm->restartToolTipsForWidget(pCbo);
}

// The new position is worked out first, then snapped to an end if it comes close to one, and only
// then set. With a range of 0 to 100 the step is 10: Down from 85 gives 95, which is beyond 90 and
// becomes 100, and Up from 15 gives 5, which becomes 0.
bool KvSuDbSIRk27xPageHelper::scrollByKey(QScrollBar *pBar, int nKey)
{
    if (!pBar)
        return false;
    const int nMax = pBar->maximum();
    const int nStep = (nMax - pBar->minimum()) / 10;
    const int nOld = pBar->sliderPosition();
    int nPos = nOld;
    switch (nKey) {
    case Qt::Key_Up:
        if (nPos > 0)
            nPos -= nStep;
        break;
    case Qt::Key_Down:
        if (nPos < nMax)
            nPos += nStep;
        break;
    case Qt::Key_PageUp:
        if (nPos > 0)
            nPos -= pBar->pageStep();
        break;
    case Qt::Key_PageDown:
        if (nPos < nMax)
            nPos += pBar->pageStep();
        break;
    default:
        return false;
    }
    // A bar standing at its end needs the weaker test, or it could not leave it. With a maximum of
    // 105 the step is 10, and Up from 105 gives 95: that is beyond 90 and would snap straight back
    // to 105.
    if (nPos < nStep)
        nPos = 0;
    else if (nOld == nMax ? nPos > nMax : nPos > 9 * nStep)
        nPos = nMax;
    pBar->setSliderPosition(nPos);
    // A key of the list counts as used even when the bar already stands at the end and does not
    // move.
    return true;
}

void KvSuDbSIRk27xPageHelper::setUpCaptionBar(KvGfwBaseForm *pForm, const QString &rqsTitle)
{
    if (!pForm)
        return;
    pForm->setPositionsScaleMode(1);
    pForm->setCaptionBarElementCount(2);
    pForm->setCaptionBarElementLength(0, 70);
    pForm->setCaptionBarElementElide(0, true);
    pForm->setCaptionBarElementStartPos(0, 0);
    pForm->setCaptionBarElementAlignment(0, kHostAlignLeft);
    pForm->setCaptionBarElementText(0, rqsTitle);
    pForm->setCaptionBarElementLength(1, 30);
    pForm->setCaptionBarElementElide(1, true);
    // The second element starts where the first ends: 0 plus 70, then 30 more to fill 100 percent.
    pForm->setCaptionBarElementStartPos(1, 70);
    pForm->setCaptionBarElementAlignment(1, kHostAlignRight);
    pForm->setCaptionBarElementText(1, placeholder());
    pForm->setCaptionBarVisible(true);
    pForm->setHmiColors(true);
}

int KvSuDbSIRk27xPageHelper::selectFromList(KvGfwHmiDialog *pDialog, const QStringList &rqslEntries,
                                            const QString *pqsDynamicScreen, bool &rbOk)
{
    // Cleared first so that an early return or a missing answer cannot leave the caller's old
    // value standing.
    rbOk = false;
    if (!pDialog)
        return -1;
    // the device dialog form shows a user list when it runs with device 30
    if (KvGfwDialogForm *pDev = pDialog->form(QString::fromLatin1("KvSuMDDlgDev")))
        pDev->setProperty("userList", rqslEntries);
    QMap<QString, QString> args;
    if (pqsDynamicScreen)
        args.insert(QString::fromLatin1("kvGfwDynamicScreen"), *pqsDynamicScreen);
    args.insert(QString::fromLatin1("kvgfwprop1"), QString::fromLatin1("KvSuMDDlgDev.Device=%1").arg(30));
    const QVariant qvResult = pDialog->execModalScreen(QString::fromLatin1("KvSuMDDlgDirectScreen"),
                                                       KvGfwGuiComponent::encodeArgString(args));
    // An answer that is no number gives 0 with rbOk false, and 0 is also a possible row, so
    // callers must check rbOk and not only look for -1.
    return qvResult.isValid() ? qvResult.toInt(&rbOk) : -1;
}

void KvSuDbSIRk27xPageHelper::focusInPanel(QWidget *pWidget, QWidget *pPanel, QScrollArea *pArea)
{
    if (!pWidget)
        return;
    pWidget->setFocus(Qt::OtherFocusReason);
    if (pPanel && pArea) {
        // The position must be relative to the panel, not to the widget's direct parent; mapTo
        // requires the panel to be an ancestor of the widget.
        const QPoint pos = pWidget->mapTo(pPanel, QPoint(0, 0));
        pArea->ensureVisible(pos.x(), pos.y(), 50, 50);
    }
}

void KvSuDbSIRk27xPageHelper::placeForShownSize(QSize &rLastShown, const QSize &rNow,
                                                const QList<KvSvgWidget *> &rlPictures)
{
    // A default QSize is (-1, -1) and differs from any real size, so a caller starting with one
    // gets its widgets placed the first time.
    if (rNow == rLastShown)
        return;
    rLastShown = rNow;
    for (KvSvgWidget *pSvg : rlPictures)
        if (pSvg)
            pSvg->setWidgetPosToSvg(rLastShown);
}

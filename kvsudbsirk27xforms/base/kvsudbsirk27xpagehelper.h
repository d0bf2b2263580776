#pragma once

#include "kvsudbsirk27xformsexport.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

QT_BEGIN_NAMESPACE
class QComboBox;
class QSize;
class QScrollArea;
class QScrollBar;
class QWidget;
QT_END_NAMESPACE
class KvGfwBaseForm;
class KvGfwComboBox;
class KvGfwHmiDialog;
class KvSvgWidget;

/**
 * What the page forms share in showing values: the placeholder for a value that could not be
 * read, the LED images, numbers with two decimals, the filling of a combo box from a list read
 * and the rule that shows a combo box's text as a tooltip when the box is too narrow for it.
 */
class KVSUDBSIRK27XFORMS_EXPORT KvSuDbSIRk27xPageHelper
{
public:
    /// The host's alignment numbers, as a caption-bar element and a line edit's text take them.
    static constexpr int kHostAlignLeft = 1;
    static constexpr int kHostAlignRight = 2;

    /// Placing on a page's picture (KvSvgWidget::addWidgetToPos), the same on every page: the
    /// anchor in percent that puts a widget's middle on its marker, an LED's height in picture
    /// units, and the anchor that sets an LED's name above it (the name's bottom 60 percent of
    /// its height above the LED's middle).
    static constexpr double kCentred = 50;
    static constexpr double kLedHeight = 18;
    static constexpr double kNameAboveLed = 160;

    /// What a page shows for a value it could not read; never written to the logic.
    static const QString &placeholder();

    /// The image of LED state @p nState: 0 to 8 as the pages show them, anything else the error LED.
    static QString ledImagePath(int nState);

    /// Shows @p rqsPath on the LED @p pLed; an LED already showing it is left alone.
    static void setLedImage(KvSvgWidget *pLed, const QString &rqsPath);

    /// @p qsText read as a number and written with two decimals ("12.5" gives "12.50", no number "0.00").
    static QString twoDecimals(const QString &qsText);

    /**
     * Replaces the entries of @p pCbo by @p rqslList and selects @p nIndex, or the first entry when
     * the index lies outside the list. An empty list leaves the combo box as it is, and so do
     * entries equal to those shown (only the selection is set then).
     */
    static void fillCombo(QComboBox *pCbo, const QStringList &rqslList, int nIndex);

    /// @p pWidget when it is one of @p rlCombos (null entries are skipped), else null.
    static KvGfwComboBox *ownCombo(const QList<KvGfwComboBox *> &rlCombos, const QWidget *pWidget);

    /// True when @p pCbo is narrower than @p rqsText in its font plus its own height (room for the arrow).
    static bool isTooNarrow(const QComboBox *pCbo, const QString &rqsText);

    /**
     * The tooltip rule of the combo boxes: a text the box is too narrow for is shown at once as
     * a tooltip, otherwise the box's tooltip timing starts again.
     */
    static void comboToolTip(KvGfwBaseForm *pForm, QComboBox *pCbo, const QString &rqsText);

    /**
     * How a locked terminal page scrolls its panel by key: Up and Down move a tenth of the range,
     * Page Up and Page Down a page step; a position below one tenth goes to the top, one beyond
     * nine tenths (or beyond the end when the bar stands there already) to the bottom. Other
     * keys leave @p pBar alone and give false.
     */
    static bool scrollByKey(QScrollBar *pBar, int nKey);

    /**
     * The caption bar of the configuration, inputs, outputs and drive-group pages: @p rqsTitle
     * left on 70 percent, the placeholder right on 30 percent until the page reads its header,
     * both elided; turns on the host's colours and scaled positions.
     */
    static void setUpCaptionBar(KvGfwBaseForm *pForm, const QString &rqsTitle);

    /**
     * Makes (@p bConnect true) or undoes one connection of @p signal of @p pSender to @p slot of
     * @p pReceiver and tells whether that worked; false without a sender. A page's connectData
     * and disconnectData walk one list through it, so what is undone is what was made.
     */
    template <typename Sender, typename Signal, typename Receiver, typename Slot>
    static bool wire(bool bConnect, const Sender *pSender, Signal signal, const Receiver *pReceiver, Slot slot)
    {
        if (!pSender)
            return false;
        return bConnect ? bool(QObject::connect(pSender, signal, pReceiver, slot))
                        : QObject::disconnect(pSender, signal, pReceiver, slot);
    }

    /**
     * The modal terminal selection of the terminal pages: hands @p rqslEntries to the host's
     * device dialog form as its list, runs the direct selection screen over @p pqsDynamicScreen
     * (left out of the arguments when null) and gives the screen's answer as a number, -1 when it
     * gave none. @p rbOk tells whether the answer was a number; the row is not checked against
     * the list.
     */
    static int selectFromList(KvGfwHmiDialog *pDialog, const QStringList &rqslEntries,
                              const QString *pqsDynamicScreen, bool &rbOk);

    /**
     * Gives @p pWidget the focus and scrolls @p pArea so that the widget's top-left corner in
     * @p pPanel shows with a margin of 50 pixels.
     */
    static void focusInPanel(QWidget *pWidget, QWidget *pPanel, QScrollArea *pArea);
    /**
     * The terminal pages' step when they are shown: when @p rNow differs from @p rLastShown, the
     * widgets on each of @p rlPictures are placed anew for it and @p rLastShown takes it.
     */
    static void placeForShownSize(QSize &rLastShown, const QSize &rNow, const QList<KvSvgWidget *> &rlPictures);
};

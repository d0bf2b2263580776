/*
 * Texts arrive through the three property setters, which store them and pass them on at once: the
 * message to the label, the title to the two caption elements and the softkey ids to the vertical
 * menu of the request screen. The getters return the strings as they were set, not the texts
 * looked up from them. The constructor registers the text resource before it reads its first
 * title, and the destructor removes it again. The event handlers add tracing around the base
 * class, except for the access level, which is ignored.
 */
#include "kvsudbsirk27xrequestfullform.h"
#include "kvsudbsirk27xpagehelper.h"

// This must be a string literal, since the trace macro joins it to the path at compile time.
#define KVRK27X_TRC_FILE "kvsudbsirk27xrequestfullform"
#include "kvsudbsirk27xformsuitrace.h"

// The request form has no class bit of its own; its lines appear under the configuration page's
// bit.
constexpr int kTrcClass = KVRK27X_TRC_CONF;

#include <kvgfwhmidialog.h>
#include <kvgfwlabel.h>
#include <kvgfwscreen.h>

#include <QGridLayout>
#include <QStringList>
#include <QVariant>

namespace {
// The menu whose softkeys SetSkText changes; the name must match the menu of the request screen,
// or the keys are not found.
const char *const s_szRequestMenu = "KvSuDbSIRk27xRequestFullMenuVr";
}

KvSuDbSIRk27xRequestFullForm::KvSuDbSIRk27xRequestFullForm(QWidget *pParent, const QString &rqsName,
                                                           Qt::WindowFlags flags)
    : KvGfwDialogForm(pParent, rqsName, flags)
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xRequestFullForm::KvSuDbSIRk27xRequestFullForm() >>>>>");
    setProperty("safetyForm", QVariant(true));

    // Layout and label are children of the form, so Qt deletes them with it and the destructor
    // does not have to.
    m_pLayout = new QGridLayout(this);
    m_pLabel = new KvGfwLabel(this, QString());
    m_pLayout->addWidget(m_pLabel);
    m_pLabel->setWordWrap(true);

    // This has to come before the readText call below, which looks up the title's text id.
    setTextResource(QString::fromLatin1("kvsudbsirk27xforms"), QString::fromLatin1("KvSuDbSIRk27x"));

    setCaptionBarElementCount(2);
    // The elements take 1 to 60 and 61 to 100 percent, so they do not overlap.
    setCaptionBarElementStartPos(0, 1);
    setCaptionBarElementLength(0, 59);
    setCaptionBarElementAlignment(0, KvSuDbSIRk27xPageHelper::kHostAlignLeft);
    setCaptionBarElementStartPos(1, 61);
    setCaptionBarElementLength(1, 39);
    setCaptionBarElementAlignment(1, KvSuDbSIRk27xPageHelper::kHostAlignRight);
    // This title stands until SetTitelText replaces it; the right element starts empty.
    setCaptionBarElementText(0, readText(QString::fromLatin1("RK27X_CONFIG_TITLE"), "", -2, -2));
    setCaptionBarElementText(1, QString());
    setCaptionBarVisible(true);
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xRequestFullForm::KvSuDbSIRk27xRequestFullForm() <<<<<");
}

KvSuDbSIRk27xRequestFullForm::~KvSuDbSIRk27xRequestFullForm()
{
    KVRK27X_TRC(INIT, ">KvSuDbSIRk27xRequestFullForm::~KvSuDbSIRk27xRequestFullForm() >>>>>");
    // The name must be the one registered in the constructor, so that each registration is undone
    // once.
    removeTextResource(QString::fromLatin1("kvsudbsirk27xforms"));
    KVRK27X_TRC(INIT, "<KvSuDbSIRk27xRequestFullForm::~KvSuDbSIRk27xRequestFullForm() <<<<<");
}

void KvSuDbSIRk27xRequestFullForm::SetMsgText(const QString &text)
{
    KVRK27X_TRC(EVENTS, ">KvSuDbSIRk27xRequestFullForm::SetMsgText() text=%s", KVRK27X_CZ(text));
    m_qsMsgText = text;
    // The text is shown as given; unlike the title parts it is not looked up as a text id.
    m_pLabel->setText(text);
    KVRK27X_TRC(EVENTS, "<KvSuDbSIRk27xRequestFullForm::SetMsgText()");
}

void KvSuDbSIRk27xRequestFullForm::SetTitelText(const QString &text)
{
    KVRK27X_TRC(EVENTS, ">KvSuDbSIRk27xRequestFullForm::SetTitelText() text=%s", KVRK27X_CZ(text));
    m_qsTitelText = text;
    // Empty parts are kept so that "|B" leaves the left element's id empty and still puts B on the
    // right. Parts after the second are ignored.
    const QStringList qslParts = text.split(QLatin1Char('|'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    const QString qsBlank(QLatin1Char(' '));
    setCaptionBarElementText(0, readText(qslParts.size() > 0 ? qslParts.at(0) : qsBlank, "KvSuDbSIRk27x", -2, -2));
    // A title without "|" has one part, and the blank then clears what an earlier title left on
    // the right.
    setCaptionBarElementText(1, readText(qslParts.size() > 1 ? qslParts.at(1) : qsBlank, "KvSuDbSIRk27x", -2, -2));
    KVRK27X_TRC(EVENTS, "<KvSuDbSIRk27xRequestFullForm::SetTitelText()");
}

// Rewrites all six softkeys on every call, so none keeps a label or state from the previous
// request. Position decides the key: "A||0|B" enables keys 1 and 4 with the texts A and B, and
// disables 2, 3, 5 and 6. Parts after the sixth are ignored.
void KvSuDbSIRk27xRequestFullForm::SetSkText(const QString &qsText)
{
    KVRK27X_TRC(EVENTS, ">KvSuDbSIRk27xRequestFullForm::SetSkText qsText=%s", KVRK27X_CZ(qsText));
    // Stored before the screen is looked up, so GetSkText returns the new text even when no key
    // could be set.
    m_qsSkText = qsText;
    const QStringList qslParts = qsText.split(QLatin1Char('|'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    KvGfwHmiDialog *pDialog = dialog();
    KvGfwScreen *pScreen = pDialog ? pDialog->screen(QString::fromLatin1("KvSuDbSIRk27xRequestFullScreen")) : nullptr;
    if (!pScreen) {
        KVRK27X_TRC(EVENTS, "<KvSuDbSIRk27xRequestFullForm::SetSkText no request screen");
        return;
    }
    const QString qsMenu = QString::fromLatin1(s_szRequestMenu);
    // The answer goes to the trace only; the keys are set whether or not the menu is visible.
    const bool bVisible = pScreen->isVisibleMenu(qsMenu);
    KVRK27X_TRC(EVENTS, "nach isVisibleMenu isVisibleMenu=%d", bVisible ? 1 : 0);
    for (int i = 0; i < 6; ++i) {
        // value() gives an empty string past the end of the list, so a short list disables the
        // remaining keys.
        const QString qsPart = qslParts.value(i);
        const bool bUsed = !qsPart.isEmpty() && qsPart != QLatin1String("0");
        const QString qsTextId = bUsed ? qsPart : QString::fromLatin1(" ");
        // The host counts softkeys from 1, while the loop and its trace line count from 0.
        pScreen->setSoftkeyProperty(qsMenu, QString(), i + 1, QString::fromLatin1("disabledSK"),
                                    QVariant(bUsed ? QString::fromLatin1("false") : QString::fromLatin1("true")));
        pScreen->setSoftkeyProperty(qsMenu, QString(), i + 1, QString::fromLatin1("textID"), QVariant(qsTextId));
        KVRK27X_TRC(EVENTS, "SkNr=%d qsTextId=%s", i, KVRK27X_CZ(qsTextId));
    }
    KVRK27X_TRC(EVENTS, "<KvSuDbSIRk27xRequestFullForm::SetSkText");
}

void KvSuDbSIRk27xRequestFullForm::onFunction(const QString &rszFunction, const QString &rszArgs, bool &rbHandled)
{
    KVRK27X_TRC(EVENTS, ">KvSuDbSIRk27xRequestFullForm::onFunction rszFunction=%s", KVRK27X_CZ(rszFunction));
    // Set before the base call so that the base class has the last word; if it leaves the flag
    // alone, the function counts as handled.
    rbHandled = true;
    KvGfwDialogForm::onFunction(rszFunction, rszArgs, rbHandled);
    KVRK27X_TRC(EVENTS, "<KvSuDbSIRk27xRequestFullForm::onFunction");
}

void KvSuDbSIRk27xRequestFullForm::onLanguageChanged(const QString &szLanguage)
{
    KVRK27X_TRC(EVENTS, ">KvSuDbSIRk27xRequestFullForm::onLanguageChanged szLanguage=%s", KVRK27X_CZ(szLanguage));
    KvGfwDialogForm::onLanguageChanged(szLanguage);
    KVRK27X_TRC(EVENTS, "<KvSuDbSIRk27xRequestFullForm::onLanguageChanged");
}

void KvSuDbSIRk27xRequestFullForm::onAccessLevelChanged(int nLevel)
{
    // The request keeps its softkeys whatever the access level.
    Q_UNUSED(nLevel)
}

// The layout fits the label to the new size by itself, so nothing has to be computed here.
void KvSuDbSIRk27xRequestFullForm::resizeEvent(QResizeEvent *pEvent)
{
    KVRK27X_TRC(EVENTS, ">KvSuDbSIRk27xRequestFullForm::resizeEvent");
    KvGfwDialogForm::resizeEvent(pEvent);
    KVRK27X_TRACE(KVRK27X_TRC_CONF, KVRK27X_TRC_METHODS, "<KvSuDbSIRk27xRequestFullForm::resizeEvent");
}

// Showing and hiding leave the stored texts alone in these overrides, so the properties may be set
// before the screen appears.
void KvSuDbSIRk27xRequestFullForm::showEvent(QShowEvent *pEvent)
{
    KVRK27X_TRC(EVENTS, ">KvSuDbSIRk27xRequestFullForm::showEvent");
    KvGfwDialogForm::showEvent(pEvent);
    KVRK27X_TRC(EVENTS, "<KvSuDbSIRk27xRequestFullForm::showEvent");
}

void KvSuDbSIRk27xRequestFullForm::hideEvent(QHideEvent *pEvent)
{
    KVRK27X_TRC(EVENTS, ">KvSuDbSIRk27xRequestFullForm::hideEvent");
    KvGfwDialogForm::hideEvent(pEvent);
    KVRK27X_TRC(EVENTS, "<KvSuDbSIRk27xRequestFullForm::hideEvent");
}

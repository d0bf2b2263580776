/*
 * Holds a form's caption elements, text files and tooltips, and supplies default answers to the
 * operations the host calls. Caption setters store a value and emit captionChanged only when it
 * differs, which makes the caption bar repaint. Text files are acquired from the shared catalog
 * once per form, searched by readText and released on removal or destruction. For tooltips the
 * form installs itself as event filter on registered widgets; a tooltip event then runs through
 * eventFilter, the virtual getToolTipInfo and plainTip to QToolTip. Functions that no derived form
 * has handled go on to the attached screen.
 */
#include "kvgfwbaseform.h"

#include "kvgfwhmidialog.h"
#include "kvgfwscreen.h"
#include "kvgfwtextcatalog.h"
#include "kvgfwwidgetsupport.h"

#include <QEvent>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>

namespace {
// Tooltip texts come from text resources and the logic: always shown as plain text. A short
// single line that cannot be taken for markup is shown as it is: it looks the same and the
// tooltip lays it out without a text document (the too-narrow combo box shows one per choice).
QString plainTip(const QString &text)
{
    const int kShortLine = 60;
    if (text.size() <= kShortLine && !text.contains(QLatin1Char('\n')) && !Qt::mightBeRichText(text))
        return text;
    // Escaping keeps markup characters literal and the pre style keeps line feeds: "A<B", a line
    // feed and "C" become "A&lt;B" and "C" on two lines. Without the paragraph, Qt would decide by
    // itself whether the text is rich text.
    return QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped());
}
} // namespace

KvGfwBaseForm::KvGfwBaseForm(QWidget *parent, const QString &name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(name);
}

KvGfwBaseForm::~KvGfwBaseForm()
{
    // The registered widgets are often the form's own children, destroyed only after this
    // destructor: they must no longer reach the form's tooltip list.
    for (auto it = m_toolTips.begin(); it != m_toolTips.end(); ++it) {
        it.key()->removeEventFilter(this);
        disconnect(it.key(), &QObject::destroyed, this, nullptr);
    }
    m_toolTips.clear();
    // The list holds each file once, matching the single acquire in setTextResource, so one
    // release per entry balances the catalog.
    for (const QString &file : qAsConst(m_textFiles))
        KvGfwTextCatalog::instance().release(file);
}

KvGfwHmiDialog *KvGfwBaseForm::dialog() const
{
    // The search starts at the parent and returns the nearest dialog.
    for (QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (auto *d = qobject_cast<KvGfwHmiDialog *>(w))
            return d;
    return nullptr;
}

// The caption is announced (and the bar repainted) only when it changes: pages set their
// caption on every whole-page redraw.
void KvGfwBaseForm::setCaptionBarVisible(bool visible)
{
    if (m_captionVisible == visible)
        return;
    m_captionVisible = visible;
    emit captionChanged();
}

void KvGfwBaseForm::setCaptionBarElementCount(int count)
{
    if (m_caption.size() == qMax(0, count))
        return;
    // Elements below the new count keep their values; added ones start with the defaults of
    // KvGfwCaptionElement (start 0, length 100, left). A negative count empties the bar.
    m_caption.resize(qMax(0, count));
    emit captionChanged();
}

bool KvGfwBaseForm::checkElement(int element) const
{
    // The element setters ignore an index outside the current count, so setCaptionBarElementCount
    // has to come first.
    return element >= 0 && element < m_caption.size();
}

void KvGfwBaseForm::setCaptionBarElementStartPos(int element, int startPos)
{
    if (!checkElement(element) || m_caption.at(element).startPos == startPos)
        return;
    // Reading with at() above leaves the vector shared with the copies that captionBarElements()
    // hands out; only this write detaches it.
    m_caption[element].startPos = startPos;
    emit captionChanged();
}

void KvGfwBaseForm::setCaptionBarElementLength(int element, int length)
{
    if (!checkElement(element) || m_caption.at(element).length == length)
        return;
    m_caption[element].length = length;
    emit captionChanged();
}

void KvGfwBaseForm::setCaptionBarElementAlignment(int element, int alignment)
{
    if (!checkElement(element) || m_caption.at(element).alignment == alignment)
        return;
    m_caption[element].alignment = alignment;
    emit captionChanged();
}

void KvGfwBaseForm::setCaptionBarElementElide(int element, bool elide)
{
    if (!checkElement(element) || m_caption.at(element).elide == elide)
        return;
    m_caption[element].elide = elide;
    emit captionChanged();
}

void KvGfwBaseForm::setCaptionBarElementText(int element, const QString &text)
{
    if (!checkElement(element) || m_caption.at(element).text == text)
        return;
    m_caption[element].text = text;
    emit captionChanged();
}

QString KvGfwBaseForm::captionBarElementText(int element) const
{
    return checkElement(element) ? m_caption.at(element).text : QString();
}

void KvGfwBaseForm::setSafetyForm(bool safety)
{
    m_safetyForm = safety;
}

void KvGfwBaseForm::setHmiColors(bool on)
{
    KvGfwWidgetSupport::applyHmiColors(this, on);
    // Filled by Qt with the panel colours, the form is opaque to Qt's repaint: a change of a
    // field repaints the form beneath it, not the dialog, panel and stack under the form first.
    m_hmiColors = on;
    setAutoFillBackground(on);
}

long KvGfwBaseForm::setTextResource(const QString &file, const QString &context)
{
    if (file.isEmpty())
        return -1;
    // A repeated call for the same file only replaces its context. A second acquire would have no
    // matching release, because the file is listed once.
    if (!m_textFiles.contains(file)) {
        m_textFiles.append(file);
        KvGfwTextCatalog::instance().acquire(file);
    }
    m_textContexts.insert(file, context);
    // A result of -1 here does not undo the registration: the file stays listed and is released
    // like the others.
    return KvGfwTextCatalog::instance().isLoaded(file) ? 0 : -1;
}

void KvGfwBaseForm::removeTextResource(const QString &file)
{
    // A file that was never registered, or was already removed, ends here, so the catalog gets no
    // release without an acquire.
    if (!m_textFiles.removeOne(file))
        return;
    m_textContexts.remove(file);
    KvGfwTextCatalog::instance().release(file);
}

QString KvGfwBaseForm::readText(const QString &id, const char *context, int reserved1, int reserved2) const
{
    return readText(id, context ? QString::fromUtf8(context) : QString(), reserved1, reserved2);
}

QString KvGfwBaseForm::readText(const QString &id, const QString &context, int, int) const
{
    const KvGfwTextCatalog &catalog = KvGfwTextCatalog::instance();
    // An explicit context is looked up in all registered files and bypasses their default
    // contexts.
    if (!context.isEmpty())
        return catalog.text(m_textFiles, context, id);
    for (const QString &file : m_textFiles) {
        // Each file is asked separately because each has its own default context. Getting the id
        // back counts as a miss, so the files are tried in order of registration and the first
        // real text wins.
        const QString t = catalog.text({file}, m_textContexts.value(file), id);
        if (t != id)
            return t;
    }
    return id;
}

void KvGfwBaseForm::addToToolTips(QWidget *widget, const QString &title, const QString &text, const QPixmap &pixmap)
{
    if (!widget)
        return;
    // Filter and connection are made once per widget; a later call only replaces the entry. The
    // lambda uses the pointer merely as a map key, since the widget is already being destroyed
    // when it runs.
    if (!m_toolTips.contains(widget)) {
        widget->installEventFilter(this);
        connect(widget, &QObject::destroyed, this, [this, widget]() { m_toolTips.remove(widget); });
    }
    m_toolTips.insert(widget, TipEntry{title, text, pixmap});
}

void KvGfwBaseForm::removeFromToolTips(QWidget *widget)
{
    if (!widget || !m_toolTips.contains(widget))
        return;
    m_toolTips.remove(widget);
    widget->removeEventFilter(this);
    disconnect(widget, &QObject::destroyed, this, nullptr);
}

void KvGfwBaseForm::tipNow(QWidget *widget, const QString &text, const QPixmap *pixmap, bool flag)
{
    Q_UNUSED(pixmap)
    Q_UNUSED(flag)
    m_lastTip = KvGfwToolTipRecord{widget, text, true};
    // The record above is written even for a null or hidden widget; only the display needs a
    // visible one. The tip appears at the widget's lower left corner, for a height of 24 at (0,
    // 24) in its coordinates.
    if (widget && widget->isVisible())
        QToolTip::showText(widget->mapToGlobal(QPoint(0, widget->height())), plainTip(text), widget);
}

void KvGfwBaseForm::restartToolTipsForWidget(QWidget *widget)
{
    m_lastTip = KvGfwToolTipRecord{widget, QString(), false};
    // Qt has one tooltip for the whole application, so this hides whichever is visible, not only
    // one of this widget.
    if (QToolTip::isVisible())
        QToolTip::hideText();
}

QString KvGfwBaseForm::toolTipText(QWidget *widget)
{
    QRect rect;
    QString text;
    QPixmap *pixmap = nullptr;
    bool flag = false;
    // Takes the same virtual call as a real tooltip event, so texts supplied by derived forms are
    // included; the rectangle and the position are null here.
    getToolTipInfo(widget, rect, text, pixmap, 0, flag, QPoint());
    return text;
}

bool KvGfwBaseForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *w = qobject_cast<QWidget *>(watched);
        if (w && m_toolTips.contains(w)) {
            auto *help = static_cast<QHelpEvent *>(event);
            QRect rect = w->rect();
            QString text;
            QPixmap *pixmap = nullptr;
            bool flag = false;
            getToolTipInfo(w, rect, text, pixmap, 0, flag, help->pos());
            if (text.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), plainTip(text), w);
            // Consuming the event, even when the text is empty, keeps the widget from showing a
            // tooltip of its own.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void KvGfwBaseForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
}

void KvGfwBaseForm::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
}

void KvGfwBaseForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

void KvGfwBaseForm::formInitialized()
{
}

void KvGfwBaseForm::onFunction(const QString &rszFunction, const QString &rszArgs, bool &rbHandled)
{
    if (rbHandled)
        return;
    // Without an attached screen rbHandled stays false; otherwise the screen's answer becomes the
    // result.
    if (KvGfwScreen *s = attachedScreen())
        rbHandled = s->defaultFunction(rszFunction, rszArgs);
}

void KvGfwBaseForm::onLockedInput(QWidget *widget)
{
    Q_UNUSED(widget)
}

void KvGfwBaseForm::onDisabledFunction(const QString &szFunction, const QString &szArgs, bool &rbHandled)
{
    Q_UNUSED(szFunction)
    Q_UNUSED(szArgs)
    Q_UNUSED(rbHandled)
}

void KvGfwBaseForm::onHelp(QString &rszDocument, QString &rszAnchor, bool &rbHandled)
{
    Q_UNUSED(rszDocument)
    Q_UNUSED(rszAnchor)
    Q_UNUSED(rbHandled)
}

void KvGfwBaseForm::onLanguageChanged(const QString &rszLanguage)
{
    Q_UNUSED(rszLanguage)
}

void KvGfwBaseForm::onAccessLevelChanged(int level)
{
    Q_UNUSED(level)
}

void KvGfwBaseForm::resolutionChanged(const QSize &size)
{
    Q_UNUSED(size)
}

QWidget *KvGfwBaseForm::getFocusWidgetOnFormActivate(QWidget *parent)
{
    Q_UNUSED(parent)
    return nullptr;
}

void KvGfwBaseForm::getToolTipInfo(QWidget *widget, QRect &rect, QString &text, QPixmap *&pixmap, int reason,
                                   bool &flag, const QPoint &point)
{
    Q_UNUSED(rect)
    Q_UNUSED(reason)
    Q_UNUSED(flag)
    Q_UNUSED(point)
    auto it = m_toolTips.find(widget);
    if (it == m_toolTips.end())
        return;
    // A text already filled in, for instance by an override before it calls the base, has priority
    // over the registered one.
    if (text.isEmpty()) {
        // Title "Axis" and text "Locked" give two lines; if one of them is empty, the other stands
        // alone without a line feed.
        text = it->title.isEmpty() ? it->text : (it->text.isEmpty() ? it->title : it->title + QLatin1Char('\n') + it->text);
    }
    if (!pixmap && !it->pixmap.isNull())
        pixmap = &it->pixmap;
}

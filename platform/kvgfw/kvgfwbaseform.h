#pragma once

#include "kvgfwexport.h"

#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

class KvGfwHmiDialog;
#include "kvgfwscreen.h"

/// One element of a form's caption bar; start and length are percent of the bar's width.
struct KvGfwCaptionElement {
    int startPos = 0;
    int length = 100;
    int alignment = 1; ///< 1 left, 2 right, 4 centred
    bool elide = false;
    QString text;
};

/// The last tooltip the form showed or was asked to restart, for the panel and for tests.
struct KvGfwToolTipRecord {
    QPointer<QWidget> widget;
    QString text;
    bool shown = false; ///< false: timing restarted
};

/**
 * Base of the host's forms: caption bar, status bar, text resources, tooltips and the virtual
 * operations the host calls. Texts are plain text everywhere.
 */
class KVGFW_EXPORT KvGfwBaseForm : public QWidget
{
    Q_OBJECT
public:
    KvGfwBaseForm(QWidget *parent, const QString &name, Qt::WindowFlags flags);
    ~KvGfwBaseForm() override;

    /// The host dialog among the form's ancestors; null when there is none.
    KvGfwHmiDialog *dialog() const;
    /// The screen that shows the form.
    KvGfwScreen *attachedScreen() const { return m_screen; }
    void setAttachedScreen(KvGfwScreen *screen) { m_screen = screen; }

    // Caption bar
    void setCaptionBarVisible(bool visible);
    bool isCaptionBarVisible() const { return m_captionVisible; }
    void setCaptionBarElementCount(int count);
    int captionBarElementCount() const { return m_caption.size(); }
    void setCaptionBarElementStartPos(int element, int startPos);
    void setCaptionBarElementLength(int element, int length);
    void setCaptionBarElementAlignment(int element, int alignment);
    void setCaptionBarElementElide(int element, bool elide);
    void setCaptionBarElementText(int element, const QString &text);
    QString captionBarElementText(int element) const;
    QVector<KvGfwCaptionElement> captionBarElements() const { return m_caption; }

    void setStatusBarVisible(bool visible) { m_statusBarVisible = visible; }
    bool isStatusBarVisible() const { return m_statusBarVisible; }
    void setSafetyForm(bool safety);
    bool isSafetyForm() const { return m_safetyForm; }
    void setPositionsScaleMode(int mode) { m_scaleMode = mode; }
    int positionsScaleMode() const { return m_scaleMode; }
    /// Panel colours on or off for the form.
    void setHmiColors(bool on);
    /// Whether the form fills its background with the panel colours.
    bool hmiColors() const { return m_hmiColors; }

    // Texts
    /// Registers the text file @p file (loaded as `<file>_<language>.qm`) with its default context.
    long setTextResource(const QString &file, const QString &context);
    void removeTextResource(const QString &file);
    /// The text of @p id in @p context (null or empty: the registered context); the id when missing.
    QString readText(const QString &id, const char *context = nullptr, int reserved1 = -2, int reserved2 = -2) const;
    QString readText(const QString &id, const QString &context, int reserved1 = -2, int reserved2 = -2) const;

    // Tooltips
    void addToToolTips(QWidget *widget, const QString &title, const QString &text, const QPixmap &pixmap);
    void removeFromToolTips(QWidget *widget);
    bool hasToolTip(QWidget *widget) const { return m_toolTips.contains(widget); }
    int toolTipCount() const { return m_toolTips.size(); }
    void tipNow(QWidget *widget, const QString &text, const QPixmap *pixmap, bool flag);
    void restartToolTipsForWidget(QWidget *widget);
    KvGfwToolTipRecord lastToolTip() const { return m_lastTip; }
    /// The text the form would show as tooltip of @p widget now (through getToolTipInfo).
    QString toolTipText(QWidget *widget);
    /**
     * The operator touched, or pressed an editing key on, a widget of this form that refuses
     * input (no-input lock or disabled); once per touch or key press. The host does nothing
     * else with it: a form may say in the dialog bar why the field is locked.
     */
    virtual void onLockedInput(QWidget *widget);

public slots:
    virtual void formInitialized();
    virtual void onFunction(const QString &rszFunction, const QString &rszArgs, bool &rbHandled);
    virtual void onDisabledFunction(const QString &szFunction, const QString &szArgs, bool &rbHandled);
    virtual void onHelp(QString &rszDocument, QString &rszAnchor, bool &rbHandled);
    virtual void onLanguageChanged(const QString &rszLanguage);
    virtual void onAccessLevelChanged(int level);
    virtual void resolutionChanged(const QSize &size);
    virtual QWidget *getFocusWidgetOnFormActivate(QWidget *parent);
    virtual void getToolTipInfo(QWidget *widget, QRect &rect, QString &text, QPixmap *&pixmap, int reason,
                                bool &flag, const QPoint &point);

signals:
    void captionChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct TipEntry {
        QString title;
        QString text;
        QPixmap pixmap;
    };
    bool checkElement(int element) const;

    Q_DISABLE_COPY(KvGfwBaseForm)
    QPointer<KvGfwScreen> m_screen;
    bool m_captionVisible = false;
    QVector<KvGfwCaptionElement> m_caption;
    bool m_statusBarVisible = true;
    bool m_safetyForm = false;
    bool m_hmiColors = false;
    int m_scaleMode = 0;
    QStringList m_textFiles;
    QMap<QString, QString> m_textContexts;
    QMap<QWidget *, TipEntry> m_toolTips;
    KvGfwToolTipRecord m_lastTip;
};

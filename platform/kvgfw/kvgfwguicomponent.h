#pragma once

#include "kvgfwexport.h"

#include <QMap>
#include <QSize>
#include <QString>
#include <QWidget>

/**
 * Base of the host's GUI components: knows the user-interface language and the panel
 * resolution, and converts between key/value maps and screen argument texts.
 */
class KVGFW_EXPORT KvGfwGuiComponent : public QWidget
{
    Q_OBJECT
public:
    explicit KvGfwGuiComponent(QWidget *parent = nullptr);
    ~KvGfwGuiComponent() override;

    /// Language of the user interface: "eng" or "deu".
    virtual QString language() const;
    /// Size of the panel in pixels.
    virtual QSize resolution() const;

    /**
     * Writes the map as `-key "value"` pairs in key order. Values are always quoted with
     * `\"` and `\\` escaped, so no value can add, drop or change a key. Keys must be made of
     * letters, digits, '_' and '.'; others are left out.
     */
    static QString encodeArgString(const QMap<QString, QString> &args);
    /**
     * Reads an argument text: `-key "value"`, `-key value` and bare `-flag` (empty value).
     * Malformed input gives what can be read; a repeated key keeps its last value.
     */
    static QMap<QString, QString> decodeArgString(const QString &text);

    static bool isValidArgKey(const QString &key);

protected:
    void setLanguageValue(const QString &language);
    void setResolutionValue(const QSize &size);

private:
    QString m_language = QStringLiteral("eng");
    QSize m_resolution = QSize(640, 480);
};

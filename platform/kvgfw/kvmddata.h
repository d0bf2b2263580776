#pragma once

#include "kvgfwexport.h"

#include <QString>
#include <QVector>
#include <QtGlobal>

/// How a machine-data parameter is shown and edited.
enum class KvMdType {
    Decimal,    ///< a decimal number, edited in the line
    HexBits,    ///< a bit field, shown in hexadecimal with "H", edited with the bit editor
    BicoSource  ///< the number of a signal source (BICO), edited with the BICO editor
};

/// One parameter as the machine-data descriptions give it.
struct KVGFW_EXPORT KvMdDescription {
    long lNumber = 0;
    int nSize = 0;              ///< number of indexes; 0 for a parameter without index
    KvMdType eType = KvMdType::Decimal;
    qint64 llMin = 0;
    qint64 llMax = 0;
    QVector<qint64> defaults;   ///< one value, or one per index (the last one repeats)
    QString qsUnit;
    QString qsNameEng;
    QString qsNameDeu;

    QString name(const QString &rqsLanguage) const;
    /// True when @p lIndex addresses this parameter (-1 for one without index).
    bool hasIndex(long lIndex) const;
    qint64 defaultValue(long lIndex) const;
};

/**
 * The machine data of the data cache: parameter values per data area, bus unit, parameter
 * number and index, and their descriptions.
 *
 * The descriptions are read once from the machine-data file (JSON, "parameters": a list of
 * {number, size, type "dec"|"hex"|"bico", min, max, default (number or list), unit, name, name_deu}):
 * $KVGFW_MD_FILE, else the file of the source tree's config/ folder. A parameter that was never
 * written has its default value. The panel has no control behind it, so written values live
 * for the process only.
 */
class KVGFW_EXPORT KvMdData
{
public:
    /// Error numbers of writes, as the host's error texts know them.
    static constexpr long ErrNone = 0;
    static constexpr long ErrLimits = 1;
    static constexpr long ErrNoAccess = 2;
    static constexpr long ErrNotFound = 3;
    static constexpr long ErrInvalidInput = 4;

    /// The description of parameter @p lNumber; false when the descriptions do not know it.
    static bool description(long lNumber, KvMdDescription &rDescr);
    /// Replaces the descriptions by those of @p rqsPath; false (descriptions unchanged) on a bad file.
    static bool loadDescriptions(const QString &rqsPath, QString *pqsWhy = nullptr);
    static QString descriptionFile();

    /// The value of one parameter index; false when the parameter or the index does not exist.
    static bool readValue(long lArea, long lUnit, long lNumber, long lIndex, qint64 &rllValue);
    /// Stores a value within the parameter's limits; ErrNone, ErrLimits or ErrNotFound.
    static long writeValue(long lArea, long lUnit, long lNumber, long lIndex, qint64 llValue);
    /// Forgets every written value.
    static void resetValues();
};

#pragma once

#include "kvgfwexport.h"

#include <QString>
#include <QStringList>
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
    /// The module value this parameter stands for ("sampleTime"); empty for one of the data cache's own.
    QString qsModuleValue;
    qint64 llScale = 1;         ///< list value = module value * scale + offset
    qint64 llOffset = 0;
    int nDecimals = 0;          ///< the list value is shown with this many decimals (in 10^-n of the unit)
    /// A bit field's bits that mean something, by bit number ("F-DI 0"); an empty name or a bit
    /// beyond the list is unused. Without a list every bit below the maximum's highest is used.
    QStringList bitNames;

    QString name(const QString &rqsLanguage) const;
    /// True when bit @p nBit of a bit field means something (see bitNames).
    bool bitUsed(int nBit) const;
    /// True when @p lIndex addresses this parameter (-1 for one without index).
    bool hasIndex(long lIndex) const;
    qint64 defaultValue(long lIndex) const;
};

/// How a parameter of a bus unit may be used.
enum class KvMdAccess {
    Writable,      ///< read and written
    ReadOnly,      ///< the module (or the data cache) lets it be read only
    NotInModule    ///< the module behind the unit does not have this parameter
};

/**
 * The module behind bus units of the data cache: it holds the values of the parameters that
 * name a module value, in the module's own unit. One source serves the whole process (the
 * logic component's module); parameters of units it does not serve are the data cache's own.
 */
class KVGFW_EXPORT KvMdSource
{
public:
    virtual ~KvMdSource();
    /// True when the parameters of @p lUnit in @p lArea are this module's.
    virtual bool servesUnit(long lArea, long lUnit) const = 0;
    /// Reads module value @p rqsValue at @p lIndex (-1: none); false when the module lacks it.
    virtual bool readModuleValue(long lUnit, const QString &rqsValue, long lIndex, qint64 &rllValue,
                                 bool &rbWritable) const = 0;
    /// Writes by the module's rules; KvMdData::ErrNone or an error number, nothing stored on error.
    virtual long writeModuleValue(long lUnit, const QString &rqsValue, long lIndex, qint64 llValue) = 0;
};

/**
 * The machine data of the data cache: parameter values per data area, bus unit, parameter
 * number and index, and their descriptions.
 *
 * The descriptions are read once from the machine-data file (JSON, "parameters": a list of
 * {number, size, type "dec"|"hex"|"bico", min, max, default (number or list), unit, name, name_deu,
 * and optionally value, scale, offset, decimals}): $KVGFW_MD_FILE, else the file of the source
 * tree's config/ folder.
 *
 * A parameter that names a module "value" is read from and written to the module behind its
 * bus unit (KvMdSource) and nowhere else: list value = module value * scale + offset, limits in
 * list units. On a unit the module serves, a parameter without a module value, or one the
 * module lacks, is read-only and has no value. On a unit no module serves, parameters are the
 * data cache's own: a parameter never written has its default value, and written values live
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
    static constexpr long ErrNotInModule = 5;

    /// The description of parameter @p lNumber; false when the descriptions do not know it.
    static bool description(long lNumber, KvMdDescription &rDescr);
    /// Replaces the descriptions by those of @p rqsPath; false (descriptions unchanged) on a bad file.
    static bool loadDescriptions(const QString &rqsPath, QString *pqsWhy = nullptr);
    static QString descriptionFile();

    /// The value of one parameter index; false when the parameter or the index does not exist,
    /// or the module lacks it (@p peAccess then says NotInModule).
    static bool readValue(long lArea, long lUnit, long lNumber, long lIndex, qint64 &rllValue,
                          KvMdAccess *peAccess = nullptr);
    /// Stores a value within the parameter's limits; ErrNone, ErrLimits, ErrNotFound, or what the
    /// module refuses it with (ErrNoAccess, ErrInvalidInput, ErrNotInModule).
    static long writeValue(long lArea, long lUnit, long lNumber, long lIndex, qint64 llValue);
    /// The module behind the units it serves; null: none. Replaces the one set before.
    static void setSource(KvMdSource *pSource);
    /// Removes @p pSource when it is the one set.
    static void removeSource(KvMdSource *pSource);
    /// Forgets every written value.
    static void resetValues();
};

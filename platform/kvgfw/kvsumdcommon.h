#pragma once

#include "kvgfwexport.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>

class KvGfwHmiDialog;
class QWidget;

/// What the BICO editor is opened for, in the order callers fill it.
struct KVGFW_EXPORT KvSuMdCommonBicoInputParam {
    qulonglong ullTmHdl = 0;        ///< handle of the module whose parameter is connected
    long lParamNr = 0;              ///< parameter number of the connection (the signal sink)
    long lIndex = 0;                ///< its index
    QString qsTitle;                ///< editor caption; empty: the parameter line
    QString qsCurrSource;           ///< the current source as text (decimal), shown as it is
    unsigned long ulCurrSource = 0; ///< the current source number, preselected in the list
    bool bParamList = false;        ///< opened from a machine-data list rather than a page field
    long lReserved = 0;
    bool bReadOnly = false;         ///< shows the current source only: OK is disabled, nothing is chosen
};

/// What the BICO editor answers, in field order.
struct KVGFW_EXPORT KvSuMdCommonBicoOutputParam {
    qulonglong ullSourceHdl = 0; ///< module of the chosen source; 0 when nothing was chosen
    long lParamNr = 0;           ///< the connection the choice is for (the input's)
    long lIndex = 0;             ///< its index (the input's)
    unsigned long ulSource = 0;  ///< the chosen source number
    bool bSelected = false;      ///< true when the operator confirmed a source
};

/// Input and output of the bit editor, in field order; the output returns the value in ulValue.
struct KVGFW_EXPORT KvSuMdCommonBitParam {
    unsigned long ulValue = 0;  ///< the value edited bit by bit
    bool bReadOnly = false;     ///< show the bits without letting them change
    QWidget *pParent = nullptr; ///< widget the editor is opened over (null: the host dialog)
    bool bSigned = false;       ///< reserved, false
    int nEditorType = 0;        ///< host editor type (18: bit field of a machine-data line)
    long lLineInfo3 = 0;        ///< the list line's third information field
    long lLineInfo4 = 0;        ///< the list line's fourth information field (parameter number)
    QString qsDescrName;        ///< the line's description name, shown in the caption
};

/// One signal source the BICO editor offers.
struct KVGFW_EXPORT KvSuMdCommonBicoSource {
    unsigned long ulNumber = 0;
    QString qsName;
};

/**
 * The host's commissioning dialogs: the modal BICO editor (choose the signal source of a
 * connection), the modal bit editor and the texts of machine-data errors. Callers create one
 * object per use with the host dialog, over which the editors open.
 *
 * Editor results: DgDlgStartBicoEdit returns 0 when the editor ran (OK or cancel, see the
 * output) and KVSUMD_E_NODIALOG when it could not open; DgDlgStartBitEdit returns
 * KVSUMD_DLG_OK (8) or KVSUMD_DLG_CANCEL (7).
 *
 * Opened from a machine-data list (bParamList), the BICO editor stores the chosen source itself
 * in the parameter and index of the input, of the module with the input's handle, as the
 * machine data of the data cache; the list shows it when it reads the line again. A choice the
 * data cache refuses is not stored: the window says why and stays open, a handler's answer
 * makes DgDlgStartBicoEdit return the machine-data error number with nothing chosen.
 *
 * Tests and the panel's script mode replace the operator through the handlers: while one is
 * installed it answers instead of the editor window.
 */
class KVGFW_EXPORT KvSuMdCommon
{
public:
    static constexpr long KVSUMD_DLG_CANCEL = 7;
    static constexpr long KVSUMD_DLG_OK = 8;
    static constexpr long KVSUMD_E_NODIALOG = -1;

    using BicoEditHandler =
        std::function<long(const KvSuMdCommonBicoInputParam &in, KvSuMdCommonBicoOutputParam &out)>;
    using BitEditHandler = std::function<long(const KvSuMdCommonBitParam &in, KvSuMdCommonBitParam &out)>;

    KvSuMdCommon(KvGfwHmiDialog *pDialog, const char *pszName);
    ~KvSuMdCommon();

    KvGfwHmiDialog *dialog() const { return m_pDialog; }
    QString name() const { return m_qsName; }

    /// Opens the modal BICO editor over the host dialog and fills @p out.
    long DgDlgStartBicoEdit(const KvSuMdCommonBicoInputParam &in, KvSuMdCommonBicoOutputParam &out);
    /// Opens the modal bit editor; on KVSUMD_DLG_OK @p out.ulValue holds the new value.
    long DgDlgStartBitEdit(const KvSuMdCommonBitParam &in, KvSuMdCommonBitParam &out);
    /// Two texts for a machine-data error number (a headline and an explanation); 0 when known.
    long GetMwErrorText(long lErrorNr, QString &rqsText1, QString &rqsText2);

    /// Answers every BICO editor call instead of the window while set; an empty handler removes it.
    static void setBicoEditHandler(BicoEditHandler handler);
    static void setBitEditHandler(BitEditHandler handler);

    /// The sources the BICO editor lists; the current source is added when it is not among them.
    static QList<KvSuMdCommonBicoSource> bicoSources();
    static void setBicoSources(const QList<KvSuMdCommonBicoSource> &sources);

private:
    Q_DISABLE_COPY(KvSuMdCommon)
    KvGfwHmiDialog *m_pDialog;
    QString m_qsName;
};

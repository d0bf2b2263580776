/*
 * Builds a form whose widgets report what happens to them as lines of text in one label, and
 * exports that form and a screen class as a plug-in. The exported function creates the plug-in
 * object, whose queryInterface() hands out its three interfaces and whose create functions build a
 * screen or form by class name. Signal handlers, setNote(), formInitialized() and onFunction() all
 * append to the same label through log(), so its text shows the order of events. onFunction() also
 * opens modal screens and helper dialogs for certain function names, logs what they return, and
 * then passes the call to the base class.
 */
#include "fixtureplugin.h"

#include "kvgfwcheckbox.h"
#include "kvgfwcombobox.h"
#include "kvgfwcreatorbasev2.h"
#include "kvgfwgroupbox.h"
#include "kvgfwhmidialog.h"
#include "kvgfwlabel.h"
#include "kvgfwlineedit.h"
#include "kvsumdcommon.h"

#include <QVBoxLayout>

// The log label is created in the initialiser list because the handlers connected below write to
// it. It joins the layout last, so it stands below the other widgets.
FixtureForm::FixtureForm(QWidget *parent, const QString &name, Qt::WindowFlags flags)
    : KvGfwDialogForm(parent, name, flags)
    , m_log(new KvGfwLabel(this, QStringLiteral("lblLog")))
{
    setCaptionBarElementCount(1);
    setCaptionBarElementText(0, name);
    setCaptionBarVisible(true);
    auto *layout = new QVBoxLayout(this);
    auto *mode = new KvGfwComboBox(this, QStringLiteral("cboMode"));
    mode->addItems({QStringLiteral("off"), QStringLiteral("on"), QStringLiteral("test")});
    auto *locked = new KvGfwComboBox(this, QStringLiteral("cboLocked"));
    locked->addItems({QStringLiteral("a"), QStringLiteral("b")});
    // No signal of this combo is connected here, so a change to it leaves no line in the log.
    locked->setNoInput(true);
    auto *check = new KvGfwCheckBox(this, QStringLiteral("chkTest"));
    auto *edit = new KvGfwLineEdit(this, QStringLiteral("edtTime"));
    layout->addWidget(mode);
    layout->addWidget(locked);
    layout->addWidget(check);
    layout->addWidget(edit);
    // A field without a name, reached by its caption or its path; it logs what it gets.
    auto *limitCaption = new KvGfwLabel(this);
    limitCaption->setText(QStringLiteral("Limit"));
    auto *limit = new KvGfwLineEdit(this);
    layout->addWidget(limitCaption);
    layout->addWidget(limit);
    addToToolTips(limit, QStringLiteral("Limit tip"), QStringLiteral("second line"), QPixmap());
    connect(limit, &KvGfwLineEdit::valueChanged, this,
            [this, limit](QWidget *) { log(QStringLiteral("limit=%1").arg(limit->text())); });
    connect(limit, &KvGfwLineEdit::mouseButtonDoubleClicked, this,
            [this](int, const QPoint &, bool &, QWidget *) { log(QStringLiteral("limit double-click")); });
    // Other keys are ignored, so typing into the field is logged by the valueChanged handler, not
    // key by key.
    connect(limit, &KvGfwLineEdit::keyUp, this, [this](int key, int, bool &, QWidget *) {
        if (key == Qt::Key_Clear)
            log(QStringLiteral("limit Clear"));
    });
    // Two boxes with a combo of the same name: a script must name the box too.
    for (const char *box : {"boxA", "boxB"}) {
        // The box is a plain widget with its own object name and is the parent of its combo,
        // caption and field. That parent is what tells boxA's cboSame from boxB's.
        auto *g = new QWidget(this);
        g->setObjectName(QString::fromLatin1(box));
        auto *gl = new QVBoxLayout(g);
        auto *c = new KvGfwComboBox(g, QStringLiteral("cboSame"));
        c->addItems({QStringLiteral("x"), QStringLiteral("y")});
        gl->addWidget(c);
        // One caption in both boxes: only a path tells the two fields apart.
        auto *delayCaption = new KvGfwLabel(g);
        delayCaption->setText(QStringLiteral("Delay"));
        gl->addWidget(delayCaption);
        gl->addWidget(new KvGfwLineEdit(g));
        // The captured box points to a string literal, so it stays valid after the loop ends.
        // Index 1 chosen in the second box logs "boxB.cboSame=1".
        connect(c, qOverload<int, const QWidget *>(&KvGfwComboBox::currentIndexChanged), this,
                [this, box](int i, const QWidget *) { log(QStringLiteral("%1.cboSame=%2").arg(box).arg(i)); });
        layout->addWidget(g);
    }
    layout->addWidget(m_log);
    // Connected after addItems(), so a signal sent while the list is filled does not reach the
    // log.
    connect(mode, qOverload<int, const QWidget *>(&KvGfwComboBox::currentIndexChanged), this,
            [this](int i, const QWidget *) { log(QStringLiteral("cboMode=%1").arg(i)); });
    // The number is a Qt::CheckState: 2 when checked, 0 when unchecked.
    connect(check, &QCheckBox::stateChanged, this, [this](int s) { log(QStringLiteral("chkTest=%1").arg(s)); });
    connect(edit, &KvGfwLineEdit::valueChanged, this,
            [this, edit](QWidget *) { log(QStringLiteral("edtTime=%1").arg(edit->text())); });
    // A form named "<other>Asking" asks its dialog for the form <other> while it is constructed.
    if (name.endsWith(QLatin1String("Asking")) && dialog())
        log(QStringLiteral("asked=%1").arg(dialog()->form(name.chopped(6)) ? 1 : 0));
}

FixtureForm::~FixtureForm() = default;

// Writes a log line even if the text is the same as before, so repeated assignments of the
// property can be counted.
void FixtureForm::setNote(const QString &note)
{
    m_note = note;
    log(QStringLiteral("note=%1").arg(note));
}

// The label's own text is the store: a line is appended after a newline, except the first, which
// stands alone. "a" and then "b" give "a\nb".
void FixtureForm::log(const QString &line)
{
    m_log->setText(m_log->text().isEmpty() ? line : m_log->text() + QLatin1Char('\n') + line);
}

// The counter goes into the line, so a second initialisation of the same form shows as
// "formInitialized=2".
void FixtureForm::formInitialized()
{
    ++m_initialized;
    log(QStringLiteral("formInitialized=%1 dialog=%2").arg(m_initialized).arg(dialog() ? dialog()->objectName() : QString()));
}

// A branch that opens something sets rbHandled. The base class is called at the end in all cases
// and sees that value.
void FixtureForm::onFunction(const QString &rszFunction, const QString &rszArgs, bool &rbHandled)
{
    KvGfwHmiDialog *d = dialog();
    // Runs a modal screen and turns its result into text: type name and value, such as "int:1", or
    // "invalid" when no valid variant comes back. The type is included so that results with equal
    // text but different types stay apart.
    auto modal = [&](const QString &screen, const QMap<QString, QString> &args) {
        const QVariant r = d->execModalScreen(screen, KvGfwGuiComponent::encodeArgString(args));
        return r.isValid() ? QStringLiteral("%1:%2").arg(QString::fromLatin1(r.typeName()), r.toString())
                           : QStringLiteral("invalid");
    };
    // The values have the form object.property=value, under numbered keys in a map that becomes
    // one argument string.
    if (rszFunction == QLatin1String("AskYesNo")) {
        log(QStringLiteral("yesno=") + modal(QStringLiteral("KvPmYesNoMessageBoxScreen"),
                                              {{QStringLiteral("kvgfwprop1"), QStringLiteral("KvGfwMessageBox.captionText=Question")},
                                               {QStringLiteral("kvgfwprop2"), QStringLiteral("KvGfwMessageBox.messageText=Go on?")},
                                               {QStringLiteral("kvgfwprop3"), QStringLiteral("KvGfwMessageBox.cancelSoftkey=true")}}));
        rbHandled = true;
    } else if (rszFunction == QLatin1String("Message")) {
        // The second and third assignments must not reach anything: another object, a base property.
        log(QStringLiteral("message=") + modal(QStringLiteral("KvGfwMessageBoxScreen"),
                                                {{QStringLiteral("kvgfwprop1"), QStringLiteral("KvGfwMessageBox.messageText=a=b.c")},
                                                 {QStringLiteral("kvgfwprop2"), QStringLiteral("FixturePage1.note=injected")},
                                                 {QStringLiteral("kvgfwprop3"), QStringLiteral("KvGfwMessageBox.objectName=renamed")}}));
        rbHandled = true;
    } else if (rszFunction == QLatin1String("Select")) {
        // The list is set on the form before its screen opens. If the dialog has no such form,
        // this is skipped and the screen is still requested.
        if (KvGfwDialogForm *dev = d->form(QStringLiteral("KvSuMDDlgDev")))
            dev->setProperty("userList", QStringList{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")});
        log(QStringLiteral("select=") + modal(QStringLiteral("KvSuMDDlgDirectScreen"),
                                               {{QStringLiteral("kvgfwprop1"), QStringLiteral("KvSuMDDlgDev.Device=30")}}));
        rbHandled = true;
    } else if (rszFunction == QLatin1String("Request")) {
        log(QStringLiteral("request=") + modal(QStringLiteral("FixtureRequestScreen"),
                                                {{QStringLiteral("kvgfwprop1"), QStringLiteral("FixtureRequestForm.note=asked")}}));
        rbHandled = true;
    } else if (rszFunction == QLatin1String("Bico")) {
        KvSuMdCommon common(d, "FixtureForm");
        KvSuMdCommonBicoInputParam in;
        in.ullTmHdl = 7;
        in.lParamNr = 10007;
        in.ulCurrSource = 3000;
        // Logged after the return code, so fields the call leaves alone appear with their default
        // values.
        KvSuMdCommonBicoOutputParam out;
        const long r = common.DgDlgStartBicoEdit(in, out);
        log(QStringLiteral("bico=%1,%2,%3").arg(r).arg(out.bSelected).arg(out.ulSource));
        rbHandled = true;
    } else if (rszFunction == QLatin1String("Bits") || rszFunction == QLatin1String("BitsRO")) {
        KvSuMdCommon common(d, "FixtureForm");
        KvSuMdCommonBitParam in;
        // The log prints the value in decimal, so an unchanged 0x8000 reads 32768.
        in.ulValue = 0x8000;
        // Both function names share this branch and differ in this flag and in the log prefix,
        // "bits" or "bitsro".
        in.bReadOnly = rszFunction == QLatin1String("BitsRO");
        in.qsDescrName = QStringLiteral("p10041 bits");
        KvSuMdCommonBitParam out;
        const long r = common.DgDlgStartBitEdit(in, out);
        log(QStringLiteral("%1=%2,%3").arg(rszFunction.toLower()).arg(r).arg(out.ulValue));
        rbHandled = true;
    } else if (rszFunction == QLatin1String("Work")) {
        d->setProgressViewLatency(0);
        d->operationStarted();
        d->operationFinished();
        log(QStringLiteral("work"));
        rbHandled = true;
    } else if (rszFunction != QLatin1String("switchEtcLevel")) {
        // rbHandled is left as it came, so logging an unknown function does not claim it.
        // trimmed() drops the blank that empty arguments leave at the end. switchEtcLevel goes to
        // the base class without a log line.
        log(QStringLiteral("function=%1 %2").arg(rszFunction, rszArgs).trimmed());
    }
    KvGfwDialogForm::onFunction(rszFunction, rszArgs, rbHandled);
}

namespace {

class FixturePlugin : public KvGfwPlugin, public KvGfwScreenPlugin, public KvGfwDialogFormPlugin
{
public:
    // Returns -1 without an output pointer, 0 with *pp set, or KVGFW_E_NOINTERFACE with *pp null.
    // The casts matter: the bases lie at different addresses within the object, and a void pointer
    // to the wrong one would call the wrong virtual functions.
    long queryInterface(const QUuid &iid, void **pp) override
    {
        if (!pp)
            return -1;
        *pp = nullptr;
        if (iid == KvGfwIid::plugin())
            *pp = static_cast<KvGfwPlugin *>(this);
        else if (iid == KvGfwIid::screenPlugin())
            *pp = static_cast<KvGfwScreenPlugin *>(this);
        else if (iid == KvGfwIid::dialogFormPlugin())
            *pp = static_cast<KvGfwDialogFormPlugin *>(this);
        return *pp ? 0 : KVGFW_E_NOINTERFACE;
    }
    // The names must match those that createScreen() and createDialogForm() accept; an unknown
    // name gives 0 here and a null pointer there.
    int metaType(const QString &className) override
    {
        return className == QLatin1String("FixtureScreen") ? 32 : className == QLatin1String("FixtureForm") ? 16 : 0;
    }
    KvGfwScreen *createScreen(const QString &className, KvGfwHmiDialog *dialog, const QString &name) override
    {
        return className == QLatin1String("FixtureScreen") ? new FixtureScreen(dialog, name) : nullptr;
    }
    QStringList screenClasses() const override { return {QStringLiteral("FixtureScreen")}; }
    QWidget *createDialogForm(const QString &className, QWidget *parent, const QString &name) override
    {
        return className == QLatin1String("FixtureForm") ? new FixtureForm(parent, name, Qt::WindowFlags()) : nullptr;
    }
    QStringList dialogFormClasses() const override { return {QStringLiteral("FixtureForm")}; }
};

} // namespace

// C linkage keeps the symbol name unmangled, so it can be looked up as plain text. Each call makes
// a new object, and nothing here keeps or deletes it.
extern "C" Q_DECL_EXPORT KvGfwPlugin *kv_gfw_instantiate_plugin_kvgfwhostfixture()
{
    return new FixturePlugin;
}

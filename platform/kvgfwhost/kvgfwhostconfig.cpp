/*
 * Turns the JSON text of a screen configuration into a filled KvGfwHostConfig, or into one line
 * that says what is wrong and where. The parse functions take the sections in a fixed order
 * (plugin, dialog, forms, screens), because screens look up the forms read before them; checks
 * that need the complete set of screens run last. One error string is shared by reference through
 * the whole pass: it is empty while things go well, the first problem fills it, and the loops and
 * later stages test it before they go on. The result is built in a local object and handed to the
 * caller only at the end, so a failed parse leaves the caller's configuration as it was.
 */
#include "kvgfwhostconfig.h"

#include "kvgfwfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <cmath>

namespace {

// Text from the file in a message: escaped and cut, so it can neither break the line nor flood it.
QString q(const QString &text)
{
    return KvGfwFiles::quoted(text);
}

// Object, class, menu and function names: what the plug-in and the host compare by name.
bool isName(const QString &s)
{
    // The pattern is built once and kept. An empty text does not match, nor does one that starts
    // with a digit or holds a dash or a dot, such as "2nd" or "main-form".
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(s).hasMatch();
}

// The library name becomes part of a symbol name and of nothing else.
bool isLibraryName(const QString &s)
{
    // Narrower than isName: capitals are refused, while a leading digit is allowed.
    static const QRegularExpression re(QStringLiteral("^[a-z0-9_]+$"));
    return re.match(s).hasMatch();
}

/// Reads one JSON object and reports every problem with its place ("screens[2].menus[0]").
class Reader
{
public:
    // The error string is the caller's and is not cleared here. A Reader made after a failure
    // therefore starts with ok() false.
    Reader(const QJsonObject &obj, const QString &place, QString &rError)
        : m_obj(obj)
        , m_place(place)
        , m_error(rError)
    {
    }

    bool ok() const { return m_error.isEmpty(); }

    // The first problem wins: a later call changes nothing, so the message names the cause and not
    // what followed from it. The place is put in front, except for the top-level object, whose
    // place is empty.
    void fail(const QString &what)
    {
        if (m_error.isEmpty())
            m_error = m_place.isEmpty() ? what : m_place + QStringLiteral(": ") + what;
    }

    /// Every key must be one of @p keys; typing mistakes must not be ignored silently.
    void allowOnly(const QStringList &keys)
    {
        // The loop goes on after an unknown key, but fail() keeps just the first one.
        for (const QString &k : m_obj.keys())
            if (!keys.contains(k))
                fail(QStringLiteral("unknown key %1").arg(q(k)));
    }

    // A key counts as absent only when it is undefined. An explicit JSON null is present with the
    // wrong type and is refused, also for an optional key.
    QString string(const QString &key, bool required, const QString &def = QString())
    {
        const QJsonValue v = m_obj.value(key);
        if (v.isUndefined()) {
            if (required)
                fail(QStringLiteral("\"%1\" is missing").arg(key));
            return def;
        }
        if (!v.isString()) {
            fail(QStringLiteral("\"%1\" must be a text").arg(key));
            return def;
        }
        return v.toString();
    }

    QString name(const QString &key, bool required)
    {
        const QString s = string(key, required);
        // The ok() test keeps a missing or mistyped value from being judged as a name as well. For
        // an optional name, absent and "" are the same and pass; a required name must not be
        // empty.
        if (ok() && (required || !s.isEmpty()) && !isName(s))
            fail(QStringLiteral("\"%1\" is not a valid name: %2").arg(key, q(s)));
        return s;
    }

    bool boolean(const QString &key, bool def)
    {
        const QJsonValue v = m_obj.value(key);
        if (v.isUndefined())
            return def;
        if (!v.isBool()) {
            fail(QStringLiteral("\"%1\" must be true or false").arg(key));
            return def;
        }
        return v.toBool();
    }

    // Returns def on failure too, so the value counts only after ok() has been asked. Both limits
    // are themselves allowed values.
    int integer(const QString &key, int min, int max, int def, bool required)
    {
        const QJsonValue v = m_obj.value(key);
        if (v.isUndefined()) {
            if (required)
                fail(QStringLiteral("\"%1\" is missing").arg(key));
            return def;
        }
        // The range first: converting a double outside int's range is undefined.
        const double d = v.toDouble(-1e300);
        // A value that is not a number was read as -1e300 and fails here in any case. With limits
        // 1 to 8, 3.0 is taken as 3, 2.5 fails because floor gives 2, and 9 is out of range. The
        // comparison is written as a negated "inside" so that a NaN would be refused as well.
        if (!v.isDouble() || !(d >= min && d <= max) || std::floor(d) != d) {
            fail(QStringLiteral("\"%1\" must be a whole number from %2 to %3").arg(key).arg(min).arg(max));
            return def;
        }
        return int(d);
    }

    // Yields an empty list on failure, so a loop over the result has nothing to do even before the
    // error is looked at.
    QJsonArray array(const QString &key, bool required)
    {
        const QJsonValue v = m_obj.value(key);
        if (v.isUndefined()) {
            if (required)
                fail(QStringLiteral("\"%1\" is missing").arg(key));
            return {};
        }
        if (!v.isArray()) {
            fail(QStringLiteral("\"%1\" must be a list").arg(key));
            return {};
        }
        return v.toArray();
    }

    // As with array(), a failure yields an empty object, which is why callers test the error
    // before reading keys from it; otherwise they would look for keys in an object that was never
    // there.
    QJsonObject object(const QString &key, bool required)
    {
        const QJsonValue v = m_obj.value(key);
        if (v.isUndefined()) {
            if (required)
                fail(QStringLiteral("\"%1\" is missing").arg(key));
            return {};
        }
        if (!v.isObject()) {
            fail(QStringLiteral("\"%1\" must be an object").arg(key));
            return {};
        }
        return v.toObject();
    }

    QString place() const { return m_place; }

private:
    QJsonObject m_obj;
    QString m_place;
    // A reference, not a copy: nested Readers for inner objects write into the same string, so a
    // problem deep inside also makes ok() false for the outer Reader.
    QString &m_error;
};

// Builds the place shown in messages. join("screens[2]", "menus", 0) gives "screens[2].menus[0]",
// and an empty place with "forms" and 1 gives "forms[1]". A negative index adds no brackets.
QString join(const QString &place, const QString &key, int index = -1)
{
    QString p = place.isEmpty() ? key : place + QLatin1Char('.') + key;
    if (index >= 0)
        p += QStringLiteral("[%1]").arg(index);
    return p;
}

// Writes rError directly, without the first-problem rule of Reader::fail. Callers reach it only
// while no problem is set, and with i inside the array; rObj is left alone on failure.
bool objectAt(const QJsonArray &a, int i, const QString &place, QJsonObject &rObj, QString &rError)
{
    if (!a.at(i).isObject()) {
        rError = place + QStringLiteral(": must be an object");
        return false;
    }
    rObj = a.at(i).toObject();
    return true;
}

// The classes accepted for a form with "host": true. parseForms refuses others and lists these in
// its message, so a new host form class needs an entry here before a configuration can use it.
const QStringList kHostFormClasses{QStringLiteral("KvGfwMessageBox"), QStringLiteral("KvGfwProgressForm"),
                                   QStringLiteral("KvSuMDDlgDev"), QStringLiteral("KvGfwAcceptanceForm")};

// Maps the text to the role; empty or absent text means an ordinary screen. An unknown text
// returns false and leaves rModal unchanged. The message for that case in parseScreen spells out
// the same role names, so both must be changed together.
bool parseModal(const QString &text, KvGfwHostScreenDef::Modal &rModal)
{
    static const QMap<QString, KvGfwHostScreenDef::Modal> roles{
        {QStringLiteral("messageBox"), KvGfwHostScreenDef::MessageBox},
        {QStringLiteral("yesNo"), KvGfwHostScreenDef::YesNo},
        {QStringLiteral("request"), KvGfwHostScreenDef::Request},
        {QStringLiteral("moduleSelection"), KvGfwHostScreenDef::ModuleSelection},
        {QStringLiteral("guided"), KvGfwHostScreenDef::Guided}};
    if (text.isEmpty()) {
        rModal = KvGfwHostScreenDef::NotModal;
        return true;
    }
    if (!roles.contains(text))
        return false;
    rModal = roles.value(text);
    return true;
}

// Fills rMenu step by step. On false it may be half filled, and the caller has to drop it.
bool parseMenu(const QJsonObject &obj, const QString &place, KvGfwHostMenuDef &rMenu, QString &rError)
{
    Reader r(obj, place, rError);
    r.allowOnly({QStringLiteral("name"), QStringLiteral("orientation"), QStringLiteral("softkeys")});
    rMenu.name = r.name(QStringLiteral("name"), true);
    const QString o = r.string(QStringLiteral("orientation"), true);
    if (!r.ok())
        return false;
    if (o == QLatin1String("horizontal"))
        rMenu.orientation = Qt::Horizontal;
    else if (o == QLatin1String("vertical"))
        rMenu.orientation = Qt::Vertical;
    else
        r.fail(QStringLiteral("\"orientation\" must be \"horizontal\" or \"vertical\""));
    const QJsonArray keys = r.array(QStringLiteral("softkeys"), true);
    // The (level, number) pairs taken so far in this menu. The same number may come back on
    // another level.
    QSet<QPair<int, int>> places;
    for (int i = 0; r.ok() && i < keys.size(); ++i) {
        const QString kp = join(place, QStringLiteral("softkeys"), i);
        QJsonObject ko;
        if (!objectAt(keys, i, kp, ko, rError))
            return false;
        Reader k(ko, kp, rError);
        k.allowOnly({QStringLiteral("level"), QStringLiteral("number"), QStringLiteral("function"),
                     QStringLiteral("args"), QStringLiteral("text"), QStringLiteral("group"),
                     QStringLiteral("enabled")});
        KvGfwSoftkeyDef d;
        // Level may be left out and is then 0, so an entry with number 3 and no level collides
        // with one that has level 0 and number 3.
        d.etcLevel = k.integer(QStringLiteral("level"), 0, 9, 0, false);
        d.number = k.integer(QStringLiteral("number"), 1, 8, 1, true);
        d.function = k.name(QStringLiteral("function"), true);
        d.args = k.string(QStringLiteral("args"), false);
        d.textId = k.string(QStringLiteral("text"), false);
        d.group = k.name(QStringLiteral("group"), false);
        d.enabled = k.boolean(QStringLiteral("enabled"), true);
        // Must come before the duplicate test: after a failure level and number may hold their
        // defaults, and a false "defined twice" would be looked up for them.
        if (!k.ok())
            return false;
        if (places.contains({d.etcLevel, d.number})) {
            k.fail(QStringLiteral("softkey %1 of level %2 is defined twice").arg(d.number).arg(d.etcLevel));
            return false;
        }
        places.insert({d.etcLevel, d.number});
        rMenu.softkeys.append(d);
    }
    return r.ok();
}

// "plugin": the library name and its file (lib<library>.so unless given).
void parsePlugin(const QJsonObject &plugin, KvGfwHostConfig &cfg, QString &problem)
{
    // Unlike the functions that return bool, this one reports only through problem, which the
    // caller tests next.
    Reader p(plugin, QStringLiteral("plugin"), problem);
    p.allowOnly({QStringLiteral("library"), QStringLiteral("file")});
    cfg.library = p.string(QStringLiteral("library"), true);
    cfg.libraryFile = p.string(QStringLiteral("file"), false);
    if (p.ok() && !isLibraryName(cfg.library))
        p.fail(QStringLiteral("\"library\" must be made of a-z, 0-9 and _: %1").arg(q(cfg.library)));
    // Comes after the name check, so the default file is built only from an accepted library name:
    // "panel_a" gives "libpanel_a.so". A "file" given as "" gets the default as well.
    if (p.ok() && cfg.libraryFile.isEmpty())
        cfg.libraryFile = QStringLiteral("lib%1.so").arg(cfg.library);
}

// "dialog": its name, start screen and start arguments.
void parseDialog(const QJsonObject &dialog, KvGfwHostConfig &cfg, QString &problem)
{
    Reader d(dialog, QStringLiteral("dialog"), problem);
    d.allowOnly({QStringLiteral("name"), QStringLiteral("startScreen"), QStringLiteral("startArgs")});
    // Only the form of the names is checked here. Whether the start screen exists can be told
    // after the screens are read, in checkStartScreen.
    cfg.dialogName = d.name(QStringLiteral("name"), true);
    cfg.startScreen = d.name(QStringLiteral("startScreen"), true);
    cfg.startArgs = d.string(QStringLiteral("startArgs"), false);
}

// "forms": each form once, a host form only of a class the panel program has.
void parseForms(const QJsonArray &forms, KvGfwHostConfig &cfg, QString &problem)
{
    // The test of problem in the loop condition lets parse() call this without asking first: after
    // an earlier failure no entry is read.
    for (int i = 0; problem.isEmpty() && i < forms.size(); ++i) {
        const QString place = join(QString(), QStringLiteral("forms"), i);
        QJsonObject fo;
        if (!objectAt(forms, i, place, fo, problem))
            break;
        Reader f(fo, place, problem);
        f.allowOnly({QStringLiteral("name"), QStringLiteral("class"), QStringLiteral("host")});
        KvGfwHostFormDef def;
        def.name = f.name(QStringLiteral("name"), true);
        def.className = f.name(QStringLiteral("class"), true);
        def.hostProvided = f.boolean(QStringLiteral("host"), false);
        if (!f.ok())
            break;
        // cfg.forms holds just the entries before this one, so of two equal names the later is
        // reported, with its own index.
        if (cfg.form(def.name))
            f.fail(QStringLiteral("form %1 is defined twice").arg(q(def.name)));
        else if (def.hostProvided && !kHostFormClasses.contains(def.className))
            f.fail(QStringLiteral("the panel program has no form class %1 (it has %2)")
                       .arg(q(def.className), kHostFormClasses.join(QStringLiteral(", "))));
        else
            cfg.forms.append(def);
    }
}

// One entry of "screens" into @p def: its keys, modal role, menus and forms; false where the
// entry stops being read.
bool parseScreen(const QJsonObject &so, const QString &place, const KvGfwHostConfig &cfg, QSet<int> &roles,
                 KvGfwHostScreenDef &def, QString &problem)
{
    // def is filled in place, and its menus have to be complete before its forms are read, because
    // each form entry refers to menus by name.
    Reader s(so, place, problem);
    s.allowOnly({QStringLiteral("name"), QStringLiteral("class"), QStringLiteral("host"),
                 QStringLiteral("modal"), QStringLiteral("forms"), QStringLiteral("menus")});
    def.name = s.name(QStringLiteral("name"), true);
    def.hostProvided = s.boolean(QStringLiteral("host"), false);
    // "host" is read before "class", since it decides whether the class is required: a plug-in
    // screen must name one, a host screen need not.
    def.className = s.name(QStringLiteral("class"), !def.hostProvided);
    const QString modal = s.string(QStringLiteral("modal"), false);
    const QJsonArray sforms = s.array(QStringLiteral("forms"), true);
    const QJsonArray menus = s.array(QStringLiteral("menus"), false);
    if (!s.ok())
        return false;
    // Screens already accepted are in cfg.screens; this one is added by the caller after it has
    // been read, so it cannot match itself.
    if (cfg.screen(def.name)) {
        s.fail(QStringLiteral("screen %1 is defined twice").arg(q(def.name)));
        return false;
    }
    // A host screen may leave its class out or write KvGfwScreen. Either way the name is filled in
    // below, so className is set for both kinds of screen once this is done.
    if (def.hostProvided && !def.className.isEmpty() && def.className != QLatin1String("KvGfwScreen")) {
        s.fail(QStringLiteral("a screen of the panel program has the class KvGfwScreen, not %1")
                   .arg(q(def.className)));
        return false;
    }
    if (def.hostProvided)
        def.className = QStringLiteral("KvGfwScreen");
    if (!parseModal(modal, def.modal)) {
        s.fail(QStringLiteral("\"modal\" must be messageBox, yesNo, request, moduleSelection or guided, not %1")
                   .arg(q(modal)));
        return false;
    }
    // Ordinary screens are not counted, so there can be many. The set belongs to parseScreens and
    // lives across entries; that is how a second "yesNo" screen is noticed.
    if (def.modal != KvGfwHostScreenDef::NotModal) {
        if (roles.contains(def.modal)) {
            s.fail(QStringLiteral("a second screen for the modal role \"%1\"").arg(modal));
            return false;
        }
        roles.insert(def.modal);
    }
    for (int m = 0; problem.isEmpty() && m < menus.size(); ++m) {
        const QString mp = join(place, QStringLiteral("menus"), m);
        QJsonObject mo;
        if (!objectAt(menus, m, mp, mo, problem))
            break;
        KvGfwHostMenuDef menu;
        if (!parseMenu(mo, mp, menu, problem))
            break;
        // Written to problem directly because the place is that of the menu (mp), while s would
        // report the place of the screen. The menu is still appended, but the loop ends and the
        // screen is not used.
        for (const KvGfwHostMenuDef &other : qAsConst(def.menus))
            if (other.name == menu.name)
                problem = mp + QStringLiteral(": menu %1 is defined twice").arg(q(menu.name));
        def.menus.append(menu);
    }
    // Looks only among the menus of this screen: a menu of the same name on another screen does
    // not count. The pointer goes into def.menus, which no longer changes from here on.
    auto menuOf = [&def](const QString &name) -> const KvGfwHostMenuDef * {
        for (const KvGfwHostMenuDef &m : def.menus)
            if (m.name == name)
                return &m;
        return nullptr;
    };
    for (int f = 0; problem.isEmpty() && f < sforms.size(); ++f) {
        const QString fp = join(place, QStringLiteral("forms"), f);
        QJsonObject fo;
        if (!objectAt(sforms, f, fp, fo, problem))
            break;
        Reader r(fo, fp, problem);
        r.allowOnly({QStringLiteral("form"), QStringLiteral("hMenu"), QStringLiteral("vMenu")});
        KvGfwHostScreenFormDef sf;
        sf.form = r.name(QStringLiteral("form"), true);
        sf.hMenu = r.name(QStringLiteral("hMenu"), false);
        sf.vMenu = r.name(QStringLiteral("vMenu"), false);
        if (!r.ok())
            break;
        // Relies on parseForms having run before, so the order in which "forms" and "screens"
        // stand in the file does not matter.
        if (!cfg.form(sf.form))
            r.fail(QStringLiteral("form %1 is not defined under \"forms\"").arg(q(sf.form)));
        // Both menu slots go through the same checks, each with the orientation it needs. An empty
        // name means no menu in that slot. Naming a vertical menu as "hMenu" is an error, even
        // though the menu exists.
        for (const auto &mo : {qMakePair(sf.hMenu, Qt::Horizontal), qMakePair(sf.vMenu, Qt::Vertical)}) {
            if (!r.ok() || mo.first.isEmpty())
                continue;
            const KvGfwHostMenuDef *m = menuOf(mo.first);
            if (!m)
                r.fail(QStringLiteral("menu %1 is not a menu of this screen").arg(q(mo.first)));
            else if (m->orientation != mo.second)
                r.fail(QStringLiteral("menu %1 has the wrong orientation").arg(q(mo.first)));
        }
        def.forms.append(sf);
    }
    if (problem.isEmpty() && def.forms.isEmpty())
        s.fail(QStringLiteral("a screen needs at least one form"));
    // Can be true with problem set, for instance after a bad form entry. The loop in parseScreens
    // then ends because it tests problem itself.
    return true;
}

// "screens": each screen once, each modal role at most once.
void parseScreens(const QJsonArray &screens, KvGfwHostConfig &cfg, QString &problem)
{
    QSet<int> roles;
    for (int i = 0; problem.isEmpty() && i < screens.size(); ++i) {
        const QString place = join(QString(), QStringLiteral("screens"), i);
        QJsonObject so;
        if (!objectAt(screens, i, place, so, problem))
            break;
        // A fresh definition for each entry, so nothing of one screen, such as its menus, carries
        // over to the next.
        KvGfwHostScreenDef def;
        if (!parseScreen(so, place, cfg, roles, def, problem))
            break;
        cfg.screens.append(def);
    }
}

// References between screens: built-in softkey functions must name what exists.
void checkSoftkeyTargets(const KvGfwHostConfig &cfg, QString &problem)
{
    // Runs after all screens are read because switchToScreen may name a screen that stands later
    // in the file.
    for (int i = 0; problem.isEmpty() && i < cfg.screens.size(); ++i) {
        const KvGfwHostScreenDef &s = cfg.screens.at(i);
        for (const KvGfwHostMenuDef &m : s.menus) {
            for (const KvGfwSoftkeyDef &k : m.softkeys) {
                // The target is the first word of the arguments, with leading spaces skipped:
                // "FormA 12" gives "FormA". Without arguments it is empty, which matches no form,
                // menu or screen, as their names are required; a showForm without a target is
                // therefore an error.
                const QString target = k.args.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
                const QString where = QStringLiteral("screen %1, menu %2, softkey %3 of level %4")
                                          .arg(q(s.name), q(m.name)).arg(k.number).arg(k.etcLevel);
                // Stays true for other function names, so their arguments are accepted unchecked.
                bool known = true;
                if (k.function == QLatin1String("showForm")) {
                    known = false;
                    for (const KvGfwHostScreenFormDef &f : s.forms)
                        known = known || f.form == target;
                } else if (k.function == QLatin1String("showMenu")) {
                    known = false;
                    for (const KvGfwHostMenuDef &other : s.menus)
                        known = known || other.name == target;
                } else if (k.function == QLatin1String("switchToScreen")) {
                    // Searched in the whole configuration, while showForm and showMenu look only
                    // at the screen that holds the softkey.
                    known = cfg.screen(target) != nullptr;
                }
                if (!known) {
                    problem = where + QStringLiteral(": %1 names %2, which this screen does not have")
                                          .arg(k.function, q(target));
                    break;
                }
            }
            // The break above leaves just the softkey loop. This one leaves the menu loop, and the
            // condition of the outer loop then ends the search, so the first bad target is the one
            // reported.
            if (!problem.isEmpty())
                break;
        }
    }
}

// The start screen exists and is no modal screen.
void checkStartScreen(const KvGfwHostConfig &cfg, QString &problem)
{
    const KvGfwHostScreenDef *start = cfg.screen(cfg.startScreen);
    if (!start)
        problem = QStringLiteral("dialog: the start screen %1 is not defined").arg(q(cfg.startScreen));
    else if (start->modal != KvGfwHostScreenDef::NotModal)
        problem = QStringLiteral("dialog: the start screen %1 is a modal screen").arg(q(cfg.startScreen));
}

// A form shown on two screens would have two attached screens; host forms are the exception.
void checkFormOwners(const KvGfwHostConfig &cfg, QString &problem)
{
    // Maps a form name to the screen that showed it last.
    QMap<QString, QString> owner;
    for (const KvGfwHostScreenDef &s : qAsConst(cfg.screens))
        for (const KvGfwHostScreenFormDef &f : s.forms) {
            // Used without a null test: parseScreen has refused forms that are not defined. That
            // is why this check may run only when nothing has failed before.
            const KvGfwHostFormDef *fd = cfg.form(f.form);
            // Naming a form twice within one screen passes, since the owner is the same. The loops
            // do not stop at a conflict, so with several of them the last is reported.
            if (!fd->hostProvided && owner.contains(f.form) && owner.value(f.form) != s.name)
                problem = QStringLiteral("form %1 is shown by two screens (%2 and %3)")
                              .arg(q(f.form), q(owner.value(f.form)), q(s.name));
            owner.insert(f.form, s.name);
        }
}

} // namespace

// The comparison is exact, including case. The pointer goes into the list of this object, so it
// must not be kept beyond the object or across a change of the list.
const KvGfwHostFormDef *KvGfwHostConfig::form(const QString &name) const
{
    for (const KvGfwHostFormDef &f : forms)
        if (f.name == name)
            return &f;
    return nullptr;
}

// Same rules as form(): an exact match, null if there is none, and a pointer that is good only
// while the list stays unchanged.
const KvGfwHostScreenDef *KvGfwHostConfig::screen(const QString &name) const
{
    for (const KvGfwHostScreenDef &s : screens)
        if (s.name == name)
            return &s;
    return nullptr;
}

// For a real role there is at most one match in a parsed configuration, because a second one is
// refused. Asked for NotModal, it gives the first ordinary screen.
const KvGfwHostScreenDef *KvGfwHostConfig::modalScreen(KvGfwHostScreenDef::Modal modal) const
{
    for (const KvGfwHostScreenDef &s : screens)
        if (s.modal == modal)
            return &s;
    return nullptr;
}

bool KvGfwHostConfig::load(const QString &path, KvGfwHostConfig &rConfig, QString &rError)
{
    QByteArray json;
    QString why;
    // A file that cannot be read ends here with the path as the caller gave it; messages from
    // parse carry the absolute path.
    if (!KvGfwFiles::readInput(path, json, why)) {
        rError = QStringLiteral("screen configuration %1: %2").arg(path, why);
        return false;
    }
    // The path is made absolute because it is stored in the result, where libraryCandidates takes
    // the folder from it.
    return parse(json, QFileInfo(path).absoluteFilePath(), rConfig, rError);
}

bool KvGfwHostConfig::parse(const QByteArray &json, const QString &path, KvGfwHostConfig &rConfig, QString &rError)
{
    QString problem;
    KvGfwHostConfig cfg;
    cfg.file = path;
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &pe);
    if (pe.error != QJsonParseError::NoError) {
        // The line helps more than the byte offset when the file was written by hand.
        const int line = json.left(pe.offset).count('\n') + 1;
        problem = QStringLiteral("not valid JSON at line %1: %2").arg(line).arg(pe.errorString());
    } else if (!doc.isObject()) {
        problem = QStringLiteral("the file must hold one JSON object");
    }

    if (problem.isEmpty()) {
        // The empty place makes messages about the top level start without a prefix, as in
        // "plugin" is missing.
        Reader top(doc.object(), QString(), problem);
        top.allowOnly({QStringLiteral("plugin"), QStringLiteral("dialog"), QStringLiteral("forms"),
                       QStringLiteral("screens")});
        const QJsonObject plugin = top.object(QStringLiteral("plugin"), true);
        const QJsonObject dialog = top.object(QStringLiteral("dialog"), true);
        const QJsonArray forms = top.array(QStringLiteral("forms"), true);
        const QJsonArray screens = top.array(QStringLiteral("screens"), true);
        // top writes into problem, so this is the same question as problem.isEmpty() below.
        if (top.ok())
            parsePlugin(plugin, cfg, problem);
        if (problem.isEmpty())
            parseDialog(dialog, cfg, problem);
        // This and the next two calls need no test here, as their loops do not start once problem
        // is set.
        parseForms(forms, cfg, problem);
        parseScreens(screens, cfg, problem);
    }
    checkSoftkeyTargets(cfg, problem);
    if (problem.isEmpty())
        checkStartScreen(cfg, problem);
    // Needed, unlike for the softkey check: checkFormOwners follows form pointers that are known
    // to exist only when the parse went through.
    if (problem.isEmpty())
        checkFormOwners(cfg, problem);

    if (!problem.isEmpty()) {
        rError = QStringLiteral("screen configuration %1: %2").arg(path, problem);
        return false;
    }
    // The single place where the caller's object is written.
    rConfig = cfg;
    return true;
}

// Gives paths in the order in which to try them, without looking whether the files exist. With the
// configuration in /etc/panel, the file "libx.so" and libDirs holding /usr/lib/panel, the result
// is /etc/panel/libx.so, then /usr/lib/panel/libx.so.
QStringList KvGfwHostConfig::libraryCandidates(const QStringList &libDirs) const
{
    if (QFileInfo(libraryFile).isAbsolute())
        return {libraryFile};
    QStringList result{QFileInfo(file).absoluteDir().absoluteFilePath(libraryFile)};
    // A relative folder in libDirs is resolved against the current directory of the process, not
    // against the configuration file.
    for (const QString &dir : libDirs)
        result.append(QDir(dir).absoluteFilePath(libraryFile));
    // Keeps the first of equal paths, so the order stays the same when libDirs also names the
    // configuration's own folder. Paths are compared as text.
    result.removeDuplicates();
    return result;
}

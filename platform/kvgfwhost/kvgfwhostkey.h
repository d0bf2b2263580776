#pragma once

#include <QString>
#include <Qt>

/**
 * A key of the panel: its key code, modifiers and the text it types. A script or a test names it
 * as text ("Shift+F3", "Ctrl+A", "Return"); the panel's own keyboard hands it over as it came.
 */
struct KvGfwHostKey {
    int key = 0;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString text;

    /**
     * Reads a key name: modifiers "Shift+" and "Ctrl+" before the key; the softkey keys F1..F8
     * (Shift+ for the vertical bar) and Escape, Up, Down, Left, Right, PageUp, PageDown, Home,
     * End, Return, Enter, Tab, Backspace, Delete, Insert, Clear, Space, Comma, Period, Minus,
     * Plus, a digit or a letter. False for any other name.
     */
    static bool parse(const QString &name, KvGfwHostKey &rKey);

    /// F1..F8 and Escape: the keys the panel presses itself, not the focused widget.
    static bool isSoftkeyKey(int key) { return key == Qt::Key_Escape || (key >= Qt::Key_F1 && key <= Qt::Key_F8); }
};

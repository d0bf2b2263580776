#pragma once

/**
 * Form value kinds: the first argument of updateForm, getData and setData, saying which widget
 * a redraw refreshes or which value is read or written. A page's controller and its form both
 * include the page's kinds header, so that the numbers are written once.
 *
 * These four kinds mean the same on every page; each page adds its own in its kinds header.
 */
namespace KvSuDbSIRk27xFormKinds {
enum FormKind : int {
    kWholePage = 0,  // redraw every widget of the page
    kInputLock = 1,  // whether the inputs are locked (outside setup mode, diagnosis mode)
    kCaption = 2,    // the page's header text
    kLanguage = 59,  // the user-interface language (write only)
};
}  // namespace KvSuDbSIRk27xFormKinds

#pragma once
// Qt's own texts (the standard buttons, the file and print dialogs, the
// context menus of edit fields) in Korean like the rest of the program.

class QTranslator;

// Loads Qt's Korean catalogue ("qtbase_ko") from Qt's translations folder
// and installs it in the application.  Returns the translator (owned by
// the application), or null when the catalogue is not installed: Qt's
// texts then stay as they are.
QTranslator* VelmoInstallQtTranslation();

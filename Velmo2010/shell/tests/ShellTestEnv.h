#pragma once
// Offscreen application, a private profile and user folder for the shell tests.

#include <mfc/Afx.h>

#include <QByteArray>
#include <QString>

class CVelmoDoc;

// Makes the QApplication (once) and points the profile and the user folder
// at a fresh temporary folder; the profile's environment entry 0 is 1 (set
// up), so no first-run options sheet opens.
void ShellTestSetUp();
QString ShellTestDir();
QByteArray ReadBytes(const QString& path);
void WriteBytes(const QString& path, const QByteArray& bytes);
// A 4-girder, 3-span bridge in a new document.
void MakeSampleBridge(CVelmoDoc* pDoc);

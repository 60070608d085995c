#pragma once
// Folders of the program.  The installation ("Fixed Directory") is read
// only; everything the program writes for itself (the auto-save project,
// the text report, pictures passed to workbooks, temporary pictures) goes
// to one writable folder of the user, reached only through these helpers.

#include <mfc/Afx.h>

// The writable per-user folder (created when missing), without a trailing
// slash: $XDG_DATA_HOME/MorvekIT/Velmo2010 or the override below.
CString AfxGetUserDataFolder();
// A file in that folder.
CString AfxGetUserDataFile(LPCTSTR lpszName);
// The folder of temporary pictures inside it (created when missing).
CString AfxGetTempPictureFolder();
// Removes every file of the temporary picture folder; returns how many.
int AfxDeleteTempPictures();
// Tests and batch runs point the folder elsewhere; empty restores the default.
void AfxSetUserDataFolder(LPCTSTR lpszFolder);
// The folder of the running program's data shipped with it (templates,
// symbols, manuals): VELMO_DATA_DIR, else "data" beside the executable's
// folder, else the source tree's data folder.
CString AfxGetShippedDataFolder();

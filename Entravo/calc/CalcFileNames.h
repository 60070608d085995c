#pragma once
// Names of the files the girder design steps write next to the project:
// solver input and results of every frame model, influence models.

#include <mfc/Afx.h>

// The base of every file of a project: the project path without its file
// extension, with the blanks of the file name (not of the folders) as "_".
// A "." inside a folder name is never taken for an extension.  A project
// never saved has no path: its files go to the user data folder, so the base
// is that folder followed by "/" (file names "01.s2k", "02.s2k" ... there).
CString GetCalcFileBase(const CString& projectPath);

// The file of model n (1 for the first): the base, n as "%02ld" and, when
// ext is not empty, "." and ext.  Nothing of the base is cut.
CString PathToPathNum(const CString& base, long n, const CString& ext);

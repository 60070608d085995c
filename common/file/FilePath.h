#pragma once
// The parts of a file path: folder, file name, title and extension.
//
// The file name is what follows the last separator ("/" or, in paths the
// Windows program wrote into stored options, "\"); its extension is what
// follows the last "." of the file name.  A "." in a folder name never
// starts an extension, a name may hold several dots ("x.y.brp" is the title
// "x.y" with the extension "brp"), and a name that begins with its only "."
// (".velmo") has none.  The texts are UTF-8 and are cut only at ASCII
// separators and dots, so Hangul and blanks pass unchanged.
//
//   "/w/pa.th 한글/x.y.brp"   folder "/w/pa.th 한글"   name "x.y.brp"
//                              title "x.y"   extension "brp"
//                              without extension "/w/pa.th 한글/x.y"

#include <mfc/Afx.h>

// Index of the first character of the file name (0 when there is no folder).
int GetFileNameStart(const CString& szPath);
// "x.y.brp"
CString GetPathFileName(const CString& szPath);
// "/w/pa.th 한글": the folder without its closing separator; "" for a bare
// name, "/" for a file in the root.
CString GetPathFolder(const CString& szPath);
// "brp", without the "."; "" when the file name has none.
CString GetPathExtension(const CString& szPath);
// "x.y": the file name without its extension.
CString GetPathFileTitle(const CString& szPath);
// "/w/pa.th 한글/x.y": the whole path without the extension of its file name.
CString GetPathWithoutExtension(const CString& szPath);
// The path with szExt (given without its ".") in place of its extension;
// an empty szExt only removes it.
CString ChangePathExtension(const CString& szPath, const CString& szExt);

#pragma once
// Texts between the class library (UTF-8 CString) and Qt.

#include <mfc/String.h>

#include <QString>

inline QString QStr(const CString& s) { return QString::fromUtf8(static_cast<LPCTSTR>(s)); }
inline QString QStr(LPCTSTR s) { return QString::fromUtf8(s ? s : ""); }
inline CString CStr(const QString& s) { return CString(s.toUtf8().constData()); }

#pragma once
// Program settings of the configuration library (number texts and the
// like).  Assignment copies nothing: the settings are the program's, not
// the object's.
//
// Number texts (Comma): the shell sets the two process-wide flags when a
// document is built or read (m_bDelvoTypeComma 1, m_bUseComma 0).
//  - m_bDelvoTypeComma non-zero: up to three decimals, trailing zeros and a
//    trailing point dropped ("1,250", "12.5", "0.125"); zero: the number
//    rounded to a whole number, halves away from zero;
//  - either flag non-zero: the whole part grouped by three with ","
//    ("13,750", "450"); both zero: no separators.
//  A negative value keeps its sign; a value that rounds to 0 reads "0".

#include <mfc/Afx.h>

class CProgramSettingMng
{
public:
	CProgramSettingMng() = default;
	CProgramSettingMng(const CProgramSettingMng&) = default;
	CProgramSettingMng& operator=(const CProgramSettingMng& src);
	virtual ~CProgramSettingMng();

	static CString Comma(double dValue);

	static BOOL m_bDelvoTypeComma;
	static BOOL m_bUseComma;
};

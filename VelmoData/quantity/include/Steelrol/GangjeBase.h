#pragma once
// Weight texts of the steel quantity tables.

#include <mfc/Afx.h>

class CDararIzidurApp;

class CGangjeBase
{
public:
	explicit CGangjeBase(CDararIzidurApp* pBridge) : m_pBridge(pBridge) {}

	// The value with nDec decimals; the whole part grouped by three with ","
	// while the program's number texts use separators.
	CString GetStringWeight(double dValue, long nDec) const;

	CDararIzidurApp* m_pBridge;
};

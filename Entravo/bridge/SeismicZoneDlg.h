#pragma once
// "지진구역 구분": the seismic zone of the bridge's site chosen beside its
// reference table, as the popup of a settings cell ("I 구역" or "II구역").

#include "Entravo/bridge/TwoChoicePopup.h"

class CSeismicZoneDlg : public CTwoChoicePopup
{
public:
	enum { IDD = 12050 };
	static const char* const kZoneI;
	static const char* const kZoneII;

	explicit CSeismicZoneDlg(CWnd* pParent = nullptr);
};

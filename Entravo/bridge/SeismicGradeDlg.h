#pragma once
// "내진 등급": the seismic grade of the bridge chosen beside its reference
// table, as the popup of a settings cell ("내진I 등급" or "내진II등급").

#include "Entravo/bridge/TwoChoicePopup.h"

class CSeismicGradeDlg : public CTwoChoicePopup
{
public:
	enum { IDD = 12049 };
	static const char* const kGradeI;
	static const char* const kGradeII;

	explicit CSeismicGradeDlg(CWnd* pParent = nullptr);
};

#pragma once
// Rules of the steel quantity computation: the dimension basis of a
// plate's weight (material apply type) and which members and details are
// deducted.  One record of settings, no rows.

#include <mfc/Afx.h>

class CSteelDeduct {
 public:
	static constexpr int kSwitchCount = 16;
	static constexpr int kSettingCount = 4;

	CSteelDeduct();
	virtual ~CSteelDeduct();
	CSteelDeduct(const CSteelDeduct&) = delete;
	CSteelDeduct& operator=(const CSteelDeduct&) = delete;

	void InitData();
	CString GetMatApplyType() const;
	void SetMatApplyType(CString sName);
	void Serialize(CArchive& ar);

	// Switch n (1 to 16) is m_nDeduct[n - 1]: 1 deducted, 0 not.  1 upper
	// flange, 2 lower flange (skewed bridges), 3 web, 4 horizontal
	// stiffener, 5 vertical stiffener, 6 cross beam, 7 bracket web, 8
	// bracket flanges, 9 bracket stiffener, 10 bracket reinforcing plate, 11
	// maintenance support, 12 scallops, 13 chamfers, 14 bolt holes, 15
	// field splices, 16 sole plates.
	long m_nMatApplyType;
	long m_nDeduct[kSwitchCount];
	// Settings A to D of the quantity computation, stored with the rules.
	long m_nSetting[kSettingCount];
	CStringArray m_sMatApplyTypeArr;
};

#pragma once
// Page 12095 "부재설정": a member class, a steel material and a size class
// for every kind of member of the bridge (the member table).  The materials
// offered depend on the member's class through the class table and the
// material list.  Check box 14116 makes a material change apply to every
// member of the same class.  Every edit raises the steel-grade-changed
// flag, which the host reads and clears.

#include "Entravo/design/DesignMemberHooks.h"
#include "Entravo/design/DesignTablePage.h"

class CDesignMemberPage : public CDesignTablePage, public IDesignMemberHooks
{
public:
	enum { IDD = 12095 };
	enum : UINT { IDC_CHECK_SAME_MEMBER = 14116 };
	// Records whose materials the calculation data keeps: the main girder
	// (record 0, the upper flange) and the support cross beam's web (27).
	static constexpr long kMainGirderRecord = 0;
	static constexpr long kCrossBeamRecord = 27;
	// Grid rows from here on are kept and saved but not shown.
	static constexpr int kFirstHiddenRow = 66;
	static constexpr int kLastHiddenRow = 127;

	explicit CDesignMemberPage(CDataManage* pDataManage, CWnd* pParent = nullptr);

	void OnPreInitDialog() override;
	void SetGridTitle() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void SetDataDefault() override;
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* pResult) override;

	// The host's buttons "모든볼트 F10T 적용" and "모든볼트 F13T 적용".
	void SetAllBoltF10T() { SetAllBolt("F10T"); }
	void SetAllBoltF13T() { SetAllBolt("F13T"); }
	void OnCheckSameMember();
	// Every girder's flange and web segments take the materials of grid
	// rows 1 to 3 (upper flange, lower flange, web).
	void ApplyGirderMaterials();
	// Appends the material symbols of one steel kind (all kinds when empty).
	void AddRangeMaterials(CStringArray& arr, const CString& sKind) const;

	int m_bSameMember = 1;
	// Raised by every cell change; read and cleared by the host.
	int m_bSteelGradeChanged = 0;

	// What the host step asks of this page.
	int IsSteelGradeChanged() const override { return m_bSteelGradeChanged; }
	void SetSteelGradeChanged(int bChanged) override { m_bSteelGradeChanged = bChanged; }
	void SetAllBoltGrade(const char* szGrade) override { SetAllBolt(szGrade); }

protected:
	void ResetTable() override;
	void SetComboItems(const CCellID& focus) override;
	void DoDataExchange(CDataExchange* pDX) override;

	DECLARE_MESSAGE_MAP()

private:
	void SetAllBolt(const char* pszGrade);
	void SetClassColour(int nRow);
};

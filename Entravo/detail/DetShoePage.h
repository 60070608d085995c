#pragma once
// Page "교량받침 상세" of the other-detail step: the sole plate, bearing,
// mortar and shoe block of every girder's bearing, support by support (one
// tab per support), with the bearing catalogue for plan sizes and heights.

#include "Entravo/detail/DetEtcPageBase.h"

#include <XvControlBar/XvControls.h>
#include <XvGrid/GridCtrl.h>
#include <Xtreme/XTControls.h>

class CShoe;
struct CBearingData;

class CDetShoePage : public CDetEtcPage
{
public:
	enum { IDD = 12079 };
	enum : UINT
	{
		IDC_TAB = 13094,
		IDC_BUTTON_CATALOGUE = 14340,
		IDC_BUTTON_REFERENCE = 14200,
		IDC_BUTTON_PART = 14317
	};
	static constexpr int kCols = 22;
	// Columns of the grid that are not plain numbers.
	enum : int
	{
		kColSlope = 1,
		kColT1 = 9,
		kColT = 10,
		kColT2 = 11,
		kColForce = 12,
		kColSH1 = 13,
		kColLevel = 17,
		kColHole = 18,
		kColLast = 21
	};
	static const char* const kColTitles[kCols];
	static constexpr const char* kNoCatalogue = "미참조 교량받침";

	CDetShoePage(CGeneralBaseStd* pStd, CWnd* pDialog);

	void OnPreInitDialog() override;
	void DrawPreview(CDavaro& view, CDavaro& D) override;
	void SetDataDefault() override;
	void ApplyIdentityAllgirder() override;
	void ApplyIdentityPart() override;
	void ApplyIdentityAlljijum() override;
	void SetDataSave() override;
	void SetDataInit() override;
	BOOL PreTranslateMessage(MSG* pMsg) override;

	LRESULT OnTabChanged(WPARAM wParam, LPARAM lParam);
	void OnCellChanged(NMHDR* pNotifyStruct, LRESULT* result);
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result);
	void OnCellClick(NMHDR* pNotifyStruct, LRESULT* result);
	void OnButtonCatalogue();
	void OnButtonReference();

	// The defaults of one bearing on a support of longitudinal slope dSlope.
	static void SetShoeDefault(CShoe& shoe, double dSlope);
	// What the apply-to-all buttons copy from one bearing to another.
	static void CopyShoe(const CShoe& src, CShoe& dst);
	// CopyShoe to a bearing on a support of longitudinal slope dSlope: a
	// sole plate that would leave its thin end under 22 mm there is thickened.
	static void CopyShoeOnSlope(const CShoe& src, CShoe& dst, double dSlope);
	// A catalogue bearing given to a bearing on a support of longitudinal
	// slope dSlope: plan sizes less the sole-plate rims W2 and H2, the
	// pot-bearing rule for a fixed Unison pot bearing, and a sole plate
	// thickened where the wider plate would leave its thin end under 22 mm.
	static void TakeCatalogue(CShoe& shoe, const CBearingData& rec, long nReference, double dW2, double dH2,
	                          const CString& sCatalogue, double dSlope);

	CGridCtrl& GetGrid() { return m_Grid; }
	CXTTabCtrl& GetTab() { return m_Tab; }
	CXvMenuButton& GetCatalogueButton() { return m_btnCatalogue; }
	long GetCurJijum() const { return m_nCurJijum; }
	long GetJijumsu() const { return m_nJijumsu; }
	CString GetItemPath() const { return m_sItemPath; }

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	DECLARE_MESSAGE_MAP()

private:
	void SetGridTitle();
	void SetPartButtonText(const char* pszText);
	long FocusRow() const;
	// The slope of girder g at support j (0 where it has no Bx there).
	double SlopeAt(long g, long j) const;
	void SetCursorLabel(int nCol, BOOL bClick = FALSE);
	// Asks whether the typed data may be replaced; FALSE for No.
	static BOOL AskReplace();
	void RefreshAfterCopy();
	// CopyShoe into the bearing of girder g at support j, the sole plate
	// kept thick enough for the slope there.
	void CopyShoeToSupport(const CShoe& src, CShoe& dst, long g, long j) const;

	CXTTabCtrl m_Tab;
	CGridCtrl m_Grid;
	CXvMenuButton m_btnCatalogue;
	CButton m_btnReference;
	CString m_sItemPath;
	long m_nCurJijum = 0;
	long m_nJijumsu = 0;
};

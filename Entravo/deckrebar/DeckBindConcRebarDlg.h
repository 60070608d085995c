#pragma once
// Step 30063 "구속콘크리트 배근" (TU bridges only): the basic data of the
// reinforcement of the confining concrete that encases each TU girder's
// flange (anchors, covers, diameters, end zone, haunch bars) in one grid,
// and, read-only, the spacing table of the transverse bars along every
// girder that the TU deck data derives from it.  Every accepted edit is
// saved at once and the TU bar layout regenerated; the preview shows it in
// plan, longitudinal section, cross section and the haunch details.
//
// The defaults also rebuild the girder lines "G0", "G1" … of the alignment
// set (the TU layout runs along them): only lines of that name are
// replaced, every other alignment is kept.
//
// The TU deck data's members, as this step names them:
//   anchor count / Aw / Ah / Ad      m_nQtyAnchor / m_dWidthAnchor /
//                                    m_dHeightAnchor / m_dDistAnchor
//   end cover / end stirrup diameter m_dCoverEnd / m_dDiaStrupEnd
//   end zone / E / skew bar count    m_dLengthEndZone / m_nDivJong /
//                                    m_nQtySabogang
//   haunch bar count / Hd            m_nQtyHunch / m_dLengthHunch

#include "Entravo/framework/GeneralBaseDlg.h"

#include <XvGrid/GridCtrlMng.h>

#include <array>

class CDararIzidurApp;
class CRimvoDataTU;

class CDeckBindConcRebarDlg : public CGeneralBaseDlg
{
public:
	enum { IDD = 12116 };
	static constexpr UINT IDC_GRID_JONG = 13777;
	static constexpr UINT IDC_GROUP_BASIC = 13167;
	static constexpr UINT IDC_GROUP_JONG = 13156;
	// Read-only cells of both grids.
	static constexpr COLORREF kLabelColour = RGB(255, 242, 200);
	static constexpr long kTabs = 4;
	static constexpr int kBasicRows = 6;
	static constexpr int kBasicCols = 12;
	static constexpr int kFields = 25;

	explicit CDeckBindConcRebarDlg(CWnd* pParent = nullptr);

	void OnPreInitDialog() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void SetDataDefault() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;
	BOOL IsValid() override;
	void SetFocusItem(CString szTitle) override;
	BOOL IsFocusItem(CString szTitle) override;
	long GetTabCount() override { return kTabs; }
	CString GetTabTitle(long nTab) override;
	void OnCursorChange(long nRow, long nCol) override;
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result) override;

	// The dimension name the basic grid's cell edits, as the cross-section
	// preview writes it ("Aw", "E@100" …); empty for any other cell.
	CString GetCursorName(long nRow, long nCol) const;
	// Replaces the lines "G<n>" of the alignment set by one line per girder
	// at the girder's offset from its own alignment, named "G%d" from 0.
	// FALSE, the set unchanged, with sMsg naming the girder, when a girder's
	// alignment is missing or cannot be offset.
	BOOL MakeGirderLines(CString& sMsg);

	CGridCtrlMng& GetGridBasic() { return m_GridBasic; }
	CGridCtrlMng& GetGridJong() { return m_GridJong; }

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	DECLARE_MESSAGE_MAP()

private:
	CRimvoDataTU* TU() const;
	CDararIzidurApp* Bridge() const;
	void SetGridBasic();
	void SetGridJong();
	// Reads the basic grid; a refused cell keeps the stored value.  TRUE
	// when some value changed.
	BOOL ReadGridBasic();
	void Regenerate();
	double GetWidthBindConc() const;

	void DrawPlan(CDavaro* pView);
	void DrawJong(CDavaro* pView);
	void DrawCross(CDavaro* pView);
	void DrawHunch(CDavaro* pView);

	CGridCtrlMng m_GridBasic;
	CGridCtrlMng m_GridJong;
	// What the basic grid's value cells show: the fields in table order.
	std::array<double, kFields> m_arrShown{};
	long m_nAnchorIndex = 1;  // "1", "2", "3"
};

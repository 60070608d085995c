#pragma once
// Step 30066 "VelmoDeck 전체배근": the plan of the whole deck slab with all
// its reinforcement.  The step edits no bar; it decides how the plan is
// presented and keeps that in the deck data, where the rebar-plan drawer
// reads it:
// - the slab is cut along the bridge into alternating zones, a Draw zone
//   around each support (the bars shown) and a Trim zone in the middle of
//   each span (the bars cut away between break lines); the lengths come from
//   a trim ratio and may be edited one by one in the zone grid;
// - detail circles placed by a double-click in the drawing view show what
//   the general plan leaves out there (the added bars at a cross beam, the
//   bars under the expansion joint at a slab end, the other bar layer at a
//   cantilever).
//
// Everything lives in the deck data and changes at once (no Apply needed):
// the ratio (m_dOption8), the zone lengths (m_arrLengthPlanCut), the detail
// lists and the five circle diameters (m_dMarkPos[0..4]).

#include "Entravo/framework/GeneralBaseDlg.h"

#include <DavaroGeo/DPoint.h>
#include <DavaroGeo/DPointArray.h>
#include <XvControlBar/XvControls.h>
#include <XvGrid/GridCtrlMng.h>

#include <vector>

class CRimvoData;
class CDararIzidurApp;

class CDeckPlanRebarDlg : public CGeneralBaseDlg
{
public:
	enum { IDD = 12114 };
	enum : UINT
	{
		IDC_STATIC_TRIM = 13182,
		IDC_EDIT_TRIM = 13882,
		IDC_STATIC_PERCENT = 13241,
		IDC_CHECK_SHOW_SLABHUNCH = 14109,
		IDC_GROUP_DETAIL = 13280,
		IDC_RADIO_CB = 13644,
		IDC_RADIO_ST = 13582,
		IDC_RADIO_OUTBK = 13608,
		IDC_RADIO_DAN = 13634,
		IDC_RADIO_CANT = 13645,
		IDC_EDIT_CB = 13971,
		IDC_EDIT_ST = 13891,
		IDC_EDIT_OUTBK = 13921,
		IDC_EDIT_DAN = 13962,
		IDC_EDIT_CANT = 13976
	};
	// The detail kinds, in the order of the radio group.
	enum SangseType : int
	{
		kCrossBeam = 0,
		kStringer = 1,
		kOutBracket = 2,
		kDanbu = 3,
		kCant = 4
	};
	static constexpr double kDefaultTrimRatio = 35.0;
	static constexpr double kDefaultDiameter = 2500.0;
	static constexpr const char* kOutsideMessage = "영역을 벗어났습니다. 다시 선택하세요";

	explicit CDeckPlanRebarDlg(CWnd* pParent = nullptr);

	// ---- step operations ---------------------------------------------------------------
	void SetDataSave() override;
	void SetDataInit() override;
	void SetDataDefault() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;
	BOOL IsValid() override { return TRUE; }
	long GetTabCount() override { return 2; }
	CString GetTabTitle(long nTab) override;
	void OnPreInitDialog() override;
	void OnButtonApply() override;
	BOOL PreTranslateMessage(MSG* pMsg) override;
	// A double-click in the drawing view places or removes a detail circle.
	void OnViewDoubleClick(CPoint pt) override { SetPosition(pt); }

	// ---- the step's own work (open for the tests) -----------------------------------------
	void SetGridData();
	// The zone lengths anew from the current ratio.
	void SetDataDefaultByTrimRatio();
	// Toggles a detail circle of the chosen kind at the client point pt.
	void SetPosition(CPoint pt);
	// The same in the model's coordinates (the plan not turned).
	void SetPositionAt(const CDPoint& p);
	// The middle of the gap between the facing upper-flange edges of the
	// cross beam c of girder g and the girder to its right; the origin when
	// there is none.
	CDPoint FindXyPosByIndexCB(long nG, long nCross) const;
	CDPoint FindXyPosByIndexST(long, long) const { return CDPoint(0.0, 0.0); }
	CDPoint FindXyPosByIndexOBK(long, long) const { return CDPoint(0.0, 0.0); }
	// The pick area around the slab, closed (last point = first); empty
	// without a span or a reference girder.
	CDPointArray GetPickPolygon() const;
	// The point of the view's drawing for a model point (the plan turned
	// when the preview turns it) and back.
	CDPoint ModelToDrawing(const CDPoint& p) const;
	CDPoint DrawingToModel(const CDPoint& p) const;

	// Zone lengths for span lengths (measured from the slab start to the
	// first inner support, support to support, the last to the slab end):
	// a Draw zone, then per span its Trim zone and the next Draw zone, each
	// rounded to whole hundreds; an inner Draw zone takes the ratio parts of
	// both spans that meet there.
	static std::vector<double> MakeTrimLengths(const std::vector<double>& spans, double dRatio);
	// A zone length edited from dOld to dNew: the difference goes into the
	// following zone, or into the previous one for the last zone, never
	// below 0.  False when the index is outside the list.
	static bool MoveZoneDifference(std::vector<double>& zones, size_t nZone, double dOld, double dNew);

	void OnCellChangedData(int nRow, int nCol);
	void OnKillfocusEditTrim();
	void OnKillfocusEditCB();
	void OnKillfocusEditSt();
	void OnKillfocusEditOutbk();
	void OnKillfocusEditDan();
	void OnKillfocusEditCant();
	void OnRadio();
	void OnCheckShowSlabhunch();

	CGridCtrlMng& GetGrid() { return m_Grid; }
	int GetSangseType() const { return m_nSangseType; }
	void SetSangseType(int n) { m_nSangseType = n; }
	int IsShowSlabHunch() const { return m_bShowSlabHunch; }

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	DECLARE_MESSAGE_MAP()

	void OnNotifyData(NMHDR* pNotify, LRESULT* pResult);
	using CGeneralBaseDlg::OnCellChangedData;

private:
	CRimvoData* Deck() const;
	CDararIzidurApp* Bridge() const;
	// Reads the edit's number into *pValue: text that is no number gives 0;
	// a value outside [dMin, dMax] is refused with the edit reset (false).
	bool ReadEdit(UINT nID, double* pValue, double dMin, double dMax);
	// The mark position of a detail kind from its edit (0 or more), then the
	// preview.
	void ReadMarkPos(UINT nID, SangseType nKind);
	void ShowEdits();
	// The slab-start and slab-end points of the reference girder on the
	// alignment (the plan is turned about the first one).
	bool GetTurnBase(CDPoint& S, CDPoint& E) const;
	void DrawPlanPreview(class CDavaro* pDom);

	CGridCtrlMng m_Grid;
	CFlatEdit m_editTrim;
	CFlatEdit m_editCB;
	CFlatEdit m_editCant;
	CFlatEdit m_editDan;
	CFlatEdit m_editOutbk;
	CFlatEdit m_editSt;
	CButton m_radioSt;
	CButton m_radioOutbk;
	CButton m_radioDan;
	CButton m_radioCant;
	int m_bShowSlabHunch = 0;
	int m_nSangseType = 0;
};

#pragma once
// What the spacing steps of the bars across the bridge share: 30060 "주철근
// 간격" and the two skew-zone steps 30061 and 30062 (CDeckSkewCTCBase).
// Each shows a tab (faces or positions) over a spacing grid, the same view
// options for its plan preview ("전체철근보기", "구조물라인보기", the
// "일체형"/"분리형" pair) and the same two previews: the bars in plan (view
// tab "평면") and the three longitudinal sections ("종단면").  A step keeps
// its tables, its grids' rows and which of its bars stand out in the plan.

#include "Entravo/deckrebar/DeckCTCPreview.h"
#include "Entravo/framework/GeneralBaseDlg.h"

#include <XvGrid/GridCtrlMng.h>
#include <Xtreme/XTControls.h>
#include <mfcwnd/Controls.h>

#include <cstdint>
#include <vector>

class CDeckCTCPreview;
class CRimvoData;
class CVelmoDrawPyung;

class CDeckCTCStepDlg : public CGeneralBaseDlg
{
public:
	enum : UINT
	{
		IDC_TAB = 13111,
		IDC_CHECK_ALL_BARS = 14111,
		IDC_RADIO_ONE = 13609,
		IDC_RADIO_TWO = 13572,
		IDC_CHECK_STRUCT_LINE = 14174
	};

	// What tells the steps' plan previews apart besides their bars.
	struct PreviewFacts
	{
		// The Bx flags between which the plan frame's centre and up/down
		// lines run on the reference girder.
		uint64_t nBaseBxStt;
		uint64_t nBaseBxEnd;
		// The step's bars in the plan titles ("주철근(상면)").
		const char* szBars;
		// The drawing style of the one drawing of both faces while it shows
		// the step's bars only, set before its frame; -1 for none.
		long nBarsOnlyFrameEnv;
		// The longitudinal titles line up by the first drawing's extent.
		BOOL bJongTitlesUnderFirst;
		// How the titles of the plans and of the longitudinal sections stand.
		CDeckCTCPreview::TitleStyle planTitle;
		CDeckCTCPreview::TitleStyle jongTitle;
	};

	// Enter moves along the spacing grid; a right click allows a column
	// to be inserted beside the focus cell of every spacing grid.
	BOOL PreTranslateMessage(MSG* pMsg) override;

	// The first grid column that shows a segment.
	virtual int GetFirstSegCol() const = 0;

	// ---- open for the tests ----
	void OnCheckAllBars();
	void OnViewOption();
	LRESULT OnTabChanging(WPARAM, LPARAM);
	LRESULT OnTabChanged(WPARAM, LPARAM);

	CGridCtrlMng& GetGrid() { return m_Grid; }
	CXTTabCtrl& GetTab() { return m_ctlTab; }
	int m_bViewAllRebar = 0;    // "전체철근보기"
	int m_nViewType = 0;        // 0 "일체형", 1 "분리형"
	int m_bViewStructLine = 0;  // "구조물라인보기"

protected:
	CDeckCTCStepDlg(UINT nIDD, CWnd* pParent, const PreviewFacts& preview);
	// The tab, the spacing grid and the view options.
	void DoDataExchange(CDataExchange* pDX) override;
	DECLARE_MESSAGE_MAP()
protected:
	// The grids a right click may insert a column into, m_Grid first.
	virtual std::vector<CGridCtrlMng*> GetSpacingGrids() { return {&m_Grid}; }
	virtual CRimvoData* Deck() const = 0;
	// The step's preview: the view cleared, then, once the bridge has girders
	// and bShow, the plan (view tab 0) or the longitudinal sections.
	// Nothing without a deck or a bridge.
	void DrawSpacingPreview(BOOL bZoomAll, BOOL bShow);
	// What the step draws first in its plan frame, in its own order.
	virtual void DrawPlanHead(CVelmoDrawPyung& pyung, CDavaro* pDom, double dStaStt, double dStaEnd) = 0;
	// The step's bars of a face (1 upper, 0 lower) in its own drawing, or
	// of both faces in one drawing (nFace -1), the ones of the tab standing
	// out.
	virtual void DrawPlanBars(CDeckCTCPreview& preview, CDavaro& d, int nFace) = 0;

	void ReloadSaveRedraw();

	CXTTabCtrl m_ctlTab;
	CGridCtrlMng m_Grid;

private:
	const PreviewFacts m_preview;

	void DrawPlanBase(CDavaro* pDom, int nMode);
	void DrawPlanRebar(CDavaro* pView);
	void DrawJongRebar(CDavaro* pView);
};

/*
 * Edits four taper ratios in a single grid row and previews the tapers. Two of the ratios live in
 * the centre record and two in the bridge, so loading, saving and setting defaults each need both
 * objects and otherwise do nothing. Moving the focus redraws the preview and marks the dimension
 * of that column in it.
 */
#include "Entravo/detail/DetSectionChangePage.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DetailStepFields.h"
#include "VelmoData/girder/PlateSangSeDo.h"
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include <Davaro/Davaro.h>
#include <mfcwnd/AfxMsg.h>

#include <algorithm>
#include <cstdlib>

using namespace detail_fields;

namespace SectionChangePageText
{
const char* const kTaperHead[] = {"구분", "W", "H", "W1", "H1"};
}

CDetSectionChangePage::CDetSectionChangePage(CGeneralBaseStd* pStd, CWnd* pDialog) : CDetEtcGridPage(IDD, pStd, pDialog, 94) {}

void CDetSectionChangePage::SetDataInit()
{
	CDararIzidurApp* pBridge = Bridge();
	CPlateSangSeDo* pRec = CenterRecord();
	if (pBridge == nullptr || pRec == nullptr)
		return;
	SetupHeadedGrid(m_Grid, 2, 5, SectionChangePageText::kTaperHead, 50);
	m_Grid.SetTextMatrix(1, 0, "비율");
	m_Grid.SetTextMatrix(1, 1, Num("%g", TaperRatioW(*pRec)));
	m_Grid.SetTextMatrix(1, 2, Num("%g", TaperRatioH(*pRec)));
	m_Grid.SetTextMatrix(1, 3, Num("%g", TaperRatioW1(*pBridge)));
	m_Grid.SetTextMatrix(1, 4, Num("%g", TaperRatioH1(*pBridge)));
}

void CDetSectionChangePage::SetDataSave()
{
	CDararIzidurApp* pBridge = Bridge();
	CPlateSangSeDo* pRec = CenterRecord();
	// A grid with fewer than five columns has not been set up by SetDataInit yet; saving it would
	// replace the stored ratios with no real input.
	if (pBridge == nullptr || pRec == nullptr || m_Grid.GetColumnCount() < 5)
		return;
	TaperRatioW(*pRec) = std::atof(m_Grid.GetTextMatrix(1, 1));
	TaperRatioH(*pRec) = std::atof(m_Grid.GetTextMatrix(1, 2));
	TaperRatioW1(*pBridge) = std::atof(m_Grid.GetTextMatrix(1, 3));
	TaperRatioH1(*pBridge) = std::atof(m_Grid.GetTextMatrix(1, 4));
}

void CDetSectionChangePage::SetDataDefault()
{
	CDararIzidurApp* pBridge = Bridge();
	CPlateSangSeDo* pRec = CenterRecord();
	if (pBridge == nullptr || pRec == nullptr)
		return;
	TaperRatioW(*pRec) = 2.5;
	TaperRatioH(*pRec) = 1.0;
	TaperRatioW1(*pBridge) = 2.5;
	TaperRatioH1(*pBridge) = 1.0;
}

void CDetSectionChangePage::OnFocusCell(const CCellID& cell)
{
	// The redraw comes first, so that the mark is set in the fresh drawing. Column 0 holds the row
	// label and has no dimension to mark.
	DrawInputDavaroView(TRUE);
	if (cell.col >= 1 && cell.col < 5)
	{
		m_sMarked = SectionChangePageText::kTaperHead[cell.col];
		if (CDavaro* pDom = ViewDrawing())
			pDom->STMakeCursor(m_sMarked);
	}
}

void CDetSectionChangePage::DrawPreview(CDavaro& view, CDavaro& D)
{
	CVelmoDrawDanmyun draw(DataManage());
	draw.DrawInputDanTaper(&D, 2.0);
	D.SetCalcExtRect();
	const CDRect rc = D.GetExtRect();
	// The larger of top and bottom is taken, so the offset is the same whichever way round the
	// rectangle holds them.
	D.Move(rc.left, std::max(rc.top, rc.bottom));
	view << D;
	draw.DrawInputPlateWShift(&D, 2.0);
	view << D;
}

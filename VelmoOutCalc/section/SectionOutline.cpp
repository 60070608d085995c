// The section outline sheet "4.8 단면요약도": per girder a caption, its
// bending-moment diagram and the summary drawing of its sections, inserted
// as pictures scaled to a number of rows that keeps the drawing's shape.
// Each drawing lives for one girder; whether pictures go in at all is the
// shared writer's business (the output dialog's published picture box), so
// nothing here touches a window.
#include "VelmoOutCalc/section/XLSectionCheck.h"

#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <Davaro/Davaro.h>
#include <DavaroGeo/DRect.h>
#include <Tabwerk/XLControl.h>
#include <VelmoCalc/stress/FemStressCalc.h>
#include <VelmoData/bridge/DararIzidurApp.h>

#include <cmath>

namespace section_outline
{

// The moment diagram is at most this many rows high.
constexpr long kMomentDiagramMaxRows = 15;

} // namespace section_outline

long CXLSectionCheck::OutlineDrawingRows(double dWidth, double dHeight, long nMaxRows)
{
	// An empty or degenerate drawing gets no picture.
	if (!std::isfinite(dWidth) || !std::isfinite(dHeight) || dWidth <= 0.0 || dHeight <= 0.0)
		return 0;
	const double dRows = dHeight / dWidth * 50.0;
	if (!std::isfinite(dRows))
		return 0;
	if (nMaxRows > 0 && dRows >= static_cast<double>(nMaxRows))
		return nMaxRows;
	if (dRows >= 1.0e6)
		return 1000000;
	return static_cast<long>(dRows);
}

void CXLSectionCheck::InsertOutlineDrawing(CDavaro& dom, double dMargin, long nRows)
{
	// Without a picture the row moves as when pictures are switched off.
	if (nRows < 1)
		return;
	m_pCalcXL->InsertDavaroByRows(m_pXL, &dom, &m_nRow, dMargin, nRows, 1, 1, 1);
}

void CXLSectionCheck::SectionOutLine()
{
	CDararIzidurApp* pBridge = m_pStd != nullptr ? m_pStd->GetVelmoBridgeApp() : nullptr;
	CFemStressCalc stress(m_pStd != nullptr ? m_pStd->GetDataManage() : nullptr,
	                      m_pStd != nullptr ? m_pStd->GetVelmoCalcStd() : nullptr);
	if (m_pXL != nullptr)
		m_pXL->SetPageDirection(1);
	SetLines(0);
	const bool bContinuous = pBridge != nullptr && pBridge->m_nQtyJigan > 1;
	m_pCalcXL->SetXLText(m_pXL, bContinuous ? "4.8 단면 요약도" : "4.7 단면 요약도", &m_nRow, "B", "B", 1, 1, 9, 0, 0,
	                     "", 3);
	const long nGirders = pBridge != nullptr ? pBridge->GetGirdersu() : 0;
	for (long g = 0; g < nGirders; ++g)
	{
		if (IsStopRequested())
			return;
		CString strCaption;
		strCaption.Format("< 거더 %ld >", g + 1);
		m_pCalcXL->SetXLText(m_pXL, strCaption, &m_nRow, "C", "F", 1, 1, 9, 0, 0, "", 3);

		{
			CDavaro dom;
			dom.ClearEtt(TRUE, FALSE);
			stress.OutputOfMomentDiagram(&dom, g, 2.0, 200.0, nullptr, nullptr, 0, 0);
			dom.SetCalcExtRect(nullptr, nullptr);
			const CDRect rc = dom.GetExtRect();
			InsertOutlineDrawing(dom, 2.0,
			                     OutlineDrawingRows(rc.right - rc.left, rc.bottom - rc.top,
			                                        section_outline::kMomentDiagramMaxRows));
			SetLines(2);
		}
		{
			CDavaro dom;
			dom.ClearEtt(TRUE, FALSE);
			stress.OutputOfSectionSummary(&dom, g, 1.8, 2.5, 200.0, nullptr, nullptr, 0);
			dom.SetCalcExtRect(nullptr, nullptr);
			const CDRect rc = dom.GetExtRect();
			const double dHeight = rc.bottom - rc.top;
			dom.Move(0.0, -0.5 * dHeight - 10.0 * dom.GetScaleDim(), 0.0);
			InsertOutlineDrawing(dom, 10.0, OutlineDrawingRows(rc.right - rc.left, dHeight, 0));
			SetLines(2);
		}
	}
}

// The section outline sheet of the check list: per girder its moment diagram
// and its section outline, both drawn by the section stress calculation and
// placed here as pictures 15 rows high.  The drawings are built on the
// check-list worker and never shown; whether pictures go in at all is the
// shared writer's business (the output dialog's published picture box).

#include "VelmoOutCalc/checklist/XLCheckListSection.h"

#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <Davaro/Davaro.h>
#include <DavaroGeo/DRect.h>
#include <Tabwerk/XLControl.h>
#include <VelmoCalc/stress/FemStressCalc.h>
#include <VelmoData/bridge/DararIzidurApp.h>

namespace checklist_summary
{
// Each drawing is 15 rows high across 40 columns, 10 units in from the side.
constexpr long kDrawingRows = 15;
constexpr double kSideMargin = 10.0;
// The two drawings are pulled apart by half their height and ten text heights.
constexpr double kGapTexts = 10.0;
}  // namespace checklist_summary

void CXLCheckListSection::WriteSectionSummary()
{
	using namespace checklist_summary;
	CVelmoOutCalcXL* x = m_pStd->GetVelmoOutCalcXL();
	CDararIzidurApp* pBridge = m_pStd->GetVelmoBridgeApp();
	CFemStressCalc stress(m_pStd->GetDataManage(), m_pStd->GetVelmoCalcStd());
	if (m_pXL)
		m_pXL->SetPageDirection(1);
	SetLines(0);
	x->SetXLText(m_pXL, "구조계산 CHECK LIST", &m_nRow, "A", "A", 1, 0, 9, 1, 0, "", 0);
	x->SetXLText(m_pXL, "5.단면 요약도", &m_nRow, "A", "A", 1, 0, 9, 1, 0, "", 0);

	const long nGirders = pBridge ? pBridge->GetGirdersu() : 0;
	for (long g = 0; g < nGirders; ++g)
	{
		CString strHeading;
		strHeading.Format("< 거더 %ld >", g + 1);
		x->SetXLText(m_pXL, strHeading, &m_nRow, "C", "F", 1, 1, 9, 0, 0, "", 0);
		{
			CDavaro dom;
			dom.ClearEtt(TRUE, FALSE);
			stress.OutputOfMomentDiagram(&dom, g, 2.0, 300.0, nullptr, nullptr, 0, 0);
			dom.SetCalcExtRect();
			const CDRect rc = dom.GetExtRect();
			dom.Move(0.0, (rc.bottom - rc.top) * 0.5 + kGapTexts * dom.GetScaleDim(), 0.0);
			x->InsertDavaroByRows(m_pXL, &dom, &m_nRow, kSideMargin, kDrawingRows, TRUE, TRUE, TRUE);
			SetLines(2);
		}
		{
			CDavaro dom;
			dom.ClearEtt(TRUE, FALSE);
			stress.OutputOfSectionSummary(&dom, g, 1.8, 2.5, 300.0, nullptr, nullptr, 0);
			dom.SetCalcExtRect();
			const CDRect rc = dom.GetExtRect();
			dom.Move(0.0, -(rc.bottom - rc.top) * 0.5 - kGapTexts * dom.GetScaleDim(), 0.0);
			x->InsertDavaroByRows(m_pXL, &dom, &m_nRow, kSideMargin, kDrawingRows, TRUE, TRUE, TRUE);
			SetLines(2);
		}
	}
}

#pragma once
// The sample figure of the dimension tests: the plan of the fixture's first
// girder from end to end with its span, splice, cross-beam, stiffener and
// total rows, the transverse chain at its start, the support coordinates,
// and a chain of the splice stations drawn in block mode by an engine of
// the test's own with the sheet as main drawing.

#include "VelmoDBDraw/foundation/VelmoDrawDimPyung.h"
#include "VelmoDBDraw/foundation/tests/DimTestSupport.h"

#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/bridge/SlabApp.h"
#include "VelmoData/girder/tests/GirderFixture.h"

#include <DelvoConfig/ProgramSettingMng.h>

namespace velmo_test
{
constexpr double kSampleScale = 100.0;
// The rows from the girder: stiffeners, cross beams, splices, spans, total.
constexpr long kSampleFirstRow = 0;
constexpr long kSampleSpanRow = kSampleFirstRow + 3;

// The plan y of a row's dimension line above the right slab edge.
inline double SampleRowY(CDataManage& dm, const CDavaro& dom, long nRow)
{
	CDararIzidurApp* pBridge = dm.GetBridge();
	CPlateGirderApp* pLast = pBridge->GetGirder(pBridge->GetGirdersu() - 1);
	const double y0 = pBridge->GetDisSlabRightDom(pLast->GetBxByStation(pLast->GetStationStt(), BX_CROSSBEAM_VBRACING));
	return -(y0 + (nRow + 1) * dom.GetDimLevelDis() * dom.GetScaleDim());
}

inline void DrawSampleGirderPlan(CDataManage& dm, CDavaro& sheet)
{
	sheet.SetScaleDim(kSampleScale);
	CDararIzidurApp* pBridge = dm.GetBridge();
	CPlateGirderApp* pGir = pBridge->GetGirder(0);
	// The slab edges' lines stand the overhangs beyond the outer girders.
	pBridge->GetSlabLeft()->m_dGirderCenter = pGir->m_dGirderCenter - pBridge->m_dWidthSlabLeft;
	pBridge->GetSlabRight()->m_dGirderCenter =
	    pBridge->GetGirder(pBridge->GetGirdersu() - 1)->m_dGirderCenter + pBridge->m_dWidthSlabRight;
	for (double s = 11000.0; s < 25000.0; s += 1000.0)
	{
		CPlateBasicIndex bx;
		bx.SetStation(s);
		bx.AddFlag(BX_VSTIFF);
		pGir->InsertBx(&bx);
	}
	CPlateBxFinder finder(pGir);
	CPlateBasicIndex* pStt = finder.GetBxFirst(BX_STT_GIRDER);
	CPlateBasicIndex* pEnd = finder.GetBxFirst(BX_END_GIRDER);
	CVelmoDrawDimPyung pyung(&dm);
	pyung.DimPyungTotal(&sheet, pStt, pEnd, DIM_VSTIFF | DIM_CROSSBEAM | DIM_SPLICE | DIM_SPAN | DIM_TOTAL, 0, 1, "",
	                    kSampleFirstRow, 0);
	pyung.DrawDimHDan(&sheet, pStt, 1, 1, 0, 1);
	pyung.DimXyCenter(&sheet);

	CDimDavaroEx dim(&sheet);
	dim.SetMainDom(&sheet);
	dim.SetBlock(1);
	dim.SetDirection("BOTTOM");
	const double y = -(pGir->m_dGirderCenter);
	double prev = pStt->GetStation();
	dim.DimMoveTo(CDPoint(prev, y), 2, 0, "현장이음", 0, 0, 0);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_SPLICE | BX_END_GIRDER); pBx; pBx = finder.GetBxNext(1))
	{
		const double d = pBx->GetStation() - prev;
		dim.DimLineTo(d, y, CProgramSettingMng::Comma(d), "", 0, 0, 0, 0, 0);
		prev = pBx->GetStation();
	}
	sheet << dim;
}
}  // namespace velmo_test

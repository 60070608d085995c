#pragma once
// A sample detail sheet on the girder tests' sample bridge: the sole-plate
// detail of the first bearing, a V-type shop butt-weld detail with its
// dimensions, the left guard-wall figure with its division in report mode
// and a plate outline dimensioned by the engine, each drawn into a drawing
// of its own and placed side by side on one sheet.  The DXF test and the
// picture test share it.

#include "VelmoDBDraw/foundation/dimension/DimDavaroEx.h"
#include "VelmoDBDraw/foundation/figures/VelmoDrawCalc.h"
#include "VelmoDBDraw/foundation/figures/VelmoDrawSebu.h"
#include "VelmoDBDraw/foundation/tests/DimTestSupport.h"

#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/Shoe.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateOutline.h"
#include "VelmoData/girder/PlateSangSeDo.h"
#include "VelmoData/girder/tests/GirderFixture.h"

namespace velmo_test
{
// Where the weld detail landed: drawing x' = x * kDetailWeldZoom + offset.
struct DetailSheetLayout
{
	CDPoint weldOffset;
	CDRect solePlate, weld, guardWall, plate;
};

constexpr double kDetailWeldZoom = 10.0;
constexpr double kDetailGap = 800.0;

// Moves the figure so that its extent starts at (x0, y0), merges it into
// the sheet and returns the figure's new extent.
inline CDRect PlaceDetailFigure(CDavaro& sheet, CDavaro& fig, double x0, double y0, CDPoint* pMoved = nullptr)
{
	const CDavaroExtent e = fig.CalcExtent();
	const CDPoint d(x0 - e.x1, y0 - e.y1);
	fig.Move(d.x, d.y, 0.0);
	if (pMoved)
		*pMoved = d;
	sheet << fig;
	return CDRect(x0, y0, x0 + e.x2 - e.x1, y0 + e.y2 - e.y1);
}

inline DetailSheetLayout DrawDetailSheet(CDataManage& dm, CDavaro& sheet)
{
	DetailSheetLayout out;
	CDararIzidurApp* pBridge = dm.GetBridge();
	CPlateGirderApp* pGir = pBridge->GetGirder(0);
	CPlateBasicIndex* pBxShoe = nullptr;
	for (POSITION pos = pGir->GetPOSHead(); pos; pos = pGir->GetPOSNext(pos, 1))
		if (pGir->GetBx(pos)->GetStation() == kFixtureSupportSta[0])
			pBxShoe = pGir->GetBx(pos);
	CShoe* pShoe = pGir->GetShoeByJijumNo(pGir->GetNumberJijumByBx(pBxShoe));
	pShoe->SetSolePlate_W(400);
	pShoe->SetSolePlate_W2(50);
	pShoe->SetSolePlate_W3(300);
	pShoe->SetSolePlate_H(600);
	pShoe->SetSolePlate_H2(40);
	pShoe->SetSolePlate_H3(500);
	pShoe->SetSolePlate_HoleSize(30);
	pShoe->SetSolePlate_T(40);
	pShoe->SetbLevelApply(0);
	SetDimTestStyle(sheet);

	double x = 0.0;
	{
		CDavaro fig(&sheet);
		CVelmoDrawSebu(&dm).AddSolePlateDetail(&fig, pBxShoe, FALSE);
		out.solePlate = PlaceDetailFigure(sheet, fig, x, 0.0);
		x = out.solePlate.right + kDetailGap;
	}
	{
		// Drawn at paper size 1 : 1 and enlarged, so that the groove's hatch
		// lines stand close together.
		CPlateSangSeDo* pSangse = pBridge->GetGirder(-1)->GetSangse();
		pSangse->m_dFactDetail[0] = 0.0;
		pSangse->m_dFactDetail[1] = 0.0;
		CDavaro fig(&sheet);
		fig.SetScaleDim(1.0);
		CVelmoDrawSebu(&dm).DrawFactDetail_VType(&fig, 20, 30, 1.0, 1, 2.0, 2.0, 60.0, 0, 0, 0);
		fig.RedrawByScale(kDetailWeldZoom, TRUE);
		// The container keeps a hatch's pattern scale when it scales the
		// drawing; the enlarged groove keeps its lines as far apart on paper.
		for (CDrawObject* p : fig.GetObjectList(ETT_HATCH))
			static_cast<CObHatch*>(p)->m_dScale *= kDetailWeldZoom;
		out.weld = PlaceDetailFigure(sheet, fig, x, 0.0, &out.weldOffset);
		x = out.weld.right + kDetailGap;
	}
	{
		CCalcData* pCalc = dm.GetCalcData();
		for (auto& t : pCalc->m_PartTable)
		{
			t.m_nSoundWall = 0;
			t.m_nRailing = 0;
			t.m_nSidewalk = 0;
		}
		pCalc->m_PartTable[0].m_nSoundWall = 1;
		pCalc->m_PartTable[0].m_dSoundWall[2] = 100.0;
		CDavaro fig(&sheet);
		fig.SetScaleDim(30.0);
		CVelmoDrawCalc calc(&dm);
		calc.SetDBLoad(0.3, 0.35, 0.4875);
		calc.SetGuardType(1);
		calc.DrawGuardWallInputLeft(&fig, pBridge->GetCurGuardWall(0), 450.0);
		calc.DrawGuardDivideDimLeft(&fig, pBridge->GetCurGuardWall(0), 450.0, 1);
		out.guardWall = PlaceDetailFigure(sheet, fig, x, 0.0);
		x = out.guardWall.right + kDetailGap;
	}
	{
		CDavaro fig(&sheet);
		CPlatePieceObject plate(nullptr, 0);
		for (const CDPoint& p : {CDPoint(0, 0), CDPoint(300, 0), CDPoint(600, 0), CDPoint(900, 0), CDPoint(900, 500),
		                         CDPoint(0, 500)})
			plate.AddElement(p, P_TYPE_LINE);
		plate.AddSttFace(0);
		plate.AddEndFace(3);
		plate.DrawPieceOutline(&fig, nullptr);
		CDimDavaroEx dim(&fig);
		dim.DimPieceObj(&plate, P_TYPE_LINE, 0, 1, -1, 0, 0, 0, 0);
		dim.DimPieceFace(&plate, 0, 3, "BOTTOM", 0, 1);
		fig << dim;
		out.plate = PlaceDetailFigure(sheet, fig, x, 0.0);
	}
	return out;
}
}  // namespace velmo_test

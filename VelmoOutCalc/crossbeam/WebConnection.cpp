// The web of one cross-beam end bolted straight to the girder's gusset:
// the end shear, a drawing of the end, the bolts and their number.  Nine
// rows from m_nRow; the drawing floats over the bolt rows.
#include "VelmoOutCalc/crossbeam/ConnectionBolts.h"
#include "VelmoOutCalc/crossbeam/ConnectionCells.h"
#include "VelmoOutCalc/crossbeam/XLDesignCrossBeam.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <Davaro/Davaro.h>
#include <VelmoCalc/design/DesignCrossBeamJoint.h>
#include <VelmoCalc/design/DesignWebJoint.h>
#include <VelmoDBDraw/crossmember/DrawCross.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/crossmember/PlateCrossBeam.h>
#include <VelmoData/crossmember/Section.h>
#include <VelmoData/girder/PlateGirderApp.h>

#include <cmath>

namespace crossbeam_connection
{
// Both ends of the cross beam at the Bx joined by gusset (no splice plates).
bool IsGussetBothEnds(CPlateBasicIndex* pBx)
{
	CSection* pSec = pBx ? pBx->GetSection() : nullptr;
	CPlateCrossBeam* pCr = pSec ? pSec->GetCrossBeam() : nullptr;
	return pCr == nullptr || (pCr->m_bBracketLeft == 0 && pCr->m_bBracketRight == 0);
}

// The cross-beam end seen from the girder: the girder at that end, the
// cross beam, its splice, gusset, stiffeners and anchor bars, cut at 30 %
// (end 1) or 70 % (end 2) of the drawing's width with a break line.
void DrawWebConnectionEnd(CDavaro* pDom, CDataManage* pDM, CPlateBasicIndex* pBx, bool bEnd1)
{
	CPlateGirderApp* pGir = pBx->GetGirder();
	CPlateGirderApp* pNext = pGir ? pGir->GetNextGirder() : nullptr;
	CPlateBasicIndex* pMatch = pNext ? pBx->GetBxMatchByCrossBeam(pNext, 0) : nullptr;

	pDom->ClearEtt(TRUE, FALSE);
	pDom->SetScaleDim(30);
	CVelmoDrawCross draw(pDM);
	CPlateBasicIndex* pGirderBx = bEnd1 ? pBx : pMatch;
	if (pGirderBx)
		draw.DrawGirderFront(pDom, pGirderBx, 2);
	draw.DrawCRBeamWebAndFlangeOnBx(pDom, pBx);
	draw.DrawCRBeamSpliceOnBx(pDom, pBx, 1, 1);
	draw.DrawCRBeamGassetOnBx(pDom, pBx);
	draw.DrawCRBeamVStiffnerOnBx(pDom, pBx);
	draw.DrawCRBeamAnchorBar(pDom, pBx);
	draw.DrawFrontHStiffBx(pDom, pBx);
	draw.DrawHStiffFront(pDom, pBx, 1);
	draw.DrawHStiffFront(pDom, pBx, 0);
	if (pMatch)
	{
		draw.DrawHStiffFront(pDom, pMatch, 1);
		draw.DrawHStiffFront(pDom, pMatch, 0);
	}
	draw.DrawFrontHGussetSplice(pDom, pBx, 1);
	if (pMatch)
		draw.DrawFrontHGussetSplice(pDom, pMatch, 1);

	pDom->SetCalcExtRect();
	const CDRect rc = pDom->GetExtRect();
	const double dX = rc.left + (bEnd1 ? 0.3 : 0.7) * rc.Width();
	const CDPoint pTop(dX, rc.top), pBottom(dX, rc.bottom);
	pDom->TrimByLineOnSide(pTop, pBottom, bEnd1 ? 1 : -1, 1);
	pDom->CutLightningAnyDir(pTop, pBottom, 0);
}
}  // namespace crossbeam_connection

void CXLDesignCrossBeam::InsertWebConnectionDrawing(CPlateBasicIndex* pBx, int bEnd1)
{
	if (!m_pXL || !pBx || !IsDialogPictureBox())
		return;
	CDavaro dom;
	crossbeam_connection::DrawWebConnectionEnd(&dom, m_pStd->GetDataManage(), pBx, bEnd1 != 0);
	long nRow = m_nRow;
	m_pCalcXL->InsertDavaroByCols(m_pXL, &dom, &nRow, 15, 5, FALSE, FALSE, FALSE);
}

void CXLDesignCrossBeam::WriteWebConnection(CPlateBasicIndex* pBx, long nEnd)
{
	using crossbeam_connection::CCells;
	CDesignCrossBeamJoint joint(m_pStd->GetVelmoCalcStd(), pBx);
	const CDesignWebJoint* p = nEnd == 1 ? joint.m_pLeftWebJoint : joint.m_pRightWebJoint;
	const double dShear = std::fabs(p->m_dShearForce) * 0.001;
	CCells x(m_pCalcXL, m_pXL);
	const long h = m_nRow;

	x.Text(h, "C", "C", crossbeam_connection::IsGussetBothEnds(pBx) ? "(1) 복부판 연결" : "(3) 복부판 연결");
	x.Text(h + 1, "D", "H", "작용전단력", "", 3, 0, 6);
	x.Text(h + 1, "I", "J", "S=", "", 3, 0, 6);
	x.Number(h + 1, "K", "N", dShear, "dAF", 3, 3, 6);
	x.Text(h + 1, "O", "P", "kN", "", 3, 0, 6);

	m_nRow = h + 2;
	InsertWebConnectionDrawing(pBx, nEnd == 1);

	crossbeam_connection::WriteBoltsUsed(x, h + 2, p->m_strBoltMaterial, p->m_dBoltDia, "(1면마찰)", 0,
	                                     DivBy1000(p->m_dBoltStrength), "UseBolt");
	crossbeam_connection::WriteBoltsRequired(x, h + 4, "S", x.Formula("=%s", {"dAF"}), "UseBolt", p->m_dBoltsUse,
	                                         crossbeam_connection::kWebBoltCount);
	x.Text(h + 7, "S", "T", x.Formula("=IF(ISNUMBER(%s),IF(%s<%s, \"O.K\", \"N.G\"),\"N.G\")", {"ReqBolt3", "ReqBolt3", "dUseBoltEA"}), "", 3, 0, 6);

	m_nRow = h + 9;
}

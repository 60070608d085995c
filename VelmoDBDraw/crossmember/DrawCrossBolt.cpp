#include "VelmoDBDraw/crossmember/DrawCross.h"

#include "VelmoDBDraw/crossmember/BoltPattern.h"
#include "VelmoDBDraw/crossmember/DrawCrossFrame.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/VBracing.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/steeltable/SteelBolt.h"
#include "VelmoData/girder/PlateOutline.h"

#include <DelvoConfig/ProgramSettingMng.h>

#include <vector>

namespace draw_cross
{
namespace
{

double RowY(const BoltPatternArgs& b, long k, long nRows)
{
	double y = -b.dEdge;
	for (long i = 1; i <= k; ++i)
		y -= (b.dRowGap > 0.0 && i == nRows / 2) ? b.dRowGap : b.dRowPitch;
	return y;
}

double RowSlope(const BoltPatternArgs& b, long k)
{
	if (k == b.nRow)
		return b.dSlopeLast;
	const double r = (b.bFixedSlope || b.nRow < 1) ? 0.0 : (b.dSlopeLast - b.dSlopeFirst) / b.nRow;
	return b.dSlopeFirst + r * k;
}

std::vector<double> GroupColumns(const BoltPatternArgs& b, bool bLeft)
{
	std::vector<double> x;
	for (long i = 0; i <= b.nCol; ++i)
		x.push_back(bLeft ? i * b.dColPitch - (b.nCol * b.dColPitch + b.dJointGap / 2.0)
		                  : b.dJointGap / 2.0 + i * b.dColPitch);
	return x;
}
}  // namespace

void DrawBoltPattern(CDavaro* pDom, const BoltPatternArgs& b, bool bHoles)
{
	if (pDom == nullptr || (b.nCol == 0 && b.nRow == 0))
		return;
	const bool bSplit = b.dRowGap > 0.0;
	if (bSplit && b.dSlopeFirst != b.dSlopeLast)
		return;
	const long nRows = bSplit ? 2 * b.nRow + 2 : b.nRow + 1;
	CDavaro dom(pDom);
	std::vector<double> cols;
	const std::vector<double> left = GroupColumns(b, true), right = GroupColumns(b, false);
	if (b.bLeftGroup)
		cols.insert(cols.end(), left.begin(), left.end());
	if (b.bRightGroup)
		cols.insert(cols.end(), right.begin(), right.end());
	if (bHoles)
	{
		// The standard hole of the bolt table (2.5 mm over the bolt).
		const double r = BoltHoleRadius(b.dBoltDia);
		for (long k = 0; k < nRows; ++k)
			for (double x : cols)
				dom.Circle(x, RowY(b, k, nRows) + RowSlope(b, k) * x, r, TRUE, 0.0);
	}
	else
	{
		for (long k = 0; k < nRows; ++k)
		{
			const double y = RowY(b, k, nRows), s = RowSlope(b, k);
			const auto row = [&](double x1, double x2) { dom.LineTo(x1, y + s * x1, x2, y + s * x2); };
			if (b.bLeftGroup)
				row(left.front(), b.bRightGroup ? 0.0 : -b.dJointGap / 2.0);
			if (b.bRightGroup)
				row(b.bLeftGroup ? 0.0 : b.dJointGap / 2.0, right.back());
		}
		const double dLast = bSplit ? b.dEdge + b.dRowGap + 2.0 * b.nRow * b.dRowPitch : b.dEdge + b.nRow * b.dRowPitch;
		for (double x : cols)
			dom.LineTo(x, b.dSlopeFirst * x - b.dEdge, x, b.dSlopeLast * x - dLast);
	}
	dom.Rotate(b.dAngle, 0.0, 0.0);
	dom.Move(b.ptOrigin.x, b.ptOrigin.y, 0.0);
	*pDom << dom;
}
}  // namespace draw_cross

namespace draw_cross_bolt
{
constexpr long kEnvBolt = 28;

enum class Splice
{
	LT,
	LD,
	RT,
	RD
};

void SpliceBolts(CDataManage* pDM, CDavaro* pDom, CPlateBasicIndex* pBx, Splice e, int bDim)
{
	CVBracing* pVb = draw_cross::VBracingOf(pBx);
	if (pDom == nullptr || pVb == nullptr)
		return;
	draw_cross::Child child(pDM, pDom);
	child.Env(kEnvBolt);
	CPlatePieceObject obj(pBx->GetGirder(), -1);
	switch (e)
	{
	case Splice::LT: pVb->CreatePieceBoltObjLTSplice(&obj, 1, 1); break;
	case Splice::LD: pVb->CreatePieceBoltObjLDSplice(&obj, 1, 1); break;
	case Splice::RT: pVb->CreatePieceBoltObjRTSplice(&obj, 1, 1); break;
	case Splice::RD: pVb->CreatePieceBoltObjRDSplice(&obj, 1, 1); break;
	}
	// The generator has just recorded this splice's bolt end point.
	const CDPoint end = pVb->m_xyScratch[0];
	// The generator hangs the holes on the piece as its children.
	CDelvoOptionStd* pOpt = pDM ? pDM->GetOptionStd() : nullptr;
	obj.DrawPieceOutline(child.Dom(), pOpt, 1);
	for (long i = 0; i < obj.GetChildCount(); ++i)
		obj.GetChild(i)->DrawPieceOutline(child.Dom(), pOpt, 1);
	if (bDim && (e == Splice::LT || e == Splice::LD))
	{
		const CVBracing& v = *pVb;
		const bool bUp = e == Splice::LT;
		const double L1 = bUp ? v.m_uL1 : v.m_dL1, L2 = bUp ? v.m_uL2 : v.m_dL2;
		const double BC = bUp ? static_cast<double>(v.m_uB * v.m_uC) : static_cast<double>(v.m_dB * v.m_dC);
		const double E = (L1 + L2 - BC) / 2.0, dEnd = bUp ? v.m_uE : v.m_dE;
		child.Env(draw_cross::kEnvDim);
		CDavaro* d = child.Dom();
		const CString e0;
		d->SetDirection("LEFT");
		d->DimMoveTo(end.x, end.y - E, 0, e0, 0, 1);
		d->DimLineToExtend(E, 0, e0, CProgramSettingMng::Comma(E), 1, 0);
		d->DimLineTo(BC, 0, bUp ? "uB@uC" : "dB@dC", 1);
		d->DimLineToExtend(E, 0, e0, CProgramSettingMng::Comma(E), 1, 0);
		d->SetDirection("BOTTOM");
		d->DimMoveTo(end.x - dEnd, end.y, 0, e0, 0, 1);
		d->DimLineTo(dEnd, 0, bUp ? "uE" : "dE", 1);
	}
	child.Merge();
}
}  // namespace draw_cross_bolt

void CVelmoDrawCross::DrawVBracingSpliceBoltLT(CDavaro* pDom, CPlateBasicIndex* pBx, int, int bDim)
{
	draw_cross_bolt::SpliceBolts(m_pDataManage, pDom, pBx, draw_cross_bolt::Splice::LT, bDim);
}
void CVelmoDrawCross::DrawVBracingSpliceBoltLD(CDavaro* pDom, CPlateBasicIndex* pBx, int, int bDim)
{
	draw_cross_bolt::SpliceBolts(m_pDataManage, pDom, pBx, draw_cross_bolt::Splice::LD, bDim);
}
void CVelmoDrawCross::DrawVBracingSpliceBoltRT(CDavaro* pDom, CPlateBasicIndex* pBx, int, int)
{
	draw_cross_bolt::SpliceBolts(m_pDataManage, pDom, pBx, draw_cross_bolt::Splice::RT, 0);
}
void CVelmoDrawCross::DrawVBracingSpliceBoltRD(CDavaro* pDom, CPlateBasicIndex* pBx, int, int)
{
	draw_cross_bolt::SpliceBolts(m_pDataManage, pDom, pBx, draw_cross_bolt::Splice::RD, 0);
}

void CVelmoDrawCross::BoltHole(CDavaro* pDom, CDPoint dir, CDPoint c, double r, double dExt)
{
	if (pDom == nullptr)
		return;
	draw_cross::Child child(m_pDataManage, pDom, false);
	CDavaro* d = child.Dom();
	d->Circle(c.x, c.y, r, FALSE, 0.0);
	const double f = (dExt + 1.0) * r;
	d->LineTo(c.x + f * dir.y, c.y - f * dir.x, c.x - f * dir.y, c.y + f * dir.x);
	d->LineTo(c.x - f * dir.x, c.y - f * dir.y, c.x + f * dir.x, c.y + f * dir.y);
	child.Merge();
}

void CBoltPatternDrawer::DstDrawBoltHole(CDavaro* pDom, double, long nCol, double dColPitch, double dJointGap,
                                         double dEdge, long nRow, double dRowPitch, double dBoltDia, double dSlopeFirst,
                                         double dSlopeLast, double dRowGap, double dAngle, int bLeftGroup,
                                         int bRightGroup, long bFixedSlope, CDPoint ptOrigin)
{
	draw_cross::DrawBoltPattern(pDom,
	                            {nCol, dColPitch, dJointGap, dEdge, nRow, dRowPitch, dBoltDia, dSlopeFirst, dSlopeLast,
	                             dRowGap, dAngle, bLeftGroup, bRightGroup, bFixedSlope, ptOrigin},
	                            true);
}

void CBoltPatternDrawer::DstDrawBoltLine(CDavaro* pDom, double, long nCol, double dColPitch, double dJointGap,
                                         double dEdge, long nRow, double dRowPitch, double dBoltDia, double dSlopeFirst,
                                         double dSlopeLast, double dRowGap, double dAngle, int bLeftGroup,
                                         int bRightGroup, long bFixedSlope, CDPoint ptOrigin)
{
	draw_cross::DrawBoltPattern(pDom,
	                            {nCol, dColPitch, dJointGap, dEdge, nRow, dRowPitch, dBoltDia, dSlopeFirst, dSlopeLast,
	                             dRowGap, dAngle, bLeftGroup, bRightGroup, bFixedSlope, ptOrigin},
	                            false);
}

void CVelmoDrawCross::DstDrawGassetSupPlate(CDavaro* pDom, CPlateBasicIndex* pBx, double dLength, double dThick,
                                            int bSide)
{
	CPlateCrossBeam* pCr = draw_cross::CrossBeamOf(pBx);
	CDararIzidurApp* pBridge = m_pDataManage ? m_pDataManage->GetBridge() : nullptr;
	if (pDom == nullptr || pCr == nullptr || pBridge == nullptr)
		return;
	draw_cross::Child child(m_pDataManage, pDom);
	CPlatePieceObject obj(pBx->GetGirder(), pBx->IsJijum() ? 35 : 54);
	pCr->CreatePieceObjPlate(&obj, 1, 1, 0);
	obj.DrawPieceOutline(child.Dom(), m_pDataManage->GetOptionStd(), 1);
	const int bFirst = pCr->m_bBracketLeft != 0, bSecond = pCr->m_bBracketRight != 0;
	const int s = bSide ? (bFirst ? 0 : 1) : (bSecond ? 0 : 1);
	const double h6 = pBridge->GetGussetPlateJewon(pBx, s, 6);
	const double r = static_cast<long>(pBridge->GetGussetPlateJewon(pBx, s, 19)) != 0
	                     ? 0.0
	                     : pBridge->GetGussetPlateJewon(pBx, s, 9);
	child->Move(0.0, -r, 0.0);
	// The support plate itself, drawn apart and placed with its top on
	// the origin.
	CDavaro plate(child.Dom());
	CDelvoOptionStd* pOpt = m_pDataManage->GetOptionStd();
	const double L = dLength, t = dThick / 2.0;
	if (pOpt)
		pOpt->SetEnvType(&plate, draw_cross::kEnvHidden, 0, -1);
	plate.LineTo(-t, h6, -t, L - r);
	plate.LineTo(t, h6, t, L - r);
	if (pOpt)
		pOpt->SetEnvType(&plate, draw_cross::kEnvOutline, 0, -1);
	plate.LineTo(-t, 0.0, -t, h6);
	plate.LineTo(t, 0.0, t, h6);
	plate.LineTo(-t, 0.0, t, 0.0);
	plate.LineTo(-t, L, -t, L - r);
	plate.LineTo(t, L, t, L - r);
	plate.LineTo(-t, L, t, L);
	plate.Move(0.0, -L, 0.0);
	*child.Dom() << plate;
	child.Merge();
}

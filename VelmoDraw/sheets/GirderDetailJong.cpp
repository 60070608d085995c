// The side view of a girder detail page, its supports, and the TU sections.

#include "VelmoDraw/sheets/GirderDetailPage.h"
#include "VelmoDraw/sheets/SheetPageParts.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PierInfo.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/bridge/Shoe.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoDBDraw/foundation/VelmoDrawDimJong.h"
#include "VelmoDBDraw/foundation/figures/VelmoDrawSebu.h"
#include "VelmoDBDraw/foundation/figures/VelmoDrawStandard.h"
#include "VelmoDBDraw/section/DrawDanmyun.h"
#include "VelmoDBDraw/section/DrawJong.h"
#include "VelmoDraw/sheets/VelmoDrawDetailDim.h"
#include "VelmoDraw/sheets/VelmoDrawStd.h"

#include <DelvoConfig/DelvoOptionStd.h>
#include <DelvoConfig/ProgramSettingMng.h>
#include <Drovan/DrawPageMng.h>
#include <Drovan/OutMovePoint.h>

#include <Davaro/Davaro.h>

#include <algorithm>
#include <cmath>

namespace GirderDetailJong
{
using SheetPageParts::Env;

// The bearing level under a support Bx: the lower flange's cambered
// elevation less its plate (unless heights include it) and the shoe.
double BearingLevel(CDataManage* pDM, CPlateGirderApp* pGir, CPlateBasicIndex* pBx, double& dShoe)
{
	const double dSta = pBx->GetStation();
	double z = pGir->GetElevationFlangeCamber(dSta, 0.0, CDPoint(0, 1), 0);
	CGlobarOption* pGlobal = CDataManage::GetGlobalOptionOf(pDM);
	if (!(pGlobal && pGlobal->GetDesignHeigtBaseLower()))
		z -= pGir->GetThickJewon(1, pBx);
	CShoe* pShoe = pGir->GetShoe(pGir->GetNumberJijumByBx(pBx));
	dShoe = pShoe ? pShoe->GetHeightTotalShoe() : 0.0;
	return z - dShoe;
}
} // namespace GirderDetailJong

void CGirderDetailPage::DrawJongView(CDavaro* pDom, long nPage)
{
	using namespace GirderDetailJong;
	CVelmoDrawStd* pStd = GetStd();
	CPlateBasicIndex* pBxStt = nullptr;
	CPlateBasicIndex* pBxEnd = nullptr;
	if (!GetPageRange(nPage, pBxStt, pBxEnd))
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	CDataManage* pDM = pStd->GetDataManage();
	const CSheetOptions& o = Opt();
	CDavaro dom(pDom);
	CVelmoDrawJong jong(pDM);

	Env(pStd, &dom, 22);
	const int nLevelBefore = pGir->GetEleLevel();
	pGir->SetEleLevel(o.m_Detail_JongLevel ? 1 : 0);
	const long t = o.m_General_BujeThick ? 2 : 0;
	jong.DrawGirderLineBx(&dom, pBxStt, pBxEnd, t, 0.0, 1.0, 1.0, 0);
	jong.DrawFactJongBx(&dom, pBxStt, pBxEnd, 1, 0, 1);
	jong.DrawHStiffBx(&dom, pBxStt, pBxEnd, t, -1, 0);
	jong.DrawHGuessetBx(&dom, pBxStt, pBxEnd);
	jong.DrawCrossBeamBrkFlangeBx(&dom, pBxStt, pBxEnd);
	jong.DrawJackUpBx(&dom, pBxStt, pBxEnd, t, -1, 0);
	jong.DrawJiJumVStiffBx(&dom, pBxStt, pBxEnd, t, -1, 0);
	jong.DrawVStiffBx(&dom, pBxStt, pBxEnd, t, -1, 0);
	jong.DrawInOutGateBx(&dom, pBxStt, pBxEnd, 1, 0, 1.0, 1.0);
	jong.DrawStudBx(&dom, pBxStt, pBxEnd, 0);

	Env(pStd, &dom, 40);
	jong.DrawHStiffBxJewon(&dom, pBxStt, pBxEnd, 0);
	if (o.m_Detail_VStiffJewon)
	{
		// Stiffeners on both faces (0) or on the right (2) are labelled by the
		// second face, with the other in brackets as asked; on the left only,
		// by the first face alone.
		const BOOL bSecondFace = pGir->m_nStiffSide == 0 || pGir->m_nStiffSide == 2;
		if (bSecondFace)
			jong.DrawVStiffBxJewon(&dom, pBxStt, pBxEnd, 1, o.m_Detail_VStiffLeftRightView);
		else
			jong.DrawVStiffBxJewon(&dom, pBxStt, pBxEnd, 0, 0);
	}
	if (IsTUBridge() && o.m_Detail_DanView)
	{
		Env(pStd, &dom, 45);
		CVelmoDrawDimJong dimJong(pDM);
		dimJong.DimDanmyunCheckMark(&dom, pBxStt, pBxEnd);
	}
	Env(pStd, &dom, 22);
	jong.DrawFieldSpliceHatchJong(&dom, pBxStt, pBxEnd, 0, 0, 1, 1.0, 1.0, 1, o.m_Detail_DivDom);
	char cLetter = 'A';
	jong.AddWeldJong(&dom, pBxStt, pBxEnd, 0.0, 0, 0);
	jong.AddWeldJongFlange(&dom, pBxStt, pBxEnd, 0.0, 0, cLetter, o.m_Detail_UpWeldGrind, o.m_Detail_DnWeldGrind,
	                       o.m_Detail_WeldDetail);
	jong.AddWeldJongCrossBeam(&dom, pBxStt, pBxEnd, 0.0);
	jong.AddWeldSplicePos(&dom, pBxStt, pBxEnd, 0.0, cLetter, o.m_Detail_UpWeldGrind, o.m_Detail_DnWeldGrind,
	                      o.m_Detail_FieldWeldDetail);
	if (o.m_Detail_PierAbutJong || o.m_Detail_SolePlateJong)
		DrawShoeOnJong(&dom, pBxStt, pBxEnd);
	DrawWebJewonJong(&dom, pBxStt, pBxEnd);

	// The top at the page's start as the view is drawn (level or cambered)
	// goes to y = 0, the frame the chains and marks below are drawn in.
	const double z = pGir->GetElevationFlangeCamber(pBxStt->GetStation(), 0.0, CDPoint(0, 1), 1);
	dom.Move(-pBxStt->GetStation(), -z);

	// The chains and marks, in the frame of the moved view.
	CVelmoDrawDetailDim dim(pStd, &dom, pBxStt, pBxEnd);
	Env(pStd, &dom, 40);
	dim.SetDirDimension(0);
	dim.SetJongDimDan(2, 1, 0);
	dim.DimTotal(&dom, o.m_DetailDim_JongUpper, TRUE, FALSE, FALSE);
	dim.SetJongDimDan(2, 0, 0);
	dim.DimTotal(&dom, o.m_DetailDim_JongLower, FALSE, FALSE, FALSE);
	dim.DimJongSttEndSideBx(&dom, pBxStt, pBxEnd, 1);
	dim.DimJongTaperBx(&dom, pBxStt, pBxEnd);
	if (o.m_Detail_SectionMarkJong)
	{
		Env(pStd, &dom, 45);
		dim.DimJongSectionMark(&dom, pBxStt, pBxEnd, 0, 120.0, o.m_General_NarrowSectionMark);
	}
	dim.DimDetailMLMarkJong(&dom, nPage - 1, 0);
	dim.DimJongByundanFactor(&dom, pBxStt, pBxEnd);
	// The chains and marks follow the girder as it was drawn.
	pGir->SetEleLevel(nLevelBefore);
	*pDom << dom;
}

void CGirderDetailPage::DrawWebJewonJong(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd)
{
	using namespace GirderDetailJong;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	CDavaro dom(pDom);
	Env(GetStd(), &dom, 40);
	const double s = dom.GetScaleDim();
	std::vector<CPlateBasicIndex*> stops{pBxStt};
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_WEB | BX_SPLICE, pBxStt, pBxEnd); pBx; pBx = finder.GetBxNext())
		if (pBx != pBxStt && pBx != pBxEnd)
			stops.push_back(pBx);
	stops.push_back(pBxEnd);
	for (size_t i = 0; i + 1 < stops.size(); ++i)
	{
		CPlateBasicIndex* b1 = stops[i];
		CPlateBasicIndex* b2 = stops[i + 1];
		const double H = std::max(b1->GetHeightGirderByBx(1), b2->GetHeightGirderByBx(1));
		CPlateFactChain* pChain = b1->GetFactChain(2, 1);
		const CVector v = pGir->GetJewonTotal(2, b1, 0, 0, 0, 1, 1);
		const CString sSize = CDelvoOptionStd::GetPlateJewonString(1, H, pChain ? pChain->m_dThick : 0.0, v.z, "PL", 0);
		CString sLabel;
		sLabel.Format("복부판 플레이트 (%s)", pChain ? (LPCTSTR)pChain->m_strMaterial : "");
		const double w = std::max(dom.GetTextWidth(sLabel, 4), dom.GetTextWidth(sSize, 4));
		const double st = b1->GetStation() + 0.2 * (b2->GetStation() - b1->GetStation());
		const double y = pGir->GetElevationFlangeCamber(st, 0.0, CDPoint(0, 1), 1) + 100;
		// x as the elevation drawer lays the stretch out: developed length from the page's start.
		const double x = pBxStt->GetStation() + pGir->GetLengthDimType(pBxStt->GetStation(), st, 0.0, 1, 0);
		// The label and the size on a run along +x just above the upper flange.
		dom.GiSiArrowExtend(x, y, 0.0, w, 6, sLabel, sSize);
	}
	*pDom << dom;
}

void CGirderDetailPage::DrawShoeOnJong(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd)
{
	CDararIzidurApp* pBridge = GetBridge();
	if (pBridge == nullptr)
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING, pBxStt, pBxEnd); pBx;
	     pBx = finder.GetBxNext())
	{
		if (m_pStd->GetPageManage()->IsStop())
			throw new CException;
		if (!pBx->IsJijum())
			continue;
		// The abutment at the girder's first support is its start one; a
		// stretch that holds the whole girder holds both abutments.
		const long nJijum = pGir->GetNumberJijumByBx(pBx);
		CPierInfo* pPier = pBridge->GetPierInfo(nJijum);
		if (pPier != nullptr && pPier->IsAbut())
			DrawAbutOnJong(pDom, pBxStt, pBxEnd, pBx, nJijum == 0);
		else
			DrawPierOnJong(pDom, pBxStt, pBxEnd, pBx);
	}
}

namespace GirderDetailJong
{
// x of a support's shoe in the side view: the page's start station plus the
// girder's developed length to the support.
double ShoeX(CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBx)
{
	CPlateGirderApp* pGir = pBx->GetGirder();
	return pBxStt->GetStation() + pGir->GetLengthDimType(pBxStt->GetStation(), pBx->GetStation(), 0.0, 1, 0);
}

// The shoe box under a support, at x along the stretch and the bearing level.
void ShoeBox(CVelmoDrawStd* pStd, CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBx, double zb)
{
	CDavaro box(pDom);
	Env(pStd, &box, 22);
	CVelmoDrawSebu sebu(pStd->GetDataManage());
	sebu.DrawShoeBoxDetail(&box, pBx, 0.0, 0.0, 1.0, 1, 0.0);
	box.Move(ShoeX(pBxStt, pBx), zb);
	*pDom << box;
}

CString Comma(double d) { return CProgramSettingMng::Comma(d); }
} // namespace GirderDetailJong

void CGirderDetailPage::DrawAbutOnJong(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                       CPlateBasicIndex* pBx, BOOL bStt)
{
	using namespace GirderDetailJong;
	CDararIzidurApp* pBridge = GetBridge();
	CPlateGirderApp* pGir = pBx->GetGirder();
	CPierInfo* pPier = pBridge->GetPierInfo(pGir->GetNumberJijumByBx(pBx));
	double dShoe = 0.0;
	const double zb = BearingLevel(GetStd()->GetDataManage(), pGir, pBx, dShoe);
	if (Opt().m_Detail_PierAbutJong && pPier != nullptr && !pBridge->IsExtLine(-1))
	{
		CDavaro dom(pDom);
		const double u = dom.GetScaleDim();
		const double zt = zb + dShoe - u;
		const double T1 = pPier->m_dDim[0], T2 = pPier->m_dDim[1], T3 = pPier->m_dDim[2];
		const double T4 = pPier->m_dDim[CPierInfo::ABUT_T4];
		const double J1 = pBridge->m_dDisEnd[0], S1 = pBridge->m_dDisEnd[1], G1 = pBridge->m_dDisEnd[2];
		const double G2 = pBridge->m_dDisEnd[3], S2 = pBridge->m_dDisEnd[4], J2 = pBridge->m_dDisEnd[5];
		CPlateBxFinder finder(pGir);
		CPlateBasicIndex* pJoint = finder.GetBxFirst(bStt ? BX_STT_JOINT : BX_END_JOINT);
		double sn = pJoint ? pJoint->GetAngle().y : 1.0;
		if (std::fabs(sn) < 1e-6)
			sn = 1.0;
		double xb, xf, xs;
		if (bStt)
		{
			const double X0 = pBxStt->GetStation() - S1 - J1;
			xb = X0 - (T1 + T2 - T3);
			xf = X0 - T3;
			xs = xf + T4 / sn;
		}
		else
		{
			const double X0 = pBxEnd->GetStation() + S2 + J2;
			xb = X0 + (T1 + T2 - T3);
			xf = X0 + T3;
			xs = xf - T4 / sn;
		}
		Env(GetStd(), &dom, 47);
		dom.LineTo(xb, zt, xb, zb - 15 * u);
		dom.LineTo(xf, zt, xf, zb);
		dom.LineTo(xf, zb, xs, zb);
		dom.LineTo(xs, zb, xs, zb - 15 * u);
		Env(GetStd(), &dom, 37);
		const double l1 = std::min(xb, xf), r1 = std::max(xb, xf), l2 = std::min(xb, xs), r2 = std::max(xb, xs);
		dom.LineTo(l1 - 2 * u, zt, r1 + 2 * u, zt);
		dom.LineTo(l2 - 2 * u, zb - 15 * u, r2 + 2 * u, zb - 15 * u);
		*pDom << dom;
		CDavaro dim(pDom);
		Env(GetStd(), &dim, 40);
		dim.SetDirection("BOTTOM");
		if (bStt)
		{
			dim.DimMoveTo(xf, zb, 1);
			for (double d : {T3, J1 + S1, G1})
				dim.DimLineTo(d, 1, Comma(d));
		}
		else
		{
			dim.DimMoveTo(pBxEnd->GetStation() - G2, zb, 1);
			for (double d : {G2, S2 + J2, T3})
				dim.DimLineTo(d, 1, Comma(d));
		}
		*pDom << dim;
	}
	if (Opt().m_Detail_SolePlateJong)
		ShoeBox(GetStd(), pDom, pBxStt, pBx, zb);
}

void CGirderDetailPage::DrawPierOnJong(CDavaro* pDom, CPlateBasicIndex* pBxStt, CPlateBasicIndex* pBxEnd,
                                       CPlateBasicIndex* pBx)
{
	using namespace GirderDetailJong;
	(void)pBxEnd;
	CDararIzidurApp* pBridge = GetBridge();
	CPlateGirderApp* pGir = pBx->GetGirder();
	const long nJijum = pGir->GetNumberJijumByBx(pBx);
	CPierInfo* pPier = pBridge->GetPierInfo(nJijum);
	double dShoe = 0.0;
	const double zb = BearingLevel(GetStd()->GetDataManage(), pGir, pBx, dShoe);
	CDavaro dim(pDom);
	const double u = dim.GetScaleDim();
	const double s0 = pBxStt->GetStation();
	double xp = s0 + pGir->GetLengthDimType(s0, pBx->GetStation(), 0.0, 1, 0);
	if (nJijum == 0)
		xp = s0 - pGir->GetLengthDimType(pGir->GetStationStt(), s0, 0.0, 1, 0);
	else if (nJijum == pBridge->m_nQtyJigan)
		xp = s0 + pGir->GetLengthDimType(s0, pGir->GetStationEnd(), 0.0, 1, 0);
	if (Opt().m_Detail_PierAbutJong && pPier != nullptr && !pBridge->IsExtLine(-1))
	{
		const double D2P = pPier->m_dDim[CPierInfo::PIER_D2_P], D2N = pPier->m_dDim[CPierInfo::PIER_D2_N];
		Env(GetStd(), &dim, 47);
		dim.LineTo(xp - D2P, zb - 10 * u, xp - D2P, zb);
		dim.LineTo(xp - D2P, zb, xp + D2N, zb);
		dim.LineTo(xp + D2N, zb, xp + D2N, zb - 10 * u);
		dim.CutLightning(xp - D2P - 2 * u, zb - 10 * u, xp + D2N + 2 * u, zb - 10 * u);
		Env(GetStd(), &dim, 40);
		dim.SetDirection("BOTTOM");
		dim.DimMoveTo(xp - D2P, zb - 10 * u, 1);
		std::vector<double> segs{D2P, D2N};
		if (nJijum == 0)
		{
			const double K = pGir->GetSSS((SLABGIRDERSHOE)5) - pGir->GetSSS((SLABGIRDERSHOE)1) + pBridge->m_dDisEnd[0];
			segs = {D2P, K, D2N - K};
		}
		else if (nJijum == pBridge->m_nQtyJigan)
		{
			const double K = pGir->GetSSS((SLABGIRDERSHOE)9) - pGir->GetSSS((SLABGIRDERSHOE)13) + pBridge->m_dDisEnd[5];
			segs = {D2P - K, K, D2N};
		}
		for (size_t i = 0; i < segs.size(); ++i)
			dim.DimLineTo(segs[i], 1, Comma(segs[i]));
	}
	// The support's name in a circle under the shoe, where the side view
	// draws the shoe (on a curved girder not at the support's station).
	CPlateFactChain* pChain = pBx->GetFactChain(1, 1);
	const double y = zb + dShoe / 2 - (pChain ? pChain->m_dThick : 0.0) - 2 * u;
	if (nJijum >= 0 && nJijum < CDararIzidur::kMaxJijum)
	{
		CDavaro name(pDom);
		Env(GetStd(), &name, 45);
		name.TextCircle(ShoeX(pBxStt, pBx), y, pBridge->m_strJijumName[nJijum], 0.0, 3);
		*pDom << name;
	}
	if (Opt().m_Detail_SolePlateJong)
		ShoeBox(GetStd(), &dim, pBxStt, pBx, zb);
	*pDom << dim;
}

void CGirderDetailPage::DrawTUSection(CDavaro* pDom, long nPage)
{
	using namespace GirderDetailJong;
	CVelmoDrawStd* pStd = GetStd();
	std::vector<double>& scales = pStd->m_Options.m_Detail_Scale;
	if (scales.size() == 8)
		scales.push_back(30.0);
	const double t = Opt().GetDetailScale(8);
	const double s = pDom->GetScaleDim();
	CPlateBasicIndex* pBxStt = nullptr;
	CPlateBasicIndex* pBxEnd = nullptr;
	if (!GetPageRange(nPage, pBxStt, pBxEnd))
		return;
	CPlateGirderApp* pGir = pBxStt->GetGirder();
	CDoubleArray stations;
	CVelmoDrawDimJong dimJong(pStd->GetDataManage());
	dimJong.GetDanmyunCheckStation(pBxStt, pBxEnd, stations);
	CVelmoDrawDanmyun dan(pStd->GetDataManage());
	double r = 0.0;
	const double yTop = m_dMainBottom - 50 * s;
	// Two columns, rows downwards; a row that would cross the frame's lower
	// edge starts a new pair of columns to the right, again at the top.
	double xPair = 890 * s, wPair = 0.0;
	long nRow = 0;
	for (long j = 0; j < (long)stations.GetSize(); ++j)
	{
		const double dSta = stations.GetAt(j);
		CPlateBasicIndex* pBx = pGir->GetBxByStation(dSta, 0);
		if (pBx == nullptr)
			continue;
		CDavaro sec(pDom);
		Env(pStd, &sec, 22);
		sec.SetScaleDim(t);
		dan.DrawGirderOnBx(&sec, pBx, 0, 0);
		dan.DrawGirderBindConc(&sec, pBx, 0);
		if (std::fabs(pBx->GetStation() - dSta) < 1e-6)
		{
			if (pBx->IsState(BX_VSTIFF | BX_CROSSBEAM_VBRACING | BX_JIJUMSTIFF))
				dan.DrawVStiffOnBx(&sec, pBx);
			if (pBx->IsState(BX_JACKUP))
				dan.DrawJackUpStiffOnBx(&sec, pBx);
			if (pBx->IsState(BX_SPLICE))
				dan.DrawSpliceOnBx(&sec, pBx);
		}
		dan.DimVStiffDet(&sec, pBx, std::fabs(pBx->GetStation() - dSta) < 1e-6);
		sec.SetScaleDim(s);
		sec.RedrawByScale(s / t, 1);
		if (j == 0)
		{
			const double k = s / t > 1 ? s / t : 1.0;
			r = (pGir->GetHeightGirder(pBx, 1) + 50 * s) * k;
		}
		sec.SetCalcExtRect();
		if (sec.GetEttCount() == 0)
			continue;
		const CDRect r0 = sec.GetExtRect();
		const long nCol = j % 2;
		if (nCol == 0 && nRow > 0 && yTop - nRow * r - (r0.bottom - r0.top) < m_dFrameBottom + 20 * s)
		{
			xPair += 2 * (wPair + 50 * s);
			nRow = 0;
		}
		wPair = std::max(wPair, r0.Width());
		const double x = xPair + nCol * (r0.Width() + 50 * s);
		const double y = yTop - nRow * r;
		if (nCol == 1)
			++nRow;
		sec.Move(x - r0.left, y - r0.bottom);
		CString sName;
		sName.Format("단면도 %c - %c", 'A' + (int)j, 'A' + (int)j);
		// A section its column puts past the border, or over another part,
		// takes the nearest free place (its title above it).
		const CDRect R = PlacePart(pDom, sec, 200 + 10 * j, sName, TRUE, 25 * s);
		CDavaro title(pDom);
		CVelmoDrawStandard std(pStd->GetDataManage());
		std.AddTitleOnDom(&title, t, R, sName, 1, 1, 0, 0, CString(), 1, 0.0);
		PlacePart(pDom, title, 201 + 10 * j, sName);
	}
}

// The lifting-lug input figure: the lug in front view and in side view,
// lettered by the lug grid's columns.
#include "VelmoDBDraw/section/DrawDanmyun.h"

#include "VelmoDBDraw/foundation/dimension/DimDavaroEx.h"
#include "VelmoDBDraw/section/DrawDanmyunCommon.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/girder/PlateOutline.h"
#include "VelmoData/girder/PlateSangSeDo.h"

#include <cmath>
#include <memory>

using namespace danmyun_common;

namespace danmyun_lug
{
constexpr long kLugMarkBuje = 132;
constexpr long kLugMainPlate = 0, kLugAddPlate = 1, kLugSidePlate = 2;
// The grid's columns (1-based: 0 is the row's weight class).
enum LugColumn
{
	kColA = 1, kColB, kColC, kColD, kColHole, kColR, kColT, kColRingR, kColSA, kColSB, kColLT, kColRT, kColLW, kColRW
};
constexpr long kLugLTypeHidden = 1, kLugLTypeSolid = 0;

bool TypeOk(long nType) { return nType >= 0 && nType < CPlateSangSeDo::kLiftLugRows; }

CPlateGirderApp* CentreGirder(CDataManage* pDM)
{
	CDararIzidurApp* pBridge = pDM ? pDM->GetBridge() : nullptr;
	return pBridge ? pBridge->GetGirder(-1) : nullptr;
}

double Value(CDataManage* pDM, long nType, int nCol)
{
	CPlateGirderApp* pCL = CentreGirder(pDM);
	const CPlateSangSeDo* pS = pCL ? pCL->GetSangse() : nullptr;
	return pS && TypeOk(nType) ? pS->m_dLiftLug[nCol][nType] : 0.0;
}

// One plate of the lug of a type, as the girder's detail record makes it.
std::unique_ptr<CPlatePieceObject> MakeLugPlate(CDataManage* pDM, long nType, long nPlate)
{
	CPlateGirderApp* pCL = CentreGirder(pDM);
	if (pCL == nullptr || pCL->GetSangse() == nullptr)
		return nullptr;
	auto p = std::make_unique<CPlatePieceObject>(pCL, kLugMarkBuje, nullptr, nType, nPlate, 1);
	pCL->GetSangse()->CreatePieceObjLiftLug(p.get());
	return p;
}

void LType(CDataManage* pDM, CDavaro* pDom, long n)
{
	if (pDM != nullptr && pDM->GetOptionStd() != nullptr)
		pDM->GetOptionStd()->SetEnvLType(pDom, n);
}
}  // namespace danmyun_lug

void CVelmoDrawDanmyun::DrawInputLiftLug(CDavaro* pDom, long nType, long nReserved, bool bAddPlate, bool bSidePlate)
{
	if (pDom == nullptr || !danmyun_lug::TypeOk(nType))
		return;
	CDavaro dom(pDom);
	DrawLiftLugFrontView(&dom, nType, nReserved, bAddPlate, bSidePlate);
	dom.Move(-200, 0, 0);
	*pDom << dom;
	DrawLiftLugSidePlateView(&dom, nType, bAddPlate, bSidePlate);
	dom.Move(200, 0, 0);
	*pDom << dom;
}

void CVelmoDrawDanmyun::DrawLiftLugFrontView(CDavaro* pDom, long nType, long nReserved, bool bAddPlate, bool bSidePlate)
{
	using namespace danmyun_lug;
	(void)nReserved;
	// A type beyond the grid's four rows has no values: nothing is drawn.
	if (pDom == nullptr || !TypeOk(nType))
		return;
	auto pMain = MakeLugPlate(m_pDataManage, nType, kLugMainPlate);
	if (pMain == nullptr)
		return;
	CDelvoOptionStd* pOpt = m_pDataManage->GetOptionStd();
	CDavaro dom(pDom);
	DanmyunStyle(m_pDataManage, &dom, kDanEnvOutline);
	pMain->DrawPieceOutline(&dom, pOpt, 0);
	*pDom << dom;
	if (bAddPlate)
	{
		auto pAdd = MakeLugPlate(m_pDataManage, nType, kLugAddPlate);
		if (pAdd != nullptr)
		{
			pAdd->DrawPieceOutline(&dom, pOpt, 0);
			DimAddPlate(&dom, pAdd.get());
			const double D = pAdd->GetChildCount() > 0 && pAdd->GetChild(0)->GetObjSize() > 1 ? pAdd->GetChild(0)->GetPoint(1).y : 0.0;
			dom.Move(0, D, 0);
			*pDom << dom;
		}
	}
	if (bSidePlate)
	{
		const double A = Value(m_pDataManage, nType, kColA), B = Value(m_pDataManage, nType, kColB);
		const double C = Value(m_pDataManage, nType, kColC);
		const double sA = Value(m_pDataManage, nType, kColSA), sB = Value(m_pDataManage, nType, kColSB);
		dom.MoveTo(-A, 0);
		dom.LineTo(-A - sA, 0);
		dom.LineTo(-A - sA, C);
		dom.LineTo(-A, C);
		dom.MoveTo(B, 0);
		dom.LineTo(B + sB, 0);
		dom.LineTo(B + sB, C);
		dom.LineTo(B, C);
		CDimDavaroEx dim(pDom);
		DanmyunStyle(m_pDataManage, &dim, kDanEnvDimension);
		dim.SetDirection("BOTTOM");
		dim.DimMoveTo(-A, 0, 1, 0, CString(), 0.0, 0, 0);
		dim.DimLineTo(-sA, 0, "sA", CString(), 0, 0, 0.0, 0, 0);
		dim.DimMoveTo(B, 0, 1, 0, CString(), 0.0, 0, 0);
		dim.DimLineTo(sB, 0, "sB", CString(), 0, 0, 0.0, 0, 0);
		*pDom << dim;
	}
	DimFrontView(&dom, pMain.get());
	*pDom << dom;
}

void CVelmoDrawDanmyun::DimFrontView(CDavaro* pDom, CPlatePieceObject* pMain)
{
	// The plate ends on its four base corners (B, C), (B, 0), (0, 0), (-A, 0);
	// the two tangent points on the rounded top before them are missing when
	// a corner lies inside the top circle, so the corners are counted from the end.
	constexpr long kBaseCorners = 4;
	const long n = pMain ? pMain->GetObjSize() : 0;
	if (pDom == nullptr || pMain == nullptr || n < kBaseCorners + 1 || pMain->GetChildCount() < 1 ||
	    pMain->GetChild(0)->GetObjSize() < 3)
		return;
	const CPlatePieceObject* pHole = pMain->GetChild(0);
	const long k = n - kBaseCorners;
	const CDPoint v3 = pMain->GetPoint(k), v4 = pMain->GetPoint(k + 1), v5 = pMain->GetPoint(k + 2),
	              v6 = pMain->GetPoint(k + 3);
	const CDPoint c = pHole->GetPoint(0);
	const double R = pHole->GetPoint(1).y, d = pHole->GetPoint(2).x;
	CDimDavaroEx dim(pDom);
	DanmyunStyle(m_pDataManage, &dim, kDanEnvDimension);
	dim.SetDirection("BOTTOM");
	dim.DimMoveTo(v5.x, v5.y, 1, 0, CString(), 0.0, 0, 0);
	dim.DimLineTo(v6.x - v5.x, v5.y, "A", CString(), 0, 0, 0.0, 0, 0);
	dim.DimMoveTo(v5.x, v5.y, 1, 0, CString(), 0.0, 0, 0);
	dim.DimLineTo(v4.x - v5.x, v5.y, "B", CString(), 0, 0, 0.0, 0, 0);
	dim.SetDirection("RIGHT");
	dim.DimMoveTo(v4.x, v4.y, 1, 0, CString(), 0.0, 0, 0);
	dim.DimLineTo(v4.x, v3.y - v4.y, "C", CString(), 0, 0, 0.0, 0, 0);
	dim.DimMoveTo(v4.x, v4.y, 2, 0, CString(), 0.0, 0, 0);
	dim.DimLineTo(v4.x, c.y - v4.y, "D", CString(), 0, 0, 0.0, 0, 0);
	dim.SetDirection("TOP");
	const double w = dim.GetTextWidth("R", 3);
	dim.GiSiArrowExt(c.x - R * std::sqrt(0.5), c.y + R * std::sqrt(0.5), w, -w / 2, 3, "R", CString(), 0);
	dim.DimMoveTo(-d / 2, c.y, 1, 0, CString(), 0.0, 0, 0);
	dim.DimLineTo(d, c.y, "d", CString(), 0, 0, 0.0, 0, 0);
	*pDom << dim;
}

void CVelmoDrawDanmyun::DimAddPlate(CDavaro* pDom, CPlatePieceObject* pAdd)
{
	if (pDom == nullptr || pAdd == nullptr || pAdd->GetObjSize() < 1 || pAdd->GetChildCount() < 1 ||
	    pAdd->GetChild(0)->GetObjSize() < 3)
		return;
	const CDPoint c = pAdd->GetPoint(0);
	const double iR = pAdd->GetChild(0)->GetPoint(2).y;
	CDimDavaroEx dim(pDom);
	DanmyunStyle(m_pDataManage, &dim, kDanEnvDimension);
	const double w = dim.GetTextWidth("iR", 3);
	dim.GiSiArrowExt(c.x + iR * std::sqrt(0.5), c.y + iR * std::sqrt(0.5), w, w / 2, 1, "iR", CString(), 0);
	*pDom << dim;
}

void CVelmoDrawDanmyun::DrawLiftLugSidePlateView(CDavaro* pDom, long nType, bool bAddPlate, bool bSidePlate)
{
	using namespace danmyun_lug;
	if (pDom == nullptr)
		return;
	CDavaro dom(pDom);
	DanmyunStyle(m_pDataManage, &dom, kDanEnvOutline);
	if (bSidePlate && TypeOk(nType))
	{
		auto pSide = MakeLugPlate(m_pDataManage, nType, kLugSidePlate);
		if (pSide != nullptr)
		{
			pSide->DrawPieceOutline(&dom, m_pDataManage->GetOptionStd(), 0);
			DimSideViewSidePlate(&dom, pSide.get());
		}
	}
	DrawSideMainPlateView(&dom, nType, bAddPlate, bSidePlate);
	*pDom << dom;
}

void CVelmoDrawDanmyun::DimSideViewSidePlate(CDavaro* pDom, CPlatePieceObject* pSide)
{
	if (pDom == nullptr || pSide == nullptr || pSide->GetObjSize() < 4)
		return;
	CDimDavaroEx dim(pDom);
	DanmyunStyle(m_pDataManage, &dim, kDanEnvDimension);
	dim.SetDirection("BOTTOM");
	dim.DimMoveTo(0, 0, 2, 0, CString(), 0.0, 0, 0);
	dim.DimLineTo(pSide->GetPoint(3).x, 0, "lW", CString(), 0, 0, 0.0, 0, 0);
	dim.DimMoveTo(0, 0, 2, 0, CString(), 0.0, 0, 0);
	dim.DimLineTo(pSide->GetPoint(2).x, 0, "rW", CString(), 0, 0, 0.0, 0, 0);
	*pDom << dim;
}

void CVelmoDrawDanmyun::DrawSideMainPlateView(CDavaro* pDom, long nType, bool bAddPlate, bool bSidePlate)
{
	using namespace danmyun_lug;
	if (pDom == nullptr)
		return;
	if (nType < 0)
		nType = 0;
	// A type beyond the grid's rows has no values: nothing is drawn.
	if (!TypeOk(nType))
		return;
	auto val = [&](int col) { return Value(m_pDataManage, nType, col); };
	const double T = val(kColT), D = val(kColD), d = val(kColHole), R = val(kColR), C = val(kColC);
	const double iR = val(kColRingR), lT = val(kColLT), rT = val(kColRT);
	CDavaro dom(pDom);
	DanmyunStyle(m_pDataManage, &dom, kDanEnvOutline);
	LType(m_pDataManage, &dom, kLugLTypeHidden);
	dom.LineTo(-T / 2, D - d / 2, T / 2, D - d / 2);
	dom.LineTo(-T / 2, D + d / 2, T / 2, D + d / 2);
	auto box = [&](double x1, double y1, double x2, double y2) {
		dom.LineTo(x1, y1, x1, y2);
		dom.LineTo(x1, y2, x2, y2);
		dom.LineTo(x2, y2, x2, y1);
	};
	if (!bSidePlate)
	{
		LType(m_pDataManage, &dom, kLugLTypeSolid);
		box(-T / 2, 0, T / 2, D + R);
		dom.LineTo(T / 2, 0, -T / 2, 0);
	}
	else
	{
		box(-T / 2, 0, T / 2, C);  // behind the side plates
		LType(m_pDataManage, &dom, kLugLTypeSolid);
		box(-T / 2, C, T / 2, D + R);
	}
	*pDom << dom;

	CDimDavaroEx dim(pDom);
	DanmyunStyle(m_pDataManage, &dim, kDanEnvDimension);
	dim.SetDirection("BOTTOM");
	dim.DimMoveTo(-T / 2, 0, 1, 0, CString(), 0.0, 0, 0);
	dim.DimLineTo(T, 0, "T", CString(), 0, 0, 0.0, 0, 0);
	if (bAddPlate)
	{
		LType(m_pDataManage, &dim, kLugLTypeHidden);
		for (double yy : {D - d / 2, D + d / 2})
		{
			dim.LineTo(T / 2, yy, T / 2 + rT, yy);
			dim.LineTo(-T / 2, yy, -T / 2 - lT, yy);
		}
		for (double sgn : {1.0, -1.0})
		{
			const double x0 = sgn * T / 2, x1 = sgn * (T / 2 + (sgn > 0 ? rT : lT));
			if (!bSidePlate && D - iR >= C)
			{
				LType(m_pDataManage, &dim, kLugLTypeSolid);
				dim.MoveTo(x0, D - iR);
				dim.LineTo(x1, D - iR);
				dim.LineTo(x1, D + iR);
				dim.LineTo(x0, D + iR);
			}
			else
			{
				// What lies below C lies behind the side plates (or the
				// flange stub): hidden.
				LType(m_pDataManage, &dim, kLugLTypeHidden);
				dim.MoveTo(x0, D - iR);
				dim.LineTo(x1, D - iR);
				dim.LineTo(x1, C);
				LType(m_pDataManage, &dim, kLugLTypeSolid);
				dim.LineTo(x1, D + iR);
				dim.LineTo(x0, D + iR);
			}
		}
		LType(m_pDataManage, &dim, kLugLTypeSolid);
		dim.DimMoveTo(T / 2, 0, 0, 0, CString(), 0.0, 0, 0);
		dim.DimLineTo(rT, 0, "rT", CString(), 0, 0, 0.0, 0, 0);
		dim.DimMoveTo(-T / 2, 0, 0, 0, CString(), 0.0, 0, 0);
		dim.DimLineTo(-lT, 0, "lT", CString(), 0, 0, 0.0, 0, 0);
	}
	*pDom << dim;
}

// The manager's operations on the deck's cantilever (transverse frame)
// model: the barriers, the supports and the dimension chains that the deck
// design steps draw over the model.
//
// The model lies in the x-z plane in metres (z up); the frame library's
// diagram draws it in millimetres (x 1000, model z as drawing y), so these
// drawings take the same unit and coincide with the members.  Lengths are
// written in millimetres with the program's number separators (Comma).

#include "Entravo/framework/FrameElements.h"
#include "Entravo/framework/GeneralBaseStd.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <DelvoConfig/DelvoOptionStd.h>
#include <DelvoConfig/ProgramSettingMng.h>
#include <Kelvo/FEMManage.h>
#include <Kelvo/ForceDiagram.h>

#include <DavaroGeo/DPointArray.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace CantileverDrawing
{
// Drawing elements of the configuration object.
constexpr long kCantileverEnvOutline = 22;
constexpr long kCantileverEnvDimension = 40;
constexpr double kCantileverMToDrawing = 1000.0;
// The barrier outline is drawn at this dimension scale.
constexpr double kCantileverWallGuardScaleDim = 0.1;
// A joint "at z = 0" (m).
constexpr double kCantileverOnDeck = 1e-9;
// Load positions closer than this (m) are one position.
constexpr double kCantileverSamePosition = 1e-10;
// The support mark: half width and height, hatch spacing, paper units.
constexpr double kCantileverSupportHalfWidth = 1.5;
constexpr double kCantileverSupportHeight = 3.0;
constexpr double kCantileverHatchSpace = 1.0;
constexpr double kCantileverHatchAngle = 45.0;
// Height of the load dimension chain over the model, paper units.
constexpr double kCantileverLoadDimHeight = 10.0;
// The barrier outline has nine points; the level is that of the last.
constexpr int kCantileverGuardPoints = 9;

BOOL IsCantileverJointRestrained(const CJoint* pJ)
{
	for (int k = 0; k < 3; ++k)
		if (pJ->m_nRestraint[k] == 1)
			return TRUE;
	return FALSE;
}

void SetCantileverEnv(CDataManage* pData, CDavaro* pDom, long nElement)
{
	if (CDelvoOptionStd* pOpt = pData ? pData->GetOptionStd() : nullptr)
		pOpt->SetEnvType(pDom, nElement);
}

void SetCantileverDimText(CDavaro& Dom, double dTextHeight)
{
	Dom.SetTextHeight(dTextHeight);
	Dom.SetDimTxt(dTextHeight);
}

CString CantileverMm(double dMetre) { return CProgramSettingMng::Comma(dMetre * kCantileverMToDrawing); }
}
using namespace CantileverDrawing;

long CGeneralBaseStd::GetLoadApplyMemberCount(CFEMManage* pFEM) const
{
	if (pFEM == nullptr)
		return 0;
	long n = 0;
	ForEachJointedElement(*pFEM, [&n](const CElement*, const CJoint* pA, const CJoint* pB) {
		if (std::fabs(pA->m_vPoint.z) < kCantileverOnDeck && std::fabs(pB->m_vPoint.z) < kCantileverOnDeck)
			++n;
	});
	return n;
}

long CGeneralBaseStd::GetLoadCase(CFEMManage* pFEM, CString szName) const
{
	if (pFEM == nullptr || szName.IsEmpty())
		return -1;
	for (long i = 0; i < pFEM->GetLoadCaseSizeOutOfResult(); ++i)
		if (pFEM->GetLoadCaseName(i) == szName)
			return i;
	return -1;
}

CDPointArray CGeneralBaseStd::GetWallGuardPoint(CDPoint* pOutline) const
{
	CDPointArray poly;
	CDararIzidurApp* pBridge = GetBridge();
	if (pOutline == nullptr || pBridge == nullptr || pBridge->GetGirdersu() == 0)
		return poly;
	// The model's x starts where the bridge measures its slab widths from.
	const double dShift = std::fabs(pBridge->GetGirder(0)->m_dGirderCenter - pBridge->GetWidthSlabLeft());
	const double dLevel = pOutline[kCantileverGuardPoints - 1].y;
	for (int i = 0; i < kCantileverGuardPoints; ++i)
	{
		const double y = std::max(pOutline[i].y, dLevel);
		poly.Add(CDPoint((pOutline[i].x + dShift) / 1000.0, (y - dLevel) / 1000.0));
	}
	poly.Add(poly[0]);
	return poly;
}

void CGeneralBaseStd::DrawWallGuard(CForceDiagram* pDiagram, double dUnused)
{
	(void)dUnused;
	CDararIzidurApp* pBridge = GetBridge();
	if (pDiagram == nullptr || pBridge == nullptr || pBridge->GetGirdersu() == 0)
		return;
	CDavaro Dom(pDiagram);
	SetCantileverEnv(m_pDataManage, &Dom, kCantileverEnvOutline);
	Dom.SetScaleDim(kCantileverWallGuardScaleDim);
	CPlateBasicIndex* pBx = pBridge->GetGirder(0)->GetCrossBxAtMaxFlangeWidth();
	for (long i = 0; i < pBridge->GetQtyHDanNode(); ++i)
	{
		if (!pBridge->IsTypeGuardFenceDom(i))
			continue;
		CDPoint pts[kCantileverGuardPoints];
		pBridge->GetXyGuardFenceDom(pBx, i, pts, 1);
		const CDPointArray poly = GetWallGuardPoint(pts);
		for (INT_PTR k = 0; k + 1 < poly.GetSize(); ++k)
			Dom.LineTo(poly[k].x * kCantileverMToDrawing, poly[k].y * kCantileverMToDrawing, poly[k + 1].x * kCantileverMToDrawing,
			           poly[k + 1].y * kCantileverMToDrawing);
	}
	*pDiagram << Dom;
}

void CGeneralBaseStd::DrawDimJoint(CForceDiagram* pDiagram, CFEMManage* pFEM, double dTextHeight, int nUnused)
{
	(void)nUnused;
	if (pDiagram == nullptr || pFEM == nullptr)
		return;
	const long n = GetLoadApplyMemberCount(pFEM);
	double dBase = 0.0;
	for (long e = 0; e < pFEM->GetElementSize(); ++e)
	{
		const CElement* pE = pFEM->GetElement((WORD)e);
		for (WORD j : {pE->m_nJStt, pE->m_nJEnd})
			if (const CJoint* pJ = pFEM->GetJoint(j))
				dBase = std::min(dBase, pJ->m_vPoint.z);
	}
	CDavaro Dom(pDiagram);
	Dom.SetDirection("BOTTOM");
	const double yBase = dBase * kCantileverMToDrawing;
	double dRun = 0.0;
	ForEachJointedElement(*pFEM, n, [&](const CElement*, const CJoint* pA, const CJoint* pB) {
		const double dLen = pB->m_vPoint.x - pA->m_vPoint.x;
		SetCantileverEnv(m_pDataManage, &Dom, kCantileverEnvOutline);
		for (const CJoint* pJ : {pA, pB})
		{
			if (!IsCantileverJointRestrained(pJ))
				continue;
			const double x = pJ->m_vPoint.x * kCantileverMToDrawing;
			const double dHalf = Dom.Always(kCantileverSupportHalfWidth), dDown = Dom.Always(kCantileverSupportHeight);
			CDPointArray tri;
			tri.Add(CDPoint(x, yBase));
			tri.Add(CDPoint(x - dHalf, yBase - dDown));
			tri.Add(CDPoint(x + dHalf, yBase - dDown));
			tri.Add(CDPoint(x, yBase));
			for (INT_PTR k = 0; k + 1 < tri.GetSize(); ++k)
				Dom.LineTo(tri[k], tri[k + 1]);
			Dom.HatchingByCDPointArray(tri, kCantileverHatchAngle, Dom.Always(kCantileverHatchSpace), FALSE);
		}
		SetCantileverEnv(m_pDataManage, &Dom, kCantileverEnvDimension);
		SetCantileverDimText(Dom, dTextHeight);
		Dom.DimMoveTo(dRun * kCantileverMToDrawing, yBase, 0, "");
		Dom.DimLineTo(dLen * kCantileverMToDrawing, 0, CantileverMm(dLen));
		dRun += dLen;
	});
	SetCantileverEnv(m_pDataManage, &Dom, kCantileverEnvDimension);
	SetCantileverDimText(Dom, dTextHeight);
	Dom.DimMoveTo(dRun * kCantileverMToDrawing, yBase, 1, "");
	Dom.DimMoveTo(0.0, yBase, 1, "");
	Dom.DimLineTo(dRun * kCantileverMToDrawing, 1, CantileverMm(dRun));
	*pDiagram << Dom;
}

namespace CantileverDrawing
{
// The x of the loads of element pE in case nCase (m).
void AddCantileverLoadPositions(const CFEMManage* pFEM, const CElement* pE, long nCase, std::vector<double>& xs)
{
	const CLoadForce* pLoad = pE->GetLoadForce(nCase);
	const CJoint* pA = pFEM->GetJoint(pE->m_nJStt);
	const CJoint* pB = pFEM->GetJoint(pE->m_nJEnd);
	if (pLoad == nullptr || pA == nullptr || pB == nullptr)
		return;
	const CDPoint a(pA->m_vPoint.x, pA->m_vPoint.z), b(pB->m_vPoint.x, pB->m_vPoint.z);
	// A load switched off is kept in the model but not solved: it marks no position.
	for (int i = 0; i < pLoad->GetTrapForceSize(); ++i)
	{
		if (!pLoad->GetTrapForce(i)->m_bApply)
			continue;
		xs.push_back(a.x);
		xs.push_back(b.x);
	}
	const double dLen = std::hypot(b.x - a.x, b.y - a.y);
	const CDPoint dir = dLen > 0 ? CDPoint((b.x - a.x) / dLen, (b.y - a.y) / dLen) : CDPoint(0, 0);
	for (int i = 0; i < pLoad->GetPointForceSize(); ++i)
	{
		const CLoadForcePoint* p = pLoad->GetPointForce(i);
		if (!p->m_bApply)
			continue;
		const double r = p->m_dDist;
		// A moment sits where a force of the same entry sits: by ratio of the
		// member length, or by distance from the start joint along the member
		// (as the frame solves it), so a plumb or sloped member moves the
		// point across by its run only.
		const double x = a.x + dir.x * (p->m_nRelative ? dLen * r : r);
		// The two force components in the model's plane: across (x) and up (z).
		for (double dForce : {p->m_vForce.x, p->m_vForce.z})
			if (dForce != 0.0)
				xs.push_back(x);
		if (p->m_vMoment.GetLength() > 0.0)
			xs.push_back(x);
	}
}
}

void CGeneralBaseStd::DrawDimLoadCase(CForceDiagram* pDiagram, CFEMManage* pFEM, long nLoadCase, double dTextHeight)
{
	if (pDiagram == nullptr || pFEM == nullptr)
		return;
	std::vector<double> xs;
	for (long e = 0; e < pFEM->GetElementSize(); ++e)
		AddCantileverLoadPositions(pFEM, pFEM->GetElement((WORD)e), nLoadCase, xs);
	double dMaxX = pFEM->GetJointSize() > 0 ? -std::numeric_limits<double>::max() : 0.0;
	for (long j = 0; j < pFEM->GetJointSize(); ++j)
	{
		const CJoint* pJ = pFEM->GetJoint((WORD)j);
		dMaxX = std::max(dMaxX, pJ->m_vPoint.x);
		const CLoadForceJoint* pLoad = pJ->GetLoadForce(nLoadCase);
		if (pLoad == nullptr || !pLoad->m_bApply || pLoad->IsEmpty())
			continue;
		for (double d : {pLoad->m_vForce.x, pLoad->m_vForce.z, pLoad->m_vMoment.GetLength()})
			if (d != 0.0)
				xs.push_back(pJ->m_vPoint.x);
	}
	xs.push_back(0.0);
	xs.push_back(dMaxX);
	std::vector<double> positions;
	for (double x : xs)
		if (std::none_of(positions.begin(), positions.end(), [x](double p) { return std::fabs(p - x) <= kCantileverSamePosition; }))
			positions.push_back(x);
	std::sort(positions.begin(), positions.end());

	CDavaro Dom(pDiagram);
	SetCantileverEnv(m_pDataManage, &Dom, kCantileverEnvDimension);
	Dom.SetDirection("TOP");
	SetCantileverDimText(Dom, dTextHeight);
	double dRun = 0.0;
	for (size_t i = 0; i + 1 < positions.size(); ++i)
	{
		const double dGap = positions[i + 1] - positions[i];
		Dom.DimMoveTo(dRun * kCantileverMToDrawing, Dom.Always(kCantileverLoadDimHeight), 0, "");
		Dom.DimLineTo(dGap * kCantileverMToDrawing, 0, CantileverMm(dGap));
		dRun += dGap;
	}
	*pDiagram << Dom;
}

// "3.3 하중산정" of a deck designed on its frame model: the figure of the
// model and the table of the loads its first case puts on the elements.

#include "VelmoOutCalc/deck/XLDesignFloor.h"

#include "VelmoCalc/analysis/FrameLoadPlace.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/SheetCellText.h"

#include <Davaro/Davaro.h>
#include <DavaroGeo/DPointArray.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <DelvoConfig/ProgramSettingMng.h>
#include <Kelvo/FEMManage.h>
#include <Kelvo/ForceDiagram.h>
#include <Tabwerk/XLControl.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/CentSeparation.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>
#include <VelmoData/girder/PlateGirderApp.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
using sheet_text::Fmt;

// Rows of a load figure.  The template gives each figure eleven rows before
// the heading of its table, or before the next figure where figures follow
// one another (the first block and the tanks the fewest), and the figure
// fills its rows at the sheet's heights: ten keep a blank row above the
// table.  A figure stands on the sheet row its block starts on; rows hidden
// above it have no height, so it needs no shift for them.
constexpr long kLoadFigureRows = 10;

using sheet_text::Cell;
}  // namespace

void CXLDesignFloor::DrawLoadCaseFigure(CDavaro* pOut, CFEMManage* pModel, int nCase, BOOL bLoadDims,
                                        BOOL bSupports) const
{
	// The model is in m and the diagram draws it in mm: the dimension scale
	// 0.1 of a drawing in m is 100 here.
	constexpr double kScale = 100.0;
	CDavaro dom(pOut);
	dom.SetScaleDim(kScale);
	dom.SetTextHeight(3);
	CForceDiagram diagram(pModel);
	diagram.SetScaleDim(kScale);
	diagram.SetTextHeight(3);
	diagram.DrawFrameModel(1, 0, 1);
	diagram.DrawLoadCase(nCase, 0, 1, 0.02, 0, 1, 0);
	dom << diagram;
	DrawGuardFences(&dom);
	if (bLoadDims)
		DrawLoadPositions(&dom, pModel, nCase);
	if (bSupports)
		DrawSupportsAndSpans(&dom, pModel);
	// The figure framed with a margin around its extent.
	dom.SetCalcExtRect();
	const CDRect rc = dom.GetExtRect();
	const double h = dom.GetTextHeight(1);
	SetFigureStyle(&dom, 52);
	dom.Rectangle(rc.left - 8 * h, rc.top - 3 * h, rc.right + 8 * h, rc.bottom + 7 * h);
	*pOut << dom;
}

void CXLDesignFloor::SetFigureStyle(CDavaro* pDom, long nElement) const
{
	CDataManage* pDM = m_pStd ? m_pStd->GetDataManage() : nullptr;
	if (CDelvoOptionStd* pOpt = pDM ? pDM->GetOptionStd() : nullptr)
	{
		// The style's own text height would change the figure's scale.
		const double dText = pDom->GetTextHeight(FALSE);
		pOpt->SetEnvType(pDom, nElement, 0, -1);
		pDom->SetTextHeight(dText);
	}
}

void CXLDesignFloor::GetGuardFenceOutline(const CDPointArray& nine, double dOffset, CDPointArray& outline)
{
	// The barrier stands on the slab at its ninth point; what lies below it
	// is the part cast into the slab and not drawn.
	outline.RemoveAll();
	if (nine.GetSize() < 9)
		return;
	const double y9 = nine[8].y;
	for (int i = 0; i < 9; ++i)
		if (nine[i].y >= y9)
			outline.Add(CDPoint(nine[i].x + dOffset, nine[i].y - y9));
	if (outline.GetSize() > 0)
		outline.Add(outline[0]);
}

void CXLDesignFloor::DrawGuardFences(CDavaro* pDom) const
{
	CDararIzidurApp* pBridge = GetBridge();
	CPlateGirderApp* pGir = pBridge && pBridge->GetGirdersu() > 0 ? pBridge->GetGirder(0) : nullptr;
	CPlateBasicIndex* pBx = pGir ? pGir->GetCrossBxAtMaxFlangeWidth() : nullptr;
	if (pBx == nullptr)
		return;
	// The model's x runs from the slab's left edge.
	const double dOffset = std::fabs(pGir->m_dGirderCenter - pBridge->GetWidthSlabLeft());
	SetFigureStyle(pDom, 22);
	for (long n = 0; n < pBridge->GetQtyHDanNode(); ++n)
	{
		if (!pBridge->IsTypeGuardFenceDom(n))
			continue;
		CDPoint pts[9];
		pBridge->GetXyGuardFenceDom(pBx, n, pts, 1);
		CDPointArray nine, outline;
		for (const CDPoint& p : pts)
			nine.Add(p);
		GetGuardFenceOutline(nine, dOffset, outline);
		for (INT_PTR i = 1; i < outline.GetSize(); ++i)
			pDom->LineTo(outline[i - 1], outline[i]);
	}
}

void CXLDesignFloor::DrawLoadPositions(CDavaro* pDom, const CFEMManage* pModel, int nCase) const
{
	if (nCase < 0)
		return;
	std::vector<double> xs;
	double xMax = 0.0;
	for (long e = 0; e < pModel->GetElementSize(); ++e)
	{
		CElement* pE = pModel->GetElement((WORD)e);
		const CJoint* a = pModel->GetJoint(pE->m_nJStt);
		const CJoint* b = pModel->GetJoint(pE->m_nJEnd);
		if (a == nullptr || b == nullptr)
			continue;
		const CLoadForce* pLoad = pE->GetLoadForce(nCase);
		if (pLoad == nullptr)
			continue;
		for (int i = 0; i < pLoad->GetPointForceSize(); ++i)
			if (pLoad->GetPointForce(i)->m_bApply)
			{
				xs.push_back(a->m_vPoint.x);
				xs.push_back(b->m_vPoint.x);
			}
		const double dx = b->m_vPoint.x - a->m_vPoint.x, dz = b->m_vPoint.z - a->m_vPoint.z;
		const double L = std::sqrt(dx * dx + dz * dz);
		const double ux = L > 0.0 ? dx / L : 0.0;
		for (int i = 0; i < pLoad->GetTrapForceSize(); ++i)
		{
			const CLoadForceTrap* t = pLoad->GetTrapForce(i);
			if (!t->m_bApply)
				continue;
			auto at = [&](double d) { return t->m_nRelative ? a->m_vPoint.x + ux * L * d : a->m_vPoint.x + d; };
			if (!t->m_vForceStt.IsZero())
				xs.push_back(at(t->m_dDistStt));
			if (!t->m_vForceEnd.IsZero())
				xs.push_back(at(t->m_dDistEnd));
		}
	}
	for (long j = 0; j < pModel->GetJointSize(); ++j)
	{
		CJoint* p = pModel->GetJoint((WORD)j);
		xMax = std::max(xMax, p->m_vPoint.x);
		const CLoadForceJoint* f = p->GetLoadForce(nCase);
		if (f != nullptr && !f->IsEmpty())
			xs.push_back(p->m_vPoint.x);
	}
	xs.push_back(0.0);
	xs.push_back(xMax);
	std::sort(xs.begin(), xs.end());
	std::vector<double> kept;
	for (double x : xs)
		if (kept.empty() || x - kept.back() >= 1e-10)
			kept.push_back(x);
	if (kept.size() < 2)
		return;
	// The chain stands above the model; the model is drawn in mm.
	SetFigureStyle(pDom, 40);
	pDom->SetTextHeight(3.0);
	pDom->SetDirection("TOP");
	pDom->DimMoveTo(kept.front() * 1000.0, 0.0, 0, "", 0, 1);
	for (size_t i = 1; i < kept.size(); ++i)
	{
		const double d = (kept[i] - kept[i - 1]) * 1000.0;
		pDom->DimLineTo(d, 0, CProgramSettingMng::Comma(d), 1);
	}
}

long CXLDesignFloor::CountSlabElements(const CFEMManage* pModel)
{
	return frame_load_place::DeckElementCount(pModel);
}

void CXLDesignFloor::DrawSupportsAndSpans(CDavaro* pDom, const CFEMManage* pModel) const
{
	const long nSlab = CountSlabElements(pModel);
	// The supports stand at the model's lowest joint.
	double y0 = 0.0;
	for (long e = 0; e < pModel->GetElementSize(); ++e)
	{
		const CElement* pE = pModel->GetElement((WORD)e);
		for (WORD j : {pE->m_nJStt, pE->m_nJEnd})
			if (const CJoint* p = pModel->GetJoint(j))
				y0 = std::min(y0, p->m_vPoint.z);
	}
	y0 *= 1000.0;
	pDom->SetTextHeight(3.0);
	const double h = pDom->GetTextHeight(1);
	pDom->SetDirection("BOTTOM");
	double xRun = 0.0, dTotal = 0.0;
	for (long e = 0; e < nSlab; ++e)
	{
		const CElement* pE = pModel->GetElement((WORD)e);
		const CJoint* a = pModel->GetJoint(pE->m_nJStt);
		const CJoint* b = pModel->GetJoint(pE->m_nJEnd);
		if (a == nullptr || b == nullptr)
			continue;
		for (const CJoint* p : {a, b})
		{
			if (p->m_nRestraint[0] != 1 && p->m_nRestraint[1] != 1 && p->m_nRestraint[2] != 1)
				continue;
			const double x = p->m_vPoint.x * 1000.0;
			CDPointArray pts;
			pts.Add(CDPoint(x, y0));
			pts.Add(CDPoint(x - 1.5 * h, y0 - 3 * h));
			pts.Add(CDPoint(x + 1.5 * h, y0 - 3 * h));
			pts.Add(CDPoint(x, y0));
			SetFigureStyle(pDom, 22);
			pDom->HatchingByCDPointArray(pts, 45, h, 1);
		}
		SetFigureStyle(pDom, 40);
		const double L = (b->m_vPoint.x - a->m_vPoint.x) * 1000.0;
		if (e == 0)
			xRun = a->m_vPoint.x * 1000.0;
		pDom->DimMoveTo(xRun, y0, 0, "", 0, 1);
		pDom->DimLineTo(L, 0, CProgramSettingMng::Comma(L), 1);
		xRun += L;
		dTotal += L;
	}
	if (nSlab > 0)
	{
		SetFigureStyle(pDom, 40);
		pDom->DimMoveTo(xRun - dTotal, y0, 1, "", 0, 1);
		pDom->DimLineTo(dTotal, 1, CProgramSettingMng::Comma(dTotal), 1);
	}
}

long CXLDesignFloor::WriteFemLoadTable(CFEMManage* pModel, int nCase, long nFirst, BOOL bPoint)
{
	long nRow = nFirst;
	long nLabel = 0;
	for (long e = 0; nCase >= 0 && e < pModel->GetElementSize(); ++e)
	{
		// An element without a load record for the case carries none of its
		// loads: it gets no row and the table goes on.
		const CElement* pElem = pModel->GetElement((WORD)e);
		const CLoadForce* pLoad = pElem->GetLoadForce(nCase);
		if (pLoad == nullptr)
			continue;
		// The table gives where a load stands on its element in m: a position
		// kept as a ratio of the element's length is that ratio times it.
		const CJoint* a = pModel->GetJoint(pElem->m_nJStt);
		const CJoint* b = pModel->GetJoint(pElem->m_nJEnd);
		const double dLength = a && b ? (b->m_vPoint - a->m_vPoint).GetLength() : 0.0;
		auto metres = [&](double d, int bRelative) { return bRelative ? d * dLength : d; };
		const int nLoads = bPoint ? pLoad->GetPointForceSize() : pLoad->GetTrapForceSize();
		for (int i = 0; i < nLoads; ++i)
		{
			if (nLabel > 0)
				m_pXL->InsertCopyRowLine(nRow - 1, nRow - 1, nRow);
			CString strLabel;
			strLabel.Format(bPoint ? "P%d" : "W%d", (int)++nLabel);
			m_pXL->SetXL(Cell("D", nRow), strLabel, 0);
			m_pXL->SetXL(Cell("G", nRow), Fmt("%.0f", (double)(e + 1)), 0);
			if (bPoint)
			{
				const CLoadForcePoint* p = pLoad->GetPointForce(i);
				m_pXL->SetXL(Cell("J", nRow), Fmt("%.3f", metres(p->m_dDist, p->m_nRelative)), 0);
				m_pXL->SetXL(Cell("N", nRow), Fmt("%.3f", -p->m_vForce.z), 0);
			}
			else
			{
				const CLoadForceTrap* p = pLoad->GetTrapForce(i);
				m_pXL->SetXL(Cell("J", nRow), Fmt("%.3f", metres(p->m_dDistStt, p->m_nRelative)), 0);
				m_pXL->SetXL(Cell("N", nRow), Fmt("%.3f", -p->m_vForceStt.z), 0);
				m_pXL->SetXL(Cell("R", nRow), Fmt("%.3f", metres(p->m_dDistEnd, p->m_nRelative)), 0);
				m_pXL->SetXL(Cell("V", nRow), Fmt("%.3f", -p->m_vForceEnd.z), 0);
			}
			++nRow;
		}
	}
	const long nLast = nLabel > 0 ? nRow - 1 : nFirst;
	m_pXL->CellOutLine(Cell("D", nFirst - 2), Cell("AC", nFirst - 1), 1, 1, 2);
	m_pXL->CellOutLine(Cell("D", nFirst - 2), Cell("AC", nLast), 1, 1, 3);
	return nLast + 1;
}

void CXLDesignFloor::HideSheetRows(long nFirst, long nLast)
{
	for (long r = nFirst; r <= nLast; ++r)
		m_pXL->SetCellHeight(r - 1, r - 1, 0);
}

void CXLDesignFloor::InsertLoadCaseFigure(CFEMManage* pModel, int nCase, long nRow, BOOL bSupports)
{
	CDavaro dom;
	// The model's own figure shows its supports and spans, the load figures
	// where their loads stand.
	DrawLoadCaseFigure(&dom, pModel, nCase, !bSupports, bSupports);
	m_pXLCell->InsertDavaroByRows(m_pXL, &dom, &nRow, 2, kLoadFigureRows, TRUE, TRUE, FALSE);
}

void CXLDesignFloor::WriteFemLoadCalc()
{
	CFEMManage* pModel = GetSolvedDeckModel();
	if (m_pXL == nullptr || pModel == nullptr || GetBridge() == nullptr || GetCalcData() == nullptr)
		return;
	const long r = WriteFemLoadCaseBlocks(pModel);
	WriteFemSideLoads(pModel, r);
}

long CXLDesignFloor::WriteFemLoadCaseBlocks(CFEMManage* pModel)
{
	auto hide = [&](long r1, long r2) { HideSheetRows(r1, r2); };
	auto figure = [&](int nCase, long nRow, BOOL bSupports = FALSE) {
		InsertLoadCaseFigure(pModel, nCase, nRow, bSupports);
	};

	// The model with its first case, then that case's distributed loads.
	figure(0, 5, TRUE);
	long r = WriteFemLoadTable(pModel, 0, 18, FALSE) + 6;

	// The kerb's point loads: their table stays even without the case.
	// Either way it starts on the template's table row, so that every block
	// below stays on the template's rows.
	int c = FindLoadCase("CURB");
	if (c >= 0)
		figure(c, r);
	else
		hide(r - 2, r + 14);
	r += 14;
	r = WriteFemLoadTable(pModel, c, r, TRUE);

	// A load block: figure and table when the model has the case, else its
	// rows hidden.
	auto loadBlock = [&](const char* szCase, BOOL bPoint) {
		r += 2;
		const int n = FindLoadCase(szCase);
		if (n >= 0)
		{
			figure(n, r - 1);
			r += 14;
			r = WriteFemLoadTable(pModel, n, r, bPoint);
		}
		else
		{
			hide(r - 2, r + 14);
			r += 15;
		}
	};
	loadBlock("S-WALL", TRUE);
	loadBlock("FENCE", TRUE);
	loadBlock("PAVE", FALSE);
	loadBlock("WALKWAY", FALSE);

	// Lanes: figures only, under one heading on the row after the walkway
	// table.  The heading goes with the last lane case; a single missing
	// lane hides only its own figure rows, and no load row of the walkway
	// table is ever hidden with the lanes.
	if (FindLoadCase("DB") < 0)
		hide(r, r);
	r += 3;
	static const char* const kLanes[] = {"DBL-1", "DBL-2", "DBL-3", "DBR-1", "DBR-2", "DBR-3"};
	for (int i = 0; i < 6; ++i)
	{
		const int n = FindLoadCase(kLanes[i]);
		if (n >= 0)
			figure(n, r - 1);
		else if (i < 3)
			hide(r - 2, r + 9);
		else
			hide(r - 1, r + 10);
		r += i == 2 ? 11 : (i == 5 ? 13 : 12);
	}
	loadBlock("L-PEOPLE", FALSE);
	loadBlock("R-PEOPLE", FALSE);

	// Tank and trailer: one figure per case, eleven rows inserted for each
	// further one ("TANK-2", "TANK-3", ...).
	// Each block starts two rows on, with its heading, as the load blocks
	// above do: hiding a missing tank never reaches the crowd table above
	// it, nor a missing trailer the tank's heading.
	for (const char* szCase : {"TANK", "TRAILER"})
	{
		r += 2;
		const int nCases = CountLoadCases(szCase);
		const int n = FindLoadCase(szCase);
		if (n >= 0)
		{
			figure(n, r);
			for (int k = 2; k <= nCases; ++k)
			{
				CString strName;
				strName.Format("%s-%d", szCase, k);
				const int nk = FindLoadCase(strName);
				r += 11;
				m_pXL->InsertRowLine(r, 11);
				if (nk >= 0)
					figure(nk, r);
			}
			r += 11;
		}
		else
		{
			hide(r - 2, r + 10);
			r += 11;
		}
	}
	return r + 11;
}

void CXLDesignFloor::WriteFemSideLoads(CFEMManage* pModel, long r)
{
	CDararIzidurApp* pBridge = GetBridge();
	CCalcData* pCalc = GetCalcData();
	auto hide = [&](long r1, long r2) { HideSheetRows(r1, r2); };
	auto put = [&](const char* szCol, long nRow, double d) { m_pXL->SetXL(Cell(szCol, nRow), Fmt("%.3f", d), 0); };

	// Wind on noise walls.
	r += 2;
	if (FindLoadCase("LLWIND") < 0 && FindLoadCase("LRWIND") < 0 && FindLoadCase("RLWIND") < 0 &&
	    FindLoadCase("RRWIND") < 0)
		hide(r - 1, r);
	double bf = 0.0, tw = 0.0;
	GetMaxFlangeAndWeb(bf, tw);
	const double dSlab = pBridge->m_dSlab[1];
	const double dPave = pBridge->GetThickPave();
	const double dPaveM = dPave * 0.001;
	// The loads of the right edge stand on the slab's last element, the one
	// ending at the right slab edge; the girders' elements below the slab
	// follow the slab's in the model and carry none of them.
	const double dRightElement = (double)CountSlabElements(pModel);
	static const char* const kWalls[] = {"방음벽1", "방음벽2", "방음벽3", "방음벽4"};
	for (int i = 0; i < 4; ++i)
	{
		const int nSide = i < 2 ? 0 : 1;
		const BOOL bWall = pCalc->m_PartTable[nSide].m_nSoundWall != 0;
		r += 2;
		if (bWall)
			m_pXLCell->CopyXLPicture(m_pXL, kWalls[i], r, "K");
		r += 11;
		if (bWall)
		{
			if (i % 2 == 0)
			{
				put("G", r, nSide == 0 ? 1.0 : dRightElement);
				put("I", r, bf * 0.001);
			}
			put("L", r, dSlab * 0.001);
			put("O", r, dPaveM);
			put("R", r, pCalc->m_PartTable[nSide].m_dSoundWall[1] * 0.001 - dPaveM);
		}
		else
			hide(r - 12, r);
	}

	// Collision on the railings.
	const BOOL bLeftCrash = FindLoadCase("LRACRASH") >= 0;
	const BOOL bRightCrash = FindLoadCase("RRACRASH") >= 0;
	r += 2;
	if (!bLeftCrash && !bRightCrash)
		hide(r - 1, r - 1);
	auto fenceNamed = [&](const char* szType) -> CCentSeparation* {
		for (long i = 0; i < pBridge->GetGuardFencesu(); ++i)
			if (CCentSeparation* p = pBridge->GetGuardFence(i))
				if (p->m_strType == szType)
					return p;
		return nullptr;
	};
	static const char* const kFence[2] = {"방호벽(좌)", "방호벽(우)"};
	for (int nSide = 0; nSide < 2; ++nSide)
	{
		const BOOL bRailing = pCalc->m_PartTable[nSide].m_nRailing != 0;
		if (bRailing)
		{
			r += 2;
			m_pXLCell->CopyXLPicture(m_pXL, nSide == 0 ? "난간1" : "난간2", r, "K");
		}
		else
		{
			hide(r, r);
			r += 2;
		}
		r += 10;
		if (bRailing)
		{
			const CCentSeparation* pFence = fenceNamed(kFence[nSide]);
			const double O = pFence ? pFence->GetHeight() * 0.001 : 0.0;
			put("O", r, O);
			put("R", r, pCalc->m_PartTable[nSide].m_dRailing[2] * 0.001 - O);
			if (nSide == 1)
				put("I", r, dRightElement);
		}
		else
			hide(r - 11, r);
	}

	// Collision on the barriers.  Their heading stands above the left
	// block: it goes with that block only when neither barrier is there, so
	// that a right barrier alone keeps its heading.
	const BOOL bAnyBarrier = fenceNamed(kFence[0]) != nullptr || fenceNamed(kFence[1]) != nullptr;
	for (int nSide = 0; nSide < 2; ++nSide)
	{
		const CCentSeparation* pFence = fenceNamed(kFence[nSide]);
		r += 5;
		if (pFence)
		{
			m_pXLCell->CopyXLPicture(m_pXL, nSide == 0 ? "방호벽1" : "방호벽3", r, "E");
			m_pXLCell->CopyXLPicture(m_pXL, nSide == 0 ? "방호벽2" : "방호벽4", r, "S");
		}
		r += 10;
		if (pFence)
		{
			put("R", r, dPaveM);
			put("U", r, pFence->GetHeight() * 0.001 - dPaveM);
			if (nSide == 1)
				put("I", r, dRightElement);
		}
		else
		{
			const long nRows = nSide == 0 && !bAnyBarrier ? 15 : 12;
			hide(r - nRows + 1, r);
		}
	}

	// The centrifugal part: a "CF" case at index 1 or below is taken as none.
	const int nCF = FindLoadCase("CF");
	r += 1;
	if (nCF > 1)
	{
		r += 58;
		hide(r, r + 48);
	}
	else
		hide(r, r + 107);
}

// Chapter 9.2: the live-load deflections per girder and the span checks.
#include "VelmoOutCalc/stiff/XLUsingCheck.h"

#include "VelmoOutCalc/report/OutExcel.h"
#include "VelmoOutCalc/report/SheetCellText.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <Davaro/Davaro.h>
#include <Entravo/calc/CalcDisplacement.h>
#include <Entravo/framework/GeneralBaseStd.h>
#include <Kelvo/FEMManage.h>
#include <Kelvo/Joint.h>
#include <Kelvo/ResultForce.h>
#include <Tabwerk/XLControl.h>
#include <VelmoCalc/analysis/FemModelingCalc.h>
#include <VelmoCalc/analysis/VelmoCalcStd.h>
#include <VelmoData/bridge/CalcData.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/DataManage.h>

#include <algorithm>

namespace deflection_sheet
{
constexpr long kJointsPerBlock = 10;
constexpr long kLastCol = 10;
constexpr double kDrawingDimScale = 500.0;
constexpr double kDrawingWidth = 480.0;
constexpr double kMaxDrawingScale = 0.008;
constexpr double kDrawingEnlarge = 1.35;
// Points between column A's left edge (and K's right one) and the figure.
constexpr double kDrawingMargin = 10.0;
const char* const kFace = "굴림체";
const char* const kNoSpanLength = "지간 길이 없음";

using sheet_text::Fmt;
}  // namespace deflection_sheet

double CXLUsingCheck::GetJointDeflection(CFEMManage* pFEM, long nJoint, long nCase)
{
	const CJoint* pJ = pFEM->GetJoint((WORD)nJoint);
	const CResultForce* r = pJ ? pJ->GetResultForce(nCase) : nullptr;
	return r ? -1000.0 * r->m_vDisp.z : 0.0;
}

double CXLUsingCheck::GetAllowDeflection(double dSpan, CString& strRule, CString& strValue)
{
	using deflection_sheet::Fmt;
	if (dSpan <= 10.0)
	{
		strRule = "δa = L /2000 =";
		strValue = Fmt("%.1f m / 2000 =", dSpan);
		return 1000.0 * dSpan * 0.0005;
	}
	if (dSpan <= 40.0)
	{
		strRule = "δa = L²/20000 =";
		strValue = Fmt("%.1f² m / 20000 =", dSpan);
		return 1000.0 * dSpan * dSpan * 0.00005;
	}
	strRule = "δa = L/500 =";
	strValue = Fmt("%.1f m  /  500 =", dSpan);
	return 1000.0 * dSpan * 0.002;
}

CXLUsingCheck::SDeflectionSource CXLUsingCheck::FindDeflections(CVelmoOutCalcStd* pStd)
{
	constexpr long kDeflectionModel = 3;
	const char* const kLoadCase = "DESIGN MIN";
	SDeflectionSource src;
	src.pDM = pStd->GetDataManage();
	src.pCalc = pStd->GetVelmoCalcStd();
	src.pBridge = pStd->GetVelmoBridgeApp();
	CCalcData* pData = src.pDM ? src.pDM->GetCalcData() : nullptr;
	src.pFEM = src.pCalc ? src.pCalc->GetModelingFemData(kDeflectionModel) : nullptr;
	src.nCase = src.pFEM ? src.pFEM->GetLoadCaseIndex(kLoadCase) : -1;
	src.bRead = pData != nullptr && pData->GetFrameResultFlag(1) != 0 && src.nCase >= 0 && src.pBridge != nullptr;
	return src;
}

double CXLUsingCheck::GetDrawingScale(double dBridgeLength)
{
	using namespace deflection_sheet;
	return dBridgeLength > 0.0 ? std::min(kDrawingWidth / dBridgeLength, kMaxDrawingScale) : kMaxDrawingScale;
}

void CXLUsingCheck::WriteDeflection()
{
	using namespace deflection_sheet;
	CXLControl* pXL = m_pXL;
	CVelmoOutCalcXL* w = m_pCalcXL;
	SetLines(0);
	w->ClearCellNames();
	w->SetXLText(pXL, "'9.2 처짐 검토", &m_nRow, "A", "A", 1, 0, 9, 0, 0, "", 3);
	CVelmoOutExcel* pOut = m_pStd->GetVelmoOutExcel();
	if (pOut)
		pOut->SetProgress("9.2 처짐 검토", pOut->GetProgress() + 10);
	w->SetXLText(pXL,
	             "    충격하중을 포함한 활하중에 의한 각 위치별 최대 처짐량 ( 전산 OUTPUT 참조 )  ( ☞ 도.설.기 56)",
	             &m_nRow, "A", "A", 1, 1, 9, 0, 0, "", 3);

	const SDeflectionSource src = FindDeflections(m_pStd);
	CVelmoCalcStd* pCalcStd = src.pCalc;
	CDararIzidurApp* pBridge = src.pBridge;
	CFEMManage* pFEM = src.pFEM;
	const long nCase = src.nCase;
	// Deflections not read, or read without their load case: one line.
	if (!src.bRead || pXL == nullptr)
	{
		w->SetXLText(pXL, "***** 처짐파일을 읽지 않았습니다.              *****", &m_nRow, "A", "A", 1, 0, 9, 0, 0,
		             "", 3);
		return;
	}

	CFemModelingCalc fem(src.pDM, pCalcStd);
	CGeneralBaseStd* pInput = m_pStd->GetEntravoStd();
	CCalcDisplacement* pDisp = pInput ? pInput->GetCalcSlabDisplacement() : nullptr;
	const double dScale = GetDrawingScale(pBridge->GetLengthBridge());
	long o = 3;
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		long nFirst = 0, nLast = -1;
		fem.GetJointRangeByGirder(g, nFirst, nLast);
		CString strGirder;
		strGirder.Format("< Girder %ld >", g + 1);
		pXL->SetXL(o, 0, strGirder, 0);
		pXL->SetXL(o, 9, "( 단위 : mm )", 0);

		// The joint table in blocks of two rows of up to ten joints.
		long b = o + 2;
		for (long j = nFirst, k = 0; j <= nLast; ++j, ++k)
		{
			const long nCol = k % kJointsPerBlock + 1;
			if (nCol == 1)
			{
				b = o + 2 + 2 * (k / kJointsPerBlock);
				pXL->SetHoriAlign(b, 0, b + 1, kLastCol, 6);
				pXL->SetXL(b, 0, "절점NO.", 0);
				pXL->SetXL(b + 1, 0, "처 짐 량", 0);
			}
			CString strNo;
			strNo.Format("%ld", j + 1);
			pXL->SetXL(b, nCol, strNo, 0);
			pXL->SetNumberFormat(b, nCol, b, nCol, "0");
			const double d = fem.IsRestraintJoint(j) ? 0.0 : GetJointDeflection(pFEM, j, nCase);
			pXL->SetXL(b + 1, nCol, Fmt("'%.3f", d), 0);
		}
		pXL->CellOutLineAll(CXLControl::GetCellStr(o + 2, 0), CXLControl::GetCellStr(b + 1, kLastCol), 1, 1, 2);

		const long p = b + 4;
		// The allowable deflections start four rows below the drawing's top,
		// or one row below the drawing where it is taller than those rows: a
		// long girder's shape must not cover them.
		long nAllow = p + 4;
		if (pDisp)
		{
			CDavaro dom;
			dom.SetScaleDim(kDrawingDimScale);
			pDisp->DisplacementOutput(&dom, g, nCase);
			dom.SetCalcExtRect();
			const double dW = dom.GetExtWidth(), dH = dom.GetExtHeight();
			// The figure stands over the table's columns A..K: a long
			// bridge's girder is drawn smaller rather than past them.
			const double dHeight = w->InsertDavaroWithin(pXL, &dom, p + 1, kLastCol + 1, kDrawingMargin,
			                                             dW * dScale * kDrawingEnlarge, dH * dScale * kDrawingEnlarge);
			if (dHeight > 0.0)
				nAllow = std::max(nAllow, p + CVelmoOutCalcXL::GetRowsCovered(pXL, p + 1, dHeight) + 1);
		}
		pXL->SetXL(nAllow, 0, "◈ 허용 처짐량", 0);

		// The spans: every support after the first closes one.
		long r = nAllow + 1;
		long nSpan = 1;
		double dMax = 0.0;
		for (long j = nFirst; j <= nLast; ++j)
		{
			const BOOL bSupport = fem.IsRestraintJoint(j);
			dMax = std::max(dMax, GetJointDeflection(pFEM, j, nCase));
			if (!bSupport || j == nFirst)
				continue;
			const double dSpan =
			    nSpan - 1 < pBridge->m_nQtyJigan ? pBridge->m_dLengthJigan[nSpan - 1] * 0.001 : 0.0;
			CString strSpan;
			strSpan.Format("δ%ld  =", nSpan);
			pXL->SetXL(r, 1, strSpan, 0);
			pXL->SetXL(r, 2, Fmt("%.3f mm", dMax), 0);
			pXL->SetMergeCell(r, 4, r, 5);
			pXL->SetMergeCell(r, 6, r, 7);
			if (dSpan > 0.0)
			{
				CString strRule, strValue;
				const double dAllow = GetAllowDeflection(dSpan, strRule, strValue);
				pXL->SetXL(r, 4, strRule, 0);
				pXL->SetXL(r, 6, strValue, 0);
				pXL->SetXL(r, 8, Fmt("%.2f mm", dAllow), 0);
				const BOOL bOK = dAllow >= dMax;
				pXL->SetXL(r, 3, bOK ? "<" : ">", 0);
				pXL->SetXL(r, kLastCol, bOK ? "O.K" : "N.G", 0);
				if (!bOK)
					pXL->SetFonts(r, kLastCol, r, kLastCol, 9, kFace, 3, 0);
			}
			else
			{
				// A span the bridge gives no length for has no allowable
				// deflection: the row says so, as the check list does, and
				// does not pass.
				pXL->SetXL(r, 4, "δa = -", 0);
				pXL->SetXL(r, 6, kNoSpanLength, 0);
				pXL->SetXL(r, 8, "-", 0);
				pXL->SetXL(r, kLastCol, "N.G", 0);
				pXL->SetFonts(r, kLastCol, r, kLastCol, 9, kFace, 3, 0);
			}
			pXL->SetHoriAlign(r, 1, r, kLastCol, 6);
			pXL->SetHoriAlign(r, 4, r, 7, 0);
			dMax = 0.0;
			++nSpan;
			++r;
		}
		o = nSpan > 1 ? r - 1 + 4 : nAllow + 4;
	}
}

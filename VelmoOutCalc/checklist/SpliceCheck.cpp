// The field splice sheet of the check list: per bolted splice of each girder
// one block of 15 rows summing up the splice check of the text report (bolts,
// splice plates and the base metal of the tension flange) with verdict
// formulas over the cells of the block.  The cells are written straight
// into the workbook; no cell names are used.

#include "VelmoOutCalc/checklist/XLCheckListSection.h"

#include "VelmoOutCalc/checklist/CheckListCells.h"
#include "VelmoOutCalc/checklist/SectionSheetCells.h"
#include "VelmoOutCalc/report/SheetCellText.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"

#include <Entravo/stressout/PlateStressOut.h>
#include <Tabwerk/XLControl.h>
#include <VelmoCalc/design/JointDesignStress.h>
#include <VelmoCalc/stress/FemStressCalc.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <VelmoData/girder/PlateSplice.h>
#include <VelmoData/girder/SpliceWebArea.h>
#include <common/text/Rounding.h>

#include <algorithm>

namespace checklist_splice
{
using checklist_cells::CellAt;

const char* const kFace = checklist_cells::kPlainFace;
// A block takes 15 rows and one empty row before the next.
constexpr long kBlockRows = 16;
const char* const kMm2 = "㎟";

// The formats of a number cell: its text and its number format (empty:
// the sheet's own "###0.000").
struct SNumber
{
	const char* szText;
	const char* szFormat;
};

// Writes one block into the control; rows counted from the block's first.
class CBlockWriter
{
public:
	CBlockWriter(CXLControl* pXL, long nFirst) : m_p(pXL), m_R(nFirst) {}

	// Text into c1 of row R + k, merged and centred over c1..c2 (single cells as they are).
	void Put(long k, const char* c1, const char* c2, const CString& strText) const
	{
		const CString a = CellAt(c1, m_R + k), b = CellAt(c2, m_R + k);
		m_p->SetXL(a, strText, 0);
		if (a != b)
		{
			m_p->SetMergeCell(a, b);
			m_p->SetHoriAlign(a, b, 6);
		}
	}
	void PutSpan(long k1, long k2, const char* c1, const char* c2, const CString& strText) const
	{
		const CString a = CellAt(c1, m_R + k1), b = CellAt(c2, m_R + k2);
		m_p->SetXL(a, strText, 0);
		m_p->SetMergeCell(a, b);
		m_p->SetHoriAlign(a, b, 6);
	}
	void Number(long k, const char* c1, const char* c2, double d, SNumber f) const
	{
		Put(k, c1, c2, sheet_text::Fmt(f.szText, d));
		if (f.szFormat && *f.szFormat)
			m_p->SetNumberFormat(CellAt(c1, m_R + k), CellAt(c2, m_R + k), f.szFormat);
	}
	void Red(long k, const char* c1, const char* c2) const
	{
		m_p->SetFonts(CellAt(c1, m_R + k), CellAt(c2, m_R + k), 9, kFace, 3, 0);
	}
	void Line(long k1, long k2, const char* c1, const char* c2, long nEdge) const
	{
		m_p->CellLine(CellAt(c1, m_R + k1), CellAt(c2, m_R + k2), nEdge, 1, 2);
	}
	long Row(long k) const { return m_R + k; }

private:
	CXLControl* m_p;
	long m_R;
};
}  // namespace checklist_splice

void CXLCheckListSection::WriteSpliceCheck()
{
	using namespace checklist_splice;
	CDararIzidurApp* pBridge = m_pStd->GetVelmoBridgeApp();
	CFemStressCalc stress(m_pStd->GetDataManage(), m_pStd->GetVelmoCalcStd());
	CPlateStressOut out(m_pStd->GetEntravoStd());
	if (m_pXL)
	{
		m_pXL->SetXL("A1", "구조계산 CHECK LIST", 0);
		m_pXL->SetFonts("A1", 12, kFace, 1, 1);
		m_pXL->SetXL("A2", "6.현장이음검토", 0);
		m_pXL->SetFonts("A2", 9, kFace, 1, 1);
	}
	long r = 3;
	const long nGirders = pBridge ? pBridge->GetGirdersu() : 0;
	auto splicesOf = [&](long g) {
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		return pGir ? pGir->GetQtySplice(0) : 0L;
	};
	auto line = [&](long nRow, const CString& s) {
		if (m_pXL)
		{
			m_pXL->SetXL(CellAt("A", nRow), s, 0);
			m_pXL->SetFonts(CellAt("A", nRow), 9, kFace, 1, 1);
		}
	};
	bool bAny = false;
	for (long g = 0; g < nGirders && !bAny; ++g)
		bAny = splicesOf(g) > 0;
	const CString strDone = "6. 현장이음 검토";
	if (!bAny)
	{
		// The sheet is done all the same: its progress closes.
		line(r, " 현장 이음이 없습니다.");
		checklist_section_cells::Progress(m_pStd, strDone, 100);
		return;
	}
	for (long g = 0; g < nGirders; ++g)
	{
		const long n = splicesOf(g);
		CString strGirder;
		strGirder.Format(" < Girder %ld >", g + 1);
		line(r, strGirder);
		r += 1;
		if (n < 1)
		{
			// A girder without a bolted splice says so; the girders after
			// it are still checked.
			line(r, " 현장 이음이 없습니다.");
			r += 2;
			continue;
		}
		for (long h = 0; h < n; ++h)
		{
			CString strProgress;
			strProgress.Format("6. 현장이음검토(G%ld) %ld/%ld", g + 1, h + 1, n);
			checklist_section_cells::Progress(m_pStd, strProgress,
			                                  (long)((double)(g * n + 1 + h) / (double)(nGirders * n) * 100.0));
			if (checklist_section_cells::IsCancelled(m_pStd))
				return;
			SSpliceValues v;
			ReadSpliceValues(stress, out, g, h, v);
			WriteSpliceBlock(r, g, h, v);
			r += kBlockRows;
		}
	}
	checklist_section_cells::Progress(m_pStd, strDone, 100);
}

void CXLCheckListSection::ReadSpliceValues(CFemStressCalc& stress, CPlateStressOut& out, long g, long h,
                                           SSpliceValues& v)
{
	CDararIzidurApp* pBridge = m_pStd->GetVelmoBridgeApp();
	CPlateGirderApp* pGir = pBridge->GetGirder(g);
	CPlateBasicIndex* pBx = pGir->GetBxBySpliceNoSPType(h);
	const double dSta = pBx ? pBx->GetStation() : 0.0;
	CPlateSplice* pSp = pBx ? pBx->GetSplice() : nullptr;

	const bool bPositive = pBx != nullptr && stress.IsPositive(4, g, dSta) != 0;

	// The text of the check is not shown on this sheet.
	CStringArray arrLines;
	arrLines.Add("  <  현장 이음의 설계  >\n");
	CPlateStressOut::Results map;
	// Without the project's input steps (or without the splice the girder
	// counts) the check has nothing to read: every key then reads 0.
	if (m_pStd->GetEntravoStd() && pSp)
		out.SpliceCheckOutput(arrLines, g, h, map);
	auto value = [&map](const char* szKey) { return CPlateStressOut::Value(map, szKey); };
	// The upper and the lower flange's value of a key: szStem + "_UP", "_DN".
	auto flanges = [&value](double (&d)[2], const char* szStem) {
		d[0] = value(CString(szStem) + "_UP");
		d[1] = value(CString(szStem) + "_DN");
	};
	flanges(v.dReqBolt, "REQ_BOLTSU");
	flanges(v.dUseBolt, "USE_BOLTSU");
	flanges(v.dBoltActing, "BOLT_ACTING_STRESS");
	v.dBoltAllow = value("BOLT_ALLOW_STRESS");
	v.dRbMax = value("RbMax");
	v.dShearBolt = value("SHEAR_BOLT_STRESS");
	v.dWebCompose = value("WEB_COMPOSE_STRESS");
	// The splice check stores the required net area under "USE_AS_*" and
	// the provided one under "REQ_AS_*".
	flanges(v.dAreaRequired, "USE_AS");
	flanges(v.dAreaUsed, "REQ_AS");
	flanges(v.dPlateStress, "SPLICE_STRESS");
	// Each plate by its own allowable, as the splice check judges it: the
	// upper flange's, the lower flange's and the web's grade.
	v.dSafu = value("Safu");
	v.dSafl = value("Safl");
	v.dWebAllow = value("WEB_ALLOW_STRESS");
	// The flanges in tension, as the splice check nets them: the one the
	// moment puts in tension (the lower one at a sagging splice, the upper
	// one at a hogging splice), and one whose own design stress is tensile
	// (a TU girder's flange on the compression side of the moment can govern
	// in tension).
	v.bUpperTension = !bPositive || value("Su") < 0.0;
	v.bLowerTension = bPositive || value("Sl") < 0.0;
	flanges(v.dBaseStress, "인장모재작용응력");
	flanges(v.dBaseAllow, "인장모재허용응력");
	flanges(v.dFlangeAllow, "FLANGE_ALLOW");
	v.dWebPlateStress = std::max(value("UP_WEB_STRESS"), value("DN_WEB_STRESS"));

	// The web splice plates' net section against the web's, the one rule the
	// report's splice chapter judges them by too.
	if (pSp)
	{
		const splice_web_area::Areas a = splice_web_area::WebSpliceAreas(*pGir, dSta, *pSp);
		v.bWebHole = a.HasHole();
		v.dWebAreaRequired = a.Required();
		v.dWebAreaUsed = a.Provided();
	}
}

void CXLCheckListSection::WriteSpliceBlock(long nFirst, long g, long h, const SSpliceValues& v)
{
	using namespace checklist_splice;
	if (!m_pXL)
		return;
	const CBlockWriter b(m_pXL, nFirst);
	const SNumber kBolt = {"%.f", "0"}, kUpBolt = {"%.0f", "0"}, kForce = {"%.2f", "0"}, kActing = {"%.2f", "0.0"},
	              kArea = {"%.2f", "0.00"}, kStress = {"%.2f", ""}, kStress3 = {"%.3f", ""};
	// Flange columns: value, its last column, unit; upper then lower.
	static const char* const kFlange[2][3] = {{"J", "M", "N"}, {"Q", "T", "U"}};
	static const char* const kFlangeSpan[2][2] = {{"J", "P"}, {"Q", "W"}};

	// A splice check that gave no allowable (no bolt grade, no plate grade,
	// or no check at all) is judged by nothing: its allowable cells name
	// what is missing and its verdicts fail, instead of passing 0 against 0.
	const bool bBoltAllow = v.dBoltAllow > 0.0;
	// Allowable stress of the upper flange's plates, the lower flange's and the web's.
	const double dPlateAllow[3] = {v.dSafu, v.dSafl, v.dWebAllow};
	const CString strNoBoltAllow = "허용하중 없음", strNoSafu = "허용응력 없음", strNoHole = "볼트 구멍 없음",
	              strNone = "-";
	auto failed = [&](long k, const char* c1, const char* c2) {
		b.Put(k, c1, c2, "N.G");
		b.Red(k, c1, c2);
	};
	CString strTitle;
	strTitle.Format("SP %ld (G%ld)", h + 1, g + 1);
	b.Put(0, "B", "E", strTitle);
	m_pXL->SetFonts(CellAt("B", b.Row(0)), CellAt("E", b.Row(0)), 9, kFace, 3, 0);

	b.Put(1, "B", "I", "구분");
	b.Put(1, "J", "P", "상부 플랜지");
	b.Put(1, "Q", "W", "하부 플랜지");
	b.Put(1, "X", "AP", "복부판");

	// Bolts.
	b.PutSpan(2, 6, "B", "D", "볼트");
	static const char* const kBoltLabels[5] = {"필요볼트수", "사용볼트수", "작용하중/EA", "허용하중/EA", "판정"};
	for (long k = 0; k < 5; ++k)
		b.Put(2 + k, "E", "I", kBoltLabels[k]);
	// A flange whose grade gives no allowable has no design stress (the joint
	// is designed for at least 75 % of it, 도로교설계기준 3.5.1.1): the bolts
	// needed name the missing allowable, and every figure resting on the
	// design force shows "-" and fails, as the text check lists it, instead
	// of 0 bolts and 0 N passing.
	const bool bDesign[2] = {joint_design::HasAllowable(v.dFlangeAllow[0]),
	                         joint_design::HasAllowable(v.dFlangeAllow[1])};
	for (int f = 0; f < 2; ++f)
	{
		const char* const* c = kFlange[f];
		// The sheet shows whole bolts; the verdict's own test below keeps the unrounded need.
		if (bDesign[f])
			b.Number(2, c[0], c[1], RoundUp(v.dReqBolt[f], 0), f == 0 ? kUpBolt : kBolt);
		else
			b.Put(2, c[0], c[1], strNoSafu);
		b.Number(3, c[0], c[1], v.dUseBolt[f], kBolt);
		if (bDesign[f])
			b.Number(4, c[0], c[1], v.dBoltActing[f], kActing);
		else
			b.Put(4, c[0], c[1], strNone);
		if (bBoltAllow)
			b.Number(5, c[0], c[1], v.dBoltAllow, kForce);
		else
			b.Put(5, c[0], c[1], strNoBoltAllow);
		for (long k = 2; k <= 5; ++k)
			b.Put(k, c[2], c[2], k <= 3 ? "개" : "N/EA");
		if (!bBoltAllow || !bDesign[f])
		{
			failed(6, kFlangeSpan[f][0], kFlangeSpan[f][1]);
			continue;
		}
		CString strVerdict;
		strVerdict.Format("=IF(AND(%s%ld<=%s%ld,%s%ld<=%s%ld),\"O.K\",\"N.G\")", c[0], b.Row(2), c[0], b.Row(3), c[0],
		                  b.Row(4), c[0], b.Row(5));
		b.Put(6, kFlangeSpan[f][0], kFlangeSpan[f][1], strVerdict);
		if (v.dReqBolt[f] > v.dUseBolt[f] || v.dBoltActing[f] > v.dBoltAllow)
			b.Red(6, kFlangeSpan[f][0], kFlangeSpan[f][1]);
	}
	static const char* const kWebBoltLabels[4] = {"최대휨전단력", "직접전단력", "합성전단력", "허용전단력"};
	const double dWebBolt[4] = {v.dRbMax, v.dShearBolt, v.dWebCompose, v.dBoltAllow};
	for (long k = 0; k < 4; ++k)
	{
		b.Put(2 + k, "X", "AI", kWebBoltLabels[k]);
		if (k == 3 && !bBoltAllow)
			b.Put(2 + k, "AJ", "AM", strNoBoltAllow);
		else
			b.Number(2 + k, "AJ", "AM", dWebBolt[k], kForce);
		b.Put(2 + k, "AN", "AN", "N/EA");
	}
	if (!bBoltAllow)
		failed(6, "X", "AP");
	else
	{
		CString strVerdict;
		strVerdict.Format("=IF(AND(AJ%ld<=AJ%ld,AJ%ld<=AJ%ld,AJ%ld<=AJ%ld),\"O.K\",\"N.G\")", b.Row(2), b.Row(5),
		                  b.Row(3), b.Row(5), b.Row(4), b.Row(5));
		b.Put(6, "X", "AP", strVerdict);
		if (v.dRbMax > v.dBoltAllow || v.dShearBolt > v.dBoltAllow || v.dWebCompose > v.dBoltAllow)
			b.Red(6, "X", "AP");
	}

	// Splice plates.
	b.PutSpan(7, 11, "B", "D", "이음판");
	static const char* const kPlateLabels[5] = {"필요단면적", "사용단면적", "작용응력", "허용응력", "판정"};
	for (long k = 0; k < 5; ++k)
		b.Put(7 + k, "E", "I", kPlateLabels[k]);
	const double dWebPlate[3] = {v.dWebAreaRequired, v.dWebAreaUsed, v.dWebPlateStress};
	for (int f = 0; f < 3; ++f)
	{
		const char* c1 = f < 2 ? kFlange[f][0] : "X";
		const char* c2 = f < 2 ? kFlange[f][1] : "AM";
		const char* cu = f < 2 ? kFlange[f][2] : "AN";
		const double d[4] = {f < 2 ? v.dAreaRequired[f] : dWebPlate[0], f < 2 ? v.dAreaUsed[f] : dWebPlate[1],
		                     f < 2 ? v.dPlateStress[f] : dWebPlate[2], dPlateAllow[f]};
		const bool bSafu = d[3] > 0.0;
		// The web plates' net sections need the bolt's hole; without it
		// the cell says so and the plates fail.
		const bool bArea = f < 2 || v.bWebHole;
		// A flange's plate area needed and plate stress rest on its design force.
		const bool bForce = f == 2 || bDesign[f];
		if (!bForce)
			b.Put(7, c1, c2, strNone);
		else if (bArea)
			b.Number(7, c1, c2, d[0], kArea);
		else
			b.Put(7, c1, c2, strNoHole);
		b.Number(8, c1, c2, d[1], kArea);
		if (bForce)
			b.Number(9, c1, c2, d[2], kStress);
		else
			b.Put(9, c1, c2, strNone);
		if (bSafu)
			b.Number(10, c1, c2, d[3], kStress);
		else
			b.Put(10, c1, c2, strNoSafu);
		b.Put(7, cu, cu, kMm2);
		b.Put(8, cu, cu, kMm2);
		b.Put(9, cu, cu, "MPa");
		b.Put(10, cu, cu, "MPa");
		CString strVerdict;
		strVerdict.Format("=IF(AND(%s%ld<=%s%ld,%s%ld<=%s%ld),\"O.K\",\"N.G\")", c1, b.Row(7), c1, b.Row(8), c1,
		                  b.Row(9), c1, b.Row(10));
		const char* s1 = f < 2 ? kFlangeSpan[f][0] : "X";
		const char* s2 = f < 2 ? kFlangeSpan[f][1] : "AP";
		if (!bSafu || !bArea || !bForce)
		{
			failed(11, s1, s2);
			continue;
		}
		b.Put(11, s1, s2, strVerdict);
		if (d[0] > d[1] || d[2] > d[3])
			b.Red(11, s1, s2);
	}

	// Base metal of the tension flange.
	b.Put(12, "B", "D", "모재");
	b.Put(13, "B", "D", "응력");
	b.Put(14, "B", "D", "검토");
	b.Put(12, "E", "I", "작용응력");
	b.Put(13, "E", "I", "허용응력");
	b.Put(14, "E", "I", "판정");
	const bool bTension[2] = {v.bUpperTension, v.bLowerTension};
	for (int f = 0; f < 2; ++f)
	{
		if (!bTension[f])
			continue;
		const char* const* c = kFlange[f];
		const SNumber& fmt = f == 0 ? kStress : kStress3;
		// The base metal is held to the flange's own allowable at its own
		// thickness, as the splice check judges it: a flange over 40 mm
		// spliced with thinner plates has a lower one than its plates.
		const double dAllow = v.dBaseAllow[f] > 0.0 ? v.dBaseAllow[f] : dPlateAllow[f];
		const bool bSafu = dAllow > 0.0;
		if (bDesign[f])
			b.Number(12, c[0], c[1], v.dBaseStress[f], fmt);
		else
			b.Put(12, c[0], c[1], strNone);
		if (bSafu)
			b.Number(13, c[0], c[1], dAllow, fmt);
		else
			b.Put(13, c[0], c[1], strNoSafu);
		b.Put(12, c[2], c[2], "MPa");
		b.Put(13, c[2], c[2], "MPa");
		if (!bSafu || !bDesign[f])
		{
			failed(14, kFlangeSpan[f][0], kFlangeSpan[f][1]);
			continue;
		}
		CString strVerdict;
		if (f == 0)
			strVerdict.Format("=IF(J%ld<=J%ld,\"O.K\",IF(J%ld=\"-\",\"\",\"N.G\"))", b.Row(12), b.Row(13), b.Row(12));
		else
			strVerdict.Format("=IF(Q%ld<=Q%ld,\"O.K\",\"N.G\")", b.Row(12), b.Row(13));
		b.Put(14, kFlangeSpan[f][0], kFlangeSpan[f][1], strVerdict);
		if (v.dBaseStress[f] > dAllow)
			b.Red(14, kFlangeSpan[f][0], kFlangeSpan[f][1]);
	}
	b.Put(13, "X", "AP", "인장플랜지의 모재응력에 대하여 검토");

	WriteSpliceBlockLines(b.Row(0));
}

void CXLCheckListSection::WriteSpliceBlockLines(long nFirst)
{
	using namespace checklist_splice;
	const CBlockWriter b(m_pXL, nFirst);
	b.Line(1, 1, "B", "AP", 3);
	b.Line(1, 1, "B", "AP", 4);
	for (long k = 1; k <= 14; ++k)
	{
		for (const char* c : {"B", "E", "J", "X"})
			b.Line(k, k, c, c, 1);
		for (const char* c : {"I", "P", "W", "AP"})
			b.Line(k, k, c, c, 2);
		// The web's bolt rows carry their own label column.
		if (k >= 2 && k <= 5)
			b.Line(k, k, "AI", "AI", 2);
	}
	for (long k : {2L, 3L, 4L, 5L, 7L, 8L, 9L, 10L})
		b.Line(k, k, "E", "AP", 4);
	for (long k : {12L, 13L})
		b.Line(k, k, "E", "W", 4);
	for (long k : {6L, 11L, 14L})
		b.Line(k, k, "B", "AP", 4);
}

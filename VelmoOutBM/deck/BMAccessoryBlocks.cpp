// The accessory blocks of the calculation basis ("산출근거") after the
// shoring block: styrofoam, the other-items sum, waterproofing, pavement,
// tack coat, expansion joints, non-shrink concrete, joint covers, name
// posts and plates, TBM marks and notches.  A block switched off removes
// the rows it steps over when on, so the blocks after it start on the same
// template row either way (the block table at the head of the template).

#include "VelmoOutBM/bm/VelmoOutBMFormat.h"
#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutBM/deck/VelmoBMXL.h"

#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/deckdata/RimvoData.h"

#include <QzBaseDesign/DesignExpansionJoint.h>
#include <Tabwerk/XLControl.h>

namespace bm_accessory_blocks
{
constexpr long kStyrofoamRows = 6;
constexpr long kWaterproofRows = 5;
constexpr long kPaveRows = 5;
constexpr long kTackCoatRows = 5;
constexpr long kExpJointRows = 12;
constexpr long kNonShrinkRows = 13;
constexpr long kRowsPerCover = 3;
constexpr long kCountRows = 4;
// The notch block steps over six rows when on; off it removes the same six.
constexpr long kNotchRows = 6;

CString JointNameOf(CDesignExpansionJoint* pJoint, long i)
{
	if (pJoint == nullptr || pJoint->GetSize() == 0)
		return CString();
	const CExpansionJointData* p = pJoint->GetExpansionJointData(i);
	return p ? p->m_strName : CString();
}
}  // namespace bm_accessory_blocks

void CVelmoBMXL::WriteAccessoryBlocks(CXLControl* pXL, long* pRow)
{
	using namespace bm_accessory_blocks;
	CRimvoData* pDeck = GetDeckData();
	CVelmoOutBMFormat* pFormat = GetFormat();
	if (pXL == nullptr || pRow == nullptr || pDeck == nullptr || pFormat == nullptr)
		return;
	const CBMOption& opt = pDeck->m_BMOption;
	long& r = *pRow;
	auto del = [&](long n) { pXL->DeleteRowLineDirect(r, r + n - 1); };
	auto cell = [&](const CString& s, const char* c1, const char* c2, short nStyle, long bBold, long nAlign, long nDec) {
		long row = r;
		pFormat->SetXLText(pXL, s, &row, c1, c2, 0, nStyle, 9, bBold, nAlign, "", nDec);
	};
	auto count = [&](long n, const char* c1, const char* c2) {
		CString s;
		s.Format("%ld", n);
		cell(s, c1, c2, 3, 0, 6, 0);
	};
	auto plain = [&](const CString& s) {
		CString sCell;
		sCell.Format("A%ld", r);
		pXL->SetXL(sCell, s, 0);
	};
	CString s;

	// Styrofoam.
	if (opt.m_bStyrofoam)
	{
		r += 1;
		cell(opt.m_bStyrofoamLeft ? "좌측" : "우측", "AU", "AU", 3, 0, 0, 3);
		r += 2;
		s.Format("%.0f", opt.m_dStyrofoamThick);  // millimetres
		plain(s);
		r += 3;
	}
	else
		del(kStyrofoamRows);

	// The other-items sum: barriers, medians and walkways.
	r += 2;
	cell("=" + pFormat->GetCellRef("ETC_SUM"), "O", "Q", 0, 0, 6, 3);
	r += 9;

	// Waterproofing.
	if (opt.m_bWaterproof)
		r += kWaterproofRows;
	else
		del(kWaterproofRows);

	// Pavement, its thickness in centimetres.
	if (opt.m_bPave)
	{
		r += 2;
		s.Format("%.0f", opt.m_dPaveThick * 0.1);
		plain(s);
		r += 3;
	}
	else
		del(kPaveRows);

	// Tack coat.
	if (opt.m_bTackCoat)
	{
		r += 1;
		s.Format("%.3f", opt.m_dTackCoat);
		cell(s, "N", "P", 3, 0, 6, 1);
		r += 4;
	}
	else
		del(kTackCoatRows);

	// Expansion joints: the joint names of the design, the width to cover.
	if (opt.m_bExpJoint)
	{
		CDesignExpansionJoint* pJoint = nullptr;
		if (CGeneralBaseStd* pIn = m_pStd->GetEntravoStd(); pIn != nullptr && pIn->GetCalcStd() != nullptr)
			pJoint = pIn->GetCalcStd()->GetDesignExpansionJoint();
		const CString F = "=" + pFormat->GetCellRef("ETC_SUM");
		r += 3;
		cell("※ " + JointNameOf(pJoint, 0), "H", "N", 3, 0, 0, 3);
		r += 1;
		cell(F, "O", "Q", 0, 0, 6, 3);
		s.Format("%.3f", opt.m_dExpJointMargin / 1000.0);
		cell(s, "T", "V", 3, 0, 6, 3);
		count(opt.m_nExpJointMarginCount, "X", "X");
		r += 3;
		cell("※ " + JointNameOf(pJoint, 1), "H", "N", 3, 0, 0, 3);
		r += 1;
		cell(F, "O", "Q", 0, 0, 6, 3);
		r += 4;
	}
	else
		del(kExpJointRows);

	// Non-shrink concrete at the start and the end.
	if (opt.m_bNonShrink)
	{
		r += 7;
		count(opt.m_nNonShrinkCount[0], "Y", "Z");
		r += 1;
		count(opt.m_nNonShrinkCount[1], "Y", "Z");
		r += 5;
	}
	else
		del(kNonShrinkRows);

	// Joint covers: three rows per position in use, the title on the first
	// row after the head row.
	if (opt.m_bExpJointCover)
	{
		r += 1;
		const long t = r;
		for (int i = 0; i < CBMOption::kCoverPositions; ++i)
		{
			if (opt.m_nCoverPosUse[i] && opt.m_nCoverCount[i] != 0)
			{
				count(opt.m_nCoverCount[i], "Q", "R");
				r += kRowsPerCover;
			}
			else
				del(kRowsPerCover);
		}
		long row = t;
		pFormat->SetXLText(pXL, "신축이음덮개", &row, "A", "F", 0, 0, 9, 1, 6, "", 3);
	}
	else
		del(1 + kRowsPerCover * CBMOption::kCoverPositions);

	// Name posts, name plates, description plates and TBM marks: a count each.
	const std::pair<int, int> counts[] = {{opt.m_bNamePost, opt.m_nNamePostCount},
		{opt.m_bNamePlate, opt.m_nNamePlateCount}, {opt.m_bExplainPlate, opt.m_nExplainPlateCount},
		{opt.m_bTBM, opt.m_nTBMCount}};
	for (const auto& [bOn, n] : counts)
	{
		if (bOn)
		{
			r += 1;
			count(n, "Q", "R");
			r += 3;
		}
		else
			del(kCountRows);
	}

	// Notches.
	if (opt.m_bNotch)
	{
		r += 1;
		cell(opt.m_sNotchType, "I", "I", 3, 0, 0, 3);
		r += 5;
	}
	else
		del(kNotchRows);
}

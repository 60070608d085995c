#pragma once
// The plate-girder sample bridge with its frame model and empty results, the
// report manager over it, and the check-list writer of items 4 to 7 on a new
// book: what the section, splice and weld sheet tests share.

#include "VelmoOutCalc/checklist/XLCheckListSection.h"
#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/VelmoOutCalcStd.h"
#include "VelmoOutCalc/report/tests/ReportTestUtil.h"

#include "VelmoCalc/tests/StressFixture.h"

#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>
#include <Tabwerk/XLSheet.h>
#include <Tabwerk/XLStyle.h>
#include <VelmoCalc/stress/DanMyunProp.h>
#include <VelmoData/bridge/DararIzidurApp.h>
#include <VelmoData/bridge/PlateBasicIndex.h>
#include <VelmoData/girder/PlateGirderApp.h>
#include <VelmoData/girder/PlateSplice.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace checklist_section
{
class SectionCheckListSheet : public velmo_test::StressBridge
{
protected:
	void SetUp() override
	{
		report_test::TestApp();
		velmo_test::StressBridge::SetUp();
		pStd = std::make_unique<CVelmoOutCalcStd>(&dm, calc.get(), nullptr);
		pSheet = pStd->GetXLCheckListSection();
		pCell = pStd->GetVelmoOutCalcXL();
		ASSERT_TRUE(xl.NewXL());
		pSheet->m_pXL = &xl;
		// The results count as read: the sheets judge what the model holds.
		dm.GetCalcData()->SetFrameResultFlag(0, 1);
		for (long g = 0; g < dm.GetBridge()->GetGirdersu(); ++g)
			GiveSplices(g, 2);
	}

	// Girder g gets n bolted field splices: at the sample bridge's two splice
	// stations and, for a third, at 90,000 (added once).
	void GiveSplices(long g, long n)
	{
		CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(g);
		if (n > 2)
			velmo_test::AddFixtureBx(pGir, kThirdSpliceSta, BX_SPLICE);
		pGir->MakeSplice(n);
		pGir->SetLKPOS(LK_SPLICE);
		for (long i = 0; i < n; ++i)
			pGir->GetSplice(i)->SetSPType(TRUE);
	}
	static constexpr double kThirdSpliceSta = 90000.0;

	// Section records of the stress preparation: girder g uses the section
	// numbers given, one stretch each between two of its supports (its
	// first support and its end unless told).
	void GiveSectionRecords(long g, const std::vector<long>& sections, long nFirstSupport = 0, long nLastSupport = 3)
	{
		const long nGirders = dm.GetBridge()->GetGirdersu();
		calc->m_vByundanInfo.resize((size_t)nGirders);
		CPlateGirderApp* pGir = dm.GetBridge()->GetGirder(g);
		const double dStt = pGir->GetBxOnJijum(nFirstSupport)->GetStation();
		const double dEnd = pGir->GetBxOnJijum(nLastSupport)->GetStation();
		auto& recs = calc->m_vByundanInfo[(size_t)g];
		recs.clear();
		const long n = (long)sections.size();
		for (long k = 0; k <= n; ++k)
		{
			const double dSta = dStt + (dEnd - dStt) * k / n;
			CDanMyunProp rec(calc.get(), pGir->GetBxByStation(dSta, BX_CROSSBEAM_VBRACING));
			// The records number the sections from 0: the frame section's name less 1.
			rec.m_JewonRight.m_nIndex = (k < n ? sections[(size_t)k] : sections.back()) - 1;
			rec.m_JewonRight.m_bUsed = 1;
			recs.push_back(rec);
		}
	}

	std::string Shown(const std::string& strCell) { return std::string(xl.GetXL(strCell.c_str())); }
	std::string Shown(int r, int c) { return std::string(xl.GetXL(r, c)); }
	// The font colour index of a cell (rows and columns from 1), 0 automatic.
	int Colour(int r, int c)
	{
		const CXLStyle* p = report_test::CellStyle(xl, r - 1, c - 1);
		return p && p->m_nFontColor ? *p->m_nFontColor : 0;
	}
	bool HasBorder(int r, int c, int nEdge)
	{
		const CXLStyle* p = report_test::CellStyle(xl, r - 1, c - 1);
		return p && p->m_nBorder[nEdge - 1] && *p->m_nBorder[nEdge - 1] != 0;
	}
	const CXLSheet& Sheet() { return xl.GetBook()->GetSheet(xl.GetActiveSheetIndex()); }
	// The rows (from 1) whose column c (from 1) shows the text.
	std::vector<int> RowsShowing(int c, const std::string& strText)
	{
		std::vector<int> rows;
		for (int r = 0; r < Sheet().GetRowCount(); ++r)
			if (Shown(r, c - 1) == strText)
				rows.push_back(r + 1);
		return rows;
	}
	// The formula text of a cell (rows and columns from 1), empty for none.
	std::string Formula(int r, int c)
	{
		return xl.GetBook()->GetFormulaText(xl.GetActiveSheetIndex(), r - 1, c - 1);
	}

	std::unique_ptr<CVelmoOutCalcStd> pStd;
	CXLCheckListSection* pSheet = nullptr;
	CVelmoOutCalcXL* pCell = nullptr;
	CXLControl xl;
};

// Column numbers from 1 of the letters.
inline int Col(const char* sz)
{
	int n = 0;
	for (const char* p = sz; *p; ++p)
		n = n * 26 + (*p - 'A' + 1);
	return n;
}
}  // namespace checklist_section

// The template books and the sheet writers agree on their blocks: the table
// at the head of each deck quantity template lists every block with its
// first row and its row counts on and off, and each writer is walked with
// its option on and off against that table.
#include "VelmoOutBM/bm/VelmoOutBMFormat.h"
#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutBM/bm/tests/OutBMTestUtil.h"
#include "VelmoOutBM/deck/VelmoBMXL.h"

#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoData/deckdata/RimvoData.h"

#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{
struct Block
{
	std::string sheet, block;
	long first = 0, on = 0;
	std::string off;
};

std::string Trim(const std::string& s)
{
	const size_t a = s.find_first_not_of(' ');
	const size_t b = s.find_last_not_of(' ');
	return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

std::vector<Block> ReadBlocks(const std::string& file)
{
	std::vector<Block> blocks;
	std::ifstream in(std::string(CXLControl::GetTemplateFolder()) + "/" + file);
	std::string line;
	while (std::getline(in, line) && line.rfind("#", 0) == 0)
	{
		if (line.rfind("# |", 0) != 0)
			continue;
		std::vector<std::string> f;
		std::stringstream ss(line.substr(3));
		std::string token;
		while (std::getline(ss, token, '|'))
			f.push_back(Trim(token));
		if (f.size() < 5)
			continue;
		blocks.push_back({f[0], f[1], std::stol(f[2]), std::stol(f[3]), f[4]});
	}
	return blocks;
}

// The last row (from 1) holding a value in column A.
long LastRowOfColumnA(CXLControl& xl, const char* szSheet)
{
	CXLBook* b = xl.GetBook();
	const CXLSheet& s = b->GetSheet(b->FindSheet(szSheet));
	for (int r = s.GetRowCount() - 1; r >= 0; --r)
		if (const CXLCellData* c = s.FindCell(r, 0); c && !c->m_Value.IsEmpty())
			return r + 1;
	return 0;
}

class BMTemplateLayoutTest : public ::testing::TestWithParam<long>
{
protected:
	void SetUp() override
	{
		outbm_test::TestApp();
		velmo_test::BuildBridge(dm);
		dm.GetOwnGlobalOption()->SetDesignBridgeType(GetParam());
		pStd = std::make_unique<CVelmoOutBMStd>(&dm, nullptr, nullptr);
		pStd->SetOptionReader([this](const CString& k) -> long { return k == "REBAR_TABLE_OPT" ? nTableOpt : 0; });
		blocks = ReadBlocks(GetParam() == 2 ? "VelmoOutBMSheet_TU.tpl" : "VelmoOutBMSheet.tpl");
	}
	void Open()
	{
		ASSERT_TRUE(xl.OpenXL(CXLControl::GetTemplateFolder() +
								  (GetParam() == 2 ? "\\VelmoOutBMSheet_TU.dll" : "\\VelmoOutBMSheet.dll"),
			""));
	}
	void Write(long nType)
	{
		CStringArray used;
		pStd->GetVelmoBMXL()->WriteSheet(&xl, nType, used);
	}
	long SumOff(const std::string& sheet)
	{
		long n = 0;
		for (const Block& b : blocks)
			if (b.sheet == sheet && !b.off.empty() && std::isdigit(static_cast<unsigned char>(b.off[0])))
				n += std::stol(b.off);
		return n;
	}

	CDataManage dm;
	std::unique_ptr<CVelmoOutBMStd> pStd;
	CXLControl xl{0};
	long nTableOpt = 0;
	std::vector<Block> blocks;
};
}  // namespace

TEST_P(BMTemplateLayoutTest, RebarSheetsRemoveExactlyTheirBlocks)
{
	ASSERT_FALSE(blocks.empty());
	for (const auto& [nType, szSheet] : {std::pair<long, const char*>{3, "철근집계표"}, {1, "철근총괄집계"}})
	{
		for (long opt : {0L, 1L})
		{
			nTableOpt = opt;
			Open();
			const long r0 = LastRowOfColumnA(xl, szSheet);
			Write(nType);
			const long r1 = LastRowOfColumnA(xl, szSheet);
			EXPECT_EQ(r0 - r1, opt == 0 ? SumOff(szSheet) : 0) << szSheet << " layout " << opt;
		}
	}
}

TEST_P(BMTemplateLayoutTest, SlabSummaryHidesTheRowsOfEachBlock)
{
	CBMOption& o = dm.GetDeckData()->m_BMOption;
	const std::map<std::string, int*> flags = {{"concrete purchase", &o.m_bItem1to4[0]},
		{"concrete placing", &o.m_bItem1to4[1]}, {"formwork", &o.m_bItem1to4[2]},
		{"expansion joints (start and end length)", &o.m_bExpJoint}, {"spacers", &o.m_bItem1to4[3]}};
	long nChecked = 0;
	for (const Block& b : blocks)
	{
		if (b.sheet != "슬래브집계표" || b.off != "0 (hidden)")
			continue;
		auto it = flags.find(b.block);
		ASSERT_NE(it, flags.end()) << b.block;
		for (int bOn : {0, 1})
		{
			*it->second = bOn;
			Open();
			Write(2);
			for (long r = b.first; r < b.first + b.on; ++r)
				EXPECT_EQ(xl.GetCellHeight(r, 0) == 0.0, bOn == 0) << b.block << " row " << r;
			// The rows around the block stay as they were.
			EXPECT_GT(xl.GetCellHeight(b.first - 1, 0), 0.0) << b.block;
		}
		*it->second = 1;
		++nChecked;
	}
	EXPECT_EQ(nChecked, 5);
}

TEST_P(BMTemplateLayoutTest, BarrierModelCellsHoldTheirFormulas)
{
	Open();
	CXLBook* pBook = xl.GetBook();
	const std::regex cell("\\b([A-Z]{1,2})([0-9]+)\\b");
	long nChecked = 0;
	for (const Block& b : blocks)
	{
		if (b.sheet.rfind("방호벽", 0) != 0)
			continue;
		std::vector<std::string> sheets;
		std::stringstream ss(b.sheet);
		std::string token;
		while (std::getline(ss, token, ','))
			sheets.push_back(Trim(token));
		for (const std::string& sheet : sheets)
		{
			const int n = pBook->FindSheet(sheet);
			ASSERT_GE(n, 0) << sheet;
			for (std::sregex_iterator m(b.block.begin(), b.block.end(), cell), end; m != end; ++m)
			{
				const std::string col = (*m)[1];
				const long row = std::stol((*m)[2]);
				if (col.size() < 2)
					continue;  // "row 32" and the like
				const int c = (col[0] - 'A' + 1) * 26 + (col[1] - 'A');
				EXPECT_FALSE(pBook->GetFormulaText(n, row - 1, c).empty()) << sheet << " " << col << row;
				++nChecked;
			}
		}
	}
	EXPECT_GE(nChecked, 10);
}

// The concrete blocks of the calculation basis: switched on, each steps
// over its template rows (removing only its spare rows); switched off, it
// removes exactly those rows, so the next block starts where it would have.
TEST_P(BMTemplateLayoutTest, ConcreteBlocksOfTheCalcBasisStepAndRemoveAlike)
{
	const char* kTitles[] = {"1. 콘크리트 구입", "2. 콘크리트 타설", "3. 거 푸 집", "4. 동 바 리"};
	const char* kNames[] = {"concrete purchase", "concrete placing", "formwork", "shoring"};
	std::vector<long> first, step;
	for (const char* szName : kNames)
	{
		auto it = std::find_if(blocks.begin(), blocks.end(),
			[&](const Block& b) { return b.sheet == "산출근거" && b.block.rfind(szName, 0) == 0; });
		ASSERT_NE(it, blocks.end()) << szName;
		first.push_back(it->first);
		step.push_back(it->on);
		if (std::string(szName) != kNames[3])
		{
			EXPECT_EQ(it->off, std::to_string(it->on)) << szName << ": removal equals the step";
		}
	}
	// The blocks follow each other in the template.
	for (size_t i = 0; i + 1 < first.size(); ++i)
		EXPECT_EQ(first[i] + step[i], first[i + 1]) << kNames[i];
	// Rows the writer removes inside a block that is on (4 girders).
	const long kSpare[] = {2, 0, 8};

	CBMOption& o = dm.GetDeckData()->m_BMOption;
	auto rowsOfTitles = [&]() {
		std::vector<long> rows;
		for (const char* szTitle : kTitles)
		{
			long found = 0;
			for (long r = 80; r < 400 && found == 0; ++r)
				if (xl.GetXL(("A" + std::to_string(r)).c_str()) == szTitle)
					found = r;
			rows.push_back(found);
		}
		return rows;
	};
	for (int i = 0; i < 3; ++i)
		o.m_bItem1to4[i] = 1;
	Open();
	Write(4);
	const std::vector<long> on = rowsOfTitles();
	ASSERT_GT(on[0], 0);
	for (int i = 0; i < 3; ++i)
		EXPECT_EQ(on[i + 1], on[i] + step[i] - kSpare[i]) << kTitles[i];
	// The writer's cells land on the rows of the template's labels.
	EXPECT_EQ(xl.GetXL(("G" + std::to_string(on[0] + 1)).c_str()), "레미콘 규격");
	EXPECT_EQ(xl.GetXL(("A" + std::to_string(on[0] + 1)).c_str()).Left(4), "(25-");
	const int nSheet = xl.GetBook()->FindSheet("산출근거");
	EXPECT_EQ(xl.GetBook()->GetFormulaText(nSheet, on[0] + 1, 8).substr(0, 2), "=A") << "purchase I";
	EXPECT_EQ(xl.GetXL(("A" + std::to_string(on[2] + 2)).c_str()), "(합판3회)");
	EXPECT_EQ(xl.GetBook()->GetFormulaText(nSheet, on[2] + 2, 14).substr(0, 2), "=A") << "formwork O";
	const long t = GetParam() == 2 ? 2 : 0;  // the TU book's further rows
	EXPECT_EQ(xl.GetXL(("A" + std::to_string(on[2] + 16 + t)).c_str()), "지점부 (m)");
	EXPECT_EQ(xl.GetXL(("Y" + std::to_string(on[2] + 27 + t)).c_str()), "좌측 계수");

	// Each block off in turn, then all three: the next title takes the off
	// block's row.
	for (int nOff = 0; nOff <= 3; ++nOff)
	{
		for (int i = 0; i < 3; ++i)
			o.m_bItem1to4[i] = nOff == 3 ? 0 : i != nOff;
		Open();
		Write(4);
		const std::vector<long> rows = rowsOfTitles();
		if (nOff == 3)
		{
			EXPECT_EQ(rows[3], on[0]) << "all three off";
			continue;
		}
		EXPECT_EQ(rows[nOff], 0) << kTitles[nOff];
		EXPECT_EQ(rows[nOff + 1], on[nOff]) << kTitles[nOff] << " off";
		EXPECT_EQ(rows[3], on[3] - (on[nOff + 1] - on[nOff])) << kTitles[nOff] << " off";
	}
	for (int i = 0; i < 3; ++i)
		o.m_bItem1to4[i] = 1;
}

// The shoring block: off it removes its 64 rows; on, each finisher position
// and the variable-depth choice keep the rows of the table below, and the
// next block always starts on the same template row.
TEST_P(BMTemplateLayoutTest, ShoringBlockKeepsTheRowsOfItsCase)
{
	auto firstOf = [&](const char* szName) {
		auto it = std::find_if(blocks.begin(), blocks.end(),
			[&](const Block& b) { return b.sheet == "산출근거" && b.block.rfind(szName, 0) == 0; });
		return it == blocks.end() ? Block{} : *it;
	};
	const Block shoring = firstOf("shoring");
	const Block next = firstOf("styrofoam");
	ASSERT_EQ(shoring.on, 64);
	EXPECT_EQ(shoring.off, "64");
	EXPECT_EQ(shoring.first + shoring.on, next.first);

	CBMOption& o = dm.GetDeckData()->m_BMOption;
	CDararIzidurApp* pBridge = dm.GetBridge();
	auto rowOf = [&](const char* szTitle) {
		for (long r = 80; r < 500; ++r)
			if (xl.GetXL(("A" + std::to_string(r)).c_str()) == szTitle)
				return r;
		return 0L;
	};
	auto run = [&]() {
		Open();
		Write(4);
		return std::pair<long, long>(rowOf("4. 동 바 리"), rowOf("스티로폼"));
	};
	o.m_bShoring = 1;
	o.m_bStyrofoam = 1;
	// Rows kept for finisher positions 0 to 3, without and with variable
	// depth (the block's row table).
	const long kKept[2][4] = {{27, 33, 33, 33}, {45, 52, 52, 52}};
	for (int bByun : {0, 1})
	{
		pBridge->SetVariableDepth(bByun);
		for (long n = 0; n < pBridge->m_nQtyJigan; ++n)
			pBridge->m_nJiganLong[n][0] = n == 0 ? 2 : n == 1 ? 3 : 1;
		for (long p = 0; p < 4; ++p)
		{
			o.m_nDeckFinisherPos = p;
			o.m_dDeckFinisherWidth = 1200.0;
			const auto [nTitle, nNext] = run();
			ASSERT_GT(nTitle, 0);
			EXPECT_EQ(nNext - nTitle, kKept[bByun][p]) << "variable depth " << bByun << " finisher " << p;
			// The material row, and the finisher width once per finisher side.
			EXPECT_EQ(xl.GetXL(("G" + std::to_string(nTitle + (bByun ? 23 : 16))).c_str()), "동바리 재질");
			long nWidths = 0;
			std::vector<long> rows;
			for (long r = nTitle; r < nNext; ++r)
				if (xl.GetXL(("A" + std::to_string(r)).c_str()) == "(데크피니셔)" &&
					xl.GetBook()->GetFormulaText(xl.GetBook()->FindSheet("산출근거"), r - 1, 12).rfind("=1.2", 0) == 0)
					rows.push_back(r), ++nWidths;
			EXPECT_EQ(nWidths, p == 0 ? 0 : p == 3 ? 2 : 1) << "finisher " << p;
			if (p == 3 && rows.size() == 2)
			{
				EXPECT_EQ(rows[1] - rows[0], 2);
			}
			CVelmoOutBMFormat* pFormat = pStd->GetVelmoBMXL()->GetFormat();
			EXPECT_EQ(pFormat->GetCellRef("BYUN").IsEmpty(), !bByun) << "finisher " << p;
			if (bByun)
			{
				// Spans of types 2 and 3 count half each, the third whole.
				const long nCount = nTitle + 30 - (p == 3 ? 4 : p == 0 ? 0 : 2);
				EXPECT_EQ(xl.GetXL(("AF" + std::to_string(nCount)).c_str()), "2.0") << "finisher " << p;
			}
		}
	}
	// A straight span (type 0) has no variable-depth end and counts nothing:
	// a straight first span, then spans of types 2 and 3 meeting at one pier.
	ASSERT_EQ(pBridge->m_nQtyJigan, 3);
	const long kTypes[3] = {0, 2, 3};
	for (long n = 0; n < 3; ++n)
		pBridge->m_nJiganLong[n][0] = kTypes[n];
	pBridge->SetVariableDepth(TRUE);
	o.m_nDeckFinisherPos = 0;
	{
		const auto [nTitle, nNext] = run();
		ASSERT_GT(nTitle, 0);
		EXPECT_EQ(xl.GetXL(("AF" + std::to_string(nTitle + 30)).c_str()), "1.0");
	}
	pBridge->SetVariableDepth(FALSE);

	o.m_bShoring = 0;
	const auto [nTitle, nNext] = run();
	EXPECT_EQ(nTitle, 0);
	o.m_bShoring = 1;
	o.m_nDeckFinisherPos = 0;
	const auto [nOnTitle, nOnNext] = run();
	EXPECT_EQ(nNext, nOnTitle) << "the next block starts where the shoring block would";
}

// The variable-depth zone's length stands under its label "변화 구간 (m)";
// a bridge of constant depth keeps that row (the material follows it) but
// shows no label of a length it does not have.
TEST_P(BMTemplateLayoutTest, ShoringZoneLengthLabelStandsOnlyBesideItsLength)
{
	CBMOption& o = dm.GetDeckData()->m_BMOption;
	CDararIzidurApp* pBridge = dm.GetBridge();
	o.m_bShoring = 1;
	o.m_bStyrofoam = 1;
	o.m_dDeckFinisherWidth = 1200.0;
	for (int bByun : {0, 1})
	{
		pBridge->SetVariableDepth(bByun);
		for (long n = 0; n < pBridge->m_nQtyJigan; ++n)
			pBridge->m_nJiganLong[n][0] = 1;
		for (long p : {0L, 3L})
		{
			SCOPED_TRACE(testing::Message() << "variable depth " << bByun << " finisher " << p);
			o.m_nDeckFinisherPos = p;
			Open();
			Write(4);
			long nTitle = 0, nNext = 0;
			for (long r = 80; r < 500 && nNext == 0; ++r)
			{
				const CString s = xl.GetXL(("A" + std::to_string(r)).c_str());
				if (s == "4. 동 바 리")
					nTitle = r;
				else if (nTitle > 0 && s == "스티로폼")
					nNext = r;
			}
			ASSERT_GT(nTitle, 0);
			ASSERT_GT(nNext, nTitle);
			std::vector<long> labelRows;
			for (long r = nTitle; r < nNext; ++r)
				for (const char* c : {"A", "J", "O", "T"})
					if (xl.GetXL((c + std::to_string(r)).c_str()) == "변화 구간 (m)")
						labelRows.push_back(r);
			ASSERT_EQ(labelRows.size(), bByun ? 1u : 0u);
			if (bByun)
			{
				const CString sByun = pStd->GetVelmoBMXL()->GetFormat()->GetCellRef("BYUN");
				EXPECT_EQ(sByun.Right(static_cast<int>(std::to_string(labelRows[0]).size()) + 1),
					("T" + std::to_string(labelRows[0])).c_str());
			}
		}
	}
	pBridge->SetVariableDepth(FALSE);
}

// Each cantilever is shored once whatever the finisher position: a side
// without the finisher over its overhang, a side with it over the overhang
// and the finisher's working width.  Before, a finisher side listed only
// its width, so that cantilever had no shoring area at all.
TEST_P(BMTemplateLayoutTest, EveryCantileverIsShoredOnceWithItsFinisherWidth)
{
	CBMOption& o = dm.GetDeckData()->m_BMOption;
	o.m_bShoring = 1;
	o.m_bStyrofoam = 1;  // the block after the shoring, which ends it
	o.m_dDeckFinisherWidth = 585.0;
	dm.GetBridge()->SetVariableDepth(FALSE);
	auto rowOf = [&](const char* szTitle) {
		for (long r = 80; r < 500; ++r)
			if (xl.GetXL(("A" + std::to_string(r)).c_str()) == szTitle)
				return r;
		return 0L;
	};
	for (long p = 0; p < 4; ++p)
	{
		SCOPED_TRACE(p);
		o.m_nDeckFinisherPos = p;
		Open();
		Write(4);
		// A curved slab of 100 m on the left edge and 110 m on the right,
		// with overhangs of 1.2 m and 1.5 m: each cantilever is shored over
		// its own edge.
		xl.SetXL("AZ3", "100", 0);
		xl.SetXL("AZ4", "110", 0);
		xl.SetXL("AZ12", "1.2", 0);
		xl.SetXL("AZ13", "1.5", 0);
		xl.Recalculate();
		const long nTitle = rowOf("4. 동 바 리");
		const long nNext = rowOf("스티로폼");
		ASSERT_GT(nTitle, 0);
		ASSERT_GT(nNext, nTitle);
		const CXLBook* pBook = xl.GetBook();
		const int nSheet = pBook->FindSheet("산출근거");
		const struct
		{
			const char* szOverhang;
			const char* szEdge;
			double dLength;
			bool bFinisher;
		} sides[2] = {{"AZ12", "*AZ3", 100.0, p == 1 || p == 3}, {"AZ13", "*AZ4", 110.0, p == 2 || p == 3}};
		for (const auto& side : sides)
		{
			SCOPED_TRACE(side.szOverhang);
			long nAreas = 0;
			double dArea = 0.0;
			for (long r = nTitle; r < nNext; ++r)
				for (const char* c : {"I", "W"})
				{
					const int nCol = c[0] == 'I' ? 8 : 22;
					const std::string f = pBook->GetFormulaText(nSheet, r - 1, nCol);
					if (f.find(side.szOverhang) != std::string::npos && f.find(side.szEdge) != std::string::npos)
					{
						++nAreas;
						dArea += atof(xl.GetXL((c + std::to_string(r)).c_str()));
					}
				}
			EXPECT_EQ(nAreas, 1);
			const double dOverhang = side.szOverhang[3] == '2' ? 1.2 : 1.5;
			EXPECT_NEAR(dArea, (dOverhang + (side.bFinisher ? 0.585 : 0.0)) * side.dLength, 0.002);
		}
	}
}

// The accessory blocks from styrofoam to conduits: each switched off in turn
// removes the rows it steps over when on, so the next block's head row
// lands where the switched-off block's head was.
TEST_P(BMTemplateLayoutTest, AccessoryBlocksStepAndRemoveAlike)
{
	CBMOption& o = dm.GetDeckData()->m_BMOption;
	CCalcData* pCalc = dm.GetCalcData();
	ASSERT_NE(pCalc, nullptr);
	struct Item
	{
		const char* szBlock;
		const char* szHead;
		int* pFlag;
	};
	const std::vector<Item> items = {{"styrofoam", "스티로폼", &o.m_bStyrofoam},
		{"other-items sum", "기타 항목", nullptr}, {"waterproofing", "교면 방수", &o.m_bWaterproof},
		{"pavement", "포장", &o.m_bPave}, {"tack coat", "택코팅", &o.m_bTackCoat},
		{"expansion joints", "신축이음", &o.m_bExpJoint}, {"non-shrink concrete", "무수축 콘크리트", &o.m_bNonShrink},
		{"joint covers", "신축이음덮개 설치 위치", &o.m_bExpJointCover}, {"name posts", "교명주", &o.m_bNamePost},
		{"name plates", "교명판", &o.m_bNamePlate}, {"description plates", "설명판", &o.m_bExplainPlate},
		{"TBM marks", "TBM", &o.m_bTBM}, {"notches", "노치", &o.m_bNotch}, {"drainage", "배수시설", &o.m_bDrainage},
		{"barrier noise walls", "방음벽", &pCalc->m_PartTable[0].m_nSoundWall},
		{"railings", "난간 구간", &o.m_bRailing}, {"falling-object protection", "낙하물 방지", &o.m_bDroppingPrevent},
		{"deck drains", "교면 배수", &o.m_bDeckDrain}, {"rebar fabrication", "철근 가공", &o.m_bRebarManufacture},
		{"steel and paint totals", "강재 및 도장", nullptr}, {"conduits", "전선관", &o.m_bConduit},
		{"closing note", "※ 이상 끝.", nullptr}};
	// Both drainage kinds, a noise wall on the left, railings on both sides
	// and a walkway: every row of these blocks is in use.
	o.m_nDrainType = 2;
	o.m_bOverpassType2 = 1;
	pCalc->m_PartTable[1].m_nSoundWall = 0;
	for (int nSide : {0, 1})
		pCalc->m_PartTable[nSide].m_nRailing = pCalc->m_PartTable[nSide].m_nSidewalk = 1;
	// The template's table agrees with itself: each block follows the last.
	long nPrevEnd = 0;
	for (const Item& it : items)
	{
		auto b = std::find_if(blocks.begin(), blocks.end(),
			[&](const Block& x) { return x.sheet == "산출근거" && x.block.rfind(it.szBlock, 0) == 0; });
		ASSERT_NE(b, blocks.end()) << it.szBlock;
		if (nPrevEnd)
		{
			EXPECT_EQ(b->first, nPrevEnd) << it.szBlock;
		}
		nPrevEnd = b->first + b->on;
		if (it.pFlag)
		{
			EXPECT_EQ(b->off, std::to_string(b->on)) << it.szBlock;
		}
	}
	auto rowsOfHeads = [&]() {
		std::vector<long> rows;
		for (const Item& it : items)
		{
			long found = 0;
			for (long r = 150; r < 700 && found == 0; ++r)
				if (xl.GetXL(("A" + std::to_string(r)).c_str()) == it.szHead)
					found = r;
			rows.push_back(found);
		}
		return rows;
	};
	auto allOn = [&]() {
		for (const Item& it : items)
			if (it.pFlag)
				*it.pFlag = 1;
		// The cover counts as the joint cover input enters them; a position
		// is in use by its count alone.
		for (int i = 0; i < CBMOption::kCoverPositions; ++i)
			o.m_nCoverPosUse[i] = 0, o.m_nCoverCount[i] = i + 1;
		for (int i = 0; i < 2; ++i)
			o.m_nConduit100[i] = o.m_nConduit125[i] = o.m_nConduit150[i] = i + 1;
	};
	allOn();
	o.m_dStyrofoamThick = 50.0;
	o.m_dPaveThick = 80.0;
	Open();
	Write(4);
	const std::vector<long> on = rowsOfHeads();
	for (size_t i = 0; i < on.size(); ++i)
		ASSERT_GT(on[i], 0) << items[i].szHead;
	EXPECT_EQ(xl.GetXL(("A" + std::to_string(on[0] + 3)).c_str()), "50");
	EXPECT_EQ(xl.GetXL(("A" + std::to_string(on[3] + 2)).c_str()), "8");
	// No expansion-joint design: the name rows hold the mark alone.
	EXPECT_EQ(xl.GetXL(("H" + std::to_string(on[5] + 3)).c_str()), "※ ");
	EXPECT_EQ(xl.GetXL(("Q" + std::to_string(on[7] + 19)).c_str()), "7");
	EXPECT_EQ(xl.GetXL(("A" + std::to_string(on[7] + 1)).c_str()), "신축이음덮개");
	for (size_t k = 0; k + 1 < items.size(); ++k)
	{
		if (!items[k].pFlag)
			continue;
		allOn();
		*items[k].pFlag = 0;
		Open();
		Write(4);
		const std::vector<long> rows = rowsOfHeads();
		EXPECT_EQ(rows[k], 0) << items[k].szHead;
		EXPECT_EQ(rows[k + 1], on[k]) << items[k].szHead << " off";
		EXPECT_EQ(rows.back(), on.back() - (on[k + 1] - on[k])) << items[k].szHead << " off";
	}
	// Joint covers with only the curb: the head row and the curb's three rows,
	// the title on the first of them.
	allOn();
	for (int i = 0; i + 1 < CBMOption::kCoverPositions; ++i)
		o.m_nCoverCount[i] = 0;
	Open();
	Write(4);
	const std::vector<long> rows = rowsOfHeads();
	EXPECT_EQ(rows[8] - rows[7], 4);
	EXPECT_EQ(xl.GetXL(("A" + std::to_string(rows[7] + 1)).c_str()), "신축이음덮개");
	EXPECT_EQ(xl.GetXL(("G" + std::to_string(rows[7] + 1)).c_str()), "연석");
	// Joint covers with no position in use: nothing to list, so the block
	// goes whole, as when switched off, and its title does not land on the
	// name posts' head row.
	allOn();
	for (int i = 0; i < CBMOption::kCoverPositions; ++i)
		o.m_nCoverCount[i] = 0;
	Open();
	Write(4);
	const std::vector<long> none = rowsOfHeads();
	EXPECT_EQ(none[7], 0);
	EXPECT_EQ(none[8], on[7]);
	EXPECT_EQ(none.back(), on.back() - (on[8] - on[7]));
	// A drainage type of no meaning (a damaged project) fills nothing but
	// keeps all 29 rows of the block, so the noise walls and the blocks
	// after them are written on their own rows, not over the drainage's.
	allOn();
	o.m_nDrainType = 3;
	Open();
	Write(4);
	const std::vector<long> odd = rowsOfHeads();
	EXPECT_EQ(odd[13], on[13]);
	EXPECT_EQ(odd[14] - odd[13], 29);
	EXPECT_EQ(odd.back() - odd[14], on.back() - on[14]);
	o.m_nDrainType = 2;
}

INSTANTIATE_TEST_SUITE_P(Books, BMTemplateLayoutTest, ::testing::Values(0L, 2L));

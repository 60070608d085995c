// The template books and the sheet writers agree on their blocks: the table
// at the head of each deck quantity template lists every block with its
// first row and its row counts on and off, and each writer is walked with
// its option on and off against that table.
#include "VelmoOutBM/bm/VelmoOutBMStd.h"
#include "VelmoOutBM/bm/tests/OutBMTestUtil.h"
#include "VelmoOutBM/deck/VelmoBMXL.h"

#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoData/deckdata/RimvoData.h"

#include <Tabwerk/XLBook.h>
#include <Tabwerk/XLControl.h>

#include <gtest/gtest.h>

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
		{"expansion joints", &o.m_bExpJoint}, {"spacers", &o.m_bItem1to4[3]}};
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

INSTANTIATE_TEST_SUITE_P(Books, BMTemplateLayoutTest, ::testing::Values(0L, 2L));

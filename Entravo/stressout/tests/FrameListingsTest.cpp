// The frame-analysis listings of the report writer: the box tables line up
// in code-page-949 columns on the solved sample bridge, and a table of
// injected result cases (reaction rows, deflection allowables and verdicts,
// the settlement flag, the camber unit, cross-beam elements).
#include "Entravo/stressout/PlateStressOut.h"

#include "Entravo/calc/tests/ModelingResultFixture.h"
#include "VelmoCalc/analysis/ResultArray.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DetailStepFields.h"
#include "VelmoData/girder/Camber.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Kelvo/Element.h>
#include <Kelvo/FEMAnalysis.h>
#include <Kelvo/Joint.h>
#include <Tabwerk/XvRichEdit.h>
#include <mfcwnd/UserFolder.h>

#include <QWidget>

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace frame_listings_test
{
using Lines = std::vector<std::string>;

Lines ListingToLines(const CStringArray& arr)
{
	Lines v;
	for (INT_PTR i = 0; i < arr.GetSize(); ++i)
		v.push_back((LPCTSTR)arr[i]);
	return v;
}

Lines Listing(CGeneralBaseStd& std, void (CPlateStressOut::*pWrite)(CStringArray&))
{
	CStringArray arr;
	CPlateStressOut out(&std);
	(out.*pWrite)(arr);
	return ListingToLines(arr);
}

// The width in code-page-949 columns without trailing blanks and line ends.
int Cp949Columns(std::string s)
{
	while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\n'))
		s.pop_back();
	return GetCp949Length(s.c_str());
}

bool ListingStartsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

// Every line from a table's top to its bottom is as wide as the top; the
// number of tables.
int ExpectTablesAligned(const Lines& lines, const char* pszName)
{
	int nTables = 0, nWidth = -1;
	for (size_t i = 0; i < lines.size(); ++i)
	{
		if (ListingStartsWith(lines[i], "┏"))
		{
			nWidth = Cp949Columns(lines[i]);
			++nTables;
		}
		if (nWidth < 0)
			continue;
		EXPECT_EQ(Cp949Columns(lines[i]), nWidth) << pszName << " line " << i << ": " << lines[i];
		if (ListingStartsWith(lines[i], "┗"))
			nWidth = -1;
	}
	EXPECT_EQ(nWidth, -1) << pszName << ": a table is not closed";
	return nTables;
}

long CountMainGirderElements(CFEMManage* pFEM)
{
	long n = 0;
	for (long e = 0; e < pFEM->GetElementSize(); ++e)
		if (pFEM->GetElement((WORD)e)->m_nFlag & ELEMENT_GIRDER)
			++n;
	return n;
}

// The sample bridge with its frame models solved and summarised.
struct SolvedBridge
{
	SolvedBridge()
	{
		EntravoApp();
		modeling_result_test::MakeFrameModels(data, calc);
		for (long i = 0; i < calc.GetSizeModelingFemData(); ++i)
		{
			CFEMAnalysis solve(nullptr, calc.GetModelingFemData(calc.GetAnalysisTypeByIndex(i)));
			bSolved = bSolved && solve.RunFemAnalysisOnASolver();
		}
		CFemModelingCalc fem(&data, &calc);
		fem.MakeResultData();
		fem.MakeSummaryOfElementForce();
		fem.MakeSummaryOfJointForce();
		fem.MakeMaxMinForceDB();
		fem.MakeMaxMinForceDL();
		fem.MakeMaxMinForceMTY();
		fem.MakeMaxMinForcePeople();
	}
	CDataManage data;
	CVelmoCalcStd calc{&data};
	CGeneralBaseStd std{&data, &calc};
	bool bSolved = true;
};

class FrameListings : public ::testing::Test
{
protected:
	static void SetUpTestSuite() { s_pBridge = new SolvedBridge; }
	static void TearDownTestSuite()
	{
		delete s_pBridge;
		s_pBridge = nullptr;
	}
	static SolvedBridge& Solved() { return *s_pBridge; }
	static SolvedBridge* s_pBridge;
};
SolvedBridge* FrameListings::s_pBridge = nullptr;
}  // namespace frame_listings_test
using namespace frame_listings_test;

TEST_F(FrameListings, EveryTableLinesUpInCodePage949Columns)
{
	SolvedBridge& b = Solved();
	ASSERT_TRUE(b.bSolved);
	const long nGirders = b.data.GetBridge()->GetGirdersu();
	const long nSupports = b.data.GetBridge()->m_nQtyJigan + 1;
	const Lines force = Listing(b.std, &CPlateStressOut::ElementForceOutput);
	EXPECT_EQ(ExpectTablesAligned(force, "members"), 3);
	const Lines reaction = Listing(b.std, &CPlateStressOut::NodeReactionOutput);
	const int nReactionTables = ExpectTablesAligned(reaction, "reactions");
	// The summary and at least one live-load case, one table per support each.
	EXPECT_GE(nReactionTables, 2 * nSupports);
	EXPECT_EQ(nReactionTables % nSupports, 0);
	EXPECT_EQ(ExpectTablesAligned(Listing(b.std, &CPlateStressOut::NodeDisplaceOutput), "deflections"), nGirders);
	EXPECT_EQ(ExpectTablesAligned(Listing(b.std, &CPlateStressOut::NodeCamberOutput), "camber"), nGirders);

	// The member-force headers as the report has always printed them.
	const Lines header = {
	    "┏━━┳━━┳━━━━━━━━━━┳━━━━━┳━━━━━━━━━━┳━━━━━━━━━━┳━━━━━━━━━━━━━┳━━┓",
	    "┃부재┃절점┃   합성전 고정하중  ┃  합성후  ┃      활 하 중      ┃     지점 침하      ┃         합    계         ┃비고┃",
	    "┃번호┃번호┃  Steel    Concrete ┃ 고정하중 ┃   Max        Min   ┃   Max        Min   ┃      Max        Min      ┃    ┃",
	    "┣━━╋━━╋━━━━━━━━━━╋━━━━━╋━━━━━━━━━━╋━━━━━━━━━━╋━━━━━━━━━━━━━╋━━┫",
	};
	ASSERT_GT(force.size(), 6u);
	EXPECT_EQ(force[0], "  << 부 재 력 >>\r\n");
	EXPECT_EQ(force[1], " < BENDING MOMENT (kN.m) >");
	EXPECT_EQ(Lines(force.begin() + 2, force.begin() + 6), header);
}

TEST_F(FrameListings, MemberForcesListMainGirderElementsOnlyAtBothEnds)
{
	SolvedBridge& b = Solved();
	CFEMManage* pFEM = b.calc.GetModelingFemData(0);
	const long nMain = CountMainGirderElements(pFEM);
	ASSERT_GT(nMain, 0);
	ASSERT_LT(nMain, pFEM->GetElementSize()) << "the fixture has cross-beam elements";
	const Lines force = Listing(b.std, &CPlateStressOut::ElementForceOutput);
	long nRows = 0;
	for (const std::string& s : force)
		if (ListingStartsWith(s, "┃") && !ListingStartsWith(s, "┃부재") && !ListingStartsWith(s, "┃번호"))
		{
			++nRows;
			const std::string szMember = s.substr(std::string("┃").size(), 4);
			if (szMember != "    ")
			{
				CElement* pElem = pFEM->GetElement((WORD)(std::stol(szMember) - 1));
				EXPECT_TRUE(pElem->m_nFlag & ELEMENT_GIRDER) << s;
			}
		}
	EXPECT_EQ(nRows, 3 * 2 * nMain);
}

TEST_F(FrameListings, DeflectionsAreInMetresAndPassTheAllowable)
{
	// Kelvo gives displacements in the model's length unit, m: the sample
	// bridge's mid-span deflections are millimetres, well under L / 500.
	SolvedBridge& b = Solved();
	const Lines disp = Listing(b.std, &CPlateStressOut::NodeDisplaceOutput);
	double dMax = 0.0;
	CFEMManage* pFEM = b.calc.GetModelingFemData(0);
	CResultArray* pRes = b.calc.GetModelingResult(0);
	for (long j = 0; j < pFEM->GetJointSize(); ++j)
		dMax = std::max(dMax, std::fabs(pRes->GetJointResult(j)->m_vValue[14][CJointResult::kDisplace].z));
	EXPECT_GT(dMax, 0.001);
	EXPECT_LT(dMax, 0.1);
	int nOK = 0;
	for (const std::string& s : disp)
	{
		EXPECT_EQ(s.find("N.G."), std::string::npos) << s;
		nOK += s.find("O.K.") != std::string::npos;
	}
	EXPECT_GT(nOK, 0);
}

TEST_F(FrameListings, ReactionCasesOfFourGirdersAreTheFourVehicleLoads)
{
	SolvedBridge& b = Solved();
	const Lines reaction = Listing(b.std, &CPlateStressOut::NodeReactionOutput);
	bool bSummary = false, bDB = false;
	for (const std::string& s : reaction)
	{
		EXPECT_EQ(s.find("보도 하중"), std::string::npos);
		EXPECT_EQ(s.find("풍하중"), std::string::npos);
		bSummary = bSummary || s.find(". 최대 반력 집계") != std::string::npos;
		bDB = bDB || s == " 1) DB 하중\r\n";
	}
	EXPECT_TRUE(bSummary);
	EXPECT_TRUE(bDB);
	EXPECT_EQ(reaction[0], "A. 좌측 최대인 경우\r\n");
}

TEST_F(FrameListings, ResultOutHoldsTheTablesInCodePage949)
{
	SolvedBridge& b = Solved();
	velmo_test::ScratchDir dir("velmo-result-out");
	AfxSetUserDataFolder(dir.Path().string().c_str());
	CStringArray arr;
	CPlateStressOut(&b.std).ElementForceOutput(arr);
	b.std.OutputViewOnAView(arr);
	AfxSetUserDataFolder("");
	const CString szPath = dir.File("Result.Out").c_str();
	// The text window shows the listing as written.
	CResultTextWnd* pWnd = CResultTextWnd::GetMyselfWindow();
	ASSERT_NE(pWnd, nullptr);
	EXPECT_NE(pWnd->GetText().Find(arr[5]), -1);
	if (const char* dir = std::getenv("VELMO_SCREENSHOT_DIR"))
	{
		pWnd->GetSafeHwnd()->resize(1500, 700);
		pWnd->GetSafeHwnd()->grab().save(QString(dir) + "/result-out-members.png");
	}
	CResultTextWnd::CloseAll();
	QFile file(QString::fromUtf8((LPCTSTR)szPath));
	ASSERT_TRUE(file.open(QIODevice::ReadOnly));
	const QList<QByteArray> rows = file.readAll().split('\n');
	file.close();
	ASSERT_GT(rows.size(), 8);
	// The title's own line end leaves an empty line; then the sub-title and
	// the table: top, headers, separator and the first row, one byte per column.
	EXPECT_EQ(rows[1], QByteArray("\r"));
	const qsizetype nTop = rows[3].trimmed().size();
	EXPECT_EQ(nTop, Cp949Columns(arr[2].GetString()));
	for (int i = 4; i < 8; ++i)
		EXPECT_EQ(rows[i].trimmed().size(), nTop) << i;
	EXPECT_TRUE(rows[3].endsWith('\r'));
}

// ---- injected results ----------------------------------------------------------------------

namespace frame_listings_test
{
// The sample bridge's models with empty result tables to write into.
struct InjectedBridge
{
	InjectedBridge()
	{
		EntravoApp();
		modeling_result_test::MakeFrameModels(data, calc);
		data.GetCalcData()->SetSettlement(0);
		for (long i = 0; i < calc.GetSizeModelingFemData(); ++i)
		{
			const long nKind = calc.GetAnalysisTypeByIndex(i);
			CFEMManage* pFEM = calc.GetModelingFemData(nKind);
			calc.GetModelingResult(nKind)->MakeElementResult(pFEM->GetElementSize());
			calc.GetModelingResult(nKind)->MakeJointResult(pFEM->GetJointSize());
		}
	}
	CFEMManage* Model() { return calc.GetModelingFemData(0); }
	CJointResult* Joint(long nKind, long j) { return calc.GetModelingResult(nKind)->GetJointResult(j); }
	CElementResult* Element(long nKind, long e) { return calc.GetModelingResult(nKind)->GetElementResult(e); }
	long FirstSupportJoint()
	{
		for (long j = 0; j < Model()->GetJointSize(); ++j)
			if (Model()->GetJoint((WORD)j)->IsRestraintJoint() && (Model()->GetJoint((WORD)j)->m_nKind & 4))
				return j;
		return -1;
	}
	// A girder joint inside span nSpan (0-based), the first by default.
	long SpanJoint(long nSpan = 0)
	{
		CFemModelingCalc fem(&data, &calc);
		long nFirst = 0, nLast = 0;
		fem.GetJointRangeByGirder(0, nFirst, nLast);
		for (long j = nFirst; j <= nLast; ++j)
			if ((Model()->GetJoint((WORD)j)->m_nKind & 4) == 0 && fem.GetJiganNoByJointID(j) == nSpan)
				return j;
		return -1;
	}
	CDataManage data;
	CVelmoCalcStd calc{&data};
	CGeneralBaseStd std{&data, &calc};
};

// The lines of the summary tables of the reactions (after its heading).
Lines SummaryRows(const Lines& reaction)
{
	Lines rows;
	bool bIn = false;
	for (const std::string& s : reaction)
	{
		bIn = bIn || s.find("최대 반력 집계") != std::string::npos;
		if (bIn && ListingStartsWith(s, "┃ G"))
			rows.push_back(s);
	}
	return rows;
}

std::string RowOfJoint(const Lines& lines, long nJoint)
{
	char sz[32];  // two 3-byte frame characters and a long of up to 20 digits
	std::snprintf(sz, sizeof sz, "┃%4ld┃", nJoint + 1);
	for (const std::string& s : lines)
		if (s.find(sz) != std::string::npos)
			return s;
	return "";
}
}  // namespace frame_listings_test

TEST(FrameListingsInjected, ReactionRowsNeedAPrintedTotalAboveOneTenth)
{
	InjectedBridge b;
	const long j = b.FirstSupportJoint();
	ASSERT_GE(j, 0);
	const struct
	{
		double dSteel;
		size_t nRows;
	} cases[] = {{0.100, 0u}, {0.101, 1u}, {-0.101, 1u}, {0.1004, 0u}, {0.0, 0u}};
	for (const auto& c : cases)
	{
		b.Joint(0, j)->m_vValue[0][CJointResult::kReaction].z = c.dSteel;
		const Lines rows = SummaryRows(Listing(b.std, &CPlateStressOut::NodeReactionOutput));
		EXPECT_EQ(rows.size(), c.nRows) << c.dSteel;
	}
}

TEST(FrameListingsInjected, SettlementCountsOnlyWhenTheFlagIsOn)
{
	InjectedBridge b;
	const long j = b.FirstSupportJoint();
	b.Joint(0, j)->m_vValue[0][CJointResult::kReaction].z = 1.0;
	b.Joint(4, j)->m_vValue[11][CJointResult::kReaction].z = 5.0;
	b.Element(4, 0)->m_dValue[11][4][0] = 7.0;
	b.Model()->GetElement(0)->m_nFlag |= ELEMENT_GIRDER;
	for (int bOn : {0, 1})
	{
		b.data.GetCalcData()->SetSettlement(bOn);
		const Lines rows = SummaryRows(Listing(b.std, &CPlateStressOut::NodeReactionOutput));
		ASSERT_EQ(rows.size(), 1u);
		// ... settlement max, min ┃ total max, min ┃ shoe ┃
		const std::string szTail = bOn ? "┃   5.000    0.000 ┃    6.000     1.000 ┃" : "┃   0.000    0.000 ┃    1.000     1.000 ┃";
		EXPECT_NE(rows[0].find(szTail), std::string::npos) << rows[0];
		const std::string force = Listing(b.std, &CPlateStressOut::ElementForceOutput)[6];
		EXPECT_NE(force.find(bOn ? "┃    7.000     0.000 ┃" : "┃    0.000     0.000 ┃"), std::string::npos) << force;
	}
}

TEST(FrameListingsInjected, DeflectionAllowableBySpanAndTheLiveLoadVerdictAtTheLimit)
{
	// The verdict judges the live-load deflection (either envelope), not the
	// total with the dead load that the camber takes out; equal passes.
	InjectedBridge b;
	const long j = b.SpanJoint();
	ASSERT_GE(j, 0);
	const struct
	{
		double dSpan, dLiveMax, dLiveMin, dTotalMin;
		const char* pszAllow;
		const char* pszVerdict;
	} cases[] = {{40000.0, 0.0, -0.08, -0.08, "   0.080", "O.K."},   {40000.0, 0.0, -0.0801, -0.0801, "   0.080", "N.G."},
	             {10000.0, 0.005, 0.0, 0.005, "   0.005", "O.K."},   {10000.0, 0.0051, 0.0, 0.0, "   0.005", "N.G."},
	             {50000.0, 0.0, -0.099, -0.099, "   0.100", "O.K."}, {20000.0, 0.0, -0.03, -0.03, "   0.020", "N.G."},
	             // 12 cm under the dead load, 1.5 cm under the live load of a 40 m span.
	             {40000.0, 0.002, -0.015, -0.12, "   0.080", "O.K."},
	             // No span length, no allowable: the cell says so, nothing passes.
	             {0.0, 0.0, 0.0, 0.0, "지간없음", "N.G."}};
	for (const auto& c : cases)
	{
		b.data.GetBridge()->m_dLengthJigan[0] = c.dSpan;
		b.Joint(3, j)->m_vValue[7][CJointResult::kDisplace].z = c.dLiveMax;
		b.Joint(3, j)->m_vValue[8][CJointResult::kDisplace].z = c.dLiveMin;
		b.Joint(0, j)->m_vValue[14][CJointResult::kDisplace].z = c.dTotalMin;
		const std::string row = RowOfJoint(Listing(b.std, &CPlateStressOut::NodeDisplaceOutput), j);
		EXPECT_NE(row.find(std::string("┃") + c.pszAllow + "┃" + c.pszVerdict + "┃"), std::string::npos)
		    << c.dSpan << " " << c.dLiveMin << " " << c.dTotalMin << ": " << row;
	}
}

TEST(FrameListingsInjected, GirderDeflectionCheckReadsTheLiveLoadFrameMetresAsCentimetres)
{
	// 0.11 m under the live load at mid-span of a 50 m first span: 11 cm
	// against L / 500 = 10 cm.
	InjectedBridge b;
	const long j = b.SpanJoint();
	ASSERT_GE(j, 0);
	b.data.GetBridge()->m_dLengthJigan[0] = 50000.0;
	b.Joint(3, j)->m_vValue[8][CJointResult::kDisplace].z = -0.11;
	Lines v = Listing(b.std, &CPlateStressOut::Output_NodeDisplaceCheck);
	ASSERT_EQ(v.size(), 31u);
	ASSERT_GT(b.data.GetBridge()->m_nQtyJigan, 1);
	EXPECT_EQ(v[2], "    ⇒ 활화중에 의한 최대 처짐 : 11.000 cm   (지간 1)\r\n");
	EXPECT_EQ(v[29], "      Δmax  = 11.000 cm   >   Δa = 10.000 cm\r\n");
	EXPECT_EQ(v[30], "      ∴ N.G\r\n");
	// The total with the dead load, which the camber takes out, is not what
	// the allowable bounds: 3 cm of live load passes under 15 cm in all.
	b.Joint(3, j)->m_vValue[8][CJointResult::kDisplace].z = -0.03;
	b.Joint(0, j)->m_vValue[14][CJointResult::kDisplace].z = -0.15;
	v = Listing(b.std, &CPlateStressOut::Output_NodeDisplaceCheck);
	ASSERT_EQ(v.size(), 31u);
	EXPECT_EQ(v[2], "    ⇒ 활화중에 의한 최대 처짐 : 3.000 cm   (지간 1)\r\n");
	EXPECT_EQ(v[30], "      ∴ O.K\r\n");
}

TEST(FrameListingsInjected, GirderDeflectionCheckHoldsEachSpanToItsOwnAllowable)
{
	// 8 cm in a 50 m span passes its 10 cm; 3 cm in the 20 m span next to it
	// fails its L²/20,000 = 2 cm, and that span governs the check.
	InjectedBridge b;
	ASSERT_GT(b.data.GetBridge()->m_nQtyJigan, 1);
	const long j1 = b.SpanJoint(0), j2 = b.SpanJoint(1);
	ASSERT_GE(j1, 0);
	ASSERT_GE(j2, 0);
	b.data.GetBridge()->m_dLengthJigan[0] = 50000.0;
	b.data.GetBridge()->m_dLengthJigan[1] = 20000.0;
	b.Joint(3, j1)->m_vValue[8][CJointResult::kDisplace].z = -0.08;
	b.Joint(3, j2)->m_vValue[8][CJointResult::kDisplace].z = -0.03;
	const Lines v = Listing(b.std, &CPlateStressOut::Output_NodeDisplaceCheck);
	ASSERT_EQ(v.size(), 31u);
	EXPECT_EQ(v[2], "    ⇒ 활화중에 의한 최대 처짐 : 3.000 cm   (지간 2)\r\n");
	EXPECT_EQ(v[27], "    ∴ 허용 처짐량 Δa = L / (20,000/L) = 20.000 / ( 20,000 / 20.000 ) = 0.020 m = 2.000 cm\r\n");
	EXPECT_EQ(v[29], "      Δmax  = 3.000 cm   >   Δa = 2.000 cm\r\n");
	EXPECT_EQ(v[30], "      ∴ N.G\r\n");
}

TEST(FrameListingsInjected, CamberInCentimetresDividesEveryValueByTen)
{
	InjectedBridge b;
	CPlateGirderApp* pGir = b.data.GetBridge()->GetGirder(0);
	pGir->MakeCamber(1);
	CCamber* pCamber = pGir->GetCamberByNode(0);
	const long nType = b.data.GetBridge()->GetBridgeType();
	pCamber->SetCamberByType(nType, 2, 12.34);
	pCamber->SetCamberByType(nType, 3, 20.0);
	pCamber->SetCamberByType(nType, 0, 5.0);
	for (BYTE cUnit : {BYTE(1), BYTE(0)})
	{
		detail_fields::SetCamberUnit(*b.data.GetBridge(), cUnit);
		const Lines camber = Listing(b.std, &CPlateStressOut::NodeCamberOutput);
		ASSERT_GT(camber.size(), 6u);
		const std::string& row = camber[6];
		if (cUnit == 1)
			EXPECT_NE(row.find("  12.340    20.000 ┃    0.000 ┃    5.000 ┃    0.000 ┃   32.340 ┃"), std::string::npos) << row;
		else
			EXPECT_NE(row.find("   1.234     2.000 ┃    0.000 ┃    0.500 ┃    0.000 ┃    3.234 ┃"), std::string::npos) << row;
	}
}

namespace frame_listings_test
{
// A turnover girder bridge of two girders over the fixture's spans, its
// sections changing twelve times, with its transverse analysis run.
void MakeTwoGirderTurnover(CDataManage& data, CVelmoCalcStd& calc)
{
	const double dStt = velmo_test::kFixtureSupportSta[0];
	const double dLen = velmo_test::kFixtureSupportSta[velmo_test::kFixtureSpans] - dStt;
	std::vector<double> sta;
	for (int i = 0; i <= 12; ++i)
		sta.push_back(dStt + dLen * i / 12.0);
	velmo_test::MakeVariantBridge(data, 2, 3, sta);
	ASSERT_TRUE(data.GetBridge()->IsTUGir());
	velmo_test::RunTransverse(data, calc);
}
}  // namespace frame_listings_test

TEST(FrameListingsTurnover, TwoGirderTablesLineUpAndOuterLoadsComeInTheRightPass)
{
	EntravoApp();
	CDataManage data;
	CVelmoCalcStd calc(&data);
	MakeTwoGirderTurnover(data, calc);
	if (::testing::Test::HasFatalFailure())
		return;
	CFemModelingCalc fem(&data, &calc);
	fem.MakeFrameModeling();
	for (long i = 0; i < calc.GetSizeModelingFemData(); ++i)
		ASSERT_TRUE(CFEMAnalysis(nullptr, calc.GetModelingFemData(calc.GetAnalysisTypeByIndex(i))).RunFemAnalysisOnASolver());
	fem.MakeResultData();
	fem.MakeSummaryOfElementForce();
	fem.MakeSummaryOfJointForce();
	fem.MakeMaxMinForceDB();
	fem.MakeMaxMinForceDL();
	fem.MakeMaxMinForceMTY();
	fem.MakeMaxMinForcePeople();
	fem.MakeMaxMinForceWind();
	CGeneralBaseStd std(&data, &calc);

	const Lines force = Listing(std, &CPlateStressOut::ElementForceOutput);
	EXPECT_EQ(ExpectTablesAligned(force, "TU members"), 3);
	EXPECT_NE(force[4].find("강재자중 구속콘자중  180˚터닝  바닥판"), std::string::npos) << force[4];
	const Lines reaction = Listing(std, &CPlateStressOut::NodeReactionOutput);
	EXPECT_GE(ExpectTablesAligned(reaction, "TU reactions"), 2 * 4);
	EXPECT_EQ(ExpectTablesAligned(Listing(std, &CPlateStressOut::NodeDisplaceOutput), "TU deflections"), 2);
	EXPECT_EQ(ExpectTablesAligned(Listing(std, &CPlateStressOut::NodeCamberOutput), "TU camber"), 2);
	// The sidewalk and wind cases belong to the pass of side 1 (two girders).
	bool bRightPass = false;
	for (const std::string& s : reaction)
	{
		bRightPass = bRightPass || s.find("우측 최대인 경우") != std::string::npos;
		if (s.find("보도 하중") != std::string::npos || s.find("풍하중") != std::string::npos)
		{
			EXPECT_TRUE(bRightPass) << s;
		}
	}
	EXPECT_TRUE(bRightPass);
}

// On a turnover girder bridge the deck slab is a stage of the turnover
// analysis: the deflection listing's concrete column reads it there, not the
// empty slot of the analysis before composite action.
TEST(FrameListingsTurnover, DeflectionConcreteColumnReadsTheTurnoverDeckStage)
{
	EntravoApp();
	CDataManage data;
	CVelmoCalcStd calc(&data);
	MakeTwoGirderTurnover(data, calc);
	if (::testing::Test::HasFatalFailure())
		return;
	CFemModelingCalc fem(&data, &calc);
	fem.MakeFrameModeling();
	fem.MakeResultData();
	CResultArray* pTurn = calc.GetModelingResult(1);
	ASSERT_NE(pTurn, nullptr);
	long nFirst = 0, nLast = -1;
	fem.GetJointRangeByGirder(0, nFirst, nLast);
	ASSERT_LT(nFirst, nLast);
	const long j = nFirst + 1;
	ASSERT_NE(pTurn->GetJointResult(j), nullptr);
	pTurn->GetJointResult(j)->m_vValue[5][CJointResult::kDisplace].z = -0.0125;
	calc.GetModelingResult(0)->GetJointResult(j)->m_vValue[0][CJointResult::kDisplace].z = -0.004;
	CGeneralBaseStd std(&data, &calc);
	const std::string row = RowOfJoint(Listing(std, &CPlateStressOut::NodeDisplaceOutput), j);
	EXPECT_NE(row.find("┃  -0.004    -0.013  ┃"), std::string::npos) << row;
}

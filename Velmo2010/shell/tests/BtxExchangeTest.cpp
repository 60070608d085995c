// The bridge information text file: the written bytes, the round trip, the
// reader's handling of damaged and odd files, and what the writer refuses.
#include "ShellTestEnv.h"

#include "Velmo2010/shell/VelmoDoc.h"
#include "Velmo2010/shell/exchange/BtxFile.h"

#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/CentSeparation.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/SlabApp.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Trasso/LineInfoApp.h>
#include <mfc/AfxMessage.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Serialises the whole data manager into memory so that two states can be compared as plain bytes.
// The refusal tests take one copy before an import and one after, which also catches a change in a
// field that no check names.
QByteArray BtxRootBytes(CVelmoDoc& doc)
{
	CMemFile mem;
	CString sMsg;
	EXPECT_TRUE(doc.m_pDataManage->SaveSnapshot(mem, sMsg));
	QByteArray b(static_cast<int>(mem.GetLength()), 0);
	// Saving leaves the position at the end of the data, so without the rewind the read would
	// start there and the buffer would keep its zero fill.
	mem.SeekToBegin();
	mem.Read(b.data(), static_cast<UINT>(b.size()));
	return b;
}

// Literals here are UTF-8 while the file holds code page 949, so Korean text has to pass through
// this before it is compared with or searched for in file bytes. Pure ASCII pieces are the same in
// both and are used directly. The check is an EXPECT because an ASSERT cannot be used in a
// function that returns a value.
std::string Cp949(const char* utf8)
{
	std::string out;
	EXPECT_TRUE(AfxUtf8ToCp949(utf8, std::strlen(utf8), out));
	return out;
}

// The bridge of the written-bytes fixture: 2 spans, 3 girders, 4 nodes,
// 2 barriers, 1 added load.
void FillBridge(CVelmoDoc& doc)
{
	// The values differ between left and right, or from column to column, wherever possible, so
	// that a swapped field shows up in the written text. Several tests repeat these numbers
	// literally, so a change here must be carried into the expected file text, the search strings
	// of the reader tests and the round-trip checks.
	CDararIzidurApp* pB = doc.m_pDataManage->GetBridge();
	CCalcData* pC = doc.m_pDataManage->GetCalcData();
	// An alignment that lays out travels in the ".lin" beside the file.
	CLineInfoApp* pLine = doc.m_pDataManage->GetLineInfoApp();
	pLine->SetXyBp(CDPoint(0.0, 0.0));
	pLine->SetXyEp(CDPoint(200000.0, 0.0));
	CString sLayout;
	pLine->SetDataIp(sLayout);
	pB->m_sNameBridge = "시험교";
	pB->m_sNameOwner = "발주처A";
	pB->m_sNameConstructor = "시공사B";
	pB->m_sNameFabricator = "제작사C";
	pB->m_sNameSite = "현장D";
	pB->m_sNameDesigner = "설계사E";
	pB->m_dStationBridgeStt = 1000.0;
	pB->m_dLengthSlab = 60000.0;
	// The file writes these as pairs for the two ends, not in array order: elements 0 and 5 (50
	// 50), then 2 and 3 (400 400), then 1 and 4 (100 100).
	const double e[6] = {50, 100, 400, 400, 100, 50};
	for (int i = 0; i < 6; ++i)
		pB->m_dDisEnd[i] = e[i];
	pB->m_nTypeAbutOrPierAtStt = 0;
	pB->m_nTypeAbutOrPierAtEnd = 1;
	pB->m_nQtyJigan = 2;
	pB->m_dLengthJigan[0] = 30000.0;
	pB->m_dLengthJigan[1] = 29500.0;
	pB->m_strJijumName[0] = "A1";
	pB->m_strJijumName[1] = "P1";
	pB->m_strJijumName[2] = "A2";
	// Two spans have three supports. Directions are held as vectors but written as degrees: (0, 1)
	// becomes 90 and the middle support's (-1, 0) becomes 180.
	for (int k = 0; k < 3; ++k)
		pB->m_vAngJijum[k] = CDPoint(0, 1);
	pB->m_vAngJijum[1] = CDPoint(-1, 0);
	// The girders must be made before GetGirder can hand them out. The centres become -2000, 0 and
	// 2000, and only the middle girder gets line number 0.
	pB->MakeGirder(3, TRUE);
	for (int g = 0; g < 3; ++g)
	{
		pB->GetGirder(g)->m_dGirderCenter = -2000.0 + 2000.0 * g;
		pB->GetGirder(g)->m_nLineNum = g == 1 ? 0 : 1;
	}
	pB->MakeSlab();
	pB->GetSlabLeft()->m_dGirderCenter = -3000.0;
	pB->GetSlabRight()->m_dGirderCenter = 3000.0;
	// Array order is not file order: the written line starts 250 240 300, which is elements 0, 2
	// and 1, so the left and right heights stand before the reference thickness.
	const double s[8] = {250, 300, 240, 50, 5, 80, 60, 50};
	for (int i = 0; i < 8; ++i)
		pB->m_dSlab[i] = s[i];
	pB->m_cLevelOverLineSpacing = 1;
	pB->SetQtyHDanNode(4);
	// The four widths add up to 6000, the distance between the slab edges at -3000 and 3000.
	const double w[4] = {500, 2500, 2500, 500};
	for (int i = 0; i < 4; ++i)
	{
		pB->SetLengthHDanByLine(i, w[i]);
		// Type 0 is the level type and type 1 the barrier type, yet the file puts the barrier
		// first: node 2 is written as "2500 0 1 0" and node 0 as "500 1 0 0".
		pB->SetValueTypeHDan(i, 0, i == 2 ? 1 : 0);
		pB->SetValueTypeHDan(i, 1, (i == 0 || i == 3) ? 1 : 0);
		pB->SetValueTypeHDan(i, 2, 0);
	}
	CStringArray names;
	names.SetSize(2);
	pB->MakeGuardFence(2, names);
	for (int k = 0; k < 2; ++k)
	{
		CCentSeparation* g = pB->GetGuardWall(k);
		// The pointers stand in the file's column order, so the first barrier gets 1 to 9 and the
		// second 11 to 19. A column out of place then shows as a number out of sequence.
		double* v[9] = {&g->m_D1, &g->m_W1, &g->m_W2, &g->m_W3, &g->m_W4, &g->m_W5, &g->m_H1, &g->m_H2, &g->m_H3};
		for (int i = 0; i < 9; ++i)
			*v[i] = 10.0 * k + i + 1;
	}
	pB->m_sBridgeGrade = "1등교";
	pC->m_dDesignSpeed = 80.0;
	// This element is written as the design radius, the second number of the line "80 500".
	pC->m_PartData[2].m_dValue18[3] = 500.0;
	for (int p = 0; p < 2; ++p)
	{
		// Index 0 is the left side and 1 the right. Only the left has a sound wall, and only the
		// right has the sidewalk and crowd load flags set, so exchanged sides cannot pass
		// unnoticed.
		_CALC_PART_TABLE& t = pC->m_PartTable[p];
		t.m_nSoundWall = p == 0 ? 1 : 0;
		// Unit weights are scaled on the way out: 30000 is written as 3 and the railing's 1000 as
		// 0.1, a factor of 10000. Lengths such as 3000 and 300 are written as they are.
		t.m_dSoundWall[0] = p == 0 ? 30000.0 : 0.0;
		t.m_dSoundWall[1] = p == 0 ? 3000.0 : 0.0;
		t.m_dSoundWall[2] = p == 0 ? 300.0 : 0.0;
		t.m_nRailing = 1;
		t.m_dRailing[0] = 1000.0;
		// Element 1 is the distance and element 2 the height, the reverse of the sound wall. The
		// file has height first in both, so the railing line reads "1 0.1 1100 200".
		t.m_dRailing[1] = 200.0;
		t.m_dRailing[2] = 1100.0;
		t.m_nSidewalk = p;
		// Sidewalk weights are multiplied by 100 for the file, 0.005 giving 0.5 and 0.003 giving
		// 0.3. The two forces set below are divided by 10, 3.75 giving 0.375 and 1.0 giving 0.1.
		t.m_dSidewalk[1] = 0.005;
		t.m_dSidewalk[2] = 0.003;
		t.m_dSidewalkH1 = 250.0;
		t.m_nCrowdLoad = p;
		pC->m_PartData[p].m_dValue7[6] = 3.75;
		pC->m_PartData[p].m_dValue7[5] = 1.0;
	}
	pC->m_nTank = 1;
	pC->m_nTankTrailer = 0;
	pC->m_nUnitWtBarrier = 1;
	pC->m_nUnitWtMedian = 0;
	pC->m_nAfterMedian[0] = 1;
	// Name, distance and magnitude of an added load live in three parallel arrays, which must be
	// kept at the same length. The magnitude 2500 is written as 0.25.
	pC->m_sAddLoadName.SetSize(1);
	pC->m_sAddLoadName.SetAt(0, "점검로");
	pC->m_dAddLoadDis.SetSize(1);
	pC->m_dAddLoadDis.SetAt(0, 1.5);
	pC->m_dAddLoadMag.SetSize(1);
	pC->m_dAddLoadMag.SetAt(0, 2500.0);
	pC->m_nBeforePlace[0] = 1;
	pC->m_nLiveLoadPlace = 2;
	pC->m_dLaneWidth = 3.6;
	pC->m_dBeforeLaneWidth = 0.6;
	pC->m_nBeforeLane[0] = 0;
	pC->m_nBeforeLane[1] = 1;
	pC->AttachmentLoad() = 1200.0;
}

// Gives each test its own directory, named after the test, and a new document to export from. The
// separate directories matter because a ".lin" left beside a ".btx" changes what an import does.
class BtxExchangeTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ShellTestSetUp();
		m_dir = ShellTestDir() + "/btx-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
		QDir().mkpath(m_dir);
		ASSERT_TRUE(m_doc.OnNewDocument());
	}
	CString Path(const char* name) const { return CString((m_dir + "/" + name).toUtf8().constData()); }
	// The file a good export of the fixture writes, as bytes.
	QByteArray ExportFixture(const char* name)
	{
		FillBridge(m_doc);
		CString sMsg;
		EXPECT_TRUE(m_doc.ExportBtxFile(Path(name), sMsg)) << sMsg.GetString();
		return ReadBytes(QString::fromUtf8(Path(name).GetString()));
	}
	// Tells whether an import marked one of the seven input steps as used. A step whose dialog is
	// not found is passed over. The refusal tests expect FALSE, while a successful import is
	// expected to set the flags.
	BOOL AnyStepVisited(CVelmoDoc& doc)
	{
		for (UINT id : {12025u, 12024u, 12023u, 12022u, 12009u, 12148u, 12137u})
			if (CGeneralBaseDlg* p = doc.m_pGeneralBaseStd->GetDlgOfIDD(id))
				if (p->IsUsedFlag())
					return TRUE;
		return FALSE;
	}
	QString m_dir;
	CVelmoDoc m_doc;
};

TEST_F(BtxExchangeTest, WrittenBytesFollowTheGrammar)
{
	const CString sPath = Path("Bridge.btx");
	const QByteArray bytes = ExportFixture("Bridge.btx");
	CDararIzidurApp* pB = m_doc.m_pDataManage->GetBridge();
	std::string girders;
	for (int g = 0; g < 3; ++g)
	{
		CPlateGirderApp* pG = pB->GetGirder(g);
		// The fixture sets neither flange width nor girder height, so the expected columns are
		// taken from the model at the first support, with 0 where there is no plate index. Only
		// their place and number format are tested here, not the values themselves.
		CPlateBasicIndex* pBx = pG->GetBxOnJijum(0);
		const double dW = pBx ? pG->GetWidthFlangeUpper(pBx) : 0.0;
		const double dH = pBx ? pG->GetHeightGirderByStaAng(pBx->GetStation(), 0.0, CDPoint(0, 1), 0, 0) : 0.0;
		girders += velmo_btx::FormatReal(-2000.0 + 2000.0 * g) + " " + velmo_btx::FormatReal(dW) + " " +
		           velmo_btx::FormatReal(dH) + (g == 1 ? " 0\n" : " 1\n");
	}
	// The first line carries the full path of the file, so the expected text has to be built from
	// the path used for the export. The text ends with "END" and no line break after it.
	const std::string expected =
	    Cp949("; Delvo 정보파일 - FileName : ") + Cp949(sPath.GetString()) + "\n" +
	    Cp949("; 버전\n0\n; 단위\nSI\n"
	          "; 교량 기본정보 (교량명, 발주처, 시공사, 제작사, 현장명, 설계사)\n"
	          "시험교\n발주처A\n시공사B\n제작사C\n현장D\n설계사E\n"
	          "; 교량 수치정보\n"
	          "; 시점 Station, 슬래브 길이, 시종점 유간, 시종점부 슈위치, 시종점슬래브와 거더끝단과의 거리 \n"
	          "1000 60000 50 50 400 400 100 100\n"
	          "; 시종점 교대 교각 정보 0 : 교대, 1 : 교각\n"
	          "0 1\n"
	          "; 지간수 및 지간길이\n"
	          "2\n30000\n29500\n"
	          "; 지점정보 - 지점이름, 지간각도\n"
	          "A1 90\nP1 180\nA2 90\n"
	          "; 거더정보\n; 거더개수\n3\n"
	          "; 거더정보 - 도로중심에서 거리, 거더상부폭, 거더높이, 선형번호\n") +
	    girders +
	    Cp949("; 슬래브 정보\n; 슬래브 좌우측 거리\n-3000 3000\n"
	          "; 슬래브 좌,우측 높이, 기준 슬래브 두께, 슬래브 돌출길이, 기준두께 위치, 헌치높이, 아스콘 두께\n"
	          "250 240 300 60 60 50 80\n"
	          "; 선형중심간격 레벨적용\n1\n"
	          "; 횡단 정보\n; 횡단노드수\n4\n"
	          "; 횡단 노드별 정보 - 횡단길이, 방호벽 타입, 횡단 레벨타입, 변화구간 존재여부\n"
	          "500 1 0 0\n2500 0 0 0\n2500 0 1 0\n500 1 0 0\n"
	          "; 방호벽 정보\n; 방호벽수\n2\n"
	          "; 방호벽 데이타 - D1, W1, W2, W3, W4, W5, H1, H2, H3\n"
	          "1 2 3 4 5 6 7 8 9\n11 12 13 14 15 16 17 18 19\n"
	          "; 계산관련 정보\n; 교량의 등급\n1등교\n"
	          "; 설계속도, 설계중심반경\n80 500\n"
	          "; 좌측 방음벽 정보 - 존재여부, 단위중량, 높이, 거리\n1 3 3000 300\n"
	          "; 우측 방음벽 정보 - 존재여부, 단위중량, 높이, 거리\n0 0 0 0\n"
	          "; 좌측 난간 정보 - 존재여부, 단위중량, 높이, 거리\n1 0.1 1100 200\n"
	          "; 우측 난간 정보 - 존재여부, 단위중량, 높이, 거리\n1 0.1 1100 200\n"
	          "; 좌측 보도 정보 - 존재여부, 좌측 단위중량, 우측 단위중량, 거리, 좌측난간 상단작용 수평력, 좌측난간 상단작용 수직력\n"
	          "0 0.5 0.3 250 0.375 0.1\n"
	          "; 우측 보도 정보 - 존재여부, 좌측 단위중량, 우측 단위중량, 거리, 우측난간 상단작용 수평력, 우측난간 상단작용 수직력\n"
	          "1 0.5 0.3 250 0.375 0.1\n"
	          "; 기타 옵션 - 좌측군중하중, 우측군중하중, 탱크하중, 트레일러하중, 방호벽 무근콘크리트, 중분대 무근콘크리트\n"
	          "0 1 1 0 1 0\n"
	          "; 부가하중 존재여부, 개수\n1 1\n"
	          "; 부가하중 제목,거리,단위중량\n점검로 1.5 0.25\n"
	          "; 횡방향 설계 정보 - 횡분배 실행위치, 활하중 재하방법, 설계차로폭 사용자길이, DB하중 연석에서 거리, 연석없는구간 단부적용, 풍하중 적용\n"
	          "1 2 3.6 0.6 0 1\n"
	          "; 모델링시 부속설비 하중\n1200\nEND");
	EXPECT_EQ(bytes.toStdString(), expected);
	// The alignment travels beside it.
	EXPECT_TRUE(QFileInfo::exists(QString::fromUtf8(Path("Bridge.lin").GetString())));
}

TEST_F(BtxExchangeTest, ExportShowsTheFileAndRoundTripsExactly)
{
	FillBridge(m_doc);
	CDararIzidurApp* pB = m_doc.m_pDataManage->GetBridge();
	CCalcData* pC = m_doc.m_pDataManage->GetCalcData();
	// Values the six-digit form would lose, names with blanks or none, a title with a blank.
	pB->m_dStationBridgeStt = 12345678.5;
	// A support's name shares its line with the angle, so a name with a blank, or an empty one,
	// must still be told apart from the number that follows.
	pB->m_strJijumName[0] = "A1 교대";
	pB->m_strJijumName[1] = "";
	// A unit vector at 60 degrees. It goes through the file as an angle and comes back through
	// trigonometry, which is why the directions are compared with a tolerance and not for
	// equality.
	pB->m_vAngJijum[1] = CDPoint(0.5, 0.8660254037844386);
	pC->m_sAddLoadName.SetAt(0, "점검 통로");
	pC->m_dAddLoadMag.SetAt(0, 1234.5678);
	pC->m_PartTable[0].m_dSoundWall[0] = 3.3333333333333335;
	pC->m_PartTable[1].m_dSidewalk[2] = 0.0031234567;
	pC->m_PartData[0].m_dValue7[6] = 3.7777777;
	const QString sPath = QString::fromUtf8(Path("Round.btx").GetString());
	CString sMsg;
	ASSERT_TRUE(m_doc.ExportBtxFile(Path("Round.btx"), sMsg)) << sMsg.GetString();

	CVelmoDoc fresh;
	ASSERT_TRUE(fresh.OnNewDocument());
	AfxClearRecordedMessages();
	// 30001 is the result when the alignment beside the file was read as well; 30000 means the
	// bridge alone was taken, and 0 that the import was refused.
	EXPECT_EQ(fresh.ImportBtxFile(Path("Round.btx")), 30001u);
	for (const auto& m : AfxGetRecordedMessages())
		ADD_FAILURE() << m.text.GetString();
	EXPECT_TRUE(fresh.IsModified());
	for (UINT id : {12025u, 12024u, 12023u, 12022u, 12009u, 12148u, 12137u})
		if (CGeneralBaseDlg* p = fresh.m_pGeneralBaseStd->GetDlgOfIDD(id))
		{
			EXPECT_TRUE(p->IsUsedFlag()) << id;
		}
	CDararIzidurApp* pR = fresh.m_pDataManage->GetBridge();
	CCalcData* pRC = fresh.m_pDataManage->GetCalcData();
	EXPECT_EQ(pR->m_dStationBridgeStt, 12345678.5);
	EXPECT_EQ(CString(pR->m_sNameSite), CString("현장D"));
	EXPECT_EQ(pR->m_strJijumName[0], CString("A1 교대"));
	EXPECT_EQ(pR->m_strJijumName[1], CString(""));
	EXPECT_NEAR(pR->m_vAngJijum[1].x, 0.5, 1e-12);
	EXPECT_NEAR(pR->m_vAngJijum[1].y, 0.8660254037844386, 1e-12);
	EXPECT_NEAR(pR->m_vAngJijum[0].x, 0.0, 1e-12);
	for (int i = 0; i < 6; ++i)
		EXPECT_EQ(pR->m_dDisEnd[i], pB->m_dDisEnd[i]);
	EXPECT_EQ(pR->m_nTypeAbutOrPierAtEnd, 1);
	ASSERT_EQ(pR->GetGirdersu(), 3);
	EXPECT_EQ(pR->GetGirder(2)->m_dGirderCenter, 2000.0);
	EXPECT_EQ(pR->GetGirder(1)->m_nLineNum, 0);
	EXPECT_EQ(pR->GetSlabRight()->m_dGirderCenter, 3000.0);
	// The stored overhangs follow the edge lines and girders read.
	EXPECT_EQ(pR->m_dWidthSlabLeft, 1000.0);
	EXPECT_EQ(pR->m_dWidthSlabRight, 1000.0);
	EXPECT_DOUBLE_EQ(pR->GetWidthSlabLeft(), 1000.0);
	EXPECT_EQ(pR->m_dSlab[2], 240.0);
	EXPECT_EQ(pR->m_dSlab[6], 60.0);
	EXPECT_EQ(pR->GetQtyHDanNode(), 4);
	EXPECT_EQ(pR->GetValueTypeHDan(2, 0), 1);
	EXPECT_EQ(pR->GetGuardWall(1)->m_H3, 19.0);
	EXPECT_EQ(pR->m_sBridgeGrade, CString("1등교"));
	// Values scaled on export and scaled back on import may be off in the last bits, so they are
	// compared by relative difference. For an expected zero the absolute difference is used, which
	// avoids dividing by zero. Unscaled values are compared exactly.
	auto Rel = [](double a, double b) { return b == 0.0 ? std::fabs(a) : std::fabs(a - b) / std::fabs(b); };
	EXPECT_LE(Rel(pRC->m_PartTable[0].m_dSoundWall[0], 3.3333333333333335), 1e-15);
	EXPECT_LE(Rel(pRC->m_PartTable[1].m_dSidewalk[2], 0.0031234567), 1e-15);
	EXPECT_LE(Rel(pRC->m_PartData[0].m_dValue7[6], 3.7777777), 1e-15);
	EXPECT_EQ(pRC->m_PartTable[0].m_dRailing[1], 200.0);
	EXPECT_EQ(pRC->m_PartTable[0].m_dRailing[2], 1100.0);
	EXPECT_LE(Rel(pRC->m_PartTable[0].m_dRailing[0], 1000.0), 1e-15);
	ASSERT_EQ(pRC->m_sAddLoadName.GetSize(), 1);
	EXPECT_EQ(pRC->m_sAddLoadName.GetAt(0), CString("점검 통로"));
	EXPECT_LE(Rel(pRC->m_dAddLoadMag.GetAt(0), 1234.5678), 1e-15);
	EXPECT_EQ(pRC->m_dAddLoadDis.GetAt(0), 1.5);
	EXPECT_EQ(pRC->m_dLaneWidth, 3.6);
	EXPECT_EQ(pRC->m_nBeforeLane[1], 1);
	EXPECT_EQ(pRC->GetAttachmentLoad(), 1200.0);

	// No barriers and no added loads: both sections are left out and the
	// reading stays in step.
	pB->MakeGuardWall(0);
	pB->SetQtyHDanNode(0);
	pC->m_sAddLoadName.SetSize(0);
	pC->m_dAddLoadDis.SetSize(0);
	pC->m_dAddLoadMag.SetSize(0);
	ASSERT_TRUE(m_doc.ExportBtxFile(Path("Empty.btx"), sMsg)) << sMsg.GetString();
	// With the alignment file gone the import returns 30000 instead of 30001.
	QFile::remove(QString::fromUtf8(Path("Empty.lin").GetString()));
	CVelmoDoc fresh2;
	ASSERT_TRUE(fresh2.OnNewDocument());
	EXPECT_EQ(fresh2.ImportBtxFile(Path("Empty.btx")), 30000u);
	EXPECT_EQ(fresh2.m_pDataManage->GetBridge()->GetGuardWallSu(), 0);
	EXPECT_EQ(fresh2.m_pDataManage->GetCalcData()->m_sAddLoadName.GetSize(), 0);
	// These two values stand after the omitted sections in the file, so they would come out wrong
	// if the reader had taken a following line for a barrier or a load.
	EXPECT_EQ(fresh2.m_pDataManage->GetCalcData()->GetAttachmentLoad(), 1200.0);
	EXPECT_EQ(fresh2.m_pDataManage->GetCalcData()->m_nLiveLoadPlace, 2);
}

// A file of the fixture with one data line replaced (by its step) or the
// text changed otherwise.
class BtxReaderTest : public BtxExchangeTest
{
protected:
	// The bytes are reused under other file names, so the fixture's own alignment is removed and
	// imports of the altered text are expected to return 30000.
	std::string Fixture()
	{
		const QByteArray b = ExportFixture("Fixture.btx");
		QFile::remove(QString::fromUtf8(Path("Fixture.lin").GetString()));
		return b.toStdString();
	}
	// Changes the first match only, so a search text must hold enough of its surroundings to be
	// unique: a bare "2" line also occurs as the barrier count. A text that is not found fails the
	// test, since otherwise the unaltered file would be imported and the case would prove nothing.
	static std::string Replace(std::string s, const std::string& from, const std::string& to)
	{
		const size_t at = s.find(from);
		EXPECT_NE(at, std::string::npos) << from;
		if (at != std::string::npos)
			s.replace(at, from.size(), to);
		return s;
	}
	// Imports go into the same document every time, so values from one call are still there at the
	// next. Tests that expect no change must compare with a state taken just before the call.
	UINT Import(const std::string& text, const char* name = "Case.btx")
	{
		WriteBytes(QString::fromUtf8(Path(name).GetString()), QByteArray::fromStdString(text));
		return m_fresh.ImportBtxFile(Path(name));
	}
	void SetUp() override
	{
		BtxExchangeTest::SetUp();
		ASSERT_TRUE(m_fresh.OnNewDocument());
	}
	CVelmoDoc m_fresh;
};

TEST_F(BtxReaderTest, DamagedFilesAreRefusedAndChangeNothing)
{
	const std::string good = Fixture();
	const struct
	{
		std::string from;
		std::string to;
	} cases[] = {
	    {"\n2\n30000\n29500\n", "\n41\n30000\n29500\n"},
	    {"\n2\n30000\n29500\n", "\n-1\n30000\n29500\n"},
	    {"\n2\n30000\n29500\n", "\n0\n30000\n29500\n"},
	    {Cp949("; 거더개수\n3\n"), Cp949("; 거더개수\n21\n")},
	    {Cp949("; 횡단노드수\n4\n"), Cp949("; 횡단노드수\n31\n")},
	    {Cp949("; 방호벽수\n2\n"), Cp949("; 방호벽수\n31\n")},
	    {"\n1 1\n", "\n1 101\n"},
	    {"\n1 1\n", "\n1 -1\n"},
	    {"\n30000\n29500\n", "\nnan\n29500\n"},
	    {"\n80 500\n", "\n80 inf\n"},
	    {Cp949("\n현장D\n"), "\n\xff\xfe\n"},  // not code page 949: no text the project cannot store
	    {"1200\nEND", "1200\n"},
	};
	// The file without "END" has to stay last. It imports successfully and marks the steps as
	// used, so a refusal case after it would fail the check that no step was visited.
	for (const auto& c : cases)
	{
		const std::string text = Replace(good, c.from, c.to);
		const QByteArray before = BtxRootBytes(m_fresh);
		AfxClearRecordedMessages();
		const UINT n = Import(text);
		if (c.from == "1200\nEND")
		{
			// Ending after the attachment-load line without "END" is complete.
			EXPECT_EQ(n, 30000u);
			continue;
		}
		EXPECT_EQ(n, 0u) << c.to;
		EXPECT_TRUE(BtxRootBytes(m_fresh) == before) << c.to;
		EXPECT_FALSE(AnyStepVisited(m_fresh)) << c.to;
		const auto msgs = AfxGetRecordedMessages();
		ASSERT_EQ(msgs.size(), 1u) << c.to;
		// Position 0 means the message begins with this text; more may follow it.
		EXPECT_EQ(msgs[0].text.Find("비 정상적인 데이타가 존재합니다 !"), 0) << c.to;
		EXPECT_TRUE(msgs[0].nType & MB_ICONHAND);
	}
}

TEST_F(BtxReaderTest, EarlyEndAndBadAlignmentAreRefused)
{
	const std::string good = Fixture();
	// Ending before the attachment load without "END".
	const size_t cut = good.find(Cp949("; 횡방향"));
	ASSERT_NE(cut, std::string::npos);
	QByteArray before = BtxRootBytes(m_fresh);
	EXPECT_EQ(Import(good.substr(0, cut)), 0u);
	EXPECT_TRUE(BtxRootBytes(m_fresh) == before);
	// A ".lin" beside it that does not read: the bridge is not taken either.
	WriteBytes(QString::fromUtf8(Path("Lin.lin").GetString()), QByteArray("not an alignment"));
	AfxClearRecordedMessages();
	// The text is the good fixture, so the refusal can only come from the alignment. The message
	// has to name the ".lin" file, not the ".btx".
	EXPECT_EQ(Import(good, "Lin.btx"), 0u);
	EXPECT_TRUE(BtxRootBytes(m_fresh) == before);
	const auto msgs = AfxGetRecordedMessages();
	ASSERT_EQ(msgs.size(), 1u);
	EXPECT_GE(msgs[0].text.Find("Lin.lin"), 0);
	EXPECT_FALSE(AnyStepVisited(m_fresh));
}

TEST_F(BtxReaderTest, EndMarkerCommentsEmptyLinesAndLongWords)
{
	const std::string good = Fixture();
	// "END" with blanks ends the reading; what follows is ignored.
	EXPECT_EQ(Import(Replace(good, "\nEND", "\n  END \t\ngarbage 1 2 3\nnan")), 30000u);
	// "end" is not the marker: a line after the last step changes nothing.
	EXPECT_EQ(Import(Replace(good, "\nEND", "\nend\n1 2\nEND")), 30000u);
	EXPECT_EQ(m_fresh.m_pDataManage->GetCalcData()->GetAttachmentLoad(), 1200.0);
	// A comment where a text is expected is skipped; an empty line is a text.
	std::string t = Replace(good, Cp949("\n발주처A\n"), Cp949("\n; 주석\n\n"));
	EXPECT_EQ(Import(t), 30000u);
	EXPECT_EQ(m_fresh.m_pDataManage->GetBridge()->m_sNameOwner, CString(""));
	EXPECT_EQ(m_fresh.m_pDataManage->GetBridge()->m_sNameConstructor, CString("시공사B"));
	// A short line keeps the fields it does not give.
	m_fresh.m_pDataManage->GetCalcData()->m_nBeforeLane[1] = 7;
	EXPECT_EQ(Import(Replace(good, "\n1 2 3.6 0.6 0 1\n", "\n1 2 3.6\n")), 30000u);
	EXPECT_EQ(m_fresh.m_pDataManage->GetCalcData()->m_nBeforeLane[1], 7);
	// A 20,000-byte word is taken whole.
	const std::string word(20000, 'x');
	EXPECT_EQ(Import(Replace(good, Cp949("\n점검로 1.5"), "\n" + word + " 1.5")), 30000u);
	EXPECT_EQ(m_fresh.m_pDataManage->GetCalcData()->m_sAddLoadName.GetAt(0).GetLength(), 20000);
}

// Each case sets one text that would read back differently or not at all: a leading ";" makes the
// line a comment, "END" stops the reading, a line break splits the text in two. The refusal must
// name the field and leave neither the ".btx" nor the ".lin" behind.
TEST_F(BtxExchangeTest, WriterRefusesTextsTheGrammarCannotCarry)
{
	const struct
	{
		void (*set)(CDararIzidurApp*, CCalcData*);
		const char* field;
	} cases[] = {
	    {[](CDararIzidurApp* b, CCalcData*) { b->m_sNameBridge = ";A"; }, "bridge name"},
	    {[](CDararIzidurApp* b, CCalcData*) { b->m_sNameSite = "END"; }, "site name"},
	    {[](CDararIzidurApp* b, CCalcData*) { b->m_sNameOwner = "a😀"; }, "owner"},
	    {[](CDararIzidurApp* b, CCalcData*) { b->m_sNameDesigner = "a\nb"; }, "designer"},
	    {[](CDararIzidurApp* b, CCalcData*) { b->m_sBridgeGrade = " 1등교"; }, "bridge grade"},
	    {[](CDararIzidurApp* b, CCalcData*) { b->m_strJijumName[1] = ";P"; }, "support 1"},
	    {[](CDararIzidurApp*, CCalcData* c) { c->m_sAddLoadName.SetAt(0, ";L"); }, "added load 1"},
	};
	for (const auto& c : cases)
	{
		// A new document for each case keeps the bad text of the one before from causing the
		// refusal.
		CVelmoDoc doc;
		ASSERT_TRUE(doc.OnNewDocument());
		FillBridge(doc);
		c.set(doc.m_pDataManage->GetBridge(), doc.m_pDataManage->GetCalcData());
		CString sMsg;
		EXPECT_FALSE(doc.ExportBtxFile(Path("Refused.btx"), sMsg)) << c.field;
		EXPECT_GE(sMsg.Find(c.field), 0) << sMsg.GetString();
		EXPECT_FALSE(QFileInfo::exists(QString::fromUtf8(Path("Refused.btx").GetString())));
		EXPECT_FALSE(QFileInfo::exists(QString::fromUtf8(Path("Refused.lin").GetString())));
	}
	// A path with a character outside the code page.
	FillBridge(m_doc);
	CString sMsg;
	// The path is itself written into the file's first comment line, so it too must be expressible
	// in code page 949.
	EXPECT_FALSE(m_doc.ExportBtxFile(Path("😀.btx"), sMsg));
	EXPECT_GE(sMsg.Find("path"), 0);
}

TEST(BtxPaths, ProposedNameAndLinBeside)
{
	// Only the extension of the last path part may be exchanged; the ".brp" inside the directory
	// name has to stay. The same holds for ".btx" in the alignment path below, where a name
	// without an extension gets ".lin" appended.
	EXPECT_EQ(velmo_btx::ProposedBtxName("/p/x.brp.d/Bridge.brp", "Bridge.brp"), CString("/p/x.brp.d/Bridge.btx"));
	EXPECT_EQ(velmo_btx::ProposedBtxName("", "Bridge A"), CString("Bridge.btx"));
	EXPECT_EQ(velmo_btx::LinPathOf("/p/x.btx.d/Bridge.btx"), CString("/p/x.btx.d/Bridge.lin"));
	EXPECT_EQ(velmo_btx::LinPathOf("/p/Bridge"), CString("/p/Bridge.lin"));
	// Reals are written with as many digits as they need, without an exponent or trailing zeros
	// here. A six-digit form would turn 12345678.5 into 1.23457e+07 and lose the station.
	EXPECT_EQ(velmo_btx::FormatReal(12345678.5), "12345678.5");
	EXPECT_EQ(velmo_btx::FormatReal(0.1), "0.1");
	EXPECT_EQ(velmo_btx::FormatReal(30000.0), "30000");
}
}  // namespace

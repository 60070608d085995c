// Step 30000: a new project's alignment, the five tables, reading and
// writing ".lin" files and the bridge type.
#include "Entravo/framework/tests/EntravoTestApp.h"

#include "Entravo/bridge/LineBridgeSetDlg.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"

#include <Trasso/LineInfoApp.h>
#include <Trasso/Slop.h>
#include <Trasso/VEarthLine.h>
#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/FileDialog.h>

#include "testsupport/ScratchDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace
{
class LineBridgeSetDlgTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		EntravoApp();
		AfxClearRecordedMessages();
		m_pData = std::make_unique<CDataManage>();
		CDataManage::GetGlobalOption()->SetDesignBridgeType(0);
		m_pStd = std::make_unique<CGeneralBaseStd>(m_pData.get(), nullptr);
		m_pDlg = m_pStd->GetLineBridgeSetDlg();
	}
	void TearDown() override
	{
		AfxSetFileDialogHandler(nullptr);
		AfxSetMessageBoxHandler(nullptr);
		m_pStd.reset();
		m_pData.reset();
	}
	CLineInfo* Line() { return m_pData->GetLineInfoApp()->GetLine(0); }
	CString Cell(int r, int c) { return m_pDlg->GetGrid().GetTextMatrix(r, c); }

	std::unique_ptr<CDataManage> m_pData;
	std::unique_ptr<CGeneralBaseStd> m_pStd;
	CLineBridgeSetDlg* m_pDlg = nullptr;
};
}

TEST_F(LineBridgeSetDlgTest, ANewProjectGetsAFlatStraightAlignment)
{
	EXPECT_TRUE(m_pDlg->IsUsedFlag()) << "the first step is always reachable";
	EXPECT_FALSE(Line()->IsValidLineInuptData());
	ASSERT_NE(m_pDlg->CreateWindow(nullptr), nullptr);
	EXPECT_TRUE(Line()->IsValidLineInuptData());
	EXPECT_STREQ((LPCTSTR)Line()->GetNameLineEach(), "선형1");
	EXPECT_EQ(m_pDlg->GetInputMode(), 1);
	EXPECT_EQ(Line()->GetXyEp().x, 520000.0);
	EXPECT_EQ(Line()->GetXyEp().y, 0.0);
	ASSERT_EQ(Line()->GetQtyJong(), 2);
	EXPECT_EQ(Line()->GetElevationJong(1), 10000.0);
	ASSERT_EQ(Line()->GetVEarthLinesu(), 2);
	EXPECT_EQ(Line()->GetVEarthLine(1)->m_dElevation, 2000.0);
	ASSERT_EQ(Line()->GetRSlopsu(), 2);
	EXPECT_DOUBLE_EQ(Line()->GetRSlop(0)->m_dSlop, -0.02);

	// Plan table: BP, EP; "X 좌표" is the north coordinate.
	EXPECT_EQ(m_pDlg->GetGrid().GetRowCount(), 3);
	EXPECT_STREQ((LPCTSTR)Cell(1, 0), "BP");
	EXPECT_STREQ((LPCTSTR)Cell(2, 0), "EP");
	EXPECT_STREQ((LPCTSTR)Cell(2, 1), "0.000000");
	EXPECT_STREQ((LPCTSTR)Cell(2, 2), "520.000000");
	EXPECT_STREQ((LPCTSTR)Cell(2, 3), "-");
	m_pDlg->GetGrid().SetTextMatrix(2, 1, "30");
	m_pDlg->OnCellChangedData(nullptr, nullptr);
	EXPECT_EQ(Line()->GetXyEp().y, 30000.0);

	// An alignment entered once is kept when the step opens again, also
	// without the basic-data step visited.
	m_pDlg->DestroyWindow();
	m_pDlg->CreateWindow(nullptr);
	EXPECT_EQ(Line()->GetXyEp().y, 30000.0);
}

TEST_F(LineBridgeSetDlgTest, RowsAreAddedAndDeletedWithinTheirLimits)
{
	m_pDlg->CreateWindow(nullptr);
	// 97 IPs fill the plan table.
	Line()->SetQtyIp(97);
	m_pDlg->SetDataInit();
	ASSERT_EQ(m_pDlg->GetGrid().GetRowCount(), 100);
	AfxClearRecordedMessages();
	m_pDlg->OnButtonAdd();
	auto msgs = AfxGetRecordedMessages();
	ASSERT_EQ(msgs.size(), 1u);
	EXPECT_STREQ((LPCTSTR)msgs[0].caption, "평면 선형 입력");
	EXPECT_STREQ((LPCTSTR)msgs[0].text, "현재 IP수가 최대 IP수(100개))에 해당하므로 더 이상 추가할 수 없습니다.  ");
	EXPECT_EQ(Line()->GetQtyIp(), 97);

	// The first and the last row stay.
	for (int r : {1, 99})
	{
		AfxClearRecordedMessages();
		m_pDlg->GetGrid().SetFocusCell(r, 1);
		m_pDlg->OnButtonDelete();
		msgs = AfxGetRecordedMessages();
		ASSERT_EQ(msgs.size(), 1u) << r;
		EXPECT_STREQ((LPCTSTR)msgs[0].text, "첫째 행과 마지막 행은 삭제할 수 없습니다.  ");
	}
	Line()->SetQtyIp(3);
	for (long i = 0; i < 3; ++i)
		Line()->SetXyIp(i, CDPoint(100000.0 * (i + 1), 1000.0 * i));
	m_pDlg->SetDataInit();
	m_pDlg->GetGrid().SetFocusCell(3, 1);  // IP 2
	m_pDlg->OnButtonDelete();
	ASSERT_EQ(Line()->GetQtyIp(), 2);
	EXPECT_EQ(Line()->GetXyIp(0).x, 100000.0);
	EXPECT_EQ(Line()->GetXyIp(1).x, 300000.0) << "the others keep their order";

	// A new ground point lies between the two it is the mean of.
	m_pDlg->SelectTab(CLineBridgeSetDlg::TAB_EARTH);
	m_pDlg->GetGrid().SetFocusCell(2, 1);
	m_pDlg->OnButtonAdd();
	ASSERT_EQ(Line()->GetVEarthLinesu(), 3);
	EXPECT_LT(Line()->GetVEarthLine(0)->m_dStation, Line()->GetVEarthLine(1)->m_dStation);
	EXPECT_LT(Line()->GetVEarthLine(1)->m_dStation, Line()->GetVEarthLine(2)->m_dStation);
	EXPECT_DOUBLE_EQ(Line()->GetVEarthLine(1)->m_dStation,
	                 (Line()->GetVEarthLine(0)->m_dStation + Line()->GetVEarthLine(2)->m_dStation) / 2);
	EXPECT_DOUBLE_EQ(Line()->GetVEarthLine(1)->m_dElevation,
	                 (Line()->GetVEarthLine(0)->m_dElevation + Line()->GetVEarthLine(2)->m_dElevation) / 2);
}

TEST_F(LineBridgeSetDlgTest, MirroringTheOtherSideNegatesItsSlopes)
{
	m_pDlg->CreateWindow(nullptr);
	Line()->GetLSlop(0)->m_dSlop = 0.03;
	Line()->GetLSlop(1)->m_dSlop = -0.01;
	m_pDlg->SelectTab(CLineBridgeSetDlg::TAB_SLOP_RIGHT);
	m_pDlg->OnButtonMirrorOther();
	ASSERT_EQ(Line()->GetRSlopsu(), 2);
	EXPECT_DOUBLE_EQ(Line()->GetRSlop(0)->m_dSlop, -0.03);
	EXPECT_DOUBLE_EQ(Line()->GetRSlop(1)->m_dSlop, 0.01);
	EXPECT_STREQ((LPCTSTR)Cell(1, 2), "-3.000000");
}

TEST_F(LineBridgeSetDlgTest, AlignmentFilesAreWrittenAndReadBackOrRefusedWithTheirFault)
{
	velmo_test::ScratchDir dir("entravo-lin");
	const CString sPath = dir.File("road.lin").c_str();
	m_pDlg->CreateWindow(nullptr);
	Line()->SetXyEp(CDPoint(400000.0, 5000.0));
	m_pDlg->SetDataInit();
	CString sAnswer = sPath;
	AfxSetFileDialogHandler([&](const CFileDialogRequest& req) {
		EXPECT_STREQ((LPCTSTR)req.strFilter, "Surmo 파일 (*.lin)|*.lin||");
		return sAnswer;
	});
	m_pDlg->OnButtonExport();
	ASSERT_TRUE(std::ifstream(dir.File("road.lin")).good());

	// A damaged file: a message naming it, nothing else changes.
	{
		std::ofstream(dir.File("bad.lin")) << "not an alignment";
	}
	sAnswer = dir.File("bad.lin").c_str();
	AfxClearRecordedMessages();
	m_pDlg->OnButtonLoad();
	auto msgs = AfxGetRecordedMessages();
	ASSERT_EQ(msgs.size(), 1u);
	EXPECT_EQ(msgs[0].text.Find(sAnswer), 0);
	EXPECT_TRUE(m_pDlg->GetFilePath().IsEmpty());
	EXPECT_EQ(m_pDlg->GetInputMode(), 1);
	EXPECT_EQ(Line()->GetXyEp().x, 400000.0);

	// The written file reads back and switches to file mode.
	Line()->SetXyEp(CDPoint(100000.0, 0));
	sAnswer = sPath;
	m_pDlg->OnButtonLoad();
	EXPECT_STREQ((LPCTSTR)m_pDlg->GetFilePath(), (LPCTSTR)sPath);
	EXPECT_EQ(m_pDlg->GetInputMode(), 0);
	EXPECT_EQ(Line()->GetXyEp().x, 400000.0);

	// A second read asks first; No keeps everything.
	AfxSetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDNO; });
	Line()->SetXyEp(CDPoint(100000.0, 0));
	m_pDlg->OnButtonLoad();
	EXPECT_EQ(Line()->GetXyEp().x, 100000.0);
}

TEST_F(LineBridgeSetDlgTest, TheTurnoverGirderBringsItsRestraintConcrete)
{
	m_pDlg->CreateWindow(nullptr);
	auto* pType = static_cast<CComboBox*>(m_pDlg->GetDlgItem(14077));
	ASSERT_EQ(pType->GetCount(), 3);
	CDararIzidurApp* pBridge = m_pData->GetBridge();
	pBridge->MakeGirder(3, TRUE);
	pBridge->MakeSlab();
	pType->SetCurSel(2);
	m_pDlg->OnSelChangeBridgeType();
	EXPECT_TRUE(pBridge->IsTUGir());
	EXPECT_EQ(pBridge->m_dWidthBindConc, 2500.0);
	EXPECT_EQ(pBridge->m_dHeightBindConc, 200.0);
	EXPECT_EQ(pBridge->m_dLengthBindConcStt, 100.0);
	EXPECT_EQ(pBridge->m_dDisEnd[1], 150.0);
	EXPECT_EQ(pBridge->m_dDepthBindConcEmbed, 36.0);
	EXPECT_EQ(pBridge->m_dDepthGirderEmbed, 100.0);
	// A turnover-girder deck is prestressed across, its field splices at
	// most 20 m apart, its heights taken from the slab top.
	EXPECT_TRUE(pBridge->IsTendonOn());
	EXPECT_EQ(pBridge->GetQtyTendon(), 5) << "one over each of the three girders, one between each two";
	EXPECT_EQ(CDataManage::GetGlobalOption()->GetDesignMaxLengthOfFieldSplice(), 20000.0);
	EXPECT_EQ(CDataManage::GetGlobalOption()->GetDesignHeigtBase(), 1);
	pType->SetCurSel(0);
	m_pDlg->OnSelChangeBridgeType();
	EXPECT_TRUE(pBridge->IsPlateGir());
	EXPECT_EQ(pBridge->m_dWidthBindConc, 0.0);
	EXPECT_EQ(pBridge->m_dDisEnd[4], 50.0);
	EXPECT_EQ(pBridge->m_dLengthBindConcEnd, 0.0);
	EXPECT_FALSE(pBridge->IsTendonOn());
	EXPECT_EQ(pBridge->GetQtyTendon(), 0) << "no inflection points";
	EXPECT_EQ(pBridge->GetTendonLengthTension(), 0.0);
	EXPECT_EQ(CDataManage::GetGlobalOption()->GetDesignHeigtBase(), 0);
}

TEST_F(LineBridgeSetDlgTest, AGroundTabWithoutPointsSavesOnePointAtZero)
{
	m_pDlg->CreateWindow(nullptr);
	Line()->SetVEarthLinesu(0);
	m_pDlg->SelectTab(CLineBridgeSetDlg::TAB_EARTH);
	m_pDlg->SetDataSave();
	ASSERT_EQ(Line()->GetVEarthLinesu(), 1);
	EXPECT_EQ(Line()->GetVEarthLine(0)->m_dStation, 0.0);
	EXPECT_EQ(Line()->GetVEarthLine(0)->m_dElevation, 0.0);
}

TEST_F(LineBridgeSetDlgTest, TheGroundTabMarksTheFocusedPointOfAnOrderedGroundLine)
{
	m_pDlg->CreateWindow(nullptr);
	CDavaro dom;
	m_pDlg->SetView(nullptr, &dom);
	// Ground points at 0, 100 m and 50 m: the third lies before the second.
	Line()->SetVEarthLinesu(0);
	Line()->InsertVEarthLine(0, CVEarthLine(0.0, 2000.0));
	Line()->InsertVEarthLine(1, CVEarthLine(100000.0, 3000.0));
	Line()->InsertVEarthLine(2, CVEarthLine(50000.0, 4000.0));
	m_pDlg->SelectTab(CLineBridgeSetDlg::TAB_EARTH);
	struct Case
	{
		long nPoints;
		int nFocusRow;
		bool bMark;
		double dStation, dElevation;
	} cases[] = {
	    {3, 1, true, 0.0, 2000.0},
	    {3, 2, true, 100000.0, 3000.0},
	    {3, 3, false, 0, 0},  // its station lies before the row above
	    {1, 1, false, 0, 0},  // one point is no ground line
	};
	for (const Case& c : cases)
	{
		Line()->SetVEarthLinesu(c.nPoints);
		m_pDlg->SetDataInit();
		m_pDlg->GetGrid().SetFocusCell(c.nFocusRow, 1);
		dom.ClearEtt(TRUE);
		m_pDlg->DrawInputDavaroView(FALSE);
		std::vector<const CObPolyLine*> marks;
		for (CDrawObject* p : dom.GetObjectList(ETT_POLYLINE))
			if (static_cast<const CObPolyLine*>(p)->m_dWidth == 180.0)
				marks.push_back(static_cast<const CObPolyLine*>(p));
		const std::string where = std::to_string(c.nPoints) + " points, row " + std::to_string(c.nFocusRow);
		if (c.nPoints < 2)
		{
			EXPECT_TRUE(dom.GetObjectList(ETT_LINE).empty()) << where;
		}
		ASSERT_EQ(marks.size(), c.bMark ? 1u : 0u) << where;
		if (!c.bMark)
			continue;
		// Upright through the point as the ground line draws it (scale 5).
		const CObPolyLine& m = *marks[0];
		ASSERT_EQ(m.m_Points.size(), 2u);
		EXPECT_EQ(m.GetColor(), 4) << where;
		EXPECT_DOUBLE_EQ(m.m_Points[0].x, c.dStation) << where;
		EXPECT_DOUBLE_EQ(m.m_Points[1].x, c.dStation) << where;
		EXPECT_DOUBLE_EQ(m.m_Points[0].y, c.dElevation * 5.0 - 15000.0) << where;
		EXPECT_DOUBLE_EQ(m.m_Points[1].y, c.dElevation * 5.0 + 15000.0) << where;
	}
	m_pDlg->SetView(nullptr, nullptr);
}

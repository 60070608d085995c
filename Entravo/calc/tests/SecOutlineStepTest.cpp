// Step 30050 on the solved sample bridge: the snap to a Bx, the double
// click with its popup and question, the user-added sections (titles, grid,
// deletion, stored), the refused edits and the drawing of the step.
#include "Entravo/calc/CalcSecOutline.h"
#include "Entravo/calc/SecCheckPositionDlg.h"
#include "Entravo/calc/tests/ModelingResultFixture.h"

#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "platform/mfc/tests/ArchiveBytes.h"

#include <Davaro/Davaro.h>
#include <DavaroRender/DavaroRenderer.h>

#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace modeling_result_test;

namespace sec_outline_step_test
{
class SecOutlineStep : public SolvedProjectSuite
{
protected:
	void SetUp() override
	{
		ResultProject& p = *s_pProject;
		// A project of a test of its own may have taken the main window away.
		AfxSetMainWnd(&p.frame);
		CCalcData* pData = p.data.GetCalcData();
		while (pData->GetSizeAddCheckSection() > 0)
			pData->RemoveUserSection(0);
		p.frame.Show(30050);
		s = static_cast<CCalcSecOutline*>(p.std.GetDlgOfIDD(CCalcSecOutline::IDD));
		AfxClearRecordedMessages();
	}
	void TearDown() override { AfxSetMessageBoxHandler(nullptr); }
	static ResultProject& P() { return *s_pProject; }
	static CCalcData* Data() { return P().data.GetCalcData(); }
	// A double click whose popup is answered by fnPopup (its last word is
	// OK or Cancel) and whose question by nAnswer.
	void DoubleClick(int x, const std::function<void(CSecCheckPositionDlg*)>& fnPopup, int nAnswer)
	{
		m_said.clear();
		AfxSetMessageBoxHandler([this, nAnswer](const CString& text, const CString& caption, UINT) {
			m_said.push_back(text);
			return caption == " Excel 출력 추가 확인" ? nAnswer : IDOK;
		});
		QTimer::singleShot(0, [&] { fnPopup(s->GetPositionDlg()); });
		s->SetLButtonDblClk(0, CPoint(x, 0));
	}
	static void PressOK(CSecCheckPositionDlg* d) { d->SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0); }
	CCalcSecOutline* s = nullptr;
	std::vector<CString> m_said;
};
}  // namespace sec_outline_step_test
using namespace sec_outline_step_test;

TEST_F(SecOutlineStep, AClickLessThan20mmFromABxChecksTheBxStation)
{
	CPlateGirderApp* pGir = P().data.GetBridge()->GetGirder(1);
	const double dMid = (pGir->GetSSS(OFF_STT_GIRDER, 0.0) + pGir->GetSSS(OFF_END_GIRDER, 0.0)) / 2.0;
	CPlateBasicIndex* pBx = pGir->GetBxByStation(dMid, 0);
	ASSERT_NE(pBx, nullptr);
	const double dBx = pBx->GetStation();
	struct Case
	{
		double dOff;
		BOOL bSnap;
	};
	for (const Case& c : {Case{0.0, TRUE}, Case{19.9, TRUE}, Case{20.0, FALSE}, Case{35.0, FALSE}})
	{
		double dSta = dBx + c.dOff;
		ASSERT_EQ(pGir->GetBxByStation(dSta, 0), pBx) << c.dOff;
		EXPECT_EQ(s->GetStationNearBx(1, dSta), c.bSnap) << c.dOff;
		EXPECT_DOUBLE_EQ(dSta, c.bSnap ? dBx : dBx + c.dOff) << c.dOff;
	}
}

TEST_F(SecOutlineStep, TheQuestionDecidesWhetherTheSectionIsAddedAndChecked)
{
	CPlateGirderApp* pGir = P().data.GetBridge()->GetGirder(0);
	const double dStt = pGir->GetSSS(OFF_STT_GIRDER, 0.0);
	// 45 m into the girder: the drawing's x is the station.
	const int x = (int)dStt + 45000;
	ASSERT_DOUBLE_EQ(s->GetStationOfDrawingX(x), dStt + 45000);

	// Cancel in the popup: nothing.
	DoubleClick(x, [](CSecCheckPositionDlg* d) { d->SendMessage(WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0); }, IDYES);
	EXPECT_EQ(s->GetLastReport().GetSize(), 0);
	EXPECT_EQ(Data()->GetSizeAddCheckSection(), 0);
	// Cancel to the question: nothing either.
	DoubleClick(x, PressOK, IDCANCEL);
	EXPECT_EQ(s->GetLastReport().GetSize(), 0);
	EXPECT_EQ(Data()->GetSizeAddCheckSection(), 0);
	// No: the check runs, nothing is added.
	DoubleClick(x, PressOK, IDNO);
	EXPECT_GT(s->GetLastReport().GetSize(), 0);
	EXPECT_EQ(Data()->GetSizeAddCheckSection(), 0);
	// Yes: added with its girder and the picked station, listed, checked.
	CString szElement;
	double dRatioShown = -1.0;
	DoubleClick(x, [&](CSecCheckPositionDlg* d) {
		szElement = d->m_szElement;
		CString s;
		d->GetDlgItemText(CSecCheckPositionDlg::IDC_EDIT_RATIO, s);
		dRatioShown = std::atof(s);
		d->SetDlgItemText(CSecCheckPositionDlg::IDC_EDIT_RATIO, "0.5");
		PressOK(d);
	}, IDYES);
	ASSERT_EQ(Data()->GetSizeAddCheckSection(), 1);
	EXPECT_EQ(Data()->GetUserSectionTitle(0), CString("    추가단면1"));
	EXPECT_EQ(Data()->GetUserSectionGirder(0), 0);
	CFemModelingCalc fem(&P().data, &P().calc);
	double dRatio = 0.0;
	const long e = fem.GetElemNoAndRatio(0, dStt + 45000, dRatio);
	EXPECT_NEAR(dRatioShown, dRatio, 0.0005);
	EXPECT_NE(szElement.Find("부재 길이 ="), -1);
	const double dWant = fem.GetStationByElmAndRatio(e, 0.0) + 0.5 * fem.GetElemLength(e, 0) * 1000.0;
	EXPECT_NEAR(Data()->GetUserSectionStation(0), dWant, 1e-6);
	EXPECT_EQ(s->GetGrid().GetRowCount(), 2);
	EXPECT_EQ(s->GetGrid().GetTextMatrix(1, 0), CString("    추가단면1"));
	EXPECT_EQ(s->GetGrid().GetTextMatrix(1, 1).Find("절점 "), 0);
	EXPECT_EQ(s->GetGrid().GetTextMatrix(1, 2).Find("STA."), 0);
	EXPECT_TRUE(s->GetDlgItem(CCalcSecOutline::IDC_BUTTON_CHECK)->IsWindowEnabled());
}

TEST_F(SecOutlineStep, APositionOutsideZeroToOneKeepsThePopupOpen)
{
	int nRange = 0;
	DoubleClick(30000, [&](CSecCheckPositionDlg* d) {
		d->SetDlgItemText(CSecCheckPositionDlg::IDC_EDIT_RATIO, "1.5");
		PressOK(d);
		nRange = (int)m_said.size();
		EXPECT_TRUE(d->GetSafeHwnd() != nullptr && d->GetSafeHwnd()->isVisible());
		d->SendMessage(WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
	}, IDYES);
	EXPECT_EQ(nRange, 1);
	EXPECT_EQ(m_said.at(0).Find("0과(와) 1"), 0);
	EXPECT_EQ(Data()->GetSizeAddCheckSection(), 0);
}

TEST_F(SecOutlineStep, ANewTitleFollowsTheLargestNumberAfterADeletion)
{
	EXPECT_EQ(s->GetGrid().GetRowCount(), 1);
	EXPECT_FALSE(s->GetDlgItem(CCalcSecOutline::IDC_BUTTON_CHECK)->IsWindowEnabled());
	EXPECT_FALSE(s->GetDlgItem(CCalcSecOutline::IDC_BUTTON_DELETE)->IsWindowEnabled());
	for (int i = 0; i < 3; ++i)
		Data()->AddUserSection(s->NextSectionTitle(), i, 30000.0 + 10000.0 * i);
	s->SetDataInit();
	ASSERT_EQ(s->GetGrid().GetRowCount(), 4);
	CString szAsked;
	AfxSetMessageBoxHandler([&](const CString& text, const CString&, UINT) {
		szAsked = text;
		return IDOK;
	});
	s->GetGrid().SetFocusCell(2, 0);
	s->SendMessage(WM_COMMAND, MAKELONG(CCalcSecOutline::IDC_BUTTON_DELETE, BN_CLICKED), 0);
	EXPECT_EQ(szAsked, CString("추가단면2를 삭제 하시겠습니까?"));
	ASSERT_EQ(Data()->GetSizeAddCheckSection(), 2);
	EXPECT_EQ(Data()->GetUserSectionTitle(1), CString("    추가단면3"));
	EXPECT_EQ(Data()->GetUserSectionGirder(1), 2);
	EXPECT_EQ(s->GetGrid().GetRowCount(), 3);
	EXPECT_EQ(s->NextSectionTitle(), CString("    추가단면4"));
	// The header row selected: delete and check do nothing.
	s->GetGrid().SetFocusCell(0, 0);
	s->SendMessage(WM_COMMAND, MAKELONG(CCalcSecOutline::IDC_BUTTON_DELETE, BN_CLICKED), 0);
	EXPECT_EQ(Data()->GetSizeAddCheckSection(), 2);
}

TEST_F(SecOutlineStep, AddedSectionsKeepTheirGirdersAndStationsInTheProject)
{
	Data()->AddUserSection("    추가단면1", 1, 45123.5);
	Data()->AddUserSection("    추가단면2", 3, 98000.25);
	const std::vector<BYTE> bytes = velmo_test::StoreBytes([&](CArchive& ar) { Data()->Serialize(ar); });
	CCalcData b(nullptr);
	velmo_test::LoadBytes(bytes, [&](CArchive& ar) { b.Serialize(ar); });
	ASSERT_EQ(b.GetSizeAddCheckSection(), 2);
	EXPECT_EQ(b.GetUserSectionTitle(1), CString("    추가단면2"));
	EXPECT_EQ(b.GetUserSectionGirder(0), 1);
	EXPECT_EQ(b.GetUserSectionGirder(1), 3);
	EXPECT_DOUBLE_EQ(b.GetUserSectionStation(0), 45123.5);
	EXPECT_DOUBLE_EQ(b.GetUserSectionStation(1), 98000.25);
}

// Text that is no number above 0, or a least spacing above the greatest,
// is refused with a message and the stored values stay.
TEST_F(SecOutlineStep, BadSpacingsAndScalesAreRefused)
{
	Data()->SetMinSpaceCheckSection(1000.0);
	Data()->SetMaxSpaceCheckSection(100000.0);
	struct Case
	{
		const char* szMin;
		const char* szMax;
	};
	for (const Case& c : {Case{"abc", "100000"}, Case{"0", "100000"}, Case{"1000", "-5"}, Case{"5000", "2000"}})
	{
		AfxClearRecordedMessages();
		s->SetDlgItemText(CCalcSecOutline::IDC_EDIT_MIN_SPACE, c.szMin);
		s->SetDlgItemText(CCalcSecOutline::IDC_EDIT_MAX_SPACE, c.szMax);
		s->SetDataSave();
		EXPECT_EQ(AfxGetRecordedMessages().size(), 1u) << c.szMin << " " << c.szMax;
		EXPECT_DOUBLE_EQ(Data()->GetMinSpaceCheckSection(), 1000.0);
		EXPECT_DOUBLE_EQ(Data()->GetMaxSpaceCheckSection(), 100000.0);
		CString sz;
		s->GetDlgItemText(CCalcSecOutline::IDC_EDIT_MIN_SPACE, sz);
		EXPECT_EQ(sz, CString("1000.0"));
	}
	s->SetDlgItemText(CCalcSecOutline::IDC_EDIT_MIN_SPACE, "2000");
	s->SetDlgItemText(CCalcSecOutline::IDC_EDIT_MAX_SPACE, "50000");
	s->SetDataSave();
	EXPECT_DOUBLE_EQ(Data()->GetMinSpaceCheckSection(), 2000.0);
	EXPECT_DOUBLE_EQ(Data()->GetMaxSpaceCheckSection(), 50000.0);

	AfxClearRecordedMessages();
	s->SetDlgItemText(CCalcSecOutline::IDC_EDIT_MOMENT_SCALE, "0");
	EXPECT_FALSE(s->ReadScales());
	EXPECT_DOUBLE_EQ(s->GetMomentScale(), 5.0);
	EXPECT_EQ(AfxGetRecordedMessages().size(), 1u);
}

// The picture switch of the added sections changes nothing the step checks
// or writes: the step keeps it out of sight, as it keeps its defaults button.
TEST_F(SecOutlineStep, ThePictureSwitchAndTheDefaultsButtonAreHidden)
{
	for (int nID : {(int)CCalcSecOutline::IDC_CHECK_PICTURE, (int)IDC_BUTTON_RECOMMEND})
	{
		CWnd* p = s->GetDlgItem(nID);
		ASSERT_NE(p, nullptr) << nID;
		EXPECT_TRUE(p->GetSafeHwnd()->isHidden()) << nID;
	}
	EXPECT_FALSE(s->GetDlgItem(CCalcSecOutline::IDC_BUTTON_MAKE)->GetSafeHwnd()->isHidden());
}

TEST_F(SecOutlineStep, WithoutResultFilesTheDoubleClickSaysSo)
{
	ResultProject p;  // models built, never solved
	p.frame.Show(30050);
	auto* pStep = static_cast<CCalcSecOutline*>(p.std.GetDlgOfIDD(CCalcSecOutline::IDD));
	AfxClearRecordedMessages();
	pStep->SetLButtonDblClk(0, CPoint(1000, 0));
	ASSERT_EQ(AfxGetRecordedMessages().size(), 1u);
	EXPECT_EQ(AfxGetRecordedMessages()[0].caption, CString("OutputFile UnLoaded"));
	pStep->SendMessage(WM_COMMAND, MAKELONG(CCalcSecOutline::IDC_BUTTON_MAKE, BN_CLICKED), 0);
	ASSERT_EQ(AfxGetRecordedMessages().size(), 2u);
	EXPECT_EQ(AfxGetRecordedMessages()[1].caption, CString("Output File UnLoaded"));
}

TEST_F(SecOutlineStep, TheStepDrawsTheMomentDiagramAboveTheSectionOutline)
{
	s->SendMessage(WM_COMMAND, MAKELONG(CCalcSecOutline::IDC_BUTTON_MAKE, BN_CLICKED), 0);
	CDavaro dom;
	s->SetView(nullptr, &dom);
	s->DrawInputDavaroView(TRUE);
	double yMoment = 0.0, yOutline = 0.0;
	int nTitles = 0;
	for (CDrawObject* p : dom.GetObjectList(ETT_TEXT))
	{
		const CObText* t = static_cast<CObText*>(p);
		if (t->m_sText == "- 부재력도 -")
		{
			yMoment = t->m_Pos.y;
			++nTitles;
		}
		if (t->m_sText == "- 단면요약도 -")
		{
			yOutline = t->m_Pos.y;
			++nTitles;
		}
	}
	EXPECT_EQ(nTitles, 2);
	EXPECT_GT(yMoment, 0.0);
	EXPECT_LT(yOutline, 0.0);
	const QImage img = CDavaroRenderer::RenderImage(dom, 1200, 700);
	int nInk = 0;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
			nInk += qGray(img.pixel(x, y)) < 200 ? 1 : 0;
	EXPECT_GT(nInk, 2000);
	if (const char* dir = std::getenv("VELMO_SCREENSHOT_DIR"))
	{
		img.save(QString(dir) + "/section-outline-30050-view.png");
		s->GetSafeHwnd()->show();
		s->GetSafeHwnd()->grab().toImage().save(QString(dir) + "/section-outline-30050.png");
	}
	s->SetView(nullptr, nullptr);
}

// A TU-girder bridge checks in a workbook on the report template through
// the main window; while the report writes no rows the step says so and
// shows no window.
TEST_F(SecOutlineStep, ATUGirderCheckWithNoRowsWrittenSaysSo)
{
	ResultProject p;  // the global option follows the project made last
	p.data.GetOwnGlobalOption()->SetDesignBridgeType(2);
	p.frame.Show(30050);
	auto* pStep = static_cast<CCalcSecOutline*>(p.std.GetDlgOfIDD(CCalcSecOutline::IDD));
	ASSERT_TRUE(p.data.GetBridge()->IsTUGir());
	const size_t nSent = p.frame.m_sent.size();
	AfxClearRecordedMessages();
	pStep->RunSectionCheck(1, 60000.0);
	ASSERT_EQ(AfxGetRecordedMessages().size(), 1u);
	EXPECT_EQ(AfxGetRecordedMessages()[0].text, CString(CCalcSecOutline::kNoUserCheck));
	ASSERT_EQ(p.frame.m_sent.size(), nSent + 1);
	EXPECT_EQ(p.frame.m_sent.back().first, (UINT)(WM_USER + 200));
	EXPECT_EQ(pStep->GetLastReport().GetSize(), 0);
}

// The moment diagram stands at the girder's own stations (its joint lines
// at the stations of the joints): a double click at a joint line picks that
// joint's station, wherever the girder starts on the alignment.
TEST_F(SecOutlineStep, ADoubleClickOnAJointLinePicksTheJointsStation)
{
	CDavaro dom;
	s->SetView(nullptr, &dom);
	s->DrawInputDavaroView(TRUE);
	s->SetView(nullptr, nullptr);
	CPlateGirderApp* pGir = P().data.GetBridge()->GetGirder(0);
	const double dStt = pGir->GetSSS(OFF_STT_GIRDER, 0.0);
	const double dEnd = pGir->GetSSS(OFF_END_GIRDER, 0.0);
	ASSERT_GT(std::fabs(dStt), 1.0);
	// A vertical joint line inside the girder, 800 long (±400 about the axis).
	double xJoint = 0.0;
	int nFound = 0;
	for (CDrawObject* p : dom.GetObjectList(ETT_LINE))
	{
		const CObLine* l = static_cast<CObLine*>(p);
		if (std::fabs(l->m_SttPoint.x - l->m_EndPoint.x) < 1e-6 && std::fabs(std::fabs(l->m_SttPoint.y - l->m_EndPoint.y) - 800.0) < 1e-6 &&
		    l->m_SttPoint.x > dStt + 1000.0 && l->m_SttPoint.x < dEnd - 1000.0)
		{
			xJoint = l->m_SttPoint.x;
			++nFound;
			break;
		}
	}
	ASSERT_EQ(nFound, 1);
	EXPECT_NEAR(s->GetStationOfDrawingX(xJoint), xJoint, 1e-6);
	// The snap keeps a station that lies on the joint.
	double dSta = s->GetStationOfDrawingX(xJoint);
	s->GetStationNearBx(0, dSta);
	EXPECT_NEAR(dSta, xJoint, 1e-6);
}

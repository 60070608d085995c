// Step 30004: the lengths along the bridge and the last span that follows
// the slab length.
#include "Entravo/framework/tests/EntravoTestApp.h"

#include "Entravo/bridge/ShoeFixPointDlg.h"
#include "Entravo/bridge/SpanLayoutDlg.h"
#include "Entravo/calc/CalcDesignCondition.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/Shoe.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <QzBaseDesign/DesignExpansionJoint.h>
#include <QzBaseDesign/ExpansionJointDlg.h>
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PierInfo.h"

#include <mfc/AfxMessage.h>

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
class SpanLayoutDlgTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		EntravoApp();
		AfxClearRecordedMessages();
		m_pData = std::make_unique<CDataManage>();
		CDataManage::GetGlobalOption()->SetDesignBridgeType(0);
		Bridge()->m_dLengthSlab = 100000.0;
		Bridge()->m_nQtyJigan = 2;
		m_pStd = std::make_unique<CGeneralBaseStd>(m_pData.get(), nullptr);
		m_pDlg = m_pStd->GetSpanLayoutDlg();
	}
	void TearDown() override
	{
		m_pStd.reset();
		m_pData.reset();
	}
	CDararIzidurApp* Bridge() { return m_pData->GetBridge(); }
	void Edit(int nCol, const char* text)
	{
		m_pDlg->GetGrid().SetTextMatrix(1, nCol, text);
		m_pDlg->OnCellChangedData(nullptr, nullptr);
	}
	std::unique_ptr<CDataManage> m_pData;
	std::unique_ptr<CGeneralBaseStd> m_pStd;
	CSpanLayoutDlg* m_pDlg = nullptr;
};
}

TEST_F(SpanLayoutDlgTest, ANewBridgeSharesItsSlabAmongTheSpans)
{
	ASSERT_NE(m_pDlg->CreateWindow(nullptr), nullptr);
	EXPECT_EQ(Bridge()->m_dDisEnd[0], 100.0);
	EXPECT_EQ(Bridge()->m_dDisEnd[1], 50.0);
	EXPECT_EQ(Bridge()->m_dDisEnd[2], 500.0);
	EXPECT_EQ(Bridge()->m_dLengthJigan[0], 49450.0);
	EXPECT_EQ(Bridge()->m_dLengthJigan[1], 49450.0);
	EXPECT_STREQ((LPCTSTR)DesignConditionTexts::MakeLengthText(Bridge()), "50.100 + 50.100 = 100.200");
	CGridCtrl& g = m_pDlg->GetGrid();
	ASSERT_EQ(g.GetColumnCount(), 9);
	EXPECT_STREQ((LPCTSTR)g.GetTextMatrix(0, 4), "L1");
	EXPECT_STREQ((LPCTSTR)g.GetTextMatrix(0, 8), "J2");
	EXPECT_TRUE(g.GetItemState(1, 5) & GVIS_READONLY) << "the last span follows the others";

	Bridge()->m_nQtyJigan = 1;
	Bridge()->m_dLengthJigan[0] = 98900.0;
	EXPECT_STREQ((LPCTSTR)DesignConditionTexts::MakeLengthText(Bridge()), "100.200 = 100.200");
}

// Laying out the spans gives each support record the bridge's kind of that
// support: the plan and side views draw an abutment where the bit is set.
TEST_F(SpanLayoutDlgTest, TheSupportRecordsTakeTheBridgesSupportKinds)
{
	Bridge()->m_nTypeAbutOrPierAtStt = 1;
	Bridge()->m_nTypeAbutOrPierAtEnd = 0;
	Bridge()->GetPierInfo(0)->SetAbut(TRUE);
	ASSERT_NE(m_pDlg->CreateWindow(nullptr), nullptr);
	Edit(4, "40000");
	EXPECT_FALSE(Bridge()->GetPierInfo(0)->IsAbut());
	EXPECT_FALSE(Bridge()->GetPierInfo(1)->IsAbut());
	EXPECT_TRUE(Bridge()->GetPierInfo(2)->IsAbut());
	EXPECT_DOUBLE_EQ(Bridge()->GetPierInfo(2)->GetWidth(), 1450.0);
}

TEST_F(SpanLayoutDlgTest, TheLastSpanKeepsTheSlabLengthAndNoSpanGoesEmpty)
{
	m_pDlg->CreateWindow(nullptr);
	Edit(4, "40000");
	EXPECT_EQ(Bridge()->m_dLengthJigan[0], 40000.0);
	EXPECT_EQ(Bridge()->m_dLengthJigan[1], 58900.0);
	// The report's bridge-length text follows every save.
	EXPECT_STREQ((LPCTSTR)m_pData->GetCalcData()->GetBridgeLengthText(), "40.650 + 59.550 = 100.200");
	// J1 lies outside the slab: the spans stay.
	Edit(1, "200");
	EXPECT_EQ(Bridge()->m_dDisEnd[0], 200.0);
	EXPECT_EQ(Bridge()->m_dLengthJigan[1], 58900.0);
	EXPECT_STREQ((LPCTSTR)m_pData->GetCalcData()->GetBridgeLengthText(), "40.750 + 59.550 = 100.300");

	struct Case
	{
		int nCol;
		const char* text;
	} refused[] = {{4, "-5"}, {4, "0"}, {2, "-1"}, {4, "99000"}, {4, "98900"}};  // the last: Ln exactly 0
	for (const Case& c : refused)
	{
		AfxClearRecordedMessages();
		Edit(c.nCol, c.text);
		EXPECT_EQ(AfxGetRecordedMessages().size(), 1u) << c.text;
		EXPECT_EQ(Bridge()->m_dLengthJigan[0], 40000.0) << c.text;
		EXPECT_EQ(Bridge()->m_dLengthJigan[1], 58900.0) << c.text;
		EXPECT_EQ(Bridge()->m_dDisEnd[1], 50.0) << c.text;
		EXPECT_EQ(m_pDlg->GetGrid().GetTextMatrixDouble(1, 4), 40000.0) << c.text;
	}
}

TEST_F(SpanLayoutDlgTest, JointsTakeTheExpansionLengthsFromTheFixedSupport)
{
	Bridge()->m_nQtyJigan = 3;
	Bridge()->m_dLengthJigan[0] = 30000;
	Bridge()->m_dLengthJigan[1] = 40000;
	Bridge()->m_dLengthJigan[2] = 30000;
	Bridge()->m_nTypeAbutOrPierAtEnd = 1;
	Bridge()->MakeGirder(3, TRUE);
	for (long g = 0; g < 3; ++g)
		for (long j = 0; j <= 3; ++j)
			Bridge()->GetGirder(g)->GetShoe(j)->SetDir(1);
	// Fixed on the second support: the start joint moves with L1, the end
	// joint with L2 + L3.
	Bridge()->GetGirder(1)->GetShoe(1)->SetDir(0);
	CShoeFixPointDlg::ApplyFixedPoint(Bridge());
	EXPECT_EQ(Bridge()->GetGirder(0)->GetShoe(1)->GetDirectionShoe(), 2) << "the fixed support: transversely";
	EXPECT_EQ(Bridge()->GetGirder(1)->GetShoe(3)->GetDirectionShoe(), 3) << "the fixed girder: longitudinally";
	EXPECT_EQ(Bridge()->GetGirder(2)->GetShoe(0)->GetDirectionShoe(), 1);

	CVelmoCalcStd calc(m_pData.get());
	CGeneralBaseStd std(m_pData.get(), &calc);
	auto* pDlg = std.GetSpanLayoutDlg();
	pDlg->MakeExpansionJoints();
	CDesignExpansionJoint* pJoint = calc.GetDesignExpansionJoint();
	ASSERT_EQ(pJoint->GetSize(), 2);
	EXPECT_EQ(pJoint->GetExpansionJointData(0)->m_dLength2, 30000.0);
	EXPECT_EQ(pJoint->GetExpansionJointData(0)->m_nSide, 1);
	EXPECT_EQ(pJoint->GetExpansionJointData(1)->m_dLength1, 70000.0);
	EXPECT_EQ(pJoint->GetExpansionJointData(1)->m_nSide, 2) << "the end rests on a pier";
	EXPECT_EQ(pJoint->GetExpansionJointData(1)->m_bSide1, 1);
	EXPECT_EQ(pJoint->GetExpansionJointData(1)->m_bSide2, 1);
	EXPECT_STREQ((LPCTSTR)pJoint->GetExpansionJointData(0)->m_strModel, "UCF-150S");

	// Without a fixed bearing Next asks and stays.
	for (long g = 0; g < 3; ++g)
		for (long j = 0; j <= 3; ++j)
			Bridge()->GetGirder(g)->GetShoe(j)->SetDir(1);
	EXPECT_FALSE(CShoeFixPointDlg::HasFixedShoe(Bridge()));
	pDlg->CreateWindow(nullptr);
	AfxClearRecordedMessages();
	AfxSetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDNO; });
	std.SetCurruntDialog(pDlg);
	pDlg->OnButtonNext();
	AfxSetMessageBoxHandler(nullptr);
	EXPECT_EQ(std.GetCurruntDlg(), pDlg);
}

TEST_F(SpanLayoutDlgTest, AFixedBearingAt45DegreesIsTheJointsFixedPointToo)
{
	Bridge()->m_nQtyJigan = 3;
	Bridge()->m_dLengthJigan[0] = 30000;
	Bridge()->m_dLengthJigan[1] = 40000;
	Bridge()->m_dLengthJigan[2] = 30000;
	Bridge()->MakeGirder(2, TRUE);
	CVelmoCalcStd calc(m_pData.get());
	CGeneralBaseStd std(m_pData.get(), &calc);
	auto* pDlg = std.GetSpanLayoutDlg();
	CDesignExpansionJoint* pJoint = calc.GetDesignExpansionJoint();
	// The bridge is held at the second support, by a plain fixed bearing
	// or by one fixed at 45 degrees: either way the start joint moves with
	// L1 and the end joint with L2 + L3, the lengths the joint check uses.
	for (BYTE nFixed : {BYTE(0), BYTE(4)})
	{
		for (long g = 0; g < 2; ++g)
			for (long j = 0; j <= 3; ++j)
				Bridge()->GetGirder(g)->GetShoe(j)->SetDir(1);
		Bridge()->GetGirder(0)->GetShoe(1)->SetDir(nFixed);
		ASSERT_TRUE(CShoeFixPointDlg::HasFixedShoe(Bridge())) << (int)nFixed;
		pDlg->MakeExpansionJoints();
		ASSERT_EQ(pJoint->GetSize(), 2);
		EXPECT_EQ(pJoint->GetExpansionJointData(0)->m_dLength2, 30000.0) << (int)nFixed;
		EXPECT_EQ(pJoint->GetExpansionJointData(1)->m_dLength1, 70000.0) << (int)nFixed;
	}
}

// A joint moves with the whole length between the fixed point and the
// girder end it stands at: the spans and the girder end G beyond the end
// bearing.  A skewed end gives each girder a length of its own, and the
// longest sets the joint's movement.  Fixed at the second support of
// 30 + 40 + 30 m spans, girders at -2600, 0 and 2600 mm.
TEST_F(SpanLayoutDlgTest, JointsMeasureTheExpansionLengthToTheGirderEnds)
{
	Bridge()->m_nQtyJigan = 3;
	Bridge()->m_dLengthJigan[0] = 30000;
	Bridge()->m_dLengthJigan[1] = 40000;
	Bridge()->m_dLengthJigan[2] = 30000;
	Bridge()->MakeGirder(3, TRUE);
	for (long g = 0; g < 3; ++g)
		Bridge()->GetGirder(g)->m_dGirderCenter = 2600.0 * (g - 1);
	CVelmoCalcStd calc(m_pData.get());
	CGeneralBaseStd std(m_pData.get(), &calc);
	auto* pDlg = std.GetSpanLayoutDlg();
	CDesignExpansionJoint* pJoint = calc.GetDesignExpansionJoint();
	for (long g = 0; g < 3; ++g)
		for (long j = 0; j <= 3; ++j)
			Bridge()->GetGirder(g)->GetShoe(j)->SetDir(1);
	Bridge()->GetGirder(1)->GetShoe(1)->SetDir(0);
	CShoeFixPointDlg::ApplyFixedPoint(Bridge());
	const struct Case
	{
		double dG1, dG2, dSkewStt;  // girder ends (mm), start skew (degrees)
		double dStt, dEnd;          // expansion lengths (mm)
	} kCases[] = {
	    {0.0, 0.0, 90.0, 30000.0, 70000.0},
	    {500.0, 400.0, 90.0, 30500.0, 70400.0},
	    // At 60 degrees the outer girder meets the start support and its own
	    // end 2600 / tan 60 = 1501.1 mm further out than the centre girder.
	    {500.0, 400.0, 60.0, 30500.0 + 2600.0 / std::tan(60.0 * M_PI / 180.0), 70400.0},
	};
	for (const Case& c : kCases)
	{
		Bridge()->m_dDisEnd[2] = c.dG1;
		Bridge()->m_dDisEnd[3] = c.dG2;
		Bridge()->m_vAngJijum[0] = CDPoint(std::cos(c.dSkewStt * M_PI / 180.0), std::sin(c.dSkewStt * M_PI / 180.0));
		pDlg->MakeExpansionJoints();
		ASSERT_EQ(pJoint->GetSize(), 2);
		EXPECT_NEAR(pJoint->GetExpansionJointData(0)->m_dLength2, c.dStt, 0.5) << c.dG1 << " " << c.dSkewStt;
		EXPECT_NEAR(pJoint->GetExpansionJointData(1)->m_dLength1, c.dEnd, 0.5) << c.dG2 << " " << c.dSkewStt;
	}
}

// The joints made at the fixed point follow the bridge as it is edited after
// them: a span or a girder end edited in the grid, and a start skew entered
// in a later step, which the joint grid meets when the step is shown again.
// Each stored length and the check the grid shows are the bridge's own.
TEST_F(SpanLayoutDlgTest, TheJointsFollowTheSpansAndTheSkewEnteredAfterThem)
{
	Bridge()->m_dLengthSlab = 101100.0;
	Bridge()->m_nQtyJigan = 3;
	Bridge()->MakeGirder(3, TRUE);
	for (long g = 0; g < 3; ++g)
		Bridge()->GetGirder(g)->m_dGirderCenter = 2600.0 * (g - 1);
	CVelmoCalcStd calc(m_pData.get());
	CGeneralBaseStd std(m_pData.get(), &calc);
	m_pDlg = std.GetSpanLayoutDlg();
	ASSERT_NE(m_pDlg->CreateWindow(nullptr), nullptr);
	Edit(4, "30000");
	Edit(5, "40000");
	ASSERT_EQ(Bridge()->m_dLengthJigan[2], 30000.0);
	for (long g = 0; g < 3; ++g)
		for (long j = 0; j <= 3; ++j)
			Bridge()->GetGirder(g)->GetShoe(j)->SetDir(1);
	Bridge()->GetGirder(1)->GetShoe(1)->SetDir(0);
	CShoeFixPointDlg::ApplyFixedPoint(Bridge());
	m_pDlg->MakeExpansionJoints();
	CDesignExpansionJoint* pJoint = calc.GetDesignExpansionJoint();
	ASSERT_EQ(pJoint->GetSize(), 2);
	const CExpansionJointData& stt = *pJoint->GetExpansionJointData(0);
	const CExpansionJointData& end = *pJoint->GetExpansionJointData(1);
	ASSERT_NEAR(stt.m_dLength2, 30500.0, 0.5);
	ASSERT_NEAR(end.m_dLength1, 70500.0, 0.5);

	const struct Case
	{
		int nCol;
		const char* text;
		double dStt, dEnd;  // expansion lengths after the edit (mm)
	} kEdits[] = {
	    {4, "35000", 35500.0, 65500.0},  // L1: the last span gives way
	    {3, "400", 35400.0, 65600.0},    // G1: so does the last span
	    {7, "300", 35400.0, 65600.0},    // G2: what it gives up the last span takes
	};
	for (const Case& c : kEdits)
	{
		Edit(c.nCol, c.text);
		EXPECT_NEAR(stt.m_dLength2, c.dStt, 0.5) << c.nCol << " " << c.text;
		EXPECT_NEAR(end.m_dLength1, c.dEnd, 0.5) << c.nCol << " " << c.text;
		EXPECT_NEAR(end.m_dResult[0], pJoint->GetAlpha() * 60.0 * c.dEnd, 1e-6) << "designed with it";
	}

	// A start skew of 60 degrees entered in the support step: the outer
	// girder meets the start support and its end 2600 / tan 60 further out.
	// Δ = 1.2 (Δt + Δs) = 0.984 mm per metre takes 34.8 mm for the 35.4 m
	// the joint was made with and 36.3 mm now: 35.5 mm no longer suffices.
	pJoint->GetExpansionJointData(0)->m_dMoveAllow = 35.5;
	Bridge()->m_vAngJijum[0] = CDPoint(std::cos(M_PI / 3.0), std::sin(M_PI / 3.0));
	m_pDlg->SetDataInit();
	EXPECT_NEAR(stt.m_dLength2, 35400.0 + 2600.0 / std::tan(M_PI / 3.0), 0.5);
	EXPECT_STREQ((LPCTSTR)m_pDlg->GetJointGrid().GetTextMatrix(2, 8), "N.G");
	EXPECT_STREQ((LPCTSTR)pJoint->GetCheckSuccess(0), "N.G") << "the joint of the skewed start moves further";
}

TEST_F(SpanLayoutDlgTest, TheJointCheckShowsBothJoints)
{
	CDesignExpansionJoint joint;
	CExpansionJointData d;
	d.m_strName = "A1";
	d.m_strModel = "UCF-150S";
	joint.InsertBridge(d);
	d.m_strName = "A2";
	joint.InsertBridge(d);
	CExpansionJointDlg dlg;
	dlg.SetExpansionJoint(&joint, -1);
	const CString s = dlg.MakeText();
	EXPECT_NE(s.Find("[A1] UCF-150S"), -1);
	EXPECT_NE(s.Find("[A2] UCF-150S"), -1);
	dlg.SetExpansionJoint(&joint, 1);
	EXPECT_EQ(dlg.MakeText().Find("[A1]"), -1);
}

TEST_F(SpanLayoutDlgTest, NewJointsTakeTheCatalogueDefaultsAndTheJointButtonNeedsARow)
{
	Bridge()->MakeGirder(3, TRUE);
	CVelmoCalcStd calc(m_pData.get());
	CGeneralBaseStd std(m_pData.get(), &calc);
	auto* pDlg = std.GetSpanLayoutDlg();
	pDlg->MakeExpansionJoints();
	CDesignExpansionJoint* pJoint = calc.GetDesignExpansionJoint();
	ASSERT_EQ(pJoint->GetSize(), 2);
	for (long i = 0; i < 2; ++i)
	{
		const CExpansionJointData* p = pJoint->GetExpansionJointData(i);
		EXPECT_STREQ((LPCTSTR)p->m_strModel, "UCF-150S") << i;
		EXPECT_EQ(p->m_dJointGapMin, 30.0) << i;
		EXPECT_EQ(p->m_dJointGapMax, 180.0) << i;
		EXPECT_EQ(p->m_dMoveAllow, 150.0) << i;
	}
	// No joint row focused (the title rows, or nothing): the message, no
	// catalogue.
	pDlg->CreateWindow(nullptr);
	for (int nRow : {-1, 0, 1})
	{
		AfxClearRecordedMessages();
		if (nRow >= 0)
			pDlg->GetJointGrid().SetFocusCell(nRow, 1);
		pDlg->OnButtonJointJewon();
		const auto msgs = AfxGetRecordedMessages();
		ASSERT_EQ(msgs.size(), 1u) << nRow;
		EXPECT_STREQ((LPCTSTR)msgs[0].text, "선택된 항목이 없습니다.") << nRow;
	}
	pDlg->DestroyWindow();
}

TEST_F(SpanLayoutDlgTest, TheJointMessageMakesTheJointsAnew)
{
	Bridge()->MakeGirder(3, TRUE);
	CVelmoCalcStd calc(m_pData.get());
	CGeneralBaseStd std(m_pData.get(), &calc);
	auto* pDlg = std.GetSpanLayoutDlg();
	ASSERT_NE(pDlg->CreateWindow(nullptr), nullptr);
	CDesignExpansionJoint* pJoint = calc.GetDesignExpansionJoint();
	pJoint->RemoveAll();
	CExpansionJointData d;
	d.m_strModel = "OLD";
	pJoint->InsertBridge(d);
	pDlg->SendMessage(CSpanLayoutDlg::WM_MAKE_EXPANSION_JOINTS, (WPARAM)-1, 0);
	ASSERT_EQ(pJoint->GetSize(), 2);
	for (long i = 0; i < 2; ++i)
		EXPECT_STREQ((LPCTSTR)pJoint->GetExpansionJointData(i)->m_strModel, "UCF-150S") << i;
	EXPECT_STREQ((LPCTSTR)pJoint->GetExpansionJointData(1)->m_strName,
	             (LPCTSTR)Bridge()->m_strJijumName[Bridge()->m_nQtyJigan]);
}

// The restraint concrete's projections C1 and C2 of a turnover girder are
// saved as soon as a value is entered in their edits (the focus leaves the
// edit), without Apply, also when the step is shown anew; the other bridges
// do not show them.
TEST_F(SpanLayoutDlgTest, TheProjectionEditsSaveTheirValueWhenItIsEntered)
{
	CDataManage::GetGlobalOption()->SetDesignBridgeType(2);
	const struct
	{
		UINT nID;
		const char* text;
		double CDararIzidur::*pField;
		double dExpected;
	} kCases[] = {
	    {13981, "250", &CDararIzidur::m_dLengthBindConcStt, 250.0},
	    {13982, "180", &CDararIzidur::m_dLengthBindConcEnd, 180.0},
	    {13981, "abc", &CDararIzidur::m_dLengthBindConcStt, 0.0},  // no number: 0
	};
	for (int nShown = 0; nShown < 2; ++nShown)
	{
		ASSERT_NE(m_pDlg->CreateWindow(nullptr), nullptr);
		if (nShown == 0)
		{
			ASSERT_EQ(Bridge()->m_dLengthBindConcStt, 100.0);
		}
		for (const auto& c : kCases)
		{
			CWnd* pEdit = m_pDlg->GetDlgItem(c.nID);
			ASSERT_NE(pEdit, nullptr);
			EXPECT_FALSE(pEdit->GetSafeHwnd()->isHidden()) << c.nID;
			QWidget* w = pEdit->GetSafeHwnd();
			QFocusEvent in(QEvent::FocusIn);
			QCoreApplication::sendEvent(w, &in);
			pEdit->SetWindowText(c.text);
			QFocusEvent out(QEvent::FocusOut);
			QCoreApplication::sendEvent(w, &out);
			EXPECT_EQ(Bridge()->*c.pField, c.dExpected) << nShown << " " << c.nID << " " << c.text;
		}
		m_pDlg->DestroyWindow();
	}

	CDataManage::GetGlobalOption()->SetDesignBridgeType(0);
	ASSERT_NE(m_pDlg->CreateWindow(nullptr), nullptr);
	for (UINT nID : {13981u, 13982u, 13983u, 13984u})
		EXPECT_TRUE(m_pDlg->GetDlgItem(nID)->GetSafeHwnd()->isHidden()) << nID;
}

// Shown in a wider pane, the step keeps its buttons at the lower left and
// its picture at the upper right, and the span grid, the joint grid and the
// letter legend along the top take the width.
TEST_F(SpanLayoutDlgTest, TheStepFollowsThePaneItIsShownIn)
{
	ASSERT_NE(m_pDlg->CreateWindow(nullptr), nullptr);
	m_pDlg->RemoveCaptionBar();
	QWidget* pDlg = m_pDlg->GetSafeHwnd();
	QLabel* pLegend = nullptr;
	for (QLabel* p : pDlg->findChildren<QLabel*>())
		if (p->text() == QString::fromUtf8("J : 유간    S : 슬래브 ~ 거더    G : 거더 ~ 슈"))
			pLegend = p;
	ASSERT_NE(pLegend, nullptr);
	QWidget* pGrid = m_pDlg->GetGrid().GetSafeHwnd();
	QWidget* pJoint = m_pDlg->GetJointGrid().GetSafeHwnd();
	QWidget* pPicture = m_pDlg->GetDlgItem(13286)->GetSafeHwnd();
	QWidget* pButton = m_pDlg->GetDlgItem(14199)->GetSafeHwnd();
	const QRect l0 = pLegend->geometry(), g0 = pGrid->geometry(), j0 = pJoint->geometry();
	const QRect p0 = pPicture->geometry(), b0 = pButton->geometry();
	pDlg->resize(pDlg->width() + 300, pDlg->height() + 200);
	m_pDlg->UpdateLayout();
	EXPECT_EQ(pLegend->geometry().top(), l0.top());
	EXPECT_GT(pLegend->geometry().width(), l0.width()) << "the legend stretches along the top";
	EXPECT_EQ(pLegend->geometry().width() - l0.width(), pGrid->geometry().width() - g0.width());
	EXPECT_EQ(pGrid->geometry().height(), g0.height());
	EXPECT_GT(pJoint->geometry().height(), j0.height());
	EXPECT_EQ(pPicture->geometry().size(), p0.size());
	EXPECT_GT(pPicture->geometry().left(), p0.left());
	EXPECT_EQ(pButton->geometry().left(), b0.left());
	EXPECT_GT(pButton->geometry().top(), b0.top());
}

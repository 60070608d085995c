// Step 30021: the cross beams' defaults, the title and buttons, the option
// grid stored at once with its derived values, the member grid's groups,
// the position list around vertical bracings, the refusals, the height
// ratio, the same-apply commands, the drawing-text focus, the overview's
// pick and the girders' stiffeners at a cross beam.
#include "Entravo/detail/tests/CrossBeamStepFixture.h"
#include "Entravo/detail/CrossBeamSizes.h"
#include <Trasso/LineInfo.h>
#include <Trasso/Slop.h>

#include "Entravo/framework/StepControls.h"
#include "Entravo/framework/TotalViewDlg.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/crossmember/HBracingGusset.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/steeltable/SteelMaterialData.h"
#include "common/text/Rounding.h"

#include "platform/Davaro/tests/EzdxfAudit.h"
#include "testsupport/ScratchDir.h"

#include <Davaro/Davaro.h>
#include <DavaroRender/DavaroRenderer.h>
#include <DavaroView/DavaroView.h>
#include <mfcwnd/Controls.h>
#include <mfcwnd/DialogTemplate.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <tuple>
#include <utility>
#include <vector>

using namespace crossbeam_step_test;

namespace
{
// The picture's pure red pixels: the colour of a marked text.
long RedPixels(CDavaro& dom, const velmo_test::ScratchDir& scratch, const char* name)
{
	const auto png = scratch.Path() / name;
	EXPECT_TRUE(CDavaroRenderer::RenderToFile(dom, 900, 700, png.c_str()));
	const QImage img(QString::fromStdString(png.string()));
	long n = 0;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
		{
			// Red, also where a thin text's strokes are smoothed into the paper.
			const QRgb c = img.pixel(x, y);
			n += qRed(c) >= 0xC0 && qGreen(c) <= 0x60 && qBlue(c) <= 0x60 ? 1 : 0;
		}
	if (const char* dir = std::getenv("VELMO_SCREENSHOT_DIR"))
		img.save(QString(dir) + "/" + name);
	return n;
}

std::vector<CString> CrossBeamCaptions()
{
	std::vector<CString> v;
	for (const AfxRecordedMessage& m : AfxGetRecordedMessages())
		v.push_back(m.text);
	return v;
}
}

TEST(DetCrossBeamTypeDlg, PlateGirderDefaultsTitleAndButtons)
{
	CrossBeamStep f;
	ASSERT_NE(f.Beam(), nullptr);
	const std::vector<CPlateCrossBeam*> beams = f.AllBeams();
	ASSERT_FALSE(beams.empty());
	for (CPlateCrossBeam* p : beams)
	{
		EXPECT_EQ(p->GetType(), CPlateCrossBeam::TYPE_FABRICATED);
		EXPECT_EQ(p->IsSpliceLeft(), 1);
		EXPECT_EQ(p->IsSpliceRight(), 1);
		EXPECT_EQ(p->IsInclined(), 1);
		EXPECT_EQ(p->IsBracketStiff(), 0);
		EXPECT_EQ(p->sF, 80);
		EXPECT_GE(p->sE, 0);
		// The new bridge's girders have their first heights before the
		// spans are laid out, so every cross beam has a web.
		EXPECT_GT(p->m_H, 0);
		if (p->GetBx()->IsJijum())
			continue;
		// Away from the supports the web splice bolts fit the web: rows of
		// 80 with 40 at both ends and 80 to spare.
		EXPECT_EQ(p->m_H, Round(0.5 * p->GetBx()->GetGirder()->GetHeightGirderByStaAng(p->GetBx()->GetStation(), 0,
		                                                                                CDPoint(0, 1), 1, 0), 0));
		EXPECT_EQ(p->sW, p->sE * 80 + 80);
		EXPECT_LE(p->sW + 80, p->m_H);
		EXPECT_GT(p->sW + 160, p->m_H);
	}
	CString sTitle;
	f.pStep->GetWindowText(sTitle);
	CString sExpect;
	sExpect.Format("[Step 21] 시험교 - 가로보 상세입력 [G1-G2-%ld]", f.pStep->m_nPosition);
	EXPECT_EQ(sTitle, sExpect);
	EXPECT_TRUE(f.pStep->GetDlgItem(CDetCrossBeamTypeDlg::IDC_BUTTON_HEIGHT_RATIO)->GetSafeHwnd()->isHidden());
	CString sSame;
	f.pStep->GetDlgItemText(CDetCrossBeamTypeDlg::IDC_BUTTON_SAME_SUPPORT, sSame);
	// The first cross beam stands on the first support.
	EXPECT_EQ(sSame, "지점부 동일적용");
	EXPECT_EQ(f.Grid().GetColumnCount(), 18);
	EXPECT_EQ(f.Grid().GetTextMatrix(0, 0), "공통");
	// Splice plates at both ends: no bolted-connection group.
	EXPECT_EQ(f.pStep->FindGroupRow("볼트 연결시"), -1);
	EXPECT_GE(f.pStep->FindGroupRow("전단이음판"), 0);
	// Editable and read-only colours of the conventions.
	EXPECT_EQ(f.Grid().GetItemBkColour(1, 1), CDetCrossBeamTypeDlg::kEditable);
	EXPECT_EQ(f.Option().GetItemBkColour(8, 2), CDetCrossBeamTypeDlg::kEditable);
}

TEST(DetCrossBeamTypeDlg, BridgeWithoutCrossBeamsShowsEmptyGridsAndApplyChangesNothing)
{
	CrossBeamStep f(0, 0, 3, 0, false);
	EXPECT_EQ(f.Beam(), nullptr);
	EXPECT_EQ(f.Grid().GetRowCount(), 0);
	f.Click(IDC_BUTTON_APPLY);
	f.Click(CDetCrossBeamTypeDlg::IDC_BUTTON_SAME_ALL_CROSSBEAM);
	EXPECT_EQ(f.Beam(), nullptr);
}

TEST(DetCrossBeamTypeDlg, OptionGridStoresAtOnceAndDerivesValues)
{
	CrossBeamStep f;
	CPlateCrossBeam* p = f.Beam();
	ASSERT_NE(p, nullptr);
	f.EditOption(3, 2, "2단");
	EXPECT_EQ(p->GetHStiffsuUpper(), 2);
	EXPECT_GE(f.pStep->FindGroupRow("수평보강재"), 0);

	p->m_vW = 0;
	p->m_dM = 200;
	p->m_T3 = 12;
	p->m_vT = 0;
	f.EditOption(1, 1, "3");
	EXPECT_EQ(p->m_nVStiffsu, 3);
	EXPECT_EQ(p->m_vW, 180);
	EXPECT_EQ(p->m_vT, 12);
	EXPECT_EQ(p->m_vL, p->m_H - 50);
	EXPECT_DOUBLE_EQ(p->GetVStiffPos(0), p->GetVStiffPos(2));
	EXPECT_EQ(f.Option().GetItemBkColour(1, 2), CDetCrossBeamTypeDlg::kEditable);

	f.EditOption(2, 1, "3");
	const int r = f.pStep->FindGroupRow("슬래브앵커");
	ASSERT_GE(r, 0);
	EXPECT_EQ(f.Grid().GetTextMatrix(r, 1), "A1");
	EXPECT_EQ(f.Grid().GetTextMatrix(r, 3), "A3");
	EXPECT_EQ(f.Grid().GetColumnCount(), 18);

	// One splice plate: 18 columns and the bolted connection; none: 16.
	f.EditOption(5, 1, "좌측적용");
	EXPECT_EQ(p->IsSpliceLeft(), 1);
	EXPECT_EQ(p->IsSpliceRight(), 0);
	EXPECT_GE(f.pStep->FindGroupRow("볼트 연결시"), 0);
	EXPECT_EQ(f.Grid().GetColumnCount(), 18);
	f.EditOption(5, 1, "없음");
	EXPECT_EQ(f.Grid().GetColumnCount(), 16);
	EXPECT_EQ(f.pStep->FindGroupRow("전단이음판"), -1);
	EXPECT_EQ(f.Option().GetItemBkColour(8, 2), CDetCrossBeamTypeDlg::kReadOnly);

	// The base bolt spacing.
	p->uA = 40;
	p->uC1 = 85;
	p->m_P = 500;
	p->SetBoltSpace(80);
	f.EditOption(11, 1, "적용");
	EXPECT_EQ(p->IsUseBoltSpace(), 1);
	EXPECT_EQ(p->uB, 2);
	EXPECT_EQ(p->sB, 1);
	// The pitch itself: a number above 0 is kept, anything else refused.
	f.EditOption(11, 2, "90");
	EXPECT_EQ(p->GetBoltSpace(), 90);
	for (const char* s : {"0", "-80", "abc", ""})
	{
		f.EditOption(11, 2, s);
		EXPECT_EQ(p->GetBoltSpace(), 90) << "[" << s << "]";
		EXPECT_EQ(f.Option().GetTextMatrix(11, 2), "90") << "[" << s << "]";
		EXPECT_EQ(CrossBeamCaptions().back(), "0보다 큰 값을 입력하십시오.") << "[" << s << "]";
	}
}

TEST(DetCrossBeamTypeDlg, BracketRecommendationAsksFirst)
{
	CrossBeamStep f;
	CPlateCrossBeam* p = f.Beam();
	ASSERT_NE(p, nullptr);
	p->SetBracketStiff(0);
	const double tlH = p->m_tlH;
	CString sAsked;
	AfxSetMessageBoxHandler([&sAsked](const CString& s, const CString&, UINT) {
		sAsked = s;
		return IDNO;
	});
	NM_GRIDVIEW nm;
	nm.hdr.idFrom = IDC_GRID;
	nm.hdr.code = GVN_BUTTON_PRESSED;
	nm.iRow = 6;
	nm.iColumn = 1;
	f.pStep->OnOptionGridCheck(&nm.hdr, nullptr);
	AfxSetMessageBoxHandler(nullptr);
	EXPECT_EQ(p->IsBracketStiff(), 0);
	// Without a bracket reinforcing plate its values are cleared.
	EXPECT_EQ(p->m_tlH, 0.0);
	(void)tlH;
	EXPECT_EQ(sAsked, "브라켓 보강판이 적용되지 않았습니다. 브라켓 보강판을 설치하시겠습니까?");
}

TEST(DetCrossBeamTypeDlg, OptionButtonsRecommendAppliedPartsAndAskForTheOthers)
{
	// Row 6 bracket stiffener, row 8 moment splice: an applied part is
	// recommended at once; another is installed and recommended only on Yes.
	struct Case
	{
		int nRow;
		BOOL bApplied;
		int nAnswer;
		const char* szAsked;
		long nFlagAfter;
		bool bRecommended;
	};
	const char* const kBracketQ = "브라켓 보강판이 적용되지 않았습니다. 브라켓 보강판을 설치하시겠습니까?";
	const char* const kMomentQ = "모멘트 이음판이 적용되지 않았습니다. 모멘트 이음판을 설치하시겠습니까?";
	const Case kCases[] = {
	    {6, TRUE, IDNO, "", 1, true},      {6, FALSE, IDYES, kBracketQ, 1, true},
	    {8, TRUE, IDNO, "", 1, true},      {8, FALSE, IDYES, kMomentQ, 1, true},
	    {8, FALSE, IDNO, kMomentQ, 0, false},
	};
	for (const Case& c : kCases)
	{
		CrossBeamStep f;
		CPlateCrossBeam* p = f.Beam();
		ASSERT_NE(p, nullptr);
		const bool bBracket = c.nRow == 6;
		if (bBracket)
			p->SetBracketStiff(c.bApplied);
		else
			p->m_bMomentSplice = c.bApplied;
		// Values only the recommendation writes.
		p->m_tlF = 0;
		p->mC = 0;
		CString sAsked;
		AfxSetMessageBoxHandler([&sAsked, &c](const CString& s, const CString&, UINT) {
			sAsked = s;
			return c.nAnswer;
		});
		NM_GRIDVIEW nm;
		nm.hdr.idFrom = IDC_GRID;
		nm.hdr.code = GVN_BUTTON_PRESSED;
		nm.iRow = c.nRow;
		nm.iColumn = 1;
		f.pStep->OnOptionGridCheck(&nm.hdr, nullptr);
		AfxSetMessageBoxHandler(nullptr);
		const CString sCase = CString(bBracket ? "bracket" : "moment") + (c.bApplied ? " applied" : " not applied");
		EXPECT_EQ(sAsked, c.szAsked) << (LPCTSTR)sCase;
		EXPECT_EQ(bBracket ? (long)p->IsBracketStiff() : p->m_bMomentSplice, c.nFlagAfter) << (LPCTSTR)sCase;
		if (bBracket)
			EXPECT_EQ(p->m_tlF == 100, c.bRecommended) << (LPCTSTR)sCase;
		else
			EXPECT_EQ(p->mC == 85, c.bRecommended) << (LPCTSTR)sCase;
	}
}

TEST(DetCrossBeamTypeDlg, OptionChoicesFollowAPressOnTheOptionGridOrADoubleClick)
{
	CrossBeamStep f;
	ASSERT_NE(f.Beam(), nullptr);
	auto choices = [&f] {
		std::vector<std::string> v;
		for (int i = 0; i < f.Option().GetComboString().GetSize(); ++i)
			v.push_back((LPCTSTR)f.Option().GetComboString()[i]);
		return v;
	};
	// A press lands on the grid's viewport, inside the grid window.
	auto* pArea = qobject_cast<QAbstractScrollArea*>(f.Option().GetSafeHwnd());
	ASSERT_NE(pArea, nullptr);
	auto press = [&f](UINT nMsg, HWND hWnd) {
		MSG m{};
		m.hwnd = hWnd;
		m.message = nMsg;
		f.pStep->PreTranslateMessage(&m);
	};
	const std::vector<std::string> kSides{"양면", "전면", "후면"};
	const std::vector<std::string> kCounts{"없음", "1", "2", "3", "4", "5", "6"};
	f.Option().SetFocusCell(1, 2);
	press(WM_LBUTTONDOWN, pArea->viewport());
	EXPECT_EQ(choices(), kSides);
	// A single press elsewhere (the member grid) leaves the option grid's list.
	f.Option().SetFocusCell(2, 1);
	press(WM_LBUTTONDOWN, f.Grid().GetSafeHwnd());
	EXPECT_EQ(choices(), kSides);
	// A double click anywhere sets them.
	press(WM_LBUTTONDBLCLK, f.Grid().GetSafeHwnd());
	EXPECT_EQ(choices(), kCounts);
	f.Option().SetFocusCell(1, 2);
	press(WM_LBUTTONDOWN, f.Option().GetSafeHwnd());
	EXPECT_EQ(choices(), kSides);
}

TEST(DetCrossBeamTypeDlg, RecommendationsCountNoBoltRowsBelowZeroOnALowWeb)
{
	CrossBeamStep f;
	CPlateCrossBeam* p = f.Beam();
	ASSERT_NE(p, nullptr);
	// Moment plates of 2 rows at 100 with their edges and 50 to the flange
	// leave no room for the shear plate's bolts on a 600 web.
	p->m_H = 600;
	p->sA = 40;
	p->m_bMomentSplice = 1;
	f.pStep->RecommendMomentSplice();
	ASSERT_LT((600 - (p->mG + p->mW + 15) * 2) / p->sF - 1, -1 + 1e-9);
	EXPECT_EQ(p->sE, 0);
	EXPECT_EQ(p->sW, 80);
	// A higher web keeps the rows the pitch gives: (1200 - 2 x (50 + mW + 15)) / 100 - 1.
	ASSERT_LE(p->mW, 290);
	ASSERT_GT(p->mW, 260);
	p->m_H = 1200;
	f.pStep->RecommendMomentSplice();
	EXPECT_EQ(p->sE, 4);
	EXPECT_EQ(p->sW, 480);

	// Bracket plates lower than the 200 allowance get no bolt rows either.
	CPlateBasicIndex* b = p->GetBx();
	const double hA = b->GetGirder()->GetHeightGirderByStaAng(b->GetStation(), 0, CDPoint(0, 1), 1, 0);
	ASSERT_GT(hA, 0);
	p->m_LH = p->m_RH = 0;
	p->m_bL1 = p->m_bL2 = p->m_bL3 = p->m_bR1 = p->m_bR2 = p->m_bR3 = 0;
	p->m_H = hA - p->m_T1 - 50;
	f.pStep->RecommendBracketStiff();
	ASSERT_LT(p->m_tlH, 100);
	ASSERT_LT(p->m_trH, 100);
	EXPECT_EQ(p->m_tlF, 100);
	EXPECT_EQ(p->m_tlE, 0);
	EXPECT_EQ(p->m_trE, 0);
	// tlH of 480 gives two rows of 100.
	p->m_H = hA - p->m_T1 - 480 - f.Bridge()->GetGussetPlateJewon(b, 1, 12);
	f.pStep->RecommendBracketStiff();
	EXPECT_NEAR(p->m_tlH, 480, 1e-6);
	EXPECT_EQ(p->m_tlE, 2);
}

TEST(DetCrossBeamTypeDlg, HeightRatioFitsTheWebSpliceAndShowsAtOnce)
{
	CrossBeamStep f;
	CPlateCrossBeam* p = f.Beam();
	ASSERT_NE(p, nullptr);
	const double h = p->GetBx()->GetHeightGirderByBx(TRUE);
	f.pStep->SetCrossBeamHeightByRatio(FALSE, 0.35, 0.35, 0.35);
	const double H = Round(h * 0.35, -1);
	EXPECT_EQ(p->m_H, H);
	long sE = (long)((H - 80) / 80);
	if (sE * 80 + 80 + 80 > H)
		--sE;
	EXPECT_EQ(p->sE, sE);
	EXPECT_EQ(p->sW, sE * 80 + 80);
	// The member grid shows the new height at once, and a store keeps it.
	CString s;
	s.Format("%.0f", H);
	EXPECT_EQ(f.Grid().GetTextMatrix(1, 4), s);
	f.Click(IDC_BUTTON_APPLY);
	EXPECT_EQ(p->m_H, H);
}

// The web splice fitted to a web height from the girder ratio, and the
// bracket plate's rows fitted to the base bolt spacing: a plate too low for
// one pitch keeps no rows, never a count below 0.
TEST(DetCrossBeamTypeDlg, BoltRowsFittedToALowPlateNeverCountBelowZero)
{
	CrossBeamStep f;
	CPlateCrossBeam* p = f.Beam();
	ASSERT_NE(p, nullptr);
	const double h = p->GetBx()->GetHeightGirderByBx(TRUE);
	ASSERT_GT(h, 0);
	// (web height, shear rows, shear plate height)
	struct Case
	{
		double dRatio;
		long nE;
		double dW;
	};
	for (const Case& c : {Case{700.0 / h, 6, 560.0}, Case{120.0 / h, 0, 80.0}, Case{60.0 / h, 0, 80.0}})
	{
		f.pStep->SetCrossBeamHeightByRatio(FALSE, c.dRatio, c.dRatio, c.dRatio, p);
		EXPECT_EQ(p->sF, 80) << p->m_H;
		EXPECT_EQ(p->sE, c.nE) << p->m_H;
		EXPECT_EQ(p->sW, c.dW) << p->m_H;
	}

	p->SetBracketStiff(TRUE);
	p->SetBoltSpace(100);
	// (bracket plate height, rows)
	for (const auto& [dH, nE] : std::vector<std::pair<double, long>>{{480, 4}, {479, 3}, {150, 0}, {50, 0}})
	{
		p->m_tlH = p->m_trH = dH;
		f.pStep->ApplyBoltSpaceAll();
		EXPECT_EQ(p->m_tlF, 100);
		EXPECT_EQ(p->m_tlE, nE) << dH;
		EXPECT_EQ(p->m_trE, nE) << dH;
	}
}

// A base bolt space below one millimetre gives whole pitches of 0: the rows
// of the connection and the bracket plates could not be counted, and the
// beam keeps its bolts.
TEST(DetCrossBeamTypeDlg, BoltSpaceBelowOneMillimetreLeavesTheBeam)
{
	CrossBeamStep f;
	CPlateCrossBeam* p = f.Beam();
	ASSERT_NE(p, nullptr);
	p->SetBracketStiff(TRUE);
	p->m_tlH = p->m_trH = 480;
	p->SetBoltSpace(100);
	f.pStep->ApplyBoltSpaceAll();
	ASSERT_EQ(p->m_wF, 100);
	const long wE = p->m_wE, tlE = p->m_tlE, trE = p->m_trE;
	const double uC = p->uC, sF = p->sF;
	for (double s : {0.5, 0.0, -10.0})
	{
		p->SetBoltSpace(s);
		f.pStep->ApplyBoltSpaceAll();
		EXPECT_EQ(p->m_wF, 100) << s;
		EXPECT_EQ(p->m_wE, wE) << s;
		EXPECT_EQ(p->m_tlF, 100) << s;
		EXPECT_EQ(p->m_tlE, tlE) << s;
		EXPECT_EQ(p->m_trE, trE) << s;
		EXPECT_EQ(p->uC, uC) << s;
		EXPECT_EQ(p->sF, sF) << s;
	}
}

// A ratio of 0 or below would give a web of no height and a negative count
// of splice bolt rows: refused for one beam and for all, nothing changed.
TEST(DetCrossBeamTypeDlg, HeightRatioOfZeroOrBelowIsRefused)
{
	CrossBeamStep f;
	CPlateCrossBeam* p = f.Beam();
	ASSERT_NE(p, nullptr);
	const double H = p->m_H, sE = p->sE, sW = p->sW;
	ASSERT_GT(H, 0);
	for (const auto& [bAll, r] : std::vector<std::pair<BOOL, double>>{{FALSE, 0.0}, {FALSE, -0.2}, {TRUE, 0.0}})
	{
		AfxClearRecordedMessages();
		f.pStep->SetCrossBeamHeightByRatio(bAll, 0.3, r, r);
		f.pStep->SetCrossBeamHeightByRatio(bAll, r, 0.3, 0.3);
		EXPECT_EQ(p->m_H, H) << bAll << " " << r;
		EXPECT_EQ(p->sE, sE);
		EXPECT_EQ(p->sW, sW);
		ASSERT_EQ(CrossBeamCaptions().size(), 2u);
		EXPECT_EQ(CrossBeamCaptions().back(), "가로보 높이 비율은 0보다 커야 합니다.");
	}
}

TEST(DetCrossBeamTypeDlg, PositionListCountsVerticalBracings)
{
	CrossBeamStep f(0, 0, 3, 2);
	CComboBox& list = f.pStep->m_cbPosition;
	ASSERT_GE(list.GetCount(), 2);
	CString s0, s1;
	list.GetLBText(0, s0);
	list.GetLBText(1, s1);
	EXPECT_EQ(s0, "G1-G2-C1");
	EXPECT_EQ(s1, "G1-G2-C3");
	list.SetCurSel(1);
	f.pStep->OnSelchangePosition();
	EXPECT_EQ(f.pStep->m_nCrossBeam, 1);
	EXPECT_EQ(f.pStep->m_nPosition, 3);
	// The girder-pair label leads to the same cross beam on the next pair.
	f.pStep->SetFocusItem("< G2-G3 >");
	EXPECT_EQ(f.pStep->m_nGirder, 1);
	EXPECT_EQ(f.pStep->m_nCrossBeam, 1);
	EXPECT_EQ(f.pStep->m_nPosition, 2);
}

TEST(DetCrossBeamTypeDlg, RefusalsKeepThePreviousState)
{
	CrossBeamStep f;
	CPlateCrossBeam* p = f.Beam();
	ASSERT_NE(p, nullptr);
	// Type 0 with its rolled section lists.
	f.pStep->m_cbType.SetCurSel(0);
	f.pStep->OnSelchangeType();
	EXPECT_EQ(p->GetType(), CPlateCrossBeam::TYPE_ROLLED);
	EXPECT_EQ(f.pStep->m_cbSectionType.GetCurSel(), 5);
	f.pStep->m_cbSectionType.SetCurSel(2);
	f.pStep->OnSelchangeSectionType();
	EXPECT_EQ(CrossBeamCaptions().back(), "가로보에서 사용할 수 없는 타입입니다.");
	EXPECT_EQ(f.pStep->m_cbSectionType.GetCurSel(), 5);
	f.pStep->m_cbSectionType.SetCurSel(4);
	f.pStep->OnSelchangeSectionType();
	EXPECT_EQ(p->GetSteelMaterialData()->m_nType, 4);
	EXPECT_GT(f.pStep->m_cbSectionSize.GetCount(), 0);
	// Level with LH 0.
	p->m_LH = 0;
	f.pStep->OnRadioLevel();
	EXPECT_EQ(CrossBeamCaptions().back(), "LH와 RH가 0보다 커야합니다.");
	EXPECT_EQ(f.pStep->m_nSlope, 1);
	// A negative distance, or one that the haunch difference would bring to
	// 0 or below, is refused alike and the beam stays inclined.
	for (const auto& [dLH, dRH] : std::vector<std::pair<double, double>>{{-5, 100}, {100, -5}, {1, 1}})
	{
		AfxClearRecordedMessages();
		p->m_LH = dLH;
		p->m_RH = dRH;
		p->SetInclined(1);
		f.pStep->OnRadioLevel();
		if (p->IsInclined())
		{
			EXPECT_EQ(p->m_LH, dLH);
			EXPECT_EQ(p->m_RH, dRH);
			EXPECT_EQ(f.pStep->m_nSlope, 1);
			ASSERT_FALSE(CrossBeamCaptions().empty());
			EXPECT_EQ(CrossBeamCaptions().back(), "LH와 RH가 0보다 커야합니다.");
		}
		else
		{
			EXPECT_GT(p->m_LH, 0) << dLH << " " << dRH;
			EXPECT_GT(p->m_RH, 0) << dLH << " " << dRH;
		}
		EXPECT_TRUE((dLH > 0 && dRH > 0) || p->IsInclined()) << dLH << " " << dRH;
	}
	// Inclined: both ends take the height of one of them.
	p->m_LH = 120;
	p->m_RH = 80;
	f.pStep->OnRadioInclined();
	EXPECT_EQ(p->IsInclined(), 1);
	EXPECT_EQ(f.pStep->m_nSlope, 1);
	EXPECT_EQ(p->m_LH, p->m_RH);
	EXPECT_TRUE(p->m_LH == 120 || p->m_LH == 80) << p->m_LH;
	// The design check needs the frame results.
	f.Click(CDetCrossBeamTypeDlg::IDC_BUTTON_DESIGN_CHECK);
	EXPECT_EQ(CrossBeamCaptions().back(), "구조해석 Data가 없습니다.\n모델링 실행 또는 결과파일을 읽어주십시오.");
}

TEST(DetCrossBeamTypeDlg, SameApplyCopiesOntoTheZoneOnly)
{
	CrossBeamStep f;
	CPlateCrossBeam* pSrc = f.Beam();
	ASSERT_NE(pSrc, nullptr);
	pSrc->m_H = 777;
	pSrc->m_bMomentSplice = 1;
	const CString sAsked = f.ClickAnsweringYes(CDetCrossBeamTypeDlg::IDC_BUTTON_SAME_SUPPORT);
	long nChanged = 0, nSupport = 0;
	for (CPlateCrossBeam* p : f.AllBeams())
	{
		if (p->GetBx()->IsJijum())
		{
			++nSupport;
			EXPECT_EQ(p->m_H, 777);
			EXPECT_EQ(p->m_bMomentSplice, 1);
		}
		else
			EXPECT_NE(p->m_H, 777);
		nChanged += p->m_H == 777 ? 1 : 0;
	}
	EXPECT_EQ(nChanged, nSupport);
	EXPECT_EQ(sAsked.Find("< 지점부 >"), 0) << (LPCTSTR)sAsked;
}

TEST(DetCrossBeamTypeDlg, SameTypeListsTheZoneByItsNumbersAndCopiesTheMomentFlag)
{
	// Girder 1's second cross member is a vertical bracing: the listing
	// counts it in the numbers but never lists it.
	CrossBeamStep f(0, 0, 3, 2);
	f.pStep->m_cbPosition.SetCurSel(1);
	f.pStep->OnSelchangePosition();
	CPlateCrossBeam* pSrc = f.Beam();
	ASSERT_NE(pSrc, nullptr);
	ASSERT_EQ(f.pStep->m_nPosition, 3);
	pSrc->m_H = 777;
	pSrc->m_bMomentSplice = 1;
	// Away from the supports the support button runs the same-type command.
	const CString sAsked = f.ClickAnsweringYes(CDetCrossBeamTypeDlg::IDC_BUTTON_SAME_SUPPORT);
	CString sWant = "< 일반부 >(G1 - G2 : C3)\n\nG1 - G2 : C5 ,C6\n\n";
	for (int i = 2; i <= 4; ++i)
	{
		CString s;
		s.Format("G%d - G%d : C2 ,C3 ,C5 ,C6\n\n", i, i + 1);
		sWant += s;
	}
	sWant += "\n위 가로보 데이터가 수정됩니다.\n계속 하시겠습니까";
	EXPECT_EQ(sAsked, sWant);
	for (CPlateCrossBeam* p : f.AllBeams())
	{
		CPlateBxFinder finder(p->GetBx()->GetGirder());
		const bool bEnd = p->GetBx() == finder.GetBxFirst(BX_CROSSBEAM_VBRACING) ||
		                  p->GetBx() == finder.GetBxLast(BX_CROSSBEAM_VBRACING);
		const bool bGeneral = !bEnd && !p->GetBx()->IsPier();
		EXPECT_EQ(p->m_H == 777, bGeneral) << p->GetBx()->GetStation();
		if (bGeneral)
		{
			EXPECT_EQ(p->m_bMomentSplice, 1);
		}
	}
}

TEST(DetCrossBeamTypeDlg, SameOnAllGirdersMirrorsALevelBeamToTheSlopeOfItsPlace)
{
	// Four girders, two either side of the alignment centre on a crowned road.
	CrossBeamStep f(0, 4);
	f.pStep->SetFocusItem("< G3-G4 >");
	ASSERT_EQ(f.pStep->m_nGirder, 2);
	CPlateCrossBeam* pSrc = f.Beam();
	ASSERT_NE(pSrc, nullptr);
	std::vector<CPlateCrossBeam*> line;
	CDararIzidurApp* b = f.Bridge();
	for (long i = 0; i < 3; ++i)
		line.push_back(pSrc->GetBx()->GetBxMatchByCrossBeam(b->GetGirder(i), TRUE)->GetSection()->GetCrossBeam());
	ASSERT_EQ(line[2], pSrc);
	ASSERT_LT(b->GetGirder(1)->m_dGirderCenter, 0.0);
	ASSERT_GT(b->GetGirder(2)->m_dGirderCenter, 0.0);
	const BYTE nMoment = line[0]->m_bMomentSplice;
	const double dStiffT = line[0]->GetVStiff()->m_dThick[0];
	pSrc->m_bMomentSplice = nMoment ? 0 : 1;
	pSrc->GetVStiff()->m_dThick[0] = dStiffT + 7.0;
	AfxSetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDYES; });
	struct Case
	{
		BOOL bInclined;
		double lh, rh;
		double lh0, rh0;  // the left pair, off the centre
		double lh1, rh1;  // the pair across the centre
	};
	for (const Case& c : {Case{FALSE, 100, 200, 200, 100, 200, 200}, Case{TRUE, 120, 80, 120, 80, 120, 80}})
	{
		pSrc->SetInclined(c.bInclined);
		pSrc->m_LH = c.lh;
		pSrc->m_RH = c.rh;
		f.Click(CDetCrossBeamTypeDlg::IDC_BUTTON_SAME_ALL_GIRDER);
		EXPECT_EQ(line[0]->m_LH, c.lh0) << c.bInclined;
		EXPECT_EQ(line[0]->m_RH, c.rh0) << c.bInclined;
		EXPECT_EQ(line[1]->m_LH, c.lh1) << c.bInclined;
		EXPECT_EQ(line[1]->m_RH, c.rh1) << c.bInclined;
		EXPECT_EQ(pSrc->m_LH, c.lh);
		EXPECT_EQ(pSrc->m_RH, c.rh);
	}
	AfxSetMessageBoxHandler(nullptr);
	// The moment-splice flag and the vertical stiffener stay the target's own.
	EXPECT_EQ(line[0]->m_bMomentSplice, nMoment);
	EXPECT_EQ(line[0]->GetVStiff()->m_dThick[0], dStiffT);
}

TEST(DetCrossBeamTypeDlg, SameOnAllGirdersPassesOverAGirderWithoutTheBeamsTransverseLine)
{
	CrossBeamStep f;
	f.pStep->m_cbPosition.SetCurSel(2);
	f.pStep->OnSelchangePosition();
	f.pStep->SetFocusItem("< G2-G3 >");
	ASSERT_EQ(f.pStep->m_nGirder, 1);
	CPlateCrossBeam* pSrc = f.Beam();
	ASSERT_NE(pSrc, nullptr);
	CDararIzidurApp* b = f.Bridge();
	// Girder 1's beam of that line is moved off it: the girder has no match.
	pSrc->GetBx()->GetBxMatchByCrossBeam(b->GetGirder(0), TRUE)->SetMatchCol(1000);
	b->GetGirder(0)->SetPOSAndEachPointer();
	ASSERT_EQ(pSrc->GetBx()->GetBxMatchByCrossBeam(b->GetGirder(0), TRUE), nullptr);
	pSrc->m_H = 777;
	AfxSetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDYES; });
	f.Click(CDetCrossBeamTypeDlg::IDC_BUTTON_SAME_ALL_GIRDER);
	AfxSetMessageBoxHandler(nullptr);
	for (CPlateCrossBeam* p : f.AllBeams())
	{
		const long g = p->GetBx()->GetNumberGirder();
		const bool bLine = p->GetBx()->GetBxMatchByCrossBeam(pSrc->GetBx()->GetGirder(), TRUE) == pSrc->GetBx();
		EXPECT_EQ(p->m_H == 777, g != 0 && bLine) << g << " " << p->GetBx()->GetStation();
	}
}

TEST(DetCrossBeamTypeDlg, SameOnAllGirdersOfATwoGirderBridgeChangesNothing)
{
	CrossBeamStep f(0, 2);
	CPlateCrossBeam* pSrc = f.Beam();
	ASSERT_NE(pSrc, nullptr);
	pSrc->m_H = 777;
	AfxSetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDYES; });
	f.Click(CDetCrossBeamTypeDlg::IDC_BUTTON_SAME_ALL_GIRDER);
	AfxSetMessageBoxHandler(nullptr);
	for (CPlateCrossBeam* p : f.AllBeams())
		EXPECT_EQ(p->m_H == 777, p == pSrc);
}

// "모든 가로보 동일적용": No changes nothing; Yes gives every other beam the
// source's dimensions and vertical stiffener, while each keeps its own
// moment-splice flag and base bolt spacing.
TEST(DetCrossBeamTypeDlg, SameOnAllCrossBeamsCopiesTheStiffenerButKeepsMomentFlagAndBoltSpacing)
{
	CrossBeamStep f;
	CPlateCrossBeam* pSrc = f.Beam();
	ASSERT_NE(pSrc, nullptr);
	ASSERT_NE(pSrc->GetVStiff(), nullptr);
	pSrc->m_H = 777;
	pSrc->m_bMomentSplice = 1;
	pSrc->SetBoltSpace(95);
	pSrc->GetVStiff()->m_dThick[0] = 31;
	std::vector<CPlateCrossBeam*> others;
	for (CPlateCrossBeam* p : f.AllBeams())
		if (p != pSrc)
		{
			p->m_bMomentSplice = 0;
			p->SetBoltSpace(70);
			others.push_back(p);
		}
	ASSERT_FALSE(others.empty());

	AfxSetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDNO; });
	f.Click(CDetCrossBeamTypeDlg::IDC_BUTTON_SAME_ALL_CROSSBEAM);
	AfxSetMessageBoxHandler(nullptr);
	for (CPlateCrossBeam* p : others)
		EXPECT_NE(p->m_H, 777);

	const CString sAsked = f.ClickAnsweringYes(CDetCrossBeamTypeDlg::IDC_BUTTON_SAME_ALL_CROSSBEAM);
	EXPECT_EQ(sAsked, CString("기존의 입력한 데이터가 모두 지워집니다.\n 계속 하시겠습니까"));
	for (CPlateCrossBeam* p : others)
	{
		EXPECT_EQ(p->m_H, 777);
		ASSERT_NE(p->GetVStiff(), nullptr);
		EXPECT_EQ(p->GetVStiff()->m_dThick[0], 31);
		EXPECT_EQ(p->m_bMomentSplice, 0);
		EXPECT_EQ(p->GetBoltSpace(), 70);
	}
}

TEST(DetCrossBeamTypeDlg, DrawingTextsFocusTheirCells)
{
	CrossBeamStep f;
	CPlateCrossBeam* p = f.Beam();
	ASSERT_NE(p, nullptr);
	f.EditOption(1, 1, "3");
	EXPECT_TRUE(f.pStep->IsFocusItem("uB@uC"));
	EXPECT_TRUE(f.pStep->IsFocusItem("< G1-G2 >"));
	f.pStep->SetFocusItem("uB@uC");
	const int rU = f.pStep->FindGroupRow("브라켓 상부플랜지");
	EXPECT_EQ(f.Grid().GetFocusCell(), CCellID(rU + 1, 4));
	f.pStep->SetFocusItem("V3");
	const int rV = f.pStep->FindGroupRow("수직보강재");
	EXPECT_EQ(f.Grid().GetFocusCell(), CCellID(rV + 1, 6));
}

// Each picked text ends on the cell of its group, whatever groups the
// search passes on its way (the slab anchors' come before the bolted
// connection's).
TEST(DetCrossBeamTypeDlg, PickedTextsEndOnTheCellOfTheirGroup)
{
	CrossBeamStep f;
	ASSERT_NE(f.Beam(), nullptr);
	f.EditOption(1, 1, "3");
	f.EditOption(2, 1, "3");
	f.EditOption(3, 2, "1단");
	// A bolted right end: the bolted-connection group is shown.
	f.EditOption(5, 1, "좌측적용");
	f.Beam()->SetBracketStiff(1);
	f.pStep->SetMemberGridData();
	struct Case
	{
		const char* text;
		const char* group;
		int col;
	};
	const Case cases[] = {{"A2", "슬래브앵커", 2},       {"bL1", "볼트 연결시", 1},      {"wE@wF", "볼트 연결시", 12},
	                      {"uB@uC", "브라켓 상부플랜지", 4}, {"vW1G", "공통", 9},           {"sE@sF", "전단이음판", 5},
	                      {"V2", "수직보강재", 5},          {"PL-vWxvTxvL", "수직보강재", 1}, {"dB1@dC", "브라켓 하부플랜지", 17},
	                      {"tlE@tlF", "브라켓 보강판", 2}, {"PL-hW x hT", "수평보강재", 1}};
	for (const Case& c : cases)
	{
		const int nRow = f.pStep->FindGroupRow(c.group);
		ASSERT_GE(nRow, 0) << c.group;
		f.Grid().SetFocusCell(0, 1);
		EXPECT_TRUE(f.pStep->IsFocusItem(c.text)) << c.text;
		f.pStep->SetFocusItem(c.text);
		EXPECT_EQ(f.Grid().GetFocusCell(), CCellID(nRow + 1, c.col)) << c.text;
	}
	// Splice plates at both ends: no bolted-connection group, and its texts
	// focus nothing.
	f.EditOption(2, 1, "없음");
	f.EditOption(5, 1, "양측적용");
	ASSERT_LT(f.pStep->FindGroupRow("볼트 연결시"), 0);
	f.Grid().SetFocusCell(1, 2);
	f.pStep->SetFocusItem("wB");
	EXPECT_EQ(f.Grid().GetFocusCell(), CCellID(1, 2));
}

// A girder-pair label picked on the cross section shows that pair's beam
// where the person was looking: the view keeps its zoom.
TEST(DetCrossBeamTypeDlg, GirderPairLabelSwitchesThePairAndKeepsTheZoom)
{
	CrossBeamStep f;
	ASSERT_NE(f.Beam(), nullptr);
	CDavaro dom;
	CDavaroGLView view;
	view.resize(800, 600);
	f.pStep->SetView(&view, &dom);
	f.pStep->SetCurTabNumber(1);
	f.pStep->DrawInputDavaroView(TRUE);
	view.SetRatioWindow(view.GetRatioWindow() * 3.0);
	view.SetOffset(12.0, 34.0);
	const double dRatio = view.GetRatioWindow();
	const QPointF ptOffset = view.GetOffset();
	CPlateCrossBeam* pBefore = f.Beam();
	f.pStep->SetFocusItem("< G2-G3 >");
	EXPECT_EQ(f.pStep->m_nGirder, 1);
	EXPECT_NE(f.Beam(), pBefore);
	EXPECT_EQ(f.Beam()->GetBx()->GetNumberGirder(), 1);
	EXPECT_EQ(view.GetRatioWindow(), dRatio);
	EXPECT_EQ(view.GetOffset(), ptOffset);
	// A label that names no pair of this bridge leaves the step where it is.
	const long nGirders = f.Bridge()->GetGirdersu();
	CString sLast, sPast;
	sLast.Format("< G%ld-G%ld >", nGirders, nGirders + 1);
	sPast.Format("< G%ld-G%ld >", nGirders + 5, nGirders + 6);
	for (const CString& sLabel : {CString("< G0-G1 >"), sLast, sPast, CString("< X >"), CString("<G>"), CString("< G->")})
	{
		f.pStep->SetFocusItem(sLabel);
		EXPECT_EQ(f.pStep->m_nGirder, 1) << (LPCTSTR)sLabel;
		EXPECT_EQ(f.Beam()->GetBx()->GetNumberGirder(), 1) << (LPCTSTR)sLabel;
	}
	// The position list still zooms to the whole beam.
	f.pStep->m_cbPosition.SetCurSel(0);
	f.pStep->OnSelchangePosition();
	EXPECT_NE(view.GetRatioWindow(), dRatio);
	f.pStep->SetView(nullptr, nullptr);
	f.pStep->SetCurTabNumber(0);
}

TEST(DetCrossBeamTypeDlg, PreviewWrittenAsDxfCarriesTheSymbols)
{
	CrossBeamStep f;
	CPlateCrossBeam* p = f.Beam();
	ASSERT_NE(p, nullptr);
	// A bolted right end: the connection detail is drawn too.
	f.EditOption(5, 1, "좌측적용");
	CDavaro dom;
	f.pStep->SetView(nullptr, &dom);
	f.pStep->SetCurTabNumber(0);
	f.pStep->DrawInputDavaroView(FALSE);
	dom.SetCalcExtRect();
	EXPECT_GT(dom.GetExtRect().Width(), 0.0);
	velmo_test::ScratchDir dir;
	const std::filesystem::path file = dir.Path() / "crossbeam.dxf";
	ASSERT_TRUE(dom.DxfOut(file.string().c_str()));
	const EzdxfAuditResult r = RunEzdxfAudit(file);
	if (r.bAvailable)
	{
		EXPECT_TRUE(r.Clean()) << r.sOutput;
	}
	std::ifstream in(file);
	const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	EXPECT_NE(text.find("uB@uC"), std::string::npos);
	// The cross-section tab labels every girder pair.
	f.pStep->SetCurTabNumber(1);
	f.pStep->DrawInputDavaroView(FALSE);
	EXPECT_TRUE(f.pStep->IsFocusItem("< G1-G2 >"));
	EXPECT_FALSE(f.pStep->IsFocusItem("uB@uC"));
	f.pStep->SetView(nullptr, nullptr);
	f.pStep->SetCurTabNumber(0);
}

// "횡단면도": one "< Gi-Gj >" per neighbouring pair, midway between the two
// girders and one text height above everything else the section shows.
TEST(DetCrossBeamTypeDlg, CrossSectionLabelsEveryGirderPairAboveTheSection)
{
	CrossBeamStep f;
	ASSERT_NE(f.Beam(), nullptr);
	CDararIzidurApp* pBridge = f.Bridge();
	ASSERT_GE(pBridge->GetGirdersu(), 3);
	CDavaro dom;
	f.pStep->SetView(nullptr, &dom);
	f.pStep->SetCurTabNumber(1);
	f.pStep->DrawInputDavaroView(FALSE);
	std::vector<CObText*> labels;
	CDavaroExtent rest;
	for (long nKind = ETT_LINE; nKind <= ETT_BSPLINE; ++nKind)
		for (CDrawObject* o : dom.GetObjectList(nKind))
		{
			auto* pText = nKind == ETT_TEXT ? static_cast<CObText*>(o) : nullptr;
			if (pText != nullptr && pText->m_sText.Find('<') >= 0)
				labels.push_back(pText);
			else
				o->AddExtent(rest, &dom);
		}
	ASSERT_FALSE(rest.bEmpty);
	ASSERT_EQ((long)labels.size(), pBridge->GetGirdersu() - 1);
	for (size_t i = 0; i < labels.size(); ++i)
	{
		CString s;
		s.Format("< G%d-G%d >", (int)i + 1, (int)i + 2);
		EXPECT_EQ(labels[i]->m_sText, s);
		const double x = (pBridge->GetGirder((long)i)->m_dGirderCenter + pBridge->GetGirder((long)i + 1)->m_dGirderCenter) / 2;
		EXPECT_NEAR(labels[i]->m_Pos.x, x, 1e-6);
		EXPECT_GT(labels[i]->m_Pos.y, rest.y2) << s.GetString();
		EXPECT_NEAR(labels[i]->m_Pos.y - rest.y2, labels[i]->m_Style.m_dHeight, 1e-6) << s.GetString();
	}
	f.pStep->SetView(nullptr, nullptr);
	f.pStep->SetCurTabNumber(0);
}

TEST(DetCrossBeamTypeDlg, ScreenshotShowsBothGridsInTheirColours)
{
	CrossBeamStep f;
	ASSERT_NE(f.Beam(), nullptr);
	QWidget* w = f.pStep->GetSafeHwnd();
	ASSERT_NE(w, nullptr);
	w->resize(AfxDialogUnitsToPixelsX(474), AfxDialogUnitsToPixelsY(232));
	w->show();
	QApplication::processEvents();
	const QImage shot = w->grab().toImage();
	ASSERT_FALSE(shot.isNull());
	long nEdit = 0, nRead = 0;
	for (int y = 0; y < shot.height(); y += 2)
		for (int x = 0; x < shot.width(); x += 2)
		{
			const QRgb c = shot.pixel(x, y);
			if (c == qRgb(225, 250, 250))
				++nEdit;
			else if (c == qRgb(255, 242, 200))
				++nRead;
		}
	EXPECT_GT(nEdit, 100);
	EXPECT_GT(nRead, 10);
	if (const char* dir = std::getenv("VELMO_SCREENSHOT_DIR"))
		shot.save(QString(dir) + "/crossbeam-detail-30021.png");
}

TEST(DetCrossBeamTypeDlg, DefaultsFollowTheBridgeKindAndPlace)
{
	struct Case
	{
		long nBridgeType;
		long nSupportType, nSpanType;
		long nSupportStiff, nSupportAnchor;
		long nSpanStiff, nSpanAnchor;
		bool bRatioButton;
	} cases[] = {
	    {1, CPlateCrossBeam::TYPE_FABRICATED, CPlateCrossBeam::TYPE_VSTIFF_CONNECTED, 3, 3, -1, -1, true},
	    {2, CPlateCrossBeam::TYPE_VSTIFF_CONNECTED, CPlateCrossBeam::TYPE_VSTIFF_CONNECTED, 3, 0, 3, 0, true},
	};
	for (const Case& k : cases)
	{
		CrossBeamStep f(k.nBridgeType);
		ASSERT_NE(f.Beam(), nullptr) << k.nBridgeType;
		for (CPlateCrossBeam* p : f.AllBeams())
		{
			const bool bSupport = p->GetBx()->IsJijum() != 0;
			EXPECT_EQ(p->GetType(), bSupport ? k.nSupportType : k.nSpanType) << k.nBridgeType;
			const long nStiff = bSupport ? k.nSupportStiff : k.nSpanStiff;
			const long nAnchor = bSupport ? k.nSupportAnchor : k.nSpanAnchor;
			if (nStiff >= 0)
			{
				EXPECT_EQ(p->m_nVStiffsu, nStiff) << k.nBridgeType;
			}
			if (nAnchor >= 0)
			{
				EXPECT_EQ(p->m_nAnchorsu, nAnchor) << k.nBridgeType;
			}
			if (k.nBridgeType == 2)
			{
				EXPECT_EQ(p->m_bConnectionPlate, 0);
				if (!bSupport)
				{
					EXPECT_EQ(p->m_vWG, 300);
				}
			}
			EXPECT_EQ(p->m_vL, p->m_H - 50);
		}
		EXPECT_EQ(!f.pStep->GetDlgItem(CDetCrossBeamTypeDlg::IDC_BUTTON_HEIGHT_RATIO)->GetSafeHwnd()->isHidden(),
		          k.bRatioButton);
	}
}

TEST(DetCrossBeamTypeDlg, MemberGridEditsAreStoredAndNegativesRefused)
{
	CrossBeamStep f;
	CPlateCrossBeam* p = f.Beam();
	ASSERT_NE(p, nullptr);
	const double H = p->m_H;
	// LH is column 1 of the common group's value row.
	CrossBeamStep::EditCell(f.Grid(), 1, 1, "150");
	EXPECT_EQ(p->m_LH, 150);
	CrossBeamStep::EditCell(f.Grid(), 1, 1, "-5");
	EXPECT_EQ(p->m_LH, 150);
	EXPECT_EQ(f.Grid().GetTextMatrix(1, 1), "150");
	EXPECT_EQ(CrossBeamCaptions().back(), "0 이상의 값을 입력하십시오.");
	// A text that is no number is refused too, instead of storing 0.
	for (const char* s : {"abc", "", "12x", " "})
	{
		CrossBeamStep::EditCell(f.Grid(), 1, 1, s);
		EXPECT_EQ(p->m_LH, 150) << "[" << s << "]";
		EXPECT_EQ(f.Grid().GetTextMatrix(1, 1), "150") << "[" << s << "]";
		EXPECT_EQ(CrossBeamCaptions().back(), "숫자를 입력하십시오.") << "[" << s << "]";
	}
	CrossBeamStep::EditCell(f.Grid(), 1, 1, " 160 ");
	EXPECT_EQ(p->m_LH, 160);
	// sL is shown, never stored from the grid.
	const int r = f.pStep->FindGroupRow("전단이음판");
	ASSERT_GE(r, 0);
	const double sL = p->sL;
	CrossBeamStep::EditCell(f.Grid(), r + 1, 9, "999");
	EXPECT_EQ(p->sL, sL);
	EXPECT_EQ(p->m_H, H);
}

TEST(DetCrossBeamTypeDlg, FocusedColumnMarksItsTextInThePicture)
{
	CrossBeamStep f;
	ASSERT_NE(f.Beam(), nullptr);
	CDavaro dom;
	f.pStep->SetView(nullptr, &dom);
	f.pStep->SetCurTabNumber(0);
	f.pStep->DrawInputDavaroView(FALSE);
	const velmo_test::ScratchDir scratch("velmo-crossbeam-cursor");
	auto redPixels = [&](const char* name) { return RedPixels(dom, scratch, name); };
	const long nBefore = redPixels("crossbeam-plain.png");
	// The value cell under "uC" of the upper bracket flange.
	const int r = f.pStep->FindGroupRow("브라켓 상부플랜지");
	ASSERT_GE(r, 0);
	f.pStep->OnCursorChange(r + 1, 5);
	const long nAfter = redPixels("crossbeam-cursor.png");
	EXPECT_GT(nAfter, nBefore) << "the text uB@uC is marked";
	f.pStep->SetView(nullptr, nullptr);
}

TEST(DetCrossBeamTypeDlg, FocusedStiffenerSizeMarksTheStiffenerLabel)
{
	CrossBeamStep f;
	ASSERT_NE(f.Beam(), nullptr);
	if (f.Beam()->m_nVStiffsu < 1)
	{
		f.Beam()->m_nVStiffsu = 1;
		f.Beam()->m_dVStiffDis[0] = 500;
	}
	f.pStep->SetDataInit();
	CDavaro dom;
	f.pStep->SetView(nullptr, &dom);
	f.pStep->SetCurTabNumber(0);
	f.pStep->DrawInputDavaroView(FALSE);
	const velmo_test::ScratchDir scratch("velmo-crossbeam-stiff-cursor");
	auto redPixels = [&](const char* name) { return RedPixels(dom, scratch, name); };
	const long nBefore = redPixels("stiff-plain.png");
	// The value cell under "vW" of the vertical stiffener group: the figure
	// labels the three sizes together as one text.
	const int r = f.pStep->FindGroupRow("수직보강재");
	ASSERT_GE(r, 0);
	f.pStep->OnCursorChange(r + 1, 1);
	EXPECT_GT(redPixels("stiff-cursor.png"), nBefore) << "the label PL-vWxvTxvL is marked";
	f.pStep->SetView(nullptr, nullptr);
}

TEST(DetCrossBeamTypeDlg, DefaultsSizeTheStiffenerAndBoltRowsFromTheGirderAndLengthenABracketFlushWithTheTop)
{
	// Girders 2300 high: away from supports a web of 1150, a gusset
	// stiffener of 2300/30 + 50 rounded up to tens, 13 web-bolt pitches
	// and 12 splice pitches (13 would leave less than 80 to spare).
	CrossBeamStep f;
	bool bSpan = false, bSupport = false;
	f.pStep->SetDataDefault();
	for (CPlateCrossBeam* p : f.AllBeams())
	{
		CPlateBasicIndex* b = p->GetBx();
		const double hA = b->GetGirder()->GetHeightGirderByStaAng(b->GetStation(), 0, CDPoint(0, 1), 1, 0);
		ASSERT_EQ(hA, 2300.0);
		if (!b->IsJijum())
		{
			bSpan = true;
			EXPECT_EQ(p->m_H, 1150.0);
			EXPECT_EQ(p->m_vWG, 130.0);
			EXPECT_EQ(p->m_vTG, 22.0);
			EXPECT_EQ(p->m_wE, 13);
			EXPECT_EQ(p->sE, 12);
			EXPECT_EQ(p->sW, 1040.0);
			EXPECT_EQ(p->m_P, 500.0);
			continue;
		}
		// On a support the beam's top joins the haunch: no end heights,
		// so the second run of the defaults gives the long bracket, and
		// the reinforcing plate reaches from the bolted connection down.
		bSupport = true;
		EXPECT_TRUE(p->IsHunchTopJoint());
		EXPECT_EQ(p->m_LH, 0.0);
		EXPECT_EQ(p->m_RH, 0.0);
		EXPECT_EQ(p->m_P, 800.0);
		CVStiff* pJ = b->GetJijumStiff();
		ASSERT_NE(pJ, nullptr);
		EXPECT_EQ(p->m_vWG, pJ->m_dWidth[0]);
		EXPECT_EQ(p->m_vTG, pJ->m_dThick[0]);
		const double g = f.Bridge()->GetGussetPlateJewon(b, 1, 12);
		const double y = p->GetVectorCross().y;
		EXPECT_NEAR(p->m_tlH, hA - p->m_T1 - p->m_H - (p->m_bL1 + p->m_bL2 + p->m_bL3) * y - g, 1e-9);
		EXPECT_EQ(p->m_tlF, 80);
	}
	EXPECT_TRUE(bSpan);
	EXPECT_TRUE(bSupport);
}

TEST(DetCrossBeamTypeDlg, APickInTheOverviewMakesThatCrossBeamCurrent)
{
	// Girder 1's second cross member is a vertical bracing.
	CrossBeamStep f(0, 0, 3, 2);
	CTotalViewDlg* pTotal = f.w.m_pStd->GetTotalView();
	ASSERT_NE(pTotal, nullptr);
	// The field splice step showed the overview before.
	pTotal->m_dwBxFilter = BX_SPLICE;
	f.pStep->CheckDlgButton(IDC_CHECK_TOTALVIEW, 1);
	f.Click(IDC_CHECK_TOTALVIEW);
	EXPECT_EQ(pTotal->m_dwBxFilter, (uint64_t)BX_CROSSBEAM_VBRACING);

	// A double click at girder 2's third cross member finds it and makes it current.
	CPlateGirderApp* pGir = f.Bridge()->GetGirder(1);
	std::vector<CPlateBasicIndex*> bx;
	CPlateBxFinder finder(pGir);
	for (CPlateBasicIndex* p = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); p != nullptr; p = finder.GetBxNext())
		bx.push_back(p);
	ASSERT_GE(bx.size(), 3u);
	CPlateBasicIndex* pPicked =
	    f.Bridge()->GetBxOnNearByPoint(pGir->GetXyGirderDis(bx[2]->GetStation()), pTotal->m_dwBxFilter, 0);
	ASSERT_EQ(pPicked, bx[2]);
	EXPECT_EQ(f.pStep->SendMessage(CDetCrossBeamTypeDlg::kMsgPick, (WPARAM)pPicked, 0), 0);
	EXPECT_EQ(f.pStep->m_nGirder, 1);
	EXPECT_EQ(f.pStep->m_nCrossBeam, 2);
	EXPECT_EQ(f.pStep->m_nPosition, 3);
	EXPECT_EQ(f.Beam(), bx[2]->GetSection()->GetCrossBeam());
	CString sSel;
	f.pStep->m_cbPosition.GetLBText(f.pStep->m_cbPosition.GetCurSel(), sSel);
	EXPECT_EQ(sSel, CString("G2-G3-C3"));

	// Picks that leave the current cross beam: none, a vertical bracing,
	// the last girder, a cross beam outside its girder's member list.
	CPlateBasicIndex* pBracing = nullptr;
	CPlateBxFinder f0(f.Bridge()->GetGirder(0));
	for (CPlateBasicIndex* p = f0.GetBxFirst(BX_CROSSBEAM_VBRACING); p != nullptr; p = f0.GetBxNext())
		if (p->GetSection() != nullptr && p->GetSection()->IsenDetType(CSection::SECDET_VBRACING))
			pBracing = p;
	ASSERT_NE(pBracing, nullptr);
	CPlateGirderApp* pLast = f.Bridge()->GetGirder(f.Bridge()->GetGirdersu() - 1);
	CPlateBasicIndex* pOnLast = CPlateBxFinder(pLast).GetBxFirst(BX_CROSSBEAM_VBRACING);
	ASSERT_NE(pOnLast, nullptr);
	CPlateCrossBeam* pOther = bx[0]->GetSection()->GetCrossBeam();
	ASSERT_NE(pOther, nullptr);
	pOther->SetSelfCount(-1);
	for (CPlateBasicIndex* p : {(CPlateBasicIndex*)nullptr, pBracing, pOnLast, bx[0]})
	{
		EXPECT_EQ(f.pStep->SendMessage(CDetCrossBeamTypeDlg::kMsgPick, (WPARAM)p, 0), 0);
		EXPECT_EQ(f.pStep->m_nGirder, 1);
		EXPECT_EQ(f.pStep->m_nPosition, 3);
		EXPECT_EQ(f.Beam(), bx[2]->GetSection()->GetCrossBeam());
	}
	pOther->SetSelfCount(0);
	f.pStep->CheckDlgButton(IDC_CHECK_TOTALVIEW, 0);
	f.Click(IDC_CHECK_TOTALVIEW);
}

TEST(DetCrossBeamTypeDlg, TheGirderStiffenersAtACrossBeamTakeItsSizesOnTheFacingSides)
{
	struct Case
	{
		long nBridgeType, nGirders;
	} cases[] = {{0, 2}, {0, 4}, {2, 0}};
	for (const Case& k : cases)
	{
		SCOPED_TRACE(testing::Message() << k.nBridgeType << " " << k.nGirders);
		CrossBeamStep f(k.nBridgeType, k.nGirders);
		CGlobarOption* pOpt = CDataManage::GetGlobalOption();
		ASSERT_NE(pOpt, nullptr);
		const double dKeep = pOpt->GetInsulationVStiffUF();
		pOpt->SetInsulationVStiffUF(45.0);
		const long n = f.Bridge()->GetGirdersu();
		ASSERT_EQ(k.nGirders == 0 || n == k.nGirders, true);
		bool bSpan = false, bSupport = false;
		for (long a = 0; a + 1 < n; ++a)
		{
			CPlateBxFinder finder(f.Bridge()->GetGirder(a));
			for (CPlateBasicIndex* b = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); b != nullptr; b = finder.GetBxNext())
			{
				CPlateCrossBeam* pCr = b->GetSection() ? b->GetSection()->GetCrossBeam() : nullptr;
				CPlateBasicIndex* b2 = b->GetBxMatchByCrossBeam(f.Bridge()->GetGirder(a + 1), 0);
				ASSERT_NE(pCr, nullptr);
				ASSERT_NE(b2, nullptr);
				CVStiff* SA = b->GetSection()->GetVStiff();
				CVStiff* SB = b2->GetSection()->GetVStiff();
				ASSERT_NE(SA, nullptr);
				ASSERT_NE(SB, nullptr);
				pCr->m_vWG = 123.0;
				pCr->m_vTG = 17.0;
				for (CVStiff* s : {SA, SB})
				{
					s->m_dWidth[0] = s->m_dWidth[1] = 999.0;
					s->m_dThick[0] = s->m_dThick[1] = 99.0;
					for (double& d : s->m_dGap)
						d = 7.0;
				}
				f.pStep->SetVStiffAtCrossBeam(b);
				const bool bFirst = a == 0, bLast = a == n - 2;
				CVStiff* pJ = b->IsJijum() ? b->GetJijumStiff() : nullptr;
				if (pJ != nullptr)
				{
					// The support stiffener's sizes, no cut-off, the outer sides untouched.
					bSupport = true;
					CVStiff* pJB = b2->GetJijumStiff();
					ASSERT_NE(pJB, nullptr);
					EXPECT_EQ(SA->m_dWidth[1], pJ->m_dWidth[1]);
					EXPECT_EQ(SA->m_dThick[1], pJ->m_dThick[1]);
					EXPECT_EQ(SB->m_dWidth[0], pJB->m_dWidth[0]);
					EXPECT_EQ(SB->m_dThick[0], pJB->m_dThick[0]);
					EXPECT_EQ(SA->m_dGap[2] + SA->m_dGap[3] + SB->m_dGap[0] + SB->m_dGap[1], 0.0);
					EXPECT_EQ(SA->m_dWidth[0], 999.0);
					EXPECT_EQ(SB->m_dWidth[1], 999.0);
					continue;
				}
				bSpan = true;
				const double dUpper = k.nBridgeType == 2 ? 45.0 : 0.0;
				EXPECT_EQ(SA->m_dWidth[1], 123.0);
				EXPECT_EQ(SA->m_dThick[1], 17.0);
				EXPECT_EQ(SB->m_dWidth[0], 123.0);
				EXPECT_EQ(SB->m_dThick[0], 17.0);
				EXPECT_EQ(SA->m_dGap[2], dUpper);
				EXPECT_EQ(SB->m_dGap[0], dUpper);
				EXPECT_EQ(SA->m_dGap[3], 0.0);
				EXPECT_EQ(SB->m_dGap[1], 0.0);
				// The outer side of the first and of the last girder too.
				EXPECT_EQ(SA->m_dWidth[0], bFirst ? 123.0 : 999.0);
				EXPECT_EQ(SA->m_dThick[0], bFirst ? 17.0 : 99.0);
				EXPECT_EQ(SA->m_dGap[0], bFirst ? dUpper : 7.0);
				EXPECT_EQ(SA->m_dGap[1], bFirst ? 0.0 : 7.0);
				EXPECT_EQ(SB->m_dWidth[1], bLast ? 123.0 : 999.0);
				EXPECT_EQ(SB->m_dThick[1], bLast ? 17.0 : 99.0);
				EXPECT_EQ(SB->m_dGap[2], bLast ? dUpper : 7.0);
				EXPECT_EQ(SB->m_dGap[3], bLast ? 0.0 : 7.0);
			}
		}
		EXPECT_TRUE(bSpan);
		EXPECT_TRUE(bSupport);
		pOpt->SetInsulationVStiffUF(dKeep);
	}
}

// A beam whose transverse line has no Bx on the right girder leaves every
// stiffener as it is: the right girder's last cross-member stiffener is not
// taken for the missing one.
TEST(DetCrossBeamTypeDlg, TheStiffenersOfABeamWithoutItsMatchOnTheRightGirderStayAsTheyAre)
{
	CrossBeamStep f;
	CPlateCrossBeam* pCr = f.Beam();
	ASSERT_NE(pCr, nullptr);
	CPlateBasicIndex* b = pCr->GetBx();
	CPlateGirderApp* pGirB = f.Bridge()->GetGirder(b->GetNumberGirder() + 1);
	ASSERT_NE(pGirB, nullptr);
	b->GetBxMatchByCrossBeam(pGirB, TRUE)->SetMatchCol(1000);
	pGirB->SetPOSAndEachPointer();
	ASSERT_EQ(b->GetBxMatchByCrossBeam(pGirB, TRUE), nullptr);
	CPlateBxFinder finder(pGirB);
	CPlateBasicIndex* pLast = finder.GetBxLast(BX_CROSSBEAM_VBRACING);
	ASSERT_NE(pLast, nullptr);
	CVStiff* SA = b->GetSection()->GetVStiff();
	CVStiff* SL = pLast->GetSection()->GetVStiff();
	ASSERT_NE(SA, nullptr);
	ASSERT_NE(SL, nullptr);
	pCr->m_vWG = 123.0;
	pCr->m_vTG = 17.0;
	for (CVStiff* s : {SA, SL})
	{
		s->m_dWidth[0] = s->m_dWidth[1] = 999.0;
		s->m_dThick[0] = s->m_dThick[1] = 99.0;
	}
	f.pStep->SetVStiffAtCrossBeam(b);
	for (CVStiff* s : {SA, SL})
		for (int face : {0, 1})
		{
			EXPECT_EQ(s->m_dWidth[face], 999.0) << face;
			EXPECT_EQ(s->m_dThick[face], 99.0) << face;
		}
}

// A beam bolted to the girder's vertical stiffener starts at the stiffener
// plate's outer edge: its distance P follows the plate width the same
// defaults give, already on the first visit, and a second press of the
// defaults changes nothing.
TEST(DetCrossBeamTypeDlg, AStiffenerConnectedBeamStartsAtTheEdgeOfTheStiffenerPlateItIsGiven)
{
	CrossBeamStep f(2);
	ASSERT_NE(f.Beam(), nullptr);
	std::vector<double> first;
	for (CPlateCrossBeam* p : f.AllBeams())
	{
		ASSERT_EQ(p->GetType(), CPlateCrossBeam::TYPE_VSTIFF_CONNECTED);
		if (!p->IsSkew())
		{
			EXPECT_DOUBLE_EQ(p->m_P, p->m_vWG);
		}
		EXPECT_GT(p->m_P, 0.0);
		first.push_back(p->m_P);
	}
	f.pStep->SetDataDefault();
	size_t i = 0;
	for (CPlateCrossBeam* p : f.AllBeams())
		EXPECT_DOUBLE_EQ(p->m_P, first[i++]);
}

// The vertical stiffener plate a beam is bolted to is at least b/13 thick
// for the width it is finally given, also where the bridge kind widens the
// plate past h/30 + 50.
TEST(DetCrossBeamTypeDlg, TheConnectingStiffenerPlateIsAThirteenthOfItsFinalWidthThick)
{
	for (long nBridgeType : {1L, 2L})
	{
		CrossBeamStep f(nBridgeType);
		ASSERT_NE(f.Beam(), nullptr) << nBridgeType;
		long nSpan = 0;
		for (CPlateCrossBeam* p : f.AllBeams())
		{
			if (p->GetBx()->IsJijum())
				continue;
			++nSpan;
			EXPECT_GE(p->m_vTG * 13, p->m_vWG) << nBridgeType;
			EXPECT_DOUBLE_EQ(p->m_vTG, RoundUp(p->m_vWG / 13, 0)) << nBridgeType;
		}
		EXPECT_GT(nSpan, 0) << nBridgeType;
	}
}

// Without the automatic bolt length the web splice's bolt lengths are the
// ones entered: typed under sL and sL1 they are stored; with it they are
// computed and a typed length is not kept.
TEST(DetCrossBeamTypeDlg, WebSpliceBoltLengthsEnteredByHandAreStoredWhenNotComputed)
{
	for (BOOL bAuto : {FALSE, TRUE})
	{
		CrossBeamStep f;
		CGlobarOption* pOpt = CDataManage::GetGlobalOption();
		ASSERT_NE(pOpt, nullptr);
		const BOOL bWasAuto = pOpt->GetBoltLengthAuto();
		pOpt->SetBoltLengthAuto(bAuto);
		CPlateCrossBeam* p = f.Beam();
		ASSERT_NE(p, nullptr);
		f.pStep->SetMemberGridData();
		const int r = f.pStep->FindGroupRow("전단이음판");
		ASSERT_GE(r, 0);
		ASSERT_EQ(f.Grid().GetTextMatrix(r, 9), "sL");
		ASSERT_EQ(f.Grid().GetTextMatrix(r, 10), "sL1");
		const double sL = p->sL;
		CrossBeamStep::EditCell(f.Grid(), r + 1, 9, "95");
		CrossBeamStep::EditCell(f.Grid(), r + 1, 10, "105");
		if (bAuto)
			EXPECT_EQ(p->sL, sL);
		else
		{
			EXPECT_EQ(p->sL, 95.0);
			EXPECT_EQ(p->sL1, 105.0);
			f.pStep->SetMemberGridData();
			EXPECT_EQ(f.Grid().GetTextMatrix(r + 1, 9), "95");
		}
		pOpt->SetBoltLengthAuto(bWasAuto);
	}
}

// The bracket reinforcing plate's bolt rows of the defaults: (plate height
// - 2 x 40) / 80, one less where the last pitch leaves under 80; a plate
// too low for one pitch keeps no rows, never a count below 0.
TEST(DetCrossBeamTypeDlg, DefaultBracketPlateRowsNeverCountBelowZero)
{
	CrossBeamStep f;
	// Girders of 180: the plates at the supports come out 76 high.
	for (long g = -1; g < f.Bridge()->GetGirdersu(); ++g)
		for (long j = 0; j <= f.Bridge()->m_nQtyJigan; ++j)
			f.Bridge()->GetGirder(g)->m_dHeightOnJijum[j] = 180;
	f.pStep->SetDataDefault();
	bool bLow = false;
	for (CPlateCrossBeam* p : f.AllBeams())
	{
		for (const auto& [dH, nE, nF] : {std::tuple{p->m_tlH, p->m_tlE, p->m_tlF}, std::tuple{p->m_trH, p->m_trE, p->m_trF}})
		{
			EXPECT_EQ(nF, 80);
			long n = std::max(0L, (long)((dH - 80) / 80));
			if (n > 0 && n * 80 + 80 > dH)
				--n;
			EXPECT_EQ(nE, n) << "plate " << dH;
			bLow = bLow || dH < 80;
		}
	}
	EXPECT_TRUE(bLow);
}

// The stiffeners and slab anchors share the web's clear length between the
// girder webs, less each end's bracket and half splice plate where a plate
// is bolted there.
TEST(DetCrossBeamTypeDlg, StiffenersAndAnchorsShareTheClearLengthLessTheSplicedEnds)
{
	CrossBeamStep f;
	CPlateCrossBeam* p = f.Beam();
	ASSERT_NE(p, nullptr);
	CPlateBasicIndex* b = p->GetBx();
	ASSERT_NE(b, nullptr);
	p->m_P = 500;
	p->sA = 40;
	p->sB = 1;
	p->sC = 85;
	p->sC1 = 120;  // e = (1 x 85 + 40) x 2 + 120 = 370
	p->m_bL1 = 10, p->m_bL2 = 20, p->m_bR1 = 0, p->m_bR2 = 0;
	const double W = b->GetGirder()->GetDisFrontPlateWebToWeb(b);
	const double GL = p->GetLengthGirWebToCrWeb(TRUE), GR = p->GetLengthGirWebToCrWeb(FALSE);
	ASSERT_NE(GL, GR);
	p->m_nAnchorsu = 2;
	p->m_nVStiffsu = 3;
	struct Case
	{
		BOOL bLeft, bRight;
		double f;
	};
	const Case cases[] = {{FALSE, FALSE, W - GL - GR},
	                      {FALSE, TRUE, W - (500 + GL) - 185},
	                      {TRUE, FALSE, W - (500 + GR) - 185},
	                      {TRUE, TRUE, W - 1000 - 370}};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(testing::Message() << c.bLeft << c.bRight);
		p->SetSpliceLeft(c.bLeft);
		p->SetSpliceRight(c.bRight);
		f.pStep->SetDataDefaultAnchorPos(b);
		f.pStep->SetDataDefaultVStiffPos(b);
		for (long i = 0; i < 2; ++i)
			EXPECT_NEAR(p->GetAnchorPos(i), c.f / 3, 1e-9);
		for (long i = 0; i < 3; ++i)
			EXPECT_NEAR(p->GetVStiffPos(i), c.f / 4, 1e-9);
	}
}

// The step's form: every control at its place and size in dialog units.
// The two arrangement radios are one unit wider than 24 so that "수평" and
// "경사" keep clear of their neighbours at every screen size.
TEST(DetCrossBeamTypeDlg, TheFormPlacesEveryControl)
{
	CDetCrossBeamTypeDlg dlg;
	const CDlgTemplate* t = AfxFindDialogTemplate(CDetCrossBeamTypeDlg::IDD);
	ASSERT_NE(t, nullptr);
	EXPECT_EQ(std::make_tuple(t->cx, t->cy), std::make_tuple(474, 232));
	struct Place
	{
		UINT nID;
		int x, y, cx, cy;
	};
	const Place places[] = {{13197, 2, 11, 15, 8},     {14013, 18, 7, 50, 102},   {13196, 71, 10, 15, 8},
	                        {14012, 87, 7, 77, 102},   {13276, 166, 0, 60, 24},   {13614, 171, 10, 25, 10},
	                        {13615, 198, 10, 25, 10},  {14036, 228, 7, 48, 136},  {14039, 278, 7, 74, 149},
	                        {14178, 335, 9, 66, 10},   {14094, 405, 9, 65, 10},   {13742, 5, 25, 326, 165},
	                        {13787, 334, 25, 136, 165}, {14361, 0, 199, 36, 15},  {14365, 37, 200, 70, 15},
	                        {14211, 108, 200, 70, 15}, {14366, 179, 200, 70, 15}, {14329, 37, 216, 70, 15},
	                        {14264, 108, 216, 70, 15}, {13506, 179, 216, 104, 15}, {14019, 275, 216, 82, 15},
	                        {16158, 0, 216, 36, 15},   {50001, 359, 216, 36, 15}, {50002, 396, 216, 36, 15},
	                        {50003, 435, 216, 36, 15}};
	for (const Place& k : places)
	{
		const auto it = std::find_if(t->items.begin(), t->items.end(),
		                             [&k](const CDlgItemTemplate& i) { return i.nID == k.nID; });
		ASSERT_NE(it, t->items.end()) << k.nID;
		EXPECT_EQ(std::make_tuple(it->x, it->y, it->cx, it->cy), std::make_tuple(k.x, k.y, k.cx, k.cy)) << k.nID;
	}
}

// Next walks the cross beams one by one: the title and the same-apply button
// follow the current beam (support or general part), Next on the last beam
// leaves the step, and a bridge without a name keeps the title it had.
TEST(DetCrossBeamTypeDlg, NextWalksTheBeamsAndTheTitleAndSameApplyTextFollow)
{
	CrossBeamStep f;
	CComboBox& list = f.pStep->m_cbPosition;
	ASSERT_GE(list.GetCount(), 3);
	bool bSawSupport = false, bSawGeneral = false;
	for (int k = 0; k < list.GetCount(); ++k)
	{
		ASSERT_EQ(list.GetCurSel(), k);
		ASSERT_EQ(f.w.m_pStd->GetCurruntDlg(), f.pStep);
		CPlateCrossBeam* p = f.Beam();
		ASSERT_NE(p, nullptr);
		CString sTitle, sExpect, sSame;
		f.pStep->GetWindowText(sTitle);
		sExpect.Format("[Step 21] 시험교 - 가로보 상세입력 [G%ld-G%ld-%ld]", f.pStep->m_nGirder + 1,
		               f.pStep->m_nGirder + 2, f.pStep->m_nPosition);
		EXPECT_EQ(sTitle, sExpect) << k;
		f.pStep->GetDlgItemText(CDetCrossBeamTypeDlg::IDC_BUTTON_SAME_SUPPORT, sSame);
		const bool bSupport = p->GetBx()->IsJijum() != 0;
		(bSupport ? bSawSupport : bSawGeneral) = true;
		EXPECT_EQ(sSame, bSupport ? "지점부 동일적용" : "일반부 동일적용") << k;
		if (k + 1 == list.GetCount())
		{
			const CString sKeptTitle = sTitle;
			f.Bridge()->m_sNameBridge.Empty();
			f.pStep->SetDlgTitle();
			f.pStep->GetWindowText(sTitle);
			EXPECT_EQ(sTitle, sKeptTitle);
			f.Click(IDC_BUTTON_NEXT);
			EXPECT_NE(f.w.m_pStd->GetCurruntDlg(), f.pStep);
			break;
		}
		f.Click(IDC_BUTTON_NEXT);
	}
	EXPECT_TRUE(bSawSupport);
	EXPECT_TRUE(bSawGeneral);
}

// The default level distances LH and RH: the girder height less the beam's
// offset from the lower flange, its web height and its upper flange (a
// rolled beam its lower flange too); a beam joined at the haunch top starts
// from 0; a level beam on this flat deck keeps both ends alike.
TEST(DetCrossBeamTypeDlg, DefaultLevelDistancesFollowTheGirderHeightAndTheHaunchTopJoint)
{
	CrossBeamStep f;
	CDararIzidurApp* pBridge = f.Bridge();
	CPlateGirderApp* pGir = pBridge->GetGirder(0);
	ASSERT_GE(pGir->GetQtyCrossBeamOnly(), 2);
	struct Case
	{
		const char* what;
		long nCr;
		bool bRolled;
	} cases[] = {{"support beam at the haunch top", 0, false}, {"plate beam in the span", 1, false}, {"rolled beam in the span", 1, true}};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.what);
		CPlateBasicIndex* b = pGir->GetBxCrossBeamOnly(c.nCr);
		ASSERT_NE(b, nullptr);
		f.pStep->m_nGirder = 0;
		f.pStep->m_nCrossBeam = c.nCr;
		CPlateCrossBeam* p = b->GetSection()->GetCrossBeam();
		ASSERT_NE(p, nullptr);
		if (c.bRolled)
		{
			f.pStep->m_cbType.SetCurSel(CPlateCrossBeam::TYPE_ROLLED);
			f.pStep->OnSelchangeType();
			ASSERT_EQ(p->GetType(), CPlateCrossBeam::TYPE_ROLLED);
		}
		for (int bInclined : {1, 0})
		{
			p->SetInclined(bInclined);
			p->m_LH = p->m_RH = -1.0;
			f.pStep->SetDataDefaultLevel(0, c.nCr);
			if (p->IsHunchTopJoint())
			{
				EXPECT_EQ(p->m_LH, 0.0) << bInclined;
				EXPECT_EQ(p->m_RH, 0.0) << bInclined;
				continue;
			}
			const double h = pGir->GetHeightGirderByStaAng(b->GetStation(), 0, CDPoint(0, 1), 1, 0);
			const double dExpect = h - b->GetOffsetFromLowerFlange() - p->m_H - p->m_T2 - (c.bRolled ? p->m_T1 : 0.0);
			EXPECT_NEAR(p->m_LH, dExpect, 1e-9) << bInclined;
			EXPECT_NEAR(p->m_RH, dExpect, 1e-9) << bInclined;
			EXPECT_GT(p->m_LH, 0.0) << bInclined;
		}
	}
	EXPECT_TRUE(pGir->GetBxCrossBeamOnly(0)->GetSection()->GetCrossBeam()->IsHunchTopJoint());
}
// A cell of the member grid marks the drawing text that carries its symbol,
// also where the figure writes a count and a pitch, or a plate's sizes, as
// one text.
TEST(DetCrossBeamTypeDlg, EveryFocusedSymbolMarksTheTextThatCarriesIt)
{
	CrossBeamStep f;
	ASSERT_NE(f.Beam(), nullptr);
	f.pStep->m_cbPosition.SetCurSel(1);
	f.pStep->OnSelchangePosition();
	CPlateCrossBeam* p = f.Beam();
	ASSERT_NE(p, nullptr);
	// A plate beam bolted to the girders, two bolt rows across each bracket
	// flange and an upper horizontal stiffener.
	p->SetType(1);
	p->SetSpliceLeft(TRUE);
	p->SetSpliceRight(TRUE);
	p->uE = p->dE = 2;
	p->uF = p->dF = 80;
	p->SetHStiffsuUpper(1);
	f.pStep->SetDataInit();
	CDavaro dom;
	f.pStep->SetView(nullptr, &dom);
	auto marked = [&dom](const char* text) {
		long n = 0;
		for (const auto& e : dom.GetEttList())
			if (e->m_bHighlight && (e->GetEttKind() == ETT_TEXT || e->GetEttKind() == ETT_MTEXT) &&
			    static_cast<CObText*>(e.get())->m_sText == text)
				++n;
		return n;
	};
	struct Case
	{
		int nTab;
		const char *group, *symbol, *text;
	} cases[] = {{0, "브라켓 상부플랜지", "uC", "uB@uC"}, {0, "브라켓 상부플랜지", "uE", "uE@uF"},
	             {0, "브라켓 상부플랜지", "uF", "uE@uF"}, {0, "브라켓 하부플랜지", "dE", "dE@dF"},
	             {0, "브라켓 하부플랜지", "dF", "dE@dF"}, {0, "수평보강재", "hW", "PL-hW x hT"},
	             {0, "수평보강재", "hT", "PL-hW x hT"},   {1, "공통", "LH", "LH"}};
	CGridCtrl& g = f.Grid();
	for (const Case& c : cases)
	{
		SCOPED_TRACE(testing::Message() << c.group << " " << c.symbol);
		f.pStep->SetCurTabNumber(c.nTab);
		f.pStep->DrawInputDavaroView(FALSE);
		const int r = f.pStep->FindGroupRow(c.group);
		ASSERT_GE(r, 0);
		int col = -1;
		for (int k = 1; k < g.GetColumnCount(); ++k)
			if (g.GetTextMatrix(r, k) == c.symbol)
				col = k;
		ASSERT_GE(col, 1);
		dom.DeleteCursor();
		ASSERT_EQ(marked(c.text), 0);
		f.pStep->OnCursorChange(r + 1, col);
		EXPECT_GT(marked(c.text), 0) << c.text;
	}
	f.pStep->SetView(nullptr, nullptr);
}

// The bracket reinforcing plate's leg follows the bracket line, which takes
// the deck's cross slope from each girder outward: on a crowned deck the
// beams either side of the crown are mirror images, and so are their plates.
// The defaults and the option grid's recommendation work the same height.
TEST(DetCrossBeamTypeDlg, BracketPlatesOnACrownedDeckMirrorAcrossTheCrownAndTheDefaultsMatchTheRecommendation)
{
	// Four girders, two either side of the crown of a deck falling 4 % to
	// both sides: G1-G2 mirrors G3-G4.
	CrossBeamStep f(0, 4);
	CDararIzidurApp* pBridge = f.Bridge();
	CLineInfo* pLine = pBridge->GetGirder(-1)->GetLine();
	ASSERT_NE(pLine, nullptr);
	pLine->SetLSlopsu(1);
	pLine->SetRSlopsu(1);
	pLine->GetLSlop(0)->m_dSlop = -0.04;
	pLine->GetRSlop(0)->m_dSlop = -0.04;
	// Two deck segments, from either slab edge to the centre line.
	pBridge->m_nQtyHDanNode = 2;
	pBridge->SetLengthHDanByLine(0, pBridge->m_dWidthSlabLeft - pBridge->GetGirder(0)->m_dGirderCenter);
	pBridge->SetLengthHDanByLine(1, pBridge->m_dWidthSlabRight + pBridge->GetGirder(3)->m_dGirderCenter);
	f.pStep->SetDataDefault();
	CPlateGirderApp* pG1 = pBridge->GetGirder(0);
	bool bFlush = false, bSetDown = false;
	for (long j = 0; j < pG1->GetQtyCrossBeamOnly(); ++j)
	{
		CPlateBasicIndex* b = pG1->GetBxCrossBeamOnly(j);
		CPlateBasicIndex* b3 = b->GetBxMatchByCrossBeam(pBridge->GetGirder(2), TRUE);
		ASSERT_NE(b3, nullptr);
		CPlateCrossBeam* pL = b->GetSection()->GetCrossBeam();
		CPlateCrossBeam* pR = b3->GetSection()->GetCrossBeam();
		ASSERT_NE(pL, nullptr);
		ASSERT_NE(pR, nullptr);
		SCOPED_TRACE(testing::Message() << "line at " << b->GetStation() << ", LH " << pL->m_LH);
		const double y = pL->GetVectorCross().y;
		ASSERT_GT(std::fabs(y), 1e-3) << "a sloped beam";
		ASSERT_NEAR(pR->GetVectorCross().y, -y, 1e-9);
		ASSERT_EQ(pL->m_LH, pR->m_RH);
		ASSERT_EQ(pL->m_RH, pR->m_LH);
		(pL->m_LH == 0 ? bFlush : bSetDown) = true;
		// The outer ends (at G1 and at G4) mirror, and the inner ends: the
		// plate's foot lies as deep below the bracket line.  (The web height
		// is taken at the left girder, so the two webs at a support differ.)
		EXPECT_NEAR(pL->m_tlH + pL->m_H, pR->m_trH + pR->m_H, 1e-6);
		EXPECT_NEAR(pL->m_trH + pL->m_H, pR->m_tlH + pR->m_H, 1e-6);
		// The slope moves the plate: level, it would be another height.
		const double g = pBridge->GetGussetPlateJewon(b, 1, 12);
		const double hA = pG1->GetHeightGirderByStaAng(b->GetStation(), 0, CDPoint(0, 1), 1, 0);
		EXPECT_GT(std::fabs(GetBracketStiffHeight(*pL, true, hA, y, g) - GetBracketStiffHeight(*pL, true, hA, 0, g)), 1.0);
		for (CPlateCrossBeam* p : {pL, pR})
		{
			const double tlH = p->m_tlH, trH = p->m_trH;
			f.pStep->m_pCrossBeam = p;
			f.pStep->RecommendBracketStiff();
			EXPECT_NEAR(p->m_tlH, tlH, 1e-9) << "left, the recommendation as the defaults";
			EXPECT_NEAR(p->m_trH, trH, 1e-9) << "right, the recommendation as the defaults";
		}
	}
	EXPECT_TRUE(bFlush) << "the beams at the supports are flush with the girder top";
	EXPECT_TRUE(bSetDown);
}

// Switching a plate off in the option grid clears its dimensions: the
// moment splice plate all eleven, the bracket reinforcing plate its six.
TEST(DetCrossBeamTypeDlg, SwitchingAPlateOffClearsItsDimensions)
{
	CrossBeamStep f;
	CPlateCrossBeam* p = f.Beam();
	ASSERT_NE(p, nullptr);
	ASSERT_TRUE(p->IsSpliceLeft() || p->IsSpliceRight()) << "a moment splice plate needs the splice plates";
	p->m_bMomentSplice = 1;
	p->mA = 40, p->mB = 3, p->mC = 85, p->mC1 = 100, p->mD = 5, p->mE = 2;
	p->mF = 80, p->mG = 40, p->mL = 10, p->mT = 12, p->mW = 200;
	f.pStep->SetOptionGridData();
	f.EditOption(8, 2, "미적용");
	EXPECT_EQ(p->m_bMomentSplice, 0);
	for (double d : {(double)p->mA, (double)p->mB, (double)p->mC, (double)p->mC1, (double)p->mD, (double)p->mE,
	                 (double)p->mF, (double)p->mG, (double)p->mL, (double)p->mT, (double)p->mW})
		EXPECT_EQ(d, 0.0);
	EXPECT_EQ(f.pStep->FindGroupRow("모멘트이음판"), -1);

	p->SetBracketStiff(1);
	p->m_tlH = p->m_trH = 400;
	p->m_tlE = p->m_trE = 3;
	p->m_tlF = p->m_trF = 100;
	f.pStep->SetOptionGridData();
	f.EditOption(6, 2, "미적용");
	EXPECT_EQ(p->IsBracketStiff(), 0);
	EXPECT_EQ(p->m_tlH, 0.0);
	EXPECT_EQ(p->m_trH, 0.0);
	for (long n : {p->m_tlE, p->m_tlF, p->m_trE, p->m_trF})
		EXPECT_EQ(n, 0);
}

// The height ratio given for one beam (as the defaults give it, beam by
// beam) changes that beam only: the step's current beam stays the one its
// member grid shows, so that the next store of the grid does not write
// the current beam's dimensions into the other.
TEST(DetCrossBeamTypeDlg, AHeightRatioForAnotherBeamLeavesTheCurrentOne)
{
	CrossBeamStep f;
	CPlateCrossBeam* pCur = f.Beam();
	ASSERT_NE(pCur, nullptr);
	const std::vector<CPlateCrossBeam*> beams = f.AllBeams();
	ASSERT_GE(beams.size(), 2u);
	CPlateCrossBeam* pOther = beams.back() != pCur ? beams.back() : beams.front();
	const double hOther = pOther->GetBx()->GetHeightGirderByBx(TRUE);
	const double H = pCur->m_H;
	pOther->m_H = 1.0;
	f.pStep->SetCrossBeamHeightByRatio(FALSE, 0.5, 0.5, 0.5, pOther);
	const double HOther = Round(hOther * 0.5, -1);
	EXPECT_EQ(pOther->m_H, HOther);
	EXPECT_EQ(f.Beam(), pCur);
	EXPECT_EQ(pCur->m_H, H);
	// A member-grid edit of the current beam's web thickness.
	CrossBeamStep::EditCell(f.Grid(), 1, 7, "14");
	EXPECT_EQ(pCur->m_T3, 14.0);
	EXPECT_EQ(pOther->m_H, HOther);
	EXPECT_NE(pOther->m_T3, 14.0);
}

namespace
{
// Every cross-member Bx of the girders gets a horizontal-bracing gusset of
// its own, with the thickness and height given.
void GiveEveryCrossMemberAGusset(CDararIzidurApp* pBridge, double dT, double dH)
{
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		CPlateBxFinder finder(pGir);
		long n = 0;
		for (CPlateBasicIndex* b = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); b != nullptr; b = finder.GetBxNext())
		{
			b->AddFlag(BX_HBRACINGGUSSET);
			++n;
		}
		pGir->MakeHGusset(n);
		pGir->SetLKPOS(LK_HBRACINGGUSSET);
		pGir->SetPOSAndEachPointer();
		for (CPlateBasicIndex* b = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); b != nullptr; b = finder.GetBxNext())
			if (CHBracingGusset* pGu = b->GetHBracingGusset())
			{
				pGu->m_dT = dT;
				pGu->m_dHeight = dH;
			}
	}
}
}  // namespace

// The common group's last four columns are the horizontal-bracing gussets
// at both ends of the beam: shown and stored into them.  A beam whose
// transverse line has no Bx on the right girder leaves vTR and vHR empty,
// and what is typed there is written into no gusset (the right girder's
// last cross member is not this beam's other end).
TEST(DetCrossBeamTypeDlg, GussetColumnsBelongToTheGussetsAtTheBeamsOwnEnds)
{
	CrossBeamStep f;
	CPlateCrossBeam* p = f.Beam();
	ASSERT_NE(p, nullptr);
	GiveEveryCrossMemberAGusset(f.Bridge(), 12.0, 150.0);
	CPlateBasicIndex* b = p->GetBx();
	CPlateGirderApp* pGirB = f.Bridge()->GetGirder(b->GetNumberGirder() + 1);
	ASSERT_NE(pGirB, nullptr);
	CPlateBasicIndex* b2 = b->GetBxMatchByCrossBeam(pGirB, TRUE);
	ASSERT_NE(b2, nullptr);
	CHBracingGusset* pLeft = b->GetHBracingGusset();
	CHBracingGusset* pRight = b2->GetHBracingGusset();
	ASSERT_NE(pLeft, nullptr);
	ASSERT_NE(pRight, nullptr);
	pRight->m_dT = 14.0;
	pRight->m_dHeight = 170.0;

	f.pStep->SetMemberGridData();
	CGridCtrl& g = f.Grid();
	const char* syms[] = {"vTL", "vHL", "vTR", "vHR"};
	const char* shown[] = {"12", "150", "14", "170"};
	for (int k = 0; k < 4; ++k)
	{
		EXPECT_EQ(g.GetTextMatrix(0, 12 + k), syms[k]);
		EXPECT_EQ(g.GetTextMatrix(1, 12 + k), shown[k]) << syms[k];
	}
	const char* typed[] = {"16", "180", "18", "190"};
	for (int k = 0; k < 4; ++k)
		g.SetTextMatrix(1, 12 + k, typed[k]);
	f.pStep->GetMemberGridData();
	EXPECT_EQ(pLeft->m_dT, 16.0);
	EXPECT_EQ(pLeft->m_dHeight, 180.0);
	EXPECT_EQ(pRight->m_dT, 18.0);
	EXPECT_EQ(pRight->m_dHeight, 190.0);

	// The beam's line loses its Bx on the right girder.
	b2->SetMatchCol(1000);
	pGirB->SetPOSAndEachPointer();
	ASSERT_EQ(b->GetBxMatchByCrossBeam(pGirB, TRUE), nullptr);
	CPlateBxFinder finder(pGirB);
	CPlateBasicIndex* pLast = finder.GetBxLast(BX_CROSSBEAM_VBRACING);
	ASSERT_NE(pLast, nullptr);
	CHBracingGusset* pOther = pLast->GetHBracingGusset();
	ASSERT_NE(pOther, nullptr);
	pOther->m_dT = 22.0;
	pOther->m_dHeight = 260.0;
	f.pStep->SetMemberGridData();
	EXPECT_EQ(g.GetTextMatrix(1, 12), "16");
	EXPECT_EQ(g.GetTextMatrix(1, 14), "");
	EXPECT_EQ(g.GetTextMatrix(1, 15), "");
	g.SetTextMatrix(1, 14, "30");
	g.SetTextMatrix(1, 15, "300");
	f.pStep->GetMemberGridData();
	EXPECT_EQ(pOther->m_dT, 22.0);
	EXPECT_EQ(pOther->m_dHeight, 260.0);
	EXPECT_EQ(pLeft->m_dT, 16.0);
}

// Cross beam nCr of girder 0 with its transverse line unmatched on girder 1,
// whose far end is made 300 deeper than the girder where the beam stands, so
// that what is worked at girder 1's last cross member shows.
struct UnmatchedBeam
{
	CPlateBasicIndex* b = nullptr;
	CPlateCrossBeam* p = nullptr;
	CPlateBasicIndex* pLast = nullptr;  // girder 1's last cross member
	double hA = 0.0;                    // girder 0's height at the beam

	void Make(CDararIzidurApp* pBridge, long nCr)
	{
		CPlateGirderApp* pGirA = pBridge->GetGirder(0);
		CPlateGirderApp* pGirB = pBridge->GetGirder(1);
		ASSERT_GE(pGirA->GetQtyCrossBeamOnly(), 3);
		b = pGirA->GetBxCrossBeamOnly(nCr);
		p = b->GetSection()->GetCrossBeam();
		ASSERT_NE(p, nullptr);
		CPlateBasicIndex* b2 = b->GetBxMatchByCrossBeam(pGirB, TRUE);
		ASSERT_NE(b2, nullptr);
		b2->SetMatchCol(1000);
		pGirB->SetPOSAndEachPointer();
		ASSERT_EQ(b->GetBxMatchByCrossBeam(pGirB, TRUE), nullptr);
		pLast = CPlateBxFinder(pGirB).GetBxLast(BX_CROSSBEAM_VBRACING);
		ASSERT_NE(pLast, nullptr);
		ASSERT_NE(pLast, b2);
		pGirB->m_dHeightOnJijum[pBridge->m_nQtyJigan] += 300.0;
		hA = pGirA->GetHeightGirderByStaAng(b->GetStation(), 0, CDPoint(0, 1), 1, 0);
		ASSERT_GT(pGirB->GetHeightGirderByStaAng(pLast->GetStation(), 0, CDPoint(0, 1), 1, 0), hA + 100.0);
	}
};

// The defaults of a beam whose transverse line has no Bx on the right girder
// take nothing from the right girder's last cross member and write nothing
// into it: that member's gusset keeps its sizes, and the right level
// distance is worked at the beam's own station, not at the far end of the
// right girder.
TEST(DetCrossBeamTypeDlg, DefaultsOfABeamWithoutItsMatchOnTheRightGirderLeaveThatGirdersLastCrossMember)
{
	CrossBeamStep f;
	CDararIzidurApp* pBridge = f.Bridge();
	GiveEveryCrossMemberAGusset(pBridge, 12.0, 150.0);
	// Gussets a fixed distance above the lower flange: a level distance then
	// follows the girder height where it is worked.
	pBridge->m_nHBracingLevelKind = 1;
	pBridge->m_dHBracingLevelDis = 150.0;
	const long nCr = 1;
	UnmatchedBeam u;
	ASSERT_NO_FATAL_FAILURE(u.Make(pBridge, nCr));
	CPlateBasicIndex* b = u.b;
	CPlateCrossBeam* p = u.p;
	const double hA = u.hA;
	ASSERT_FALSE(b->IsJijum());
	CHBracingGusset* pOther = u.pLast->GetHBracingGusset();
	ASSERT_NE(pOther, nullptr);
	pOther->m_dT = 22.0;
	pOther->m_dHeight = 260.0;

	f.pStep->SetDataDefaultCrossBeam(0, nCr);
	EXPECT_EQ(pOther->m_dT, 22.0);
	EXPECT_EQ(pOther->m_dHeight, 260.0);
	// The beam's own end takes the gusset defaults.
	ASSERT_NE(b->GetHBracingGusset(), nullptr);
	EXPECT_EQ(b->GetHBracingGusset()->m_dT, 12.0);
	EXPECT_EQ(b->GetHBracingGusset()->m_dHeight, b->GetOffsetFromLowerFlange());
	// An inclined beam in the span: both level distances from the girder
	// height at the beam.
	ASSERT_TRUE(p->IsInclined());
	ASSERT_FALSE(p->IsHunchTopJoint());
	const double dExpect = hA - b->GetOffsetFromLowerFlange() - p->m_H - p->m_T2;
	EXPECT_NEAR(p->m_LH, dExpect, 1e-9);
	EXPECT_NEAR(p->m_RH, dExpect, 1e-9);

	// The level rule alone gives the same.
	p->m_LH = p->m_RH = -1.0;
	f.pStep->SetDataDefaultLevel(0, nCr);
	EXPECT_NEAR(p->m_LH, dExpect, 1e-9);
	EXPECT_NEAR(p->m_RH, dExpect, 1e-9);
}

// A beam whose transverse line has no Bx on the right girder takes its right
// bracket plate from the height at the beam, not from that girder's last
// cross member far along the span.
TEST(DetCrossBeamTypeDlg, BracketPlatesOfABeamWithoutItsMatchOnTheRightGirderStandOnTheBeamsOwnHeight)
{
	CrossBeamStep f;
	CDararIzidurApp* pBridge = f.Bridge();
	UnmatchedBeam u;
	ASSERT_NO_FATAL_FAILURE(u.Make(pBridge, 1));
	CPlateBasicIndex* b = u.b;
	CPlateCrossBeam* p = u.p;
	const double hA = u.hA;
	f.pStep->m_pCrossBeam = p;
	p->m_LH = p->m_RH = 0;
	p->m_bL1 = p->m_bL2 = p->m_bL3 = p->m_bR1 = p->m_bR2 = p->m_bR3 = 0;
	p->m_H = hA - p->m_T1 - 480 - pBridge->GetGussetPlateJewon(b, 1, 12);
	f.pStep->RecommendBracketStiff();
	EXPECT_NEAR(p->m_tlH, 480, 1e-6);
	EXPECT_NEAR(p->m_trH, p->m_tlH, 1e-6);
}

// A rebuilt member grid shows its present groups only: where a group of
// fewer columns now stands in rows an earlier layout filled, the cells past
// its last symbol are empty, not the former group's symbols and values.
TEST(DetCrossBeamTypeDlg, ARebuiltMemberGridKeepsNoTextOfItsFormerLayout)
{
	CrossBeamStep f;
	CPlateCrossBeam* p = f.Beam();
	ASSERT_NE(p, nullptr);
	ASSERT_EQ(p->m_nAnchorsu, 0);
	CGridCtrl& g = f.Grid();
	// Rows 2 and 3 hold a wider group before the anchors come in.
	ASSERT_GT(g.GetRowCount(), 3);
	ASSERT_NE(g.GetTextMatrix(2, 5), "");
	f.EditOption(2, 1, "3");
	ASSERT_EQ(f.pStep->FindGroupRow("슬래브앵커"), 2);
	EXPECT_EQ(g.GetTextMatrix(2, 3), "A3");
	for (int c = 4; c < g.GetColumnCount(); ++c)
	{
		EXPECT_EQ(g.GetTextMatrix(2, c), "") << c;
		EXPECT_EQ(g.GetTextMatrix(3, c), "") << c;
	}
}

// What a store of the member grid keeps, with the automatic bolt length on:
// the bracket flanges' bolt lengths typed are stored, and the next rebuild
// shows the computed length again (which the next store keeps); the moment
// plate's bolt length is shown only, its mD and mG are stored.  A rolled
// beam's section and bracket flange widths are read-only; a beam bolted to
// the girders' stiffeners keeps no end height of 0.
TEST(DetCrossBeamTypeDlg, TheMemberGridStoresWhatEachGroupKeeps)
{
	{
		CrossBeamStep f;
		CGlobarOption* pOpt = CDataManage::GetGlobalOption();
		ASSERT_NE(pOpt, nullptr);
		const BOOL bWasAuto = pOpt->GetBoltLengthAuto();
		pOpt->SetBoltLengthAuto(TRUE);
		CPlateCrossBeam* p = f.Beam();
		ASSERT_NE(p, nullptr);
		ASSERT_EQ(p->GetType(), CPlateCrossBeam::TYPE_FABRICATED);
		p->m_bMomentSplice = 1;
		p->mT = 10;
		f.pStep->SetMemberGridData();
		CGridCtrl& g = f.Grid();
		const int u = f.pStep->FindGroupRow("브라켓 상부플랜지");
		const int m = f.pStep->FindGroupRow("모멘트이음판");
		ASSERT_GE(u, 0);
		ASSERT_GE(m, 0);
		ASSERT_EQ(g.GetTextMatrix(u, 12), "uL");
		const CString sAuto = g.GetTextMatrix(u + 1, 12);
		ASSERT_NE(sAuto, "");
		ASSERT_NE(sAuto, "77");
		const struct
		{
			int row, col;
			const char* sym;
			const char* typed;
		} edits[] = {{u, 12, "uL", "77"}, {m, 9, "mL", "66"}, {m, 10, "mD", "55"}, {m, 11, "mG", "44"}};
		const double mL = p->mL;
		for (const auto& e : edits)
		{
			ASSERT_EQ(g.GetTextMatrix(e.row, e.col), e.sym);
			g.SetTextMatrix(e.row + 1, e.col, e.typed);
		}
		f.pStep->GetMemberGridData();
		EXPECT_EQ(p->uL, 77.0);
		EXPECT_EQ(p->mL, mL) << "computed, not stored";
		EXPECT_EQ(p->mD, 55.0);
		EXPECT_EQ(p->mG, 44.0);
		f.pStep->SetMemberGridData();
		EXPECT_EQ(g.GetTextMatrix(u + 1, 12), sAuto);
		f.pStep->GetMemberGridData();
		EXPECT_EQ(p->uL, atof(sAuto));

		// A rolled beam: H, T1, T2, T3 and the flange widths uM, dM read-only.
		f.pStep->m_cbType.SetCurSel(CPlateCrossBeam::TYPE_ROLLED);
		f.pStep->OnSelchangeType();
		ASSERT_EQ(p->GetType(), CPlateCrossBeam::TYPE_ROLLED);
		p->SetSpliceLeft(TRUE);
		f.pStep->SetMemberGridData();
		const int d = f.pStep->FindGroupRow("브라켓 하부플랜지");
		ASSERT_GE(d, 0);
		for (int c : {4, 5, 6, 7})
			EXPECT_EQ(g.GetItemBkColour(1, c), CDetCrossBeamTypeDlg::kReadOnly) << g.GetTextMatrix(0, c);
		EXPECT_EQ(g.GetItemBkColour(f.pStep->FindGroupRow("브라켓 상부플랜지") + 1, 1), CDetCrossBeamTypeDlg::kReadOnly);
		EXPECT_EQ(g.GetItemBkColour(d + 1, 1), CDetCrossBeamTypeDlg::kReadOnly);
		EXPECT_EQ(f.pStep->FindGroupRow("모멘트이음판"), -1) << "no moment plate on a rolled beam";
		pOpt->SetBoltLengthAuto(bWasAuto);
	}
	{
		CrossBeamStep f(2);
		CPlateCrossBeam* p = f.Beam();
		ASSERT_NE(p, nullptr);
		ASSERT_EQ(p->GetType(), CPlateCrossBeam::TYPE_VSTIFF_CONNECTED);
		f.pStep->SetMemberGridData();
		f.Grid().SetTextMatrix(1, 1, "0");
		f.Grid().SetTextMatrix(1, 2, "0");
		f.pStep->GetMemberGridData();
		EXPECT_EQ(p->m_LH, 1.0);
		EXPECT_EQ(p->m_RH, 1.0);
	}
}

// Previous on the first cross beam and Next on the last store the member
// grid as it stands before they leave the step; in between they walk the
// beams, storing each one's grid too.
TEST(DetCrossBeamTypeDlg, PreviousAndNextStoreTheGridBeforeTheyMove)
{
	for (UINT nButton : {(UINT)IDC_BUTTON_PREV, (UINT)IDC_BUTTON_NEXT})
	{
		CrossBeamStep f;
		CComboBox& list = f.pStep->m_cbPosition;
		ASSERT_GE(list.GetCount(), 2);
		if (nButton == IDC_BUTTON_NEXT)
		{
			// The last but one beam: Next stores it and moves on.
			list.SetCurSel(list.GetCount() - 2);
			f.pStep->OnSelchangePosition();
			CPlateCrossBeam* pBefore = f.Beam();
			f.Grid().SetTextMatrix(1, 1, "121");
			f.Click(nButton);
			ASSERT_EQ(f.w.m_pStd->GetCurruntDlg(), f.pStep);
			EXPECT_EQ(pBefore->m_LH, 121.0);
			EXPECT_NE(f.Beam(), pBefore);
			EXPECT_EQ(list.GetCurSel(), list.GetCount() - 1);
		}
		CPlateCrossBeam* p = f.Beam();
		ASSERT_NE(p, nullptr);
		f.Grid().SetTextMatrix(1, 1, "123");
		f.Click(nButton);
		EXPECT_EQ(p->m_LH, 123.0) << nButton;
		EXPECT_NE(f.w.m_pStd->GetCurruntDlg(), f.pStep) << nButton;
	}
}

// The ratio popup stands over its owner's button, hands its ratios to the
// owner and hides when the person clicks elsewhere.
#include "Entravo/framework/tests/EntravoTestApp.h"

#include "Entravo/bridge/CrossBeamHeightRatioDlg.h"
#include "Entravo/detail/DetCrossBeamTypeDlg.h"

#include <mfc/AfxMessage.h>

#include <mfcwnd/DialogTemplate.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace
{
typedef std::tuple<BOOL, double, double, double> RatioCall;

class CRecordingCrossBeamStep : public CDetCrossBeamTypeDlg
{
public:
	void SetCrossBeamHeightByRatio(BOOL bAll, double dEnd, double dGen, double dMid, CPlateCrossBeam*) override
	{
		m_calls.emplace_back(bAll, dEnd, dGen, dMid);
	}
	std::vector<RatioCall> m_calls;
};

// The owner's window with its button 13506 "거더 높이에 대한 비율설정".
class CRatioButtonHost : public CDialog
{
public:
	enum { IDD = 9181 };
	CRatioButtonHost() : CDialog(IDD)
	{
		CDlgTemplate t;
		t.nIDD = IDD;
		t.cx = 300;
		t.cy = 200;
		t.items = {{13506, "PUSHBUTTON", "거더 높이에 대한 비율설정", 40, 150, 100, 14, WS_TABSTOP}};
		AfxRegisterDialogTemplate(t);
		Create(IDD);
		GetSafeHwnd()->move(200, 200);
		ShowWindow(SW_SHOW);
	}
};

void Press(CWnd& dlg, UINT nID) { qobject_cast<QAbstractButton*>(dlg.GetDlgItem((int)nID)->GetSafeHwnd())->click(); }

void WaitFor(const std::function<bool()>& done)
{
	QElapsedTimer t;
	t.start();
	while (!done() && t.elapsed() < 2000)
		QApplication::processEvents(QEventLoop::AllEvents, 20);
}
}

TEST(CrossBeamHeightRatioDlg, AppliesToTheOwnerAndStandsOverItsButton)
{
	EntravoApp();
	CRatioButtonHost host;
	CRecordingCrossBeamStep step;
	CCrossBeamHeightRatioDlg popup;
	popup.SetOwnerDlg(&step);
	popup.ShowOver(host.GetDlgItem(13506));
	ASSERT_NE(popup.GetSafeHwnd(), nullptr);
	EXPECT_TRUE(popup.IsWindowVisible());
	CRect rcButton, rcPopup;
	host.GetDlgItem(13506)->GetWindowRect(&rcButton);
	popup.GetWindowRect(&rcPopup);
	EXPECT_EQ(rcPopup.left, rcButton.left);
	EXPECT_EQ(rcPopup.bottom, rcButton.top);
	EXPECT_EQ(rcPopup.Width(), AfxDialogUnitsToPixelsX(195));
	EXPECT_EQ(rcPopup.Height(), AfxDialogUnitsToPixelsY(74));
	EXPECT_TRUE(popup.GetSafeHwnd()->windowTitle().isEmpty());

	Press(popup, 14295); // 전체 가로보 적용
	EXPECT_FALSE(popup.IsWindowVisible());
	popup.ShowOver(host.GetDlgItem(13506));
	popup.SetDlgItemText(13965, "80");
	popup.SetDlgItemText(13966, "75");
	popup.SetDlgItemText(13964, "40");
	Press(popup, 14296); // 적용
	popup.ShowOver(host.GetDlgItem(13506));
	CString sEnd;
	popup.GetDlgItemText(13965, sEnd);
	Press(popup, 14294); // 기본값
	CString sGen;
	popup.GetDlgItemText(13964, sGen);
	ASSERT_EQ(step.m_calls.size(), 2u);
	EXPECT_EQ(step.m_calls[0], RatioCall(TRUE, 0.70, 0.35, 0.70));
	EXPECT_EQ(step.m_calls[1], RatioCall(FALSE, 0.80, 0.40, 0.75));
	EXPECT_STREQ((LPCTSTR)sEnd, "80") << "the ratios typed last stay";
	EXPECT_STREQ((LPCTSTR)sGen, "35");

	// Another window taking the activation hides the popup, applying nothing.
	popup.GetSafeHwnd()->activateWindow();
	WaitFor([&] { return QApplication::activeWindow() == popup.GetSafeHwnd(); });
	if (QApplication::activeWindow() != popup.GetSafeHwnd())
		popup.SendMessage(WM_ACTIVATE, WA_ACTIVE, 0);
	EXPECT_TRUE(popup.IsWindowVisible());
	host.GetSafeHwnd()->activateWindow();
	WaitFor([&] { return !popup.IsWindowVisible(); });
	if (popup.IsWindowVisible())
	{
		ADD_FAILURE() << "the platform gave no deactivation; sent by hand";
		popup.SendMessage(WM_ACTIVATE, WA_INACTIVE, 0);
	}
	EXPECT_FALSE(popup.IsWindowVisible());
	EXPECT_EQ(step.m_calls.size(), 2u);
}

#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/tests/BridgeFixture.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/girder/PlateGirderApp.h"

TEST(CrossBeamHeightRatioDlg, TheStepSetsEveryCrossBeamsWebByItsPlace)
{
	EntravoApp();
	CDataManage data;
	velmo_test::BuildBridge(data);
	CVelmoCalcStd calc(&data);
	CGeneralBaseStd std(&data, &calc);
	CDararIzidurApp* b = std.GetBridge();
	CDetCrossBeamTypeDlg* pStep = std.GetDetCrossBeamTypeDlg();
	ASSERT_NE(pStep, nullptr);
	struct Beam
	{
		CPlateCrossBeam* pCr;
		double dGirderHeight;
		long nType;
	};
	std::vector<Beam> beams;
	// A cross beam lives on the left girder of its pair: the last girder's
	// member sets hold none.
	for (long g = 0; g + 1 < b->GetGirdersu(); ++g)
	{
		CPlateBxFinder finder(b->GetGirder(g));
		for (CPlateBasicIndex* pBx = finder.GetBxFirst(BX_CROSSBEAM_VBRACING); pBx != nullptr; pBx = finder.GetBxNext())
		{
			CSection* pSec = pBx->GetSection();
			if (pSec == nullptr)
				continue;
			pSec->SetenDetType(CSection::SECDET_CROSSBEAM);
			if (CPlateCrossBeam* pCr = pSec->GetCrossBeam())
			{
				pCr->m_H = 1.0;
				beams.push_back({pCr, b->GetGirder(g)->GetHeightGirder(pBx), pSec->GetenType()});
			}
		}
	}
	ASSERT_EQ(beams.size(), (size_t)(7 * (velmo_test::kFixtureGirders - 1)));
	EXPECT_GT(beams[0].dGirderHeight, 0.0);
	pStep->SetCrossBeamHeightByRatio(TRUE, 0.70, 0.35, 0.65);
	for (const Beam& k : beams)
	{
		const double dRatio = k.nType == CSection::SECTION_A ? 0.70 : k.nType == CSection::SECTION_P ? 0.65 : 0.35;
		EXPECT_DOUBLE_EQ(k.pCr->m_H, std::round(k.dGirderHeight * dRatio / 10.0) * 10.0) << k.nType;
	}
	// Only the given beam when not all.
	beams[0].pCr->m_H = 1.0;
	beams.back().pCr->m_H = 1.0;
	pStep->SetCrossBeamHeightByRatio(FALSE, 0.5, 0.5, 0.5, beams[0].pCr);
	EXPECT_DOUBLE_EQ(beams[0].pCr->m_H, std::round(beams[0].dGirderHeight * 0.5 / 10.0) * 10.0);
	if (beams.size() > 1)
	{
		EXPECT_DOUBLE_EQ(beams.back().pCr->m_H, 1.0);
	}
}

TEST(CrossBeamHeightRatioDlg, ARatioWithoutAWebOrAboveTheGirderIsRefused)
{
	EntravoApp();
	CRatioButtonHost host;
	CRecordingCrossBeamStep step;
	CCrossBeamHeightRatioDlg popup;
	popup.SetOwnerDlg(&step);
	popup.ShowOver(host.GetDlgItem(13506));
	struct Case
	{
		UINT nID;
		const char* text;
	} const refused[] = {{13965, "0"}, {13966, "-10"}, {13964, "120"}, {13964, ""}};
	// The refusal's box takes the activation from the popup while it is open.
	int nBoxes = 0;
	const AfxMessageBoxHandler previous = AfxSetMessageBoxHandler([&](const CString&, const CString&, UINT) {
		++nBoxes;
		popup.SendMessage(WM_ACTIVATE, WA_INACTIVE, 0);
		return IDOK;
	});
	for (const Case& c : refused)
	{
		Press(popup, 14294); // 기본값
		popup.SetDlgItemText((int)c.nID, c.text);
		nBoxes = 0;
		Press(popup, 14295); // 전체 가로보 적용
		EXPECT_EQ(nBoxes, 1) << c.nID << " " << c.text;
		EXPECT_TRUE(popup.IsWindowVisible()) << "the popup stays for a correction";
	}
	AfxSetMessageBoxHandler(previous);
	EXPECT_TRUE(step.m_calls.empty());
	// 100 % (the full girder height) is a cross beam.
	Press(popup, 14294);
	popup.SetDlgItemText(13965, "100");
	Press(popup, 14296); // 적용
	ASSERT_EQ(step.m_calls.size(), 1u);
	EXPECT_EQ(step.m_calls[0], RatioCall(FALSE, 1.0, 0.35, 0.70));
}

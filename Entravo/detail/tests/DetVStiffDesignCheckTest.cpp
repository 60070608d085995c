// The design check of the vertical-stiffener step: what the check gathers
// at the chosen stiffener and the "Result.Out" the button writes and opens.
#include "Entravo/detail/tests/StiffenerStepFixture.h"
#include "Entravo/stressout/PlateStressOut.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoCalc/tests/CalcFixture.h"
#include "VelmoData/steeltable/SteelSection.h"
#include "testsupport/ScratchDir.h"

#include <Tabwerk/XvRichEdit.h>
#include <mfcwnd/UserFolder.h>

#include <QFile>
#include <QPixmap>
#include <QWidget>
#include <QString>
#include <QStringDecoder>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace stiff_step_test;

namespace vstiff_check_test
{
std::vector<std::string> CheckLines(const CStringArray& arr)
{
	std::vector<std::string> v;
	for (INT_PTR i = 0; i < arr.GetSize(); ++i)
		v.emplace_back((LPCTSTR)arr[i]);
	return v;
}
std::string FormatWeb(double t)
{
	CString s;
	s.Format("%.1f", t);
	return (LPCTSTR)s;
}
}  // namespace vstiff_check_test

TEST(DetVStiffDesignCheck, TheCheckReadsTheStiffenerAndTheWebAtTheBx)
{
	StiffProject p;
	p.data.GetSteelSection()->SetSymbol(36, "SM490Y");
	velmo_test::GiveGirderPlates(p.Girder(1));
	CPlateBasicIndex* pBx = p.pV->GetVStiffBx(1, 2);
	ASSERT_NE(pBx, nullptr);
	CVStiff* pV = pBx->GetSection()->GetVStiff();
	ASSERT_NE(pV, nullptr);
	pV->m_dWidth[0] = 0.0;
	pV->m_dWidth[1] = 140.0;
	pV->m_dThick[0] = 12.0;
	pV->m_dThick[1] = 14.0;
	p.Bridge()->SetVStiffSpacing(1250.0);
	CStringArray arr;
	CPlateStressOut(&p.std).CheckVStiff(arr, pBx);
	const std::vector<std::string> v = vstiff_check_test::CheckLines(arr);
	ASSERT_EQ(v.size(), 33u);
	EXPECT_EQ(v[0], "  < 수직 보강재 검토  SM 490 Y >");
	// The width of the second side where the first has none; the
	// thickness of the first side.
	EXPECT_EQ(v[5], "   ·사용수직보강재 폭         : bvs = 140.0 mm");
	EXPECT_EQ(v[6], "   ·사용 수직보강재의 두께    : tvs = 12.0 mm");
	EXPECT_EQ(v[7], "   ·수직보강재의 간격         :   a = 1250.0 mm");
	EXPECT_EQ(v[9], "   ·복부판의 두께             :   t = " + vstiff_check_test::FormatWeb(velmo_test::kPlateWebT) + " mm");
	// SM490Y takes the depth limit of its grade, 57t (60t is SM490's).
	EXPECT_EQ(v[12], "   ·수직보강재를 생략할 수 있는 플랜지 순간격 : 57t");
	// Without a stiffener (or a Bx) nothing is written.
	CStringArray none;
	CPlateStressOut(&p.std).CheckVStiff(none, nullptr);
	CPlateBasicIndex* pSupport = p.Girder(1)->GetBxOnJijum(0);
	if (pSupport->GetSection() == nullptr || pSupport->GetSection()->GetVStiff() == nullptr)
		CPlateStressOut(&p.std).CheckVStiff(none, pSupport);
	EXPECT_EQ(none.GetSize(), 0);
}

// b of the check is the clear distance between the flanges, the web's
// depth, whatever the stiffener's own clearances at the flanges: a
// stiffener cut short at the tension flange does not make the web panel
// shallower (도로교설계기준 3.8.5), and the calculation report takes the
// web's depth too.
TEST(DetVStiffDesignCheck, TheClearDepthIsTheWebsNotTheStiffenersLength)
{
	StiffProject p;
	velmo_test::GiveGirderPlates(p.Girder(1));
	CPlateBasicIndex* pBx = p.pV->GetVStiffBx(1, 2);
	ASSERT_NE(pBx, nullptr);
	CVStiff* pV = pBx->GetSection()->GetVStiff();
	ASSERT_NE(pV, nullptr);
	const double dWeb = p.Girder(1)->GetHeightGirderByStaAng(pBx->GetStation(), 0.0, CDPoint(0.0, 1.0), 1, 0);
	ASSERT_GT(dWeb, 100.0);
	const std::string sWeb = vstiff_check_test::FormatWeb(dWeb);
	// Both sides short of a flange, and one side only.
	const double gaps[][4] = {{0.0, 35.0, 10.0, 50.0}, {0.0, 0.0, 0.0, 35.0}, {0.0, 0.0, 0.0, 0.0}};
	for (const auto& g : gaps)
	{
		for (int i = 0; i < 4; ++i)
			pV->m_dGap[i] = g[i];
		CStringArray arr;
		CPlateStressOut(&p.std).CheckVStiff(arr, pBx);
		const std::vector<std::string> v = vstiff_check_test::CheckLines(arr);
		ASSERT_GT(v.size(), 14u);
		EXPECT_EQ(v[8], "   ·상하 양플랜지의 순간격    :   b = " + sWeb + " mm") << g[1] << " " << g[3];
		// The need of stiffeners compares that depth.
		const auto need = std::find_if(v.begin(), v.end(), [](const std::string& s) { return s.find(" × t = ") != std::string::npos; });
		ASSERT_NE(need, v.end());
		EXPECT_NE(need->find("b = " + sWeb + " mm"), std::string::npos) << *need;
	}
}

TEST(DetVStiffDesignCheck, TheButtonWritesTheCheckToResultOutAndOpensIt)
{
	StiffProject p;
	p.data.GetSteelSection()->SetSymbol(36, "SM490Y");
	velmo_test::ScratchDir dir("vstiff-check");
	AfxSetUserDataFolder(dir.Path().string().c_str());
	// No analysis results: the message, nothing written.
	p.Click(p.pV, CDetVStiffJewonDlg::IDC_BUTTON_DESIGN_CHECK);
	const std::vector<std::string> msgs = StiffProject::Messages();
	ASSERT_EQ(msgs.size(), 1u);
	EXPECT_EQ(msgs[0], "구조해석 Data가 없습니다.\n모델링 실행 또는 결과파일을 읽어주십시오.");
	const std::string path = dir.File("Result.Out");
	EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));

	p.data.GetCalcData()->SetFrameResultFlag(0, 1);
	p.pV->m_nGirder = 1;
	p.pV->m_nCurPos = 2;
	p.Bridge()->SetVStiffSpacing(1250.0);
	p.Click(p.pV, CDetVStiffJewonDlg::IDC_BUTTON_DESIGN_CHECK);
	AfxSetUserDataFolder("");
	QFile file(QString::fromStdString(path));
	ASSERT_TRUE(file.open(QIODevice::ReadOnly));
	QStringDecoder dec("EUC-KR");
	const QString text = dec.isValid() ? dec.decode(file.readAll()) : QString();
	file.close();
	const QStringList rows = text.split("\r\n");
	ASSERT_GT(rows.size(), 30);
	EXPECT_EQ(rows[0], QString::fromUtf8("  < 수직 보강재 검토  SM 490 Y >"));
	// The flag set without results (no plates either): the web stresses read 0.
	EXPECT_EQ(rows[3], QString::fromUtf8("   ·복부판의 연섬유압축응력   :   f = 0.000 MPa"));
	EXPECT_EQ(rows[4], QString::fromUtf8("   ·복부판의 전단응력         :  υ = 0.000 MPa"));
	EXPECT_FALSE(text.contains("nan"));
	CResultTextWnd* pWnd = CResultTextWnd::GetMyselfWindow();
	ASSERT_NE(pWnd, nullptr);
	EXPECT_NE(pWnd->GetText().Find("  ① 수직보강재의 사용여부 검토"), -1);
	if (const char* d = std::getenv("VELMO_SCREENSHOT_DIR"))
	{
		pWnd->GetSafeHwnd()->resize(900, 700);
		pWnd->GetSafeHwnd()->grab().save(QString(d) + "/vstiff-design-check.png");
	}
	CResultTextWnd::CloseAll();
}

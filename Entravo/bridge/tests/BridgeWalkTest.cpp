// A new project walked with Next through the bridge steps, as a person
// would: "판형교" in the first step, every default taken, a fixed bearing
// chosen when asked; the walk ends in the drawing sheets and leaves the
// girders' key points at the stations the defaults give.
#include "Entravo/bridge/tests/WalkedBridge.h"
#include "Entravo/framework/tests/EntravoTestApp.h"

#include "Entravo/bridge/LineBridgeSetDlg.h"
#include "Entravo/bridge/ShoeFixPointDlg.h"
#include "VelmoCalc/analysis/FemHLLCalc.h"
#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Kelvo/FEMAnalysis.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/Controls.h>

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
std::vector<double> StationsOf(CPlateGirderApp* pGir, uint64_t nMask)
{
	std::vector<double> v;
	CPlateBxFinder f(pGir);
	for (CPlateBasicIndex* p = f.GetBxFirst(nMask); p; p = f.GetBxNext())
		v.push_back(p->GetStation());
	return v;
}
}

TEST(BridgeWalkTest, ANewPlateGirderProjectWalksToTheDrawingsWithItsDefaults)
{
	EntravoApp();
	AfxClearRecordedMessages();
	CDataManage data;
	CDataManage::GetGlobalOption()->SetDesignBridgeType(0);
	CVelmoCalcStd calc(&data);
	CGeneralBaseStd std(&data, &calc);
	CStepFrameStub frame(&std);
	// The fixed-bearing question is answered Yes; the chooser then keeps its
	// proposal.
	std::vector<CString> asked;
	BOOL bChose = FALSE;
	AfxSetMessageBoxHandler([&](const CString& text, const CString&, UINT) {
		asked.push_back(text);
		// The chooser opens next: "고정단" for girder 2 at the second
		// support, then OK.
		QTimer::singleShot(0, [&] {
			auto* pDlg = dynamic_cast<CShoeFixPointDlg*>(CWnd::FromHandlePermanent(QApplication::activeModalWidget()));
			if (pDlg == nullptr)
				return;
			pDlg->GetGrid().SetTextMatrix(2, 2, "고정단");
			pDlg->GetGrid().SetFocusCell(2, 2);
			pDlg->OnCellChangedData(nullptr, nullptr);
			bChose = TRUE;
			pDlg->SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
		});
		return IDYES;
	});

	frame.Show(30000);
	auto* pType = static_cast<CComboBox*>(std.GetLineBridgeSetDlg()->GetDlgItem(14077));
	ASSERT_NE(pType, nullptr);
	pType->SetCurSel(0);
	std.GetLineBridgeSetDlg()->OnSelChangeBridgeType();
	EXPECT_TRUE(data.GetBridge()->IsPlateGir());

	std::vector<UINT> shown;
	// Steps that walk their own items (pages, girders, every gusset position
	// of a girder) take a Next for each.
	for (int i = 0; i < 400 && std.GetCurruntDlg() != nullptr; ++i)
	{
		if (shown.empty() || shown.back() != std.GetCurMenuID())
			shown.push_back(std.GetCurMenuID());
		frame.m_sent.clear();
		std.GetCurruntDlg()->OnButtonNext();
		if (!frame.Commands().empty())
			break;
	}
	AfxSetMessageBoxHandler(nullptr);
	// Questions that opened no chooser leave their timers behind: they run
	// here, while what they refer to still lives.
	QApplication::processEvents();
	// The bridge steps and the design basics first; the layout steps that
	// exist follow.
	ASSERT_GE(shown.size(), 6u);
	EXPECT_EQ(std::vector<UINT>(shown.begin(), shown.begin() + 6),
	          (std::vector<UINT>{30000, 30001, 30002, 30003, 30004, 30005}));
	EXPECT_EQ(frame.Commands(), std::vector<UINT>{6008u});
	// Asked once, at the span step; the deflection step on its first visit
	// without frame results says so, and the lateral distribution results
	// say when the new bridge gave no transverse model.
	ASSERT_GE(asked.size(), 1u);
	EXPECT_STREQ((LPCTSTR)asked[0], "고정단이 없습니다.\n\n교량받침 고정점을 선택 하시겠습니까 ?");
	for (size_t i = 1; i < asked.size(); ++i)
		EXPECT_TRUE(asked[i] == "구조해석 Data가 없습니다.\n모델링 실행 또는 결과파일을 읽어주십시오." ||
		            asked[i] == "하중분배계산이 수행되지 않았습니다.")
		    << (LPCTSTR)asked[i];
	EXPECT_LE(asked.size(), 3u);
	EXPECT_TRUE(bChose);
	for (UINT n : {30000u, 30001u, 30002u, 30003u, 30004u, 30005u})
		EXPECT_TRUE(std.IsEnableDialog(n)) << n;

	CDararIzidurApp* pBridge = data.GetBridge();
	ASSERT_EQ(pBridge->GetGirdersu(), 5);
	struct Expect
	{
		uint64_t nMask;
		const char* name;
		std::vector<double> stations;
	};
	const std::vector<Expect> expects = {
	    {BX_STT_SLAB, "BX_STT_SLAB", {210100.0}},
	    {BX_STT_GIRDER, "BX_STT_GIRDER", {210150.0}},
	    {BX_JIJUM, "BX_JIJUM", {210650.0, 260100.0, 309550.0}},
	    {BX_END_GIRDER, "BX_END_GIRDER", {310050.0}},
	    {BX_END_SLAB, "BX_END_SLAB", {310100.0}},
	};
	for (long g = -1; g < pBridge->GetGirdersu(); ++g)
		for (const Expect& e : expects)
		{
			const std::vector<double> got = StationsOf(pBridge->GetGirder(g), e.nMask);
			ASSERT_EQ(got.size(), e.stations.size()) << "girder " << g << " " << e.name;
			for (size_t i = 0; i < got.size(); ++i)
				EXPECT_NEAR(got[i], e.stations[i], 1e-6) << "girder " << g << " " << e.name;
		}

	// The bridge the defaults give is one the frame analysis can solve:
	// every cross member has a section with its stiffness, every support
	// its bearings.
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
		EXPECT_GE(StationsOf(pBridge->GetGirder(g), BX_CROSSBEAM_VBRACING).size(), 3u) << "girder " << g;
	CFemHLLCalc hll(&data, &calc);
	hll.RunCrossAnalysis();
	CFemModelingCalc fem(&data, &calc);
	ASSERT_TRUE(fem.MakeFrameModeling()) << (LPCTSTR)fem.GetLastError();
	CStringArray faults;
	fem.GetFrameModelFaults(faults);
	for (INT_PTR i = 0; i < faults.GetSize(); ++i)
		ADD_FAILURE() << (LPCTSTR)faults.GetAt(i);
	ASSERT_GT(calc.GetSizeModelingFemData(), 0);
	for (long i = 0; i < calc.GetSizeModelingFemData(); ++i)
	{
		CFEMAnalysis run(nullptr, calc.GetModelingFemData(calc.GetAnalysisTypeByIndex(i)));
		EXPECT_TRUE(run.RunFemAnalysisOnASolver()) << (LPCTSTR)run.GetErrorText();
	}
}

TEST(BridgeWalkTest, EveryBridgeTypeWalkedWithItsDefaultsGivesAFrameThatSolves)
{
	for (long nType : {0L, 1L, 2L})
	{
		WalkedBridge w(nType);
		ASSERT_EQ(CDataManage::GetGlobalOption()->GetDesignBridgeType(), nType);
		ASSERT_GE(w.Bridge()->GetGirdersu(), 2) << "type " << nType;
		EXPECT_EQ(w.Bridge()->IsTUGir() != FALSE, nType == 2) << "type " << nType;
		AfxSetMessageBoxHandler([](const CString&, const CString&, UINT) { return IDNO; });
		UINT nLast = 0;
		for (int i = 0; i < 400 && w.m_pStd->GetCurruntDlg() != nullptr; ++i)
		{
			w.m_pFrame->m_sent.clear();
			nLast = w.m_pStd->GetCurMenuID();
			w.m_pStd->GetCurruntDlg()->OnButtonNext();
			if (!w.m_pFrame->Commands().empty())
				break;
		}
		AfxSetMessageBoxHandler(nullptr);
		// The walk ends past the deck rebar steps, in the drawing sheets.
		EXPECT_GE(nLast, 30060u) << "type " << nType;
		EXPECT_EQ(w.m_pFrame->Commands(), std::vector<UINT>{6008u}) << "type " << nType;
		CFemHLLCalc hll(w.m_pData.get(), w.m_pCalc.get());
		hll.RunCrossAnalysis();
		CFemModelingCalc fem(w.m_pData.get(), w.m_pCalc.get());
		ASSERT_TRUE(fem.MakeFrameModeling()) << "type " << nType << " " << (LPCTSTR)fem.GetLastError();
		CStringArray faults;
		fem.GetFrameModelFaults(faults);
		for (INT_PTR i = 0; i < faults.GetSize(); ++i)
			ADD_FAILURE() << "type " << nType << ": " << (LPCTSTR)faults.GetAt(i);
		for (long i = 0; i < w.m_pCalc->GetSizeModelingFemData(); ++i)
		{
			CFEMAnalysis run(nullptr, w.m_pCalc->GetModelingFemData(w.m_pCalc->GetAnalysisTypeByIndex(i)));
			EXPECT_TRUE(run.RunFemAnalysisOnASolver()) << "type " << nType << " " << (LPCTSTR)run.GetErrorText();
		}
	}
}

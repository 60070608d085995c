// The restraint-concrete popup: a turnover girder's defaults, the girder
// heights that follow from the bridge height, and the refusal of values that
// make no section.
#include "Entravo/framework/tests/EntravoTestApp.h"

#include "Entravo/bridge/BindConcJewonDlg.h"
#include "Entravo/bridge/CrossSectionDlg.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <DelvoConfig/DelvoOptionStd.h>
#include <DavaroView/DavaroView.h>

#include <QCoreApplication>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

TEST(BindConcJewonDlgTest, TheGirderHeightsFollowTheRestraintConcrete)
{
	EntravoApp();
	auto data = std::make_unique<CDataManage>();
	CDataManage::GetGlobalOption()->SetDesignBridgeType(2);
	CDararIzidurApp* pBridge = data->GetBridge();
	pBridge->m_nQtyJigan = 2;
	pBridge->MakeGirder(2, TRUE);
	CGeneralBaseStd std(data.get(), nullptr);
	CBindConcJewonDlg dlg(&std, std.GetCrossSectionDlg());
	dlg.SetDataDefault();
	EXPECT_EQ(pBridge->m_dWidthBindConc, 1600);
	EXPECT_EQ(pBridge->m_dSlab[1], 300);
	for (long g = -1; g < 2; ++g)
		for (long j = 0; j <= 2; ++j)
			EXPECT_EQ(pBridge->GetGirder(g)->m_dHeightOnJijum[j], 2211.0) << g << j;

	// H = 3000 with the defaults: H' 2736 and steel heights 2511.
	QTimer::singleShot(0, [&dlg] {
		CGridCtrl& g = dlg.GetGrid();
		// T, b, h, S1, S2, H and H' of a new turnover girder.
		const char* const defaults[] = {"300", "1600", "450", "36", "225", "2700", "2436"};
		for (int r = 1; r <= 7; ++r)
			EXPECT_STREQ((LPCTSTR)g.GetTextMatrix(r, 1), defaults[r - 1]) << (LPCTSTR)g.GetTextMatrix(r, 0);
		EXPECT_TRUE(g.GetItemState(7, 1) & GVIS_READONLY);
		// The preview shows the girder's restraint concrete with its letters.
		ASSERT_NE(dlg.GetView(), nullptr);
		EXPECT_FALSE(dlg.GetView()->isHidden());
		std::vector<CString> texts;
		for (CDrawObject* p : dlg.GetView()->GetDavaro()->GetObjectList(ETT_TEXT))
			texts.push_back(static_cast<CObText*>(p)->m_sText);
		for (CDrawObject* p : dlg.GetView()->GetDavaro()->GetObjectList(ETT_DIMENSION))
			for (const CString& s : static_cast<CObDimension*>(p)->m_sText)
				texts.push_back(s);
		for (const char* s : {"b", "H'", "H", "h", "T"})
			EXPECT_NE(std::find(texts.begin(), texts.end(), CString(s)), texts.end()) << s;
		// The wheel over the grid zooms the preview.
		const double dRatio = dlg.GetView()->GetRatioWindow();
		QWidget* pGrid = g.GetSafeHwnd();
		QWheelEvent wheel(QPointF(5, 5), pGrid->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
		                  Qt::NoModifier, Qt::NoScrollPhase, false);
		QCoreApplication::sendEvent(pGrid, &wheel);
		EXPECT_NE(dlg.GetView()->GetRatioWindow(), dRatio);
		g.SetTextMatrix(6, 1, "3000");
		dlg.OnCellChangedData(nullptr, nullptr);
		EXPECT_STREQ((LPCTSTR)g.GetTextMatrix(7, 1), "2736");
		dlg.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
	});
	dlg.DoModal();
	EXPECT_EQ(pBridge->GetGirder(1)->m_dHeightOnJijum[2], 2511.0);

	// Other bridges: no restraint concrete and the heights stay.
	CDataManage::GetGlobalOption()->SetDesignBridgeType(0);
	CBindConcJewonDlg plate(&std, nullptr);
	plate.SetDataDefault();
	EXPECT_EQ(pBridge->m_dWidthBindConc, 0);
	EXPECT_EQ(plate.m_dHeightDash, -1);
	EXPECT_EQ(pBridge->GetGirder(1)->m_dHeightOnJijum[2], 2511.0);
}

TEST(BindConcJewonDlgTest, ValuesWithoutASectionAreRefusedAndTheBridgeKeepsItsOwn)
{
	EntravoApp();
	auto data = std::make_unique<CDataManage>();
	CDataManage::GetGlobalOption()->SetDesignBridgeType(2);
	CDararIzidurApp* pBridge = data->GetBridge();
	pBridge->m_nQtyJigan = 2;
	pBridge->MakeGirder(2, TRUE);
	CGeneralBaseStd std(data.get(), nullptr);
	CBindConcJewonDlg dlg(&std, std.GetCrossSectionDlg());
	dlg.SetDataDefault();
	// Row, text: a slab or restraint concrete of no thickness or width, a
	// negative embedment, a bridge height that leaves the steel girder
	// without height (H 400: H' 136, 136 - 450 + 225 < 0), an empty cell.
	struct Case
	{
		int row;
		const char* text;
	} const refused[] = {{1, "0"}, {1, "-300"}, {2, "0"}, {3, "0"}, {3, "-450"},
	                     {4, "-1"}, {5, "-225"}, {6, "400"}, {1, ""}};
	const char* const defaults[] = {"300", "1600", "450", "36", "225", "2700", "2436"};
	QTimer::singleShot(0, [&] {
		CGridCtrl& g = dlg.GetGrid();
		for (const Case& c : refused)
		{
			AfxClearRecordedMessages();
			g.SetTextMatrix(c.row, 1, c.text);
			dlg.OnCellChangedData(nullptr, nullptr);
			ASSERT_EQ(AfxGetRecordedMessages().size(), 1u) << c.row << " " << c.text;
			EXPECT_EQ(AfxGetRecordedMessages()[0].caption, CString("구속콘크리트 제원"));
			for (int r = 1; r <= 7; ++r)
				EXPECT_STREQ((LPCTSTR)g.GetTextMatrix(r, 1), defaults[r - 1]) << c.row << " " << c.text;
			EXPECT_EQ(pBridge->m_dSlab[1], 300.0);
			EXPECT_EQ(pBridge->m_dHeightBindConc, 450.0);
			EXPECT_EQ(pBridge->GetGirder(0)->m_dHeightOnJijum[1], 2211.0);
		}
		// "닫기" with a refused value keeps the popup open and the bridge's values.
		AfxClearRecordedMessages();
		g.SetTextMatrix(3, 1, "0");
		dlg.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
		EXPECT_EQ(AfxGetRecordedMessages().size(), 1u);
		EXPECT_TRUE(dlg.IsWindowVisible());
		EXPECT_STREQ((LPCTSTR)g.GetTextMatrix(3, 1), "450");
		// A section that stands is taken: H 500 leaves a steel height of 11.
		AfxClearRecordedMessages();
		g.SetTextMatrix(6, 1, "500");
		dlg.OnCellChangedData(nullptr, nullptr);
		EXPECT_TRUE(AfxGetRecordedMessages().empty());
		dlg.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
	});
	dlg.DoModal();
	EXPECT_EQ(pBridge->GetGirder(1)->m_dHeightOnJijum[2], 11.0);
}

TEST(BindConcJewonDlgTest, ThePreviewDrawsOutlinesDimensionsAndFrameInTheirOwnLayers)
{
	EntravoApp();
	auto data = std::make_unique<CDataManage>();
	CDataManage::GetGlobalOption()->SetDesignBridgeType(2);
	CDararIzidurApp* pBridge = data->GetBridge();
	pBridge->m_nQtyJigan = 2;
	pBridge->MakeGirder(3, TRUE);
	CGeneralBaseStd std(data.get(), nullptr);
	CBindConcJewonDlg dlg(&std, nullptr);
	dlg.SetDataDefault();
	CDelvoOptionStd* pOpt = data->GetOptionStd();
	ASSERT_NE(pOpt, nullptr);
	auto layerOf = [pOpt](long nElement) { return pOpt->GetPrefixedLayer(pOpt->GetElementStyle(nElement).m_sLayer); };
	QTimer::singleShot(0, [&] {
		CDavaro* pDom = dlg.GetView() != nullptr ? dlg.GetView()->GetDavaro() : nullptr;
		EXPECT_NE(pDom, nullptr);
		if (pDom == nullptr)
		{
			dlg.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
			return;
		}
		size_t nOutline = 0, nFrame = 0;
		for (CDrawObject* p : pDom->GetObjectList(ETT_LINE))
		{
			nOutline += p->GetsLayer() == layerOf(22);
			nFrame += p->GetsLayer() == layerOf(52);
		}
		EXPECT_GT(nOutline, 0u) << "the girder and slab outlines";
		EXPECT_EQ(nFrame, 4u) << "the frame around the figure";
		// The dimensions (their texts name the values) and the break marks.
		std::vector<CString> dimTexts;
		for (CDrawObject* p : pDom->GetObjectList(ETT_TEXT))
			if (p->GetsLayer() == layerOf(40))
				dimTexts.push_back(static_cast<CObText*>(p)->m_sText);
		for (CDrawObject* p : pDom->GetObjectList(ETT_DIMENSION))
			if (p->GetsLayer() == layerOf(40))
				for (const CString& t : static_cast<CObDimension*>(p)->m_sText)
					dimTexts.push_back(t);
		for (const char* t : {"b", "H'", "H", "h"})
			EXPECT_NE(std::find(dimTexts.begin(), dimTexts.end(), CString(t)), dimTexts.end()) << t;
		dlg.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
	});
	dlg.DoModal();
}

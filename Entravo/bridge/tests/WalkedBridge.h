#pragma once
// A new project walked with Next from the first step through the bridge
// steps with every default taken (a fixed bearing chosen when asked),
// so that its girders have their supports and Bx: the bridge the later
// bridge steps open on.
#include "Entravo/framework/tests/EntravoTestApp.h"

#include "Entravo/bridge/CrossSectionDlg.h"
#include "Entravo/bridge/LineBridgeSetDlg.h"
#include "Entravo/bridge/ShoeFixPointDlg.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/GlobarOption.h"

#include <mfc/AfxMessage.h>
#include <mfcwnd/Controls.h>

#include <QApplication>
#include <QTimer>

#include <memory>
#include <vector>

struct WalkedBridge
{
	// nGirders 0 keeps the bridge type's default girder count.
	explicit WalkedBridge(long nBridgeType = 0, long nGirders = 0)
	{
		EntravoApp();
		AfxClearRecordedMessages();
		m_pData = std::make_unique<CDataManage>();
		CDataManage::GetGlobalOption()->SetDesignBridgeType(nBridgeType);
		m_pCalc = std::make_unique<CVelmoCalcStd>(m_pData.get());
		m_pStd = std::make_unique<CGeneralBaseStd>(m_pData.get(), m_pCalc.get());
		m_pFrame = std::make_unique<CStepFrameStub>(m_pStd.get());
		// The span step asks for a fixed bearing: Yes, and the chooser takes
		// girder 2 at the second support.
		AfxSetMessageBoxHandler([](const CString&, const CString&, UINT) {
			QTimer::singleShot(0, [] {
				auto* pDlg =
				    dynamic_cast<CShoeFixPointDlg*>(CWnd::FromHandlePermanent(QApplication::activeModalWidget()));
				if (pDlg == nullptr)
					return;
				pDlg->GetGrid().SetTextMatrix(2, 2, "고정단");
				pDlg->GetGrid().SetFocusCell(2, 2);
				pDlg->OnCellChangedData(nullptr, nullptr);
				pDlg->SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
			});
			return IDYES;
		});
		m_pFrame->Show(30000);
		auto* pType = static_cast<CComboBox*>(m_pStd->GetLineBridgeSetDlg()->GetDlgItem(14077));
		pType->SetCurSel((int)nBridgeType);
		m_pStd->GetLineBridgeSetDlg()->OnSelChangeBridgeType();
		// Up to the last bridge step; the layout steps are the tests' own.
		for (int i = 0; i < 10 && m_pStd->GetCurruntDlg() != nullptr && m_pStd->GetCurMenuID() <= 30005; ++i)
		{
			m_pFrame->m_sent.clear();
			if (auto* pSection = m_pStd->GetCrossSectionDlg();
			    nGirders > 0 && m_pStd->GetCurruntDlg() == pSection)
			{
				static_cast<CComboBox*>(pSection->GetDlgItem(13736))->SetCurSel((int)nGirders - 1);
				pSection->OnSelChangeGirderCount();
			}
			m_shown.push_back(m_pStd->GetCurMenuID());
			m_pStd->GetCurruntDlg()->OnButtonNext();
			if (!m_pFrame->Commands().empty())
				break;
		}
		AfxSetMessageBoxHandler(nullptr);
		AfxClearRecordedMessages();
	}
	~WalkedBridge()
	{
		AfxSetMessageBoxHandler(nullptr);
		m_pFrame.reset();
		m_pStd.reset();
		m_pCalc.reset();
		CDataManage::GetGlobalOption()->SetDesignBridgeType(0);
		m_pData.reset();
	}
	CDararIzidurApp* Bridge() const { return m_pData->GetBridge(); }
	// The steps shown on the way.
	std::vector<UINT> m_shown;
	std::unique_ptr<CDataManage> m_pData;
	std::unique_ptr<CVelmoCalcStd> m_pCalc;
	std::unique_ptr<CGeneralBaseStd> m_pStd;
	std::unique_ptr<CStepFrameStub> m_pFrame;
};

#pragma once
// The drawing option sheet: one page per sheet family, the buttons
// "불러오기", "저장" and "기본값", and the page that was last in front.

#include "VelmoUI/option/OptionPages.h"

#include <mfcwnd/Controls.h>
#include <mfcwnd/Gdi.h>

struct COptionHost;

// Registers the option pages' dialogs (once per process).
void RegisterOptionTemplates();

class COptionSheet : public CPropertySheet
{
public:
	COptionSheet(LPCTSTR lpszCaption, CWnd* pParentWnd, UINT iSelectPage, COptionHost* pDoc);
	~COptionSheet() override;

	COptionHost* m_pDoc;

	COptionGen m_Gen;
	COptionGeneral m_General;
	COptionGeneralDim m_GeneralDim;
	COptionDetail m_Detail;
	COptionDetailDim m_DetailDim;
	COptionSplice m_Splice;
	COptionCrossBeam m_CrossBeam;
	COptionHBracing m_HBracing;
	COptionVBracing m_VBracing;
	COptionBMPage m_BM;
	COptionShoe m_Shoe;
	COptionCamber m_Camber;
	COptionEtcDetail m_EtcDetail;
	COptionSummary m_Summary;
	COptionPlanGen m_PlanGen;
	COptionLineInfo m_LineInfo;
	COptionPaint m_Paint;
	COptionSlabGen m_SlabGen;
	COptionTendon m_Tendon;
	COptionDeckRebar m_DeckRebar;
	COptionTUGirder m_TUGirder;

	CButton m_btnLoad;
	CButton m_btnSave;
	CButton m_btnDefault;

	void OnLoad();
	void OnSave();

	BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
	BOOL OnInitDialog() override;
	void OnOK() override;
	BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
	void FitPages();
	// The shown pages into the store; the document is marked changed.
	BOOL ApplyPages();

	CFont m_font;
};

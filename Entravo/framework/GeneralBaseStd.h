#pragma once
// The input manager: the ordered list of input steps (commands 30000 to
// 30069), the current and the saved step, the input menu and the step
// state stored in the project body.
//
// Archive (version 2, every field a 32-bit integer): version, saved step,
// pin, step count n, n records (dialog id, visited, error), n modified
// flags (version > 0).  Records are applied by dialog id (older ids are
// converted first), modified flags by position.

#include <mfc/Afx.h>
#include <mfcwnd/Menu.h>

#include <memory>
#include <vector>

class CDataManage;
class CVelmoCalcStd;
class CGeneralBaseDlg;
class CDararIzidurApp;
class CLineInfoApp;
class CRimvoData;
class CRimvoDataTU;
class CXTPCommandBars;
class CFEMDraw;
class CFEMManage;
class CForceDiagram;
class CDPoint;
class CDPointArray;
class CDocument;
class CWnd;
class CTotalViewDlg;
class CProgressCtrl;
struct XTPMenuItem;
// Typed steps other steps reach through the manager.
class CBMOutSheet;
class CPaintOutSheet;
class CWeldOutSheet;
class CLineBridgeSetDlg;
class CBridgeStartLengthDlg;
class CCrossSectionDlg;
class CSpanLayoutDlg;
class CJijumAngleDlg;
class CCalcSecForceDivCalc;
class CCalcSecForceDivResult;
class CCalcCantileverSetup;
class CCalcWindForce;
class CCalcInfluenceK;
class CCalcSecOutline;
class CCalcDisplacement;
class CDetFieldJoinDlg;
class CDetCrossBeamTypeDlg;
class CDetVBracingTypeDlg;
class CDetHBracingDlg;
class CDetVStiffJewonDlg;
class CCalcCantileverLoadDlg;
class CCalcFatigue;
class CDeckBasicDataDlg;
class CDeckRebarInfoDlg;
class CDeckMainRebarDlg;
class CDeckDistriRebarCTCDlg;
class CDeckDistriRebarDlg;
class CDeckMainRebarCTCDlg;
class CDeckMainSkewRebarCTCDlg;
class CDeckSabogangCTCDlg;
class CDeckCrossStringerDlg;
class CDeckBindConcRebarDlg;
class CDeckPlanRebarDlg;
class CDeckEtcRebarDlg;
class CDeckRebarJewonDlg;
class CDeckGuardFenceDlg;
class CDeckBMOptionDlg;
class CCalcFrameComboLoadDlg;

class CGeneralBaseStd
{
public:
	static constexpr int kVersion = 2;
	static constexpr UINT kNoStep = (UINT)-1;
	static constexpr int kGroups = 4;
	// A step count beyond this is not a project's.
	static constexpr LONGLONG kMaxSteps = 4096;

	CGeneralBaseStd(CDataManage* pDataManage, CVelmoCalcStd* pCalcStd);
	virtual ~CGeneralBaseStd();
	CGeneralBaseStd(const CGeneralBaseStd&) = delete;
	CGeneralBaseStd& operator=(const CGeneralBaseStd&) = delete;

	void Serialize(CArchive& ar);
	static UINT ConvertResource(UINT nOldID);

	// The deck and TU-girder modules; the program sets both at start, before
	// the first manager is made (step 30063 is registered only with TU).
	static void SetModuleDeck(BOOL b) { m_bInclude_Module_Deck = b; }
	static void SetModuleTUGirder(BOOL b) { m_bInclude_Module_TUGirder = b; }
	static BOOL IsModuleDeck() { return m_bInclude_Module_Deck; }
	static BOOL IsModuleTUGirder() { return m_bInclude_Module_TUGirder; }
	static BOOL m_bInclude_Module_Deck;
	static BOOL m_bInclude_Module_TUGirder;

	CGeneralBaseDlg* GetDlgOfMenuID(UINT nMenuID) const;
	CGeneralBaseDlg* GetDlgOfIDD(UINT nIDD) const;
	CGeneralBaseDlg* GetDlgByIndex(long i) const;
	long GetSizeDialogList() const { return (long)m_arrDlg.size(); }
	long GetMenuTypeOnIDD(UINT nIDD) const;
	// TRUE when a step is registered for the command and has been shown.
	BOOL IsEnableDialog(UINT nMenuID) const;
	UINT GetLastInputMenuID() const;

	CGeneralBaseDlg* GetCurruntDlg() const { return m_pCurrentDlg; }
	void SetCurruntDialog(CGeneralBaseDlg* p) { m_pCurrentDlg = p; }
	UINT GetCurMenuID() const;
	UINT GetCurrentMenuID() const { return GetCurMenuID(); }
	UINT GetSaveMenuIDD() const { return m_nSaveMenuIDD; }
	void SetSaveMenuIDD(UINT n) { m_nSaveMenuIDD = n; }

	// Asks the main window to show the saved step (WM_COMMAND with its
	// command; 88888 itself for drawing mode); nothing for no saved step or
	// one that names no step.
	// A saved step with no valid step from it on turns to the drawings (6008).
	void GoCurrentDlg();
	// Releases the current step from the view (its window stays).
	void HideCurrentDialog();
	// Shows the nearest valid step from pDlg in the direction (1 forward):
	// the command shown, or 0 when the view turned to the drawings.
	UINT OnShowDialog(CGeneralBaseDlg* pDlg, CWnd* pParent, int nUnused, int nDirection, int nUnused2);
	void MoveNextDialog();
	void MovePrevDialog();
	CGeneralBaseDlg* GetDialogByDir(BOOL bForward) const;

	// The history of shown steps (nothing records into it).
	BOOL IsNextHistroy() const;
	BOOL IsPrevHistory() const;
	void GoNextHistory();
	void GoPrevHistory();

	// The overview dialog of the detail steps.
	void ShowTotalView(CWnd* pParent);
	void HideTotalView();
	CTotalViewDlg* GetTotalView() const { return m_pTotalView.get(); }

	// The bearing product of a command of the bearing menu; empty otherwise.
	static CString GetBearingDBName(UINT nID);
	CMenu* GetBearingMenu() { return &m_menuBearing; }
	// Writes the lines to "Result.Out" in the user's folder and shows it.
	void OutputViewOnAView(const CStringArray& arrLines);
	// Scratch list of the section-outline step.
	CStringArray m_arrTextList;
	// The progress bar the design-calculation steps share (made by the step
	// that shows it).
	CProgressCtrl* GetProgressCtrl() const { return m_pProgress.get(); }

	// The input menu: four popups (general, detail, calculation, deck rebar).
	const std::vector<XTPMenuItem>& GetInputMenu() const;
	// Inserts the input popups after the first entry of the frame's menu
	// bar, only while the bar holds at most 5 entries.
	void InsertInputMenu(CXTPCommandBars* pBars);

	CDataManage* GetDataManage() const { return m_pDataManage; }
	CVelmoCalcStd* GetCalcStd() const { return m_pCalcStd; }
	CDararIzidurApp* GetBridge() const;
	CLineInfoApp* GetLineInfoApp() const;

	// The document: steps that write the model mark it modified.
	CDocument* m_pDoc = nullptr;
	void SetModifiedFlag();
	CRimvoData* m_pDeckData = nullptr;
	CRimvoDataTU* m_pDeckDataTU = nullptr;

	// The quantity sheets shown from the input side.
	CBMOutSheet* GetBMOutSheet() const { return m_pBMOutSheet.get(); }
	CPaintOutSheet* GetPaintOutSheet() const { return m_pPaintOutSheet.get(); }
	CWeldOutSheet* GetWeldOutSheet() const { return m_pWeldOutSheet.get(); }

	// Typed steps.
	CLineBridgeSetDlg* GetLineBridgeSetDlg() const;
	CBridgeStartLengthDlg* GetBridgeStartLengthDlg() const;
	CCrossSectionDlg* GetCrossSectionDlg() const;
	CSpanLayoutDlg* GetSpanLayoutDlg() const;
	CJijumAngleDlg* GetJijumAngleDlg() const;
	// Null while its module is left out (30063 without the TU-girder module).
	CCalcSecForceDivCalc* GetCalcSecForceDivCalc() const;
	CCalcSecForceDivResult* GetCalcSecForceDivResult() const;
	CCalcCantileverSetup* GetCalcCantileverSetup() const;
	CCalcWindForce* GetCalcWindForce() const;
	CCalcInfluenceK* GetCalcInfluenceK() const;
	CCalcSecOutline* GetCalcSecOutline() const;
	CCalcDisplacement* GetCalcSlabDisplacement() const;
	CDetFieldJoinDlg* GetDetFieldJoinDlg() const;
	CDetCrossBeamTypeDlg* GetDetCrossBeamTypeDlg() const;
	CDetVBracingTypeDlg* GetDetVBracingTypeDlg() const;
	CDetHBracingDlg* GetDetHBracing() const;
	CDetVStiffJewonDlg* GetDetVStiffJewonDlg() const;
	CCalcCantileverLoadDlg* GetCalcCantileverLoadDlg() const;
	CCalcFatigue* GetCalcFatigue() const;
	CDeckBasicDataDlg* GetDeckBasicDataDlg() const;
	CDeckRebarInfoDlg* GetDeckRebarInfoDlg() const;
	CDeckMainRebarDlg* GetDeckMainRebarDlg() const;
	CDeckDistriRebarCTCDlg* GetDeckDistriRebarCTCDlg() const;
	CDeckDistriRebarDlg* GetDeckDistriRebarDlg() const;
	CDeckMainRebarCTCDlg* GetDeckMainRebarCTCDlg() const;
	CDeckMainSkewRebarCTCDlg* GetDeckMainSkewRebarCTCDlg() const;
	CDeckSabogangCTCDlg* GetDeckSabogangCTCDlg() const;
	CDeckCrossStringerDlg* GetDeckCrossStringerDlg() const;
	CDeckBindConcRebarDlg* GetDeckBindConcRebarDlg() const;
	CDeckPlanRebarDlg* GetDeckPlanRebarDlg() const;
	CDeckEtcRebarDlg* GetDeckEtcRebarDlg() const;
	CDeckRebarJewonDlg* GetDeckRebarJewonDlg() const;
	CDeckGuardFenceDlg* GetDeckGuardFenceDlg() const;
	CDeckBMOptionDlg* GetDeckBMOptionDlg() const;
	CCalcFrameComboLoadDlg* GetCalcFrameComboLoadDlg() const;

	// --- the deck's cantilever (transverse frame) model: what the deck
	// design steps draw over the model's own drawing (GeneralBaseStdCantilever.cpp).
	// Elements whose two joints lie at z = 0 (the deck surface, listed first).
	long GetLoadApplyMemberCount(CFEMManage* pFEM) const;
	// The first of the model's own load cases (not the result-only ones)
	// named szName; -1 for an empty or unknown name.
	long GetLoadCase(CFEMManage* pFEM, CString szName) const;
	// The nine outline points of a barrier (mm, the bridge's section) as a
	// closed polygon of ten points in the model's metres.
	CDPointArray GetWallGuardPoint(CDPoint* pOutline) const;
	// The barrier outlines; the number is not used.
	void DrawWallGuard(CForceDiagram* pDiagram, double dUnused);
	// Support marks of the restrained joints and the member dimension chain
	// under the deck members; the last number is not used.
	void DrawDimJoint(CForceDiagram* pDiagram, CFEMManage* pFEM, double dTextHeight, int nUnused);
	// The dimension chain of the load positions of a case over the model.
	void DrawDimLoadCase(CForceDiagram* pDiagram, CFEMManage* pFEM, long nLoadCase, double dTextHeight);

	// The frame-model view shared by the steps that show frame models; the
	// drawing view paints it in GL mode.
	CFEMDraw* GetFEMDraw() const { return m_pFEMDraw.get(); }

private:
	void InsertDialog(UINT nMenuID, std::unique_ptr<CGeneralBaseDlg> pDlg, int nGroup);
	void InsertHistory(UINT nIDD);
	CGeneralBaseDlg* FindValidDlg(CGeneralBaseDlg* pDlg, BOOL bForward) const;
	long IndexOf(const CGeneralBaseDlg* pDlg) const;
	void BuildInputMenu();

	CWordArray m_arrHistory;
	int m_nHistoryPos = -1;
	CMenu m_menuInput;
	CMenu m_menuBearing;
	std::unique_ptr<CTotalViewDlg> m_pTotalView;
	std::unique_ptr<CProgressCtrl> m_pProgress;
	std::unique_ptr<CBMOutSheet> m_pBMOutSheet;
	std::unique_ptr<CPaintOutSheet> m_pPaintOutSheet;
	std::unique_ptr<CWeldOutSheet> m_pWeldOutSheet;

	CDataManage* m_pDataManage;
	CVelmoCalcStd* m_pCalcStd;
	std::vector<std::unique_ptr<CGeneralBaseDlg>> m_arrDlg;
	std::vector<int> m_arrGroup;
	CGeneralBaseDlg* m_pCurrentDlg = nullptr;
	UINT m_nSaveMenuIDD = kNoStep;
	CWordArray m_arrGroupIDD[kGroups];
	std::unique_ptr<std::vector<XTPMenuItem>> m_pInputMenu;
	std::unique_ptr<CFEMDraw> m_pFEMDraw;
};

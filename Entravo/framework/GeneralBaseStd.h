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
struct XTPMenuItem;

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

	static void SetModuleDeck(BOOL b) { m_bModuleDeck = b; }
	static void SetModuleTUGirder(BOOL b) { m_bModuleTUGirder = b; }
	static BOOL IsModuleDeck() { return m_bModuleDeck; }
	static BOOL IsModuleTUGirder() { return m_bModuleTUGirder; }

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
	UINT GetSaveMenuIDD() const { return m_nSaveMenuIDD; }
	void SetSaveMenuIDD(UINT n) { m_nSaveMenuIDD = n; }

	// Asks the main window to show the saved step (WM_COMMAND with its
	// command; 88888 itself for drawing mode); nothing for no saved step.
	void GoCurrentDlg();
	void HideCurrentDialog();
	// The input menu: four popups (general, detail, calculation, deck rebar).
	const std::vector<XTPMenuItem>& GetInputMenu() const;
	// Inserts the input popups after the first entry of the frame's menu
	// bar, only while the bar holds at most 5 entries.
	void InsertInputMenu(CXTPCommandBars* pBars);

	CDataManage* GetDataManage() const { return m_pDataManage; }
	CVelmoCalcStd* GetCalcStd() const { return m_pCalcStd; }
	CDararIzidurApp* GetBridge() const;
	CLineInfoApp* GetLineInfoApp() const;

	void* m_pDoc = nullptr;  // the document (not used by this library)
	CRimvoData* m_pDeckData = nullptr;
	CRimvoDataTU* m_pDeckDataTU = nullptr;
	// The pressed state of the pin button of resizable dialogs (one per process).
	static int m_bPressPin;

	// The frame-model view shared by the steps that show frame models; the
	// drawing view paints it in GL mode.
	CFEMDraw* GetFEMDraw() const { return m_pFEMDraw.get(); }

private:
	void InsertDialog(UINT nMenuID, std::unique_ptr<CGeneralBaseDlg> pDlg, int nGroup);

	CDataManage* m_pDataManage;
	CVelmoCalcStd* m_pCalcStd;
	std::vector<std::unique_ptr<CGeneralBaseDlg>> m_arrDlg;
	std::vector<int> m_arrGroup;
	CGeneralBaseDlg* m_pCurrentDlg = nullptr;
	UINT m_nSaveMenuIDD = kNoStep;
	CWordArray m_arrGroupIDD[kGroups];
	std::unique_ptr<std::vector<XTPMenuItem>> m_pInputMenu;
	std::unique_ptr<CFEMDraw> m_pFEMDraw;

	static BOOL m_bModuleDeck;
	static BOOL m_bModuleTUGirder;
};
